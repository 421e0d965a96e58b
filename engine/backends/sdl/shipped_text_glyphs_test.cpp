// Every character of every shipped language table is drawn by a real font: the label's own,
// or one of the glyph fallbacks, never the missing-glyph box.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/backends/sdl/sdl_render_device.h"
#include "engine/render/font_library.h"
#include "engine/render/utf8.h"

namespace engine {
namespace {

TEST(ShippedTextGlyphs, EveryCharacterOfEveryLanguageTableHasAFontThatDrawsIt) {
  SDL_Init(0);
  std::string error;
  std::unique_ptr<SdlRenderDevice> device = SdlRenderDevice::Offscreen(64, 64, error);
  ASSERT_TRUE(device) << error;
  const std::filesystem::path content(PARABOLA_CONTENT_DIR);
  FontLibrary fonts(*device, FontLibrary::DefaultSearchDirs(content));
  const FontId label = fonts.Get("");
  int tables = 0;
  for (const auto& entry : std::filesystem::directory_iterator(content / "streaming")) {
    if (!entry.path().string().ends_with("_Language_Data.json")) continue;
    ++tables;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (size_t i = 0; i < text.size();) {
      const char32_t codepoint = NextCodepoint(text, i);
      if (codepoint < U' ') continue;
      EXPECT_TRUE(device->HasGlyph(fonts.ForGlyph(label, codepoint), codepoint))
          << entry.path().filename() << ": U+" << std::hex << static_cast<unsigned>(codepoint);
    }
  }
  EXPECT_EQ(tables, 5);
  device.reset();
  SDL_Quit();
}

}  // namespace
}  // namespace engine
