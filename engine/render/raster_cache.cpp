/*
 * Keeps each raster in one file: a fixed header, then the raw pixels. Store and Load share
 * EntryPath, whose file name is built from Key and the size, and Load compares the header with the
 * same values before it reads the pixels. A failed step ends as an empty result or false, not as
 * an error the caller must handle, so it can fall back to rasterising.
 */
#include "engine/render/raster_cache.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <system_error>

#include <unistd.h>

namespace engine {
namespace {

constexpr std::array<char, 8> kMagic{'P', 'R', 'B', 'R', 'A', 'S', 'T', '1'};

// The header before the pixels; every field is checked on reading.
struct Header {
  // Written to disk as it lies in memory: 8 + 4 + 4 + 8 + 8 = 32 bytes with no padding. A change
  // of layout needs a new magic, or old entries would be read by the wrong layout.
  std::array<char, 8> magic;
  std::uint32_t width;
  std::uint32_t height;
  std::uint64_t key;
  std::uint64_t checksum;
};

// FNV-1a, 64 bits: ample to tell pictures apart, and the key is checked inside the entry too.
std::uint64_t Fnv1a(const void* data, size_t size, std::uint64_t hash = 14695981039346656037ull) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  return hash;
}

std::uint64_t Checksum(std::span<const std::uint32_t> pixels) { return Fnv1a(pixels.data(), pixels.size_bytes()); }

}  // namespace

RasterCache::RasterCache(std::filesystem::path dir, std::string rasteriser)
    : dir_(std::move(dir)), rasteriser_(std::move(rasteriser)) {}

std::uint64_t RasterCache::Key(std::string_view svg) const {
  // The rasteriser's hash is the start value for the SVG's, so the key depends on both.
  return Fnv1a(svg.data(), svg.size(), Fnv1a(rasteriser_.data(), rasteriser_.size()));
}

std::filesystem::path RasterCache::EntryPath(std::string_view svg, int width, int height) const {
  char name[64];
  std::snprintf(name, sizeof name, "%016llx-%dx%d.raster", static_cast<unsigned long long>(Key(svg)), width, height);
  return dir_ / name;
}

std::optional<std::vector<std::uint32_t>> RasterCache::Load(std::string_view svg, int width, int height) const {
  if (dir_.empty() || width <= 0 || height <= 0) return std::nullopt;
  std::ifstream in(EntryPath(svg, width, height), std::ios::binary);
  Header header{};
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
  if (header.magic != kMagic || header.width != static_cast<std::uint32_t>(width) ||
      header.height != static_cast<std::uint32_t>(height) || header.key != Key(svg))
    return std::nullopt;
  // Sized by the caller's numbers, which the header has just matched.
  std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * height);
  const auto bytes = static_cast<std::streamsize>(pixels.size() * sizeof(std::uint32_t));
  // A file cut short fails the read and one with extra bytes fails the peek.
  if (!in.read(reinterpret_cast<char*>(pixels.data()), bytes) || in.peek() != std::char_traits<char>::eof())
    return std::nullopt;
  if (Checksum(pixels) != header.checksum) return std::nullopt;
  return pixels;
}

bool RasterCache::Store(std::string_view svg, int width, int height, std::span<const std::uint32_t> pixels) const {
  if (dir_.empty() || width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) return false;
  std::error_code ec;
  // The error is not checked here: without the folder the write below fails and returns false.
  std::filesystem::create_directories(dir_, ec);
  const std::filesystem::path entry = EntryPath(svg, width, height);
  // One writer's temporary name per process: two games starting at once never share one.
  std::filesystem::path aside = entry;
  aside += ".tmp" + std::to_string(getpid());
  const Header header{kMagic, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), Key(svg),
                      Checksum(pixels)};
  {
    std::ofstream out(aside, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size_bytes()));
    // Closing flushes the buffer, so a full disk shows up in the check below.
    out.close();
    if (!out) {
      std::filesystem::remove(aside, ec);
      return false;
    }
  }
  // The temporary file is in the same folder, so the rename replaces the entry in one step.
  std::filesystem::rename(aside, entry, ec);
  if (!ec) return true;
  std::filesystem::remove(aside, ec);
  return false;
}

}  // namespace engine
