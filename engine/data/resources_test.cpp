/*
 * Checks template loading from name to object, using the world and the captured log that the tests
 * get from ContentFixture. Most tests read the shared test content; the caching test writes its
 * own folder so that it can change a file between loads.
 */
#include "engine/data/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/world.h"
#include "engine/data/test_components.h"
#include "engine/data/test_fixture.h"
#include "engine/platform/content_dir.h"

namespace engine {
namespace {
using testing::AllFields;
using testing::WakeCheck;
namespace fs = std::filesystem;

using ResourcesTest = testing::ContentFixture;

TEST_F(ResourcesTest, LoadGivesOneSleepingTemplateThatCallersInstantiate) {
  GameObject* level = Resources::Load("Normal/Level 1");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(Resources::Load("Normal/Level 1"), level) << "built once per world";
  EXPECT_EQ(Resources::Load<AllFields>("Normal/Level 1"), level->GetComponent<AllFields>());
  EXPECT_TRUE(world.roots().empty()) << "the template stays outside the scene";
  EXPECT_FALSE(level->activeInHierarchy());

  GameObject* copy = Instantiate(level);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Level 1(Clone)");
  auto* check = copy->transform()->Find("Map/Dynamic/Cup A")->gameObject()->GetComponent<WakeCheck>();
  EXPECT_EQ(check->awakeCount, 1);
  EXPECT_TRUE(check->sawSensorInAwake);
  // The copy's reference must lead to the copy's own "Cup A", not to the one inside the template.
  EXPECT_EQ(copy->GetComponent<AllFields>()->target.get(), copy->transform()->Find("Map/Dynamic/Cup A")->gameObject());
  // Waking the copy must leave the template's component untouched, hence 1 awake there and 0 here.
  EXPECT_EQ(level->transform()->Find("Map/Dynamic/Cup A")->gameObject()->GetComponent<WakeCheck>()->awakeCount, 0);
  EXPECT_TRUE(log.empty());
}

TEST_F(ResourcesTest, LoadPrefabReadsThePrefabsFolder) {
  GameObject* cup = Resources::LoadPrefab("Cups/TrueCup");
  ASSERT_NE(cup, nullptr);
  EXPECT_EQ(cup->name(), "TrueCup");
  EXPECT_EQ(Resources::LoadPrefab("Cups/TrueCup"), cup);
  EXPECT_EQ(Resources::Load("Cups/TrueCup"), nullptr) << "levels and prefabs are separate folders";
}

TEST_F(ResourcesTest, EachFileIsParsedOnceUntilUnloaded) {
  const fs::path content = fs::path(::testing::TempDir()) / "parabola_resources_test";
  // Clears what an interrupted earlier run may have left behind.
  fs::remove_all(content);
  fs::create_directories(content / "levels" / "Normal");
  const fs::path file = content / "levels" / "Normal" / "Level 5.json";
  // The stream is a temporary, so it is closed when the statement ends and the file is complete
  // before the next load reads it.
  const auto write = [&](int count) {
    std::ofstream(file) << R"({"components": [{"type": "AllFields", "count": )" << count << "}]}";
  };
  write(1);
  SetContentDir(content);
  ASSERT_NE(Resources::Load<AllFields>("Normal/Level 5"), nullptr);
  write(2);
  // The file now says 2, but the template built from the first version is still the one returned.
  EXPECT_EQ(Resources::Load<AllFields>("Normal/Level 5")->count, 1);
  {
    // This world starts without templates, so a count of 1 can only come from the parsed file that
    // outlived the change on disk.
    World other;  // a new world builds its own template from the parsed file
    ASSERT_NE(Resources::Load<AllFields>("Normal/Level 5"), nullptr);
    EXPECT_EQ(Resources::Load<AllFields>("Normal/Level 5")->count, 1);
  }
  // UnloadAll clears the templates of the current world only, so the fixture's world has to be
  // current again first.
  world.MakeCurrent();
  Resources::UnloadAll();
  ASSERT_NE(Resources::Load<AllFields>("Normal/Level 5"), nullptr);
  EXPECT_EQ(Resources::Load<AllFields>("Normal/Level 5")->count, 2);
  fs::remove_all(content);
}

TEST_F(ResourcesTest, AMissingOrUnsafeNameGivesNullAndAMessage) {
  EXPECT_EQ(Resources::Load("Normal/Level 99"), nullptr);
  EXPECT_EQ(Resources::Load("../prefabs/Cups/TrueCup"), nullptr);
  EXPECT_EQ(Resources::Load("/etc/passwd"), nullptr);
  // The order follows the three calls. The first name is valid and fails when its file is read;
  // the other two are refused before any file is looked up.
  const std::vector<std::string> expected{
      "testdata/levels/Normal/Level 99.json: no such file",
      "Resources: '../prefabs/Cups/TrueCup' is not a resource name (a path below content/levels, without \"..\")",
      "Resources: '/etc/passwd' is not a resource name (a path below content/levels, without \"..\")"};
  EXPECT_EQ(log, expected);
}

}  // namespace
}  // namespace engine
