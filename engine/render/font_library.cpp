/*
 * Opens fonts by name through the device and picks a font that can draw a given character. Get
 * caches what Open returns, failures included, and hands out the fallback in place of a failed
 * font. ForGlyph works per character, trying the given font, then the Latin fallback, then the CJK
 * one. Both fallbacks are opened on first use.
 */
#include "engine/render/font_library.h"

#include "engine/core/log.h"
#include "engine/render/render_device.h"

namespace engine {

FontLibrary::FontLibrary(RenderDevice& device, std::vector<std::filesystem::path> searchDirs)
    : device_(device), searchDirs_(std::move(searchDirs)) {}

std::vector<std::filesystem::path> FontLibrary::DefaultSearchDirs(const std::filesystem::path& contentDir) {
  return {contentDir / "fonts", "/usr/share/fonts/truetype/quicksand", "/usr/share/fonts/truetype/dejavu",
          "/usr/share/fonts/truetype/wqy"};
}

FontId FontLibrary::Open(std::string_view name) {
  std::string reasons;
  for (const auto& dir : searchDirs_)
    for (const char* extension : {".ttf", ".ttc"}) {
      const std::filesystem::path path = dir / (std::string(name) + extension);
      std::error_code ec;
      // With the error code overload, a missing or unreadable folder is skipped instead of
      // throwing.
      if (!std::filesystem::is_regular_file(path, ec)) continue;
      std::string error;
      // Id 0 means failure; the search then goes on with the next extension or folder, keeping the
      // reason for the log.
      if (FontId id = device_.OpenFont(path.string(), error)) return id;
      reasons += " " + path.string() + ": " + error + ";";
    }
  LogError("font '" + std::string(name) + "' cannot be opened (" +
           (reasons.empty() ? std::string("no ") + std::string(name) + ".ttf or .ttc in the font folders" : reasons) +
           "); using " + std::string(kFallbackFont));
  return 0;
}

FontId FontLibrary::fallback() {
  if (!fallbackTried_) {
    // Set before opening, so a failed attempt is neither repeated nor logged again.
    fallbackTried_ = true;
    fallback_ = Open(kFallbackFont);
  }
  return fallback_;
}

FontId FontLibrary::CjkFallback() {
  if (!cjkFallbackTried_) {
    cjkFallbackTried_ = true;
    cjkFallback_ = Open(kCjkFallbackFont);
  }
  return cjkFallback_;
}

FontId FontLibrary::Get(std::string_view name) {
  if (name.empty()) name = kDefaultFont;
  if (name == kFallbackFont) return fallback();
  auto it = fonts_.find(name);
  // A 0 is stored too, so a bad name costs one search and one log entry.
  if (it == fonts_.end()) it = fonts_.emplace(std::string(name), Open(name)).first;
  return it->second ? it->second : fallback();
}

FontId FontLibrary::ForGlyph(FontId font, char32_t codepoint) {
  if (font && device_.HasGlyph(font, codepoint)) return font;
  const FontId latin = fallback();
  if (latin && device_.HasGlyph(latin, codepoint)) return latin;
  const FontId cjk = CjkFallback();
  if (cjk && device_.HasGlyph(cjk, codepoint)) return cjk;
  return latin ? latin : cjk;
}

FontMetrics FontLibrary::Metrics(FontId font, int pixelSize) { return device_.Metrics(font, pixelSize); }

}  // namespace engine
