#pragma once
// Fonts by name ("Quicksand-Bold"), looked up as <name>.ttf or <name>.ttc in the content's
// fonts folder and the system's Quicksand, DejaVu and WenQuanYi folders. DejaVu Sans Bold is the
// fallback: it stands in for a font that cannot be opened (reported once, naming the font).
// A glyph a font lacks is drawn by the first glyph fallback that has it: DejaVu for Latin,
// Greek and Cyrillic, then WenQuanYi Micro Hei for Chinese, Japanese and Korean.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/render_types.h"

namespace engine {

class RenderDevice;

class FontLibrary {
 public:
  static constexpr std::string_view kDefaultFont = "Quicksand-Bold";
  static constexpr std::string_view kFallbackFont = "DejaVuSans-Bold";
  static constexpr std::string_view kCjkFallbackFont = "wqy-microhei";

  FontLibrary(RenderDevice& device, std::vector<std::filesystem::path> searchDirs);
  // The folders used when nothing else is said: content/fonts and the system font folders.
  static std::vector<std::filesystem::path> DefaultSearchDirs(const std::filesystem::path& contentDir);

  // The font of that name (empty: the default font), or the fallback when it cannot be opened.
  FontId Get(std::string_view name);
  FontId fallback();
  // `font` when it has the glyph, else the first glyph fallback that has it, else the fallback
  // (which draws its own missing-glyph mark).
  FontId ForGlyph(FontId font, char32_t codepoint);
  FontMetrics Metrics(FontId font, int pixelSize);

 private:
  FontId Open(std::string_view name);
  FontId CjkFallback();

  RenderDevice& device_;
  std::vector<std::filesystem::path> searchDirs_;
  std::map<std::string, FontId, std::less<>> fonts_;  // 0 where the font could not be opened
  FontId fallback_ = 0;
  bool fallbackTried_ = false;
  FontId cjkFallback_ = 0;
  bool cjkFallbackTried_ = false;
};

}  // namespace engine
