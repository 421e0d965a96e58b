/*
 * Checks how the draw list turns shapes into device calls, using a null device that records fills,
 * triangle draws and turned-rectangle draws. The fixture begins the list on that device. A test
 * then queues shapes, calls Flush so that nothing is still waiting, and reads the records. The
 * cases cover when the backdrop fill is dropped, which quads become rotated copies, and how a
 * repeated texture is cut into pieces.
 */
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/backends/null/null_render_device.h"

namespace engine {
namespace {

constexpr Rgba8 kWhite{255, 255, 255, 255};

// Corners bottom-left, bottom-right, top-right, top-left of a w × h rectangle centred on `c`,
// turned clockwise on screen by `degrees`, showing the whole texture.
std::array<Vertex, 4> Quad(glm::vec2 c, glm::vec2 size, float degrees = 0, Rgba8 color = kWhite) {
  const float a = glm::radians(degrees);
  // Screen y grows downwards, so a positive angle takes `right` towards `down`, which is clockwise
  // to the viewer. Unturned, a 100 × 200 quad centred on (50, 100) has its bottom-left corner at
  // (0, 200) and its top-right at (100, 0).
  const glm::vec2 right{std::cos(a), std::sin(a)}, down{-std::sin(a), std::cos(a)};
  const glm::vec2 hx = right * size.x * 0.5f, hy = down * size.y * 0.5f;
  return {Vertex{c - hx + hy, color, {0, 1}}, Vertex{c + hx + hy, color, {1, 1}}, Vertex{c + hx - hy, color, {1, 0}},
          Vertex{c - hx - hy, color, {0, 0}}};
}

class DrawListTest : public ::testing::Test {
 protected:
  // Both members are already built when this body runs. `device` is declared before `list`, so it
  // also outlives it.
  DrawListTest() { list.Begin(device); }
  NullRenderDevice device{{100, 200}};
  DrawList list;
  const PixelRect screen{0, 0, 100, 200};
};

TEST_F(DrawListTest, TheBackdropIsFilledUnlessTheFirstShapeHidesIt) {
  struct Case {
    std::string what;
    std::array<Vertex, 4> first;
    bool opaqueTexture;
    bool filled;
  };
  // The larger sky spans x from -0.3 to 100.7 and y from -0.5 to 200.5, so it hides the whole
  // screen. The short one spans 0.5 to 99.5 and leaves half a pixel bare on each side. The turned
  // one does reach past every screen corner (about 112 pixels from the centre, against a half-side
  // of 150), yet the fill is still expected: a turned quad does not count as cover.
  const Case cases[] = {
      {"an opaque sky over it all", Quad({50, 100}, {100, 200}), true, false},
      {"a larger sky at fractional pixels", Quad({50.2f, 100}, {101, 201}), true, false},
      {"a translucent texture", Quad({50, 100}, {100, 200}), false, true},
      {"a tinted see-through sky", Quad({50, 100}, {100, 200}, 0, {255, 255, 255, 200}), true, true},
      {"a sky a pixel short", Quad({50, 100}, {99, 200}), true, true},
      {"a turned sky", Quad({50, 100}, {300, 300}, 10), true, true},
  };
  for (const Case& c : cases) {
    // The cases share one device, so the counts below hold for a single case only if the record
    // starts empty.
    device.ClearRecord();
    list.Begin(device);
    list.SetBackdrop(screen, Color::black());
    list.AddQuad(7, c.first, c.opaqueTexture);
    list.Flush();
    EXPECT_EQ(device.fills().size(), c.filled ? 1u : 0u) << c.what;
    EXPECT_EQ(device.draws().size(), 1u) << c.what;
  }
}

TEST_F(DrawListTest, TheBackdropIsFilledEvenWhenNothingIsDrawn) {
  list.SetBackdrop(screen, Color::black());
  list.SetClip(PixelRect{0, 0, 50, 50});
  EXPECT_TRUE(device.fills().empty());  // still waiting for a shape
  list.Flush();
  ASSERT_EQ(device.fills().size(), 1u);
  // The fill has the full backdrop area although the clip is only 50 × 50.
  EXPECT_EQ(device.fills()[0].area, screen);
}

TEST_F(DrawListTest, TurnedRectanglesGoToTheRotatedCopyInDrawingOrder) {
  device.SetTakesTurnedRects(true);
  list.AddQuad(1, Quad({10, 10}, {4, 4}));          // upright: batched triangles
  list.AddQuad(2, Quad({50, 60}, {40, 20}, 30));    // turned
  std::array<Vertex, 4> mirrored = Quad({20, 30}, {10, 6}, -45);
  // Only positions are swapped; texture coordinates stay with their array slots. The corner with v
  // = 1 now lies at the top, which turns the picture over without changing the outline.
  std::swap(mirrored[0].position, mirrored[3].position);  // drawn upside down (a negative scale)
  std::swap(mirrored[1].position, mirrored[2].position);
  list.AddQuad(3, mirrored);
  list.Flush();
  ASSERT_EQ(device.draws().size(), 1u);
  EXPECT_EQ(device.draws()[0].texture, 1u);
  ASSERT_EQ(device.turnedDraws().size(), 2u);
  const TurnedRect& turned = device.turnedDraws()[0].rect;
  // Centre, size and angle are worked back from rounded corner positions, hence the tolerances.
  EXPECT_NEAR(turned.center.x, 50, 1e-4);
  EXPECT_NEAR(turned.center.y, 60, 1e-4);
  EXPECT_NEAR(turned.size.x, 40, 1e-4);
  EXPECT_NEAR(turned.size.y, 20, 1e-4);
  EXPECT_NEAR(turned.degrees, 30, 1e-3);
  EXPECT_FALSE(turned.flipX || turned.flipY);
  EXPECT_EQ(turned.uvMin, glm::vec2(0, 0));
  EXPECT_EQ(turned.uvMax, glm::vec2(1, 1));
  // Upside down: the same turn, with the picture flipped top to bottom.
  const TurnedRect& flipped = device.turnedDraws()[1].rect;
  EXPECT_NEAR(flipped.degrees, -45, 1e-3);
  EXPECT_TRUE(flipped.flipY);
  EXPECT_FALSE(flipped.flipX);
}

TEST_F(DrawListTest, ATurnedRepeatedPictureIsOneTurnedCopyPerRepeatOverlappingItsNeighbours) {
  device.SetTakesTurnedRects(true);
  std::array<Vertex, 4> strip = Quad({100, 100}, {300, 100}, 40);
  // Corners 1 and 2 are the right-hand end, so u runs from 0 to 3 over 300 pixels, or 100 pixels
  // per repeat.
  for (const int k : {1, 2}) strip[k].uv.x = 3;  // three repeats along the strip
  list.AddWrappedQuad(4, strip);
  list.Flush();
  EXPECT_TRUE(device.draws().empty());
  ASSERT_EQ(device.turnedDraws().size(), 3u);
  const float a = glm::radians(40.f);
  const glm::vec2 along{std::cos(a), std::sin(a)};
  float length = 0;
  for (int i = 0; i < 3; ++i) {
    const TurnedRect& piece = device.turnedDraws()[i].rect;
    EXPECT_NEAR(piece.degrees, 40, 1e-3);
    EXPECT_EQ(piece.uvMin, glm::vec2(0, 0));
    EXPECT_EQ(piece.uvMax, glm::vec2(1, 1));
    // Left to right along the strip, each about 100 pixels long.
    EXPECT_NEAR(glm::dot(piece.center - glm::vec2(100, 100), along), -100.f + 100.f * i, 1.f);
    // An end piece is lengthened on one side only, which moves its centre by half a pixel; the
    // tolerance of 1 above allows for that.
    length += piece.size.x;
  }
  // The middle piece reaches over both neighbours, the end ones over one: no gap opens.
  EXPECT_NEAR(device.turnedDraws()[1].rect.size.x, 102, 1e-3);
  // Two end pieces of 101 and a middle one of 102 make 304.
  EXPECT_NEAR(length, 300 + 4, 1e-3);
}

TEST_F(DrawListTest, ShapesThatAreNotTurnedRectanglesStayTriangles) {
  device.SetTakesTurnedRects(true);
  std::array<Vertex, 4> sheared = Quad({50, 50}, {20, 20}, 20);
  // Moving just the top two corners sideways leaves a parallelogram without right angles, which no
  // rotation of a rectangle can produce.
  sheared[2].position.x += 5;
  sheared[3].position.x += 5;
  std::array<Vertex, 4> shaded = Quad({50, 50}, {20, 20}, 20);
  // One black corner makes the colour vary across the quad, although its outline is a true turned
  // rectangle.
  shaded[2].color = {0, 0, 0, 255};
  list.AddQuad(1, sheared);
  list.AddQuad(1, shaded);
  list.Flush();
  EXPECT_TRUE(device.turnedDraws().empty());
  ASSERT_EQ(device.draws().size(), 1u);
  // Both quads use texture 1 under the same clip, so they share a batch: two quads of two
  // triangles give 12 indices.
  EXPECT_EQ(device.draws()[0].indices.size(), 12u);
}

}  // namespace
}  // namespace engine
