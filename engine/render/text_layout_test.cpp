#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/null/null_render_device.h"
#include "engine/core/log.h"
#include "engine/render/font_library.h"
#include "engine/render/glyph_atlas.h"

namespace engine {
namespace {

// The null device: every glyph is 10 pixels wide at size 20 and lines are 20 pixels apart.
class Layout : public ::testing::Test {
 protected:
  Layout() {
    previous = SetLogSink([this](LogLevel, std::string_view m) { messages.emplace_back(m); });
    style.font = fonts.Get("");
    style.pixelSize = 20;
  }
  ~Layout() override { SetLogSink(previous); }

  std::vector<float> LineStarts() const {
    std::vector<float> xs;
    float lastY = -1;
    for (const PlacedGlyph& g : layout.glyphs())
      if (g.min.y != lastY) {
        xs.push_back(g.min.x);
        lastY = g.min.y;
      }
    return xs;
  }

  NullRenderDevice device;
  FontLibrary fonts{device, FontLibrary::DefaultSearchDirs(PARABOLA_TEST_DATA_DIR)};
  GlyphAtlas atlas{device};
  TextLayout layout;
  TextStyle style;
  std::vector<std::string> messages;
  LogSink previous;
};

TEST_F(Layout, WrapsAtSpacesAndAlignsEachLine) {
  style.anchor = TextAnchor::UpperCenter;
  layout.Build("aaaa bb cccccc", style, {100, 200}, fonts, atlas);
  // "aaaa bb" is 70 wide and fits; "cccccc" goes on the next line.
  EXPECT_EQ(layout.lineCount(), 2);
  EXPECT_EQ(LineStarts(), (std::vector<float>{15, 20}));
  EXPECT_EQ(layout.size(), glm::vec2(70, 40));
}

TEST_F(Layout, AnchorsPlaceTheBlockInTheBox) {
  style.anchor = TextAnchor::LowerRight;
  layout.Build("ab\ncd", style, {100, 100}, fonts, atlas);
  ASSERT_EQ(layout.glyphs().size(), 4u);
  EXPECT_FLOAT_EQ(layout.glyphs()[0].min.x, 80);
  // Two lines of 20 at the bottom: the last baseline is 4 above the bottom (descent).
  EXPECT_FLOAT_EQ(layout.glyphs()[3].max.y, 100 - 4);
}

TEST_F(Layout, AWordLongerThanTheBoxIsBrokenWhereItOverflows) {
  layout.Build("abcdefghij", style, {45, 100}, fonts, atlas);
  EXPECT_EQ(layout.lineCount(), 3);  // 4 + 4 + 2 glyphs
}

TEST_F(Layout, ColourTagsColourTheirGlyphs) {
  layout.Build("a<color=#FF0000>b</color>", style, {100, 100}, fonts, atlas);
  ASSERT_EQ(layout.glyphs().size(), 2u);
  EXPECT_EQ(layout.glyphs()[0].color, (Rgba8{255, 255, 255, 255}));
  EXPECT_EQ(layout.glyphs()[1].color, (Rgba8{255, 0, 0, 255}));
}

TEST_F(Layout, GlyphsTheFontLacksComeFromTheFallback) {
  // The null device's fonts stop at U+1FFF, so U+2605 (a star) has no glyph anywhere and
  // takes no room, while the letters beside it are drawn.
  layout.Build("a\u2605b", style, {100, 100}, fonts, atlas);
  EXPECT_EQ(layout.glyphs().size(), 2u);
  EXPECT_FLOAT_EQ(layout.glyphs()[1].min.x, 10);
}

TEST_F(Layout, AMissingFontIsReportedOnceAndTheFallbackStandsIn) {
  const FontId missing = fonts.Get("NoSuchFont");
  EXPECT_EQ(fonts.Get("NoSuchFont"), missing);
  EXPECT_EQ(missing, fonts.fallback());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("NoSuchFont"), std::string::npos);
  style.font = missing;
  layout.Build("ok", style, {100, 100}, fonts, atlas);
  EXPECT_EQ(layout.glyphs().size(), 2u);
}

}  // namespace
}  // namespace engine
