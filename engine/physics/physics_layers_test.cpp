/*
 * Tests the layer table at three levels: parsing good and bad JSON, filtering contacts in a
 * running scene, and choosing the file behind the global table. The parsing tests use their own
 * PhysicsLayers object; the others go through PhysicsLayers::Global(), which ContactTracker also
 * consults, so they depend on the content folder in force.
 */
#include "engine/core/physics_layers.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/physics/test_scene.h"
#include "engine/platform/content_dir.h"
#include "engine/platform/testing/scoped_temp_dir.h"

namespace engine {
namespace {

using testing::ContactLog;
using testing::TestScene;

// Pins the numbers and names in the shipped layers.json; renumbering a layer there means updating
// this test.
TEST(PhysicsLayers, TheGameTableNamesItsLayersAndKeepsRopesApart) {
  PhysicsLayers layers;
  ASSERT_TRUE(layers.LoadFile(std::string(PARABOLA_CONTENT_DIR) + "/physics/layers.json"));
  EXPECT_EQ(layers.NameToLayer("Default"), 0);
  EXPECT_EQ(layers.NameToLayer("UI"), 5);
  EXPECT_EQ(layers.LayerToName(8), "Rope");
  EXPECT_EQ(layers.LayerToName(12), "RopeLoose");
  EXPECT_GE(layers.NameToLayer("BackGround"), 0);
  EXPECT_EQ(layers.NameToLayer("Nothing"), -1);
  EXPECT_FALSE(layers.Collides(8, 8));
  EXPECT_FALSE(layers.Collides(8, 12));
  EXPECT_TRUE(layers.Collides(8, 0));
  // Layer 12 must ignore every layer, itself included, while layer 8 still meets layer 0.
  for (int other = 0; other < PhysicsLayers::kCount; ++other) EXPECT_FALSE(layers.Collides(12, other)) << other;
  EXPECT_TRUE(layers.Collides(layers.NameToLayer("BackGround"), 0));
  // Bits 0 and 8 give 1 + 256 = 257.
  EXPECT_EQ(layers.GetMask({"Default", "Rope"}), (1 << 0) | (1 << 8));
}

// Each case pairs a faulty table with a fragment its error must contain. A rejected table must log
// exactly one line, naming the file.
TEST(PhysicsLayers, BadTablesAreReportedAndLeaveEverythingColliding) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"[1, 2]", "not a JSON object"},
      {R"({"layers": {"40": "Far"}})", "\"40\""},
      {R"({"layers": {"3": 7}})", "must be a name"},
      {R"({"ignore": [["Default"]]})", "pair of layers"},
      {R"({"ignore": [["Default", "Ghost"]]})", "does not exist"},
  };
  for (const auto& [text, reason] : cases) {
    std::vector<std::string> errors;
    LogSink previous = SetLogSink([&](LogLevel, std::string_view line) { errors.emplace_back(line); });
    PhysicsLayers layers;
    const bool loaded = layers.LoadText(text, "layers.json");
    // Restored before the assertions: a failing ASSERT leaves the test at once, and the sink would
    // still refer to the destroyed `errors`.
    SetLogSink(previous);
    SCOPED_TRACE(text);
    EXPECT_FALSE(loaded);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("layers.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(reason), std::string::npos) << errors[0];
    EXPECT_TRUE(layers.Collides(3, 4));
  }
}

TEST(PhysicsLayers, IgnoredLayersPassThroughEachOtherAndChangesApply) {
  TestScene scene;
  const PhysicsLayers& layers = PhysicsLayers::Global();
  const int rope = layers.NameToLayer("Rope");
  // The floor's top is at y = 0, since it is 1 high and centred at -0.5. A resting ball therefore
  // sits at its radius, 0.25, and a ball below -1 has passed through.
  ContactLog* floor = TestScene::Listen(scene.Box("Floor", {0, -0.5f}, {20, 1}));
  floor->gameObject()->SetLayer(rope);
  GameObject* ghost = scene.Ball("Ghost", {-2, 1});
  ghost->SetLayer(rope);
  GameObject* solid = scene.Ball("Solid", {2, 1});
  scene.Steps(60);
  EXPECT_LT(ghost->transform()->position().y, -1) << "rope does not meet rope";
  EXPECT_NEAR(solid->transform()->position().y, 0.25f, 0.02f);
  EXPECT_EQ(floor->Count("CollisionEnter", "Ghost"), 0);
  // Moved to a layer that ignores everything, the resting ball falls through.
  solid->SetLayer(layers.NameToLayer("RopeLoose"));
  scene.Steps(60);
  EXPECT_LT(solid->transform()->position().y, -1);
  // The layer change must also end the existing contact with one exit message, not just let the
  // ball drop.
  EXPECT_EQ(floor->Count("CollisionExit", "Solid"), 1);
}

TEST(PhysicsLayers, TheGlobalTableComesFromTheWorldsContentFolder) {
  testing::ScopedTempDir dir;
  std::filesystem::create_directories(dir / "physics");
  // The temporary stream closes at the end of the statement, so the file is complete before
  // anything reads it.
  std::ofstream(dir / "physics" / "layers.json") << R"({"layers": {"7": "Moat"}, "ignore": [["Moat", "Moat"]]})";
  {
    World shipped;
    // First shows that the shipped table is in use, so that finding "Moat" later proves the
    // switch.
    EXPECT_EQ(PhysicsLayers::Global().NameToLayer("Moat"), -1);
    EXPECT_EQ(PhysicsLayers::Global().NameToLayer("Rope"), 8);
  }
  World overridden;
  SetContentDir(dir.path());
  EXPECT_EQ(PhysicsLayers::Global().NameToLayer("Moat"), 7);
  EXPECT_FALSE(PhysicsLayers::Global().Collides(7, 7));
  // Keeps the setting from outliving the temporary folder it names.
  SetContentDir({});
}

}  // namespace
}  // namespace engine
