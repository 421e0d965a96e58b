#pragma once
// Rasterised sprites kept on disk between runs, so a start skips the SVG rasteriser for every
// picture it drew before. An entry is keyed by the SVG's text, the rasteriser that drew it and
// the raster size; it carries a checksum of its pixels, and anything that does not check out
// (cut short, altered, another picture under the same name) is refused and drawn again.
//
//   RasterCache cache(UserCacheDir() / "sprites", "SDL_image 2.6.3");
//   if (auto pixels = cache.Load(svgText, 100, 50)) { /* use them */ }
//   else { /* rasterise */ cache.Store(svgText, 100, 50, rasterised); }
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class RasterCache {
 public:
  // Entries live in `dir`, made when the first is stored; an empty path keeps nothing.
  // `rasteriser` names what draws the pixels, so a different one never reads another's.
  RasterCache(std::filesystem::path dir, std::string rasteriser);

  // The pixels (32 bits each, row by row, as stored) of `svg` at width × height, if a sound
  // entry is kept.
  std::optional<std::vector<std::uint32_t>> Load(std::string_view svg, int width, int height) const;
  // Keeps the pixels, replacing any entry there was; written aside and renamed into place, so
  // a reader never sees half an entry. False when the folder cannot be written (nothing else
  // depends on the cache, so the caller simply goes on).
  bool Store(std::string_view svg, int width, int height, std::span<const std::uint32_t> pixels) const;

  // The entry's file (whether or not it exists).
  std::filesystem::path EntryPath(std::string_view svg, int width, int height) const;

 private:
  std::uint64_t Key(std::string_view svg) const;

  std::filesystem::path dir_;
  std::string rasteriser_;
};

}  // namespace engine
