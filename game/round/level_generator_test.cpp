/*
 * Runs the generator inside a replay session against template content made for level 7. The first
 * test creates a level by index and then sets up the same template by number, checking names,
 * attachment and the handover between the two copies; the second asks for a level that has no
 * template.
 */
#include "game/round/level_generator.h"

#include <gtest/gtest.h>

#include "game/replay/session.h"
#include "game/round/game_controller.h"
#include "game/round/testing/template_content.h"

namespace game {
namespace {

class LevelGeneratorTest : public testing::TemplateContent {
 protected:
  LevelGeneratorTest() : TemplateContent({7}) {}
};

TEST_F(LevelGeneratorTest, CreateLevelTakesAnIndexAndSetUpANumber) {
  Session session;
  ASSERT_TRUE(session.ready());
  LevelGenerator* generator = LevelGenerator::Instance;
  ASSERT_TRUE(generator);
  // Index 6 and number 7 below lead to the same template, so only the numbering and the setup
  // differ.
  generator->CreateLevel(session.round(), GameModeNew::Normal, 6);
  ASSERT_TRUE(generator->selectedLevelMap);
  EXPECT_EQ(generator->selectedLevelMap->gameObject()->name(), "Level 6");
  EXPECT_FALSE(generator->selectedLevelMap->isAttached);
  EXPECT_EQ(session.round()->levelMap.get(), generator->selectedLevelMap.get());
  engine::GameObject* created = generator->selectedLevelMap->gameObject();

  generator->SetUp(session.round(), LevelData(7));
  ASSERT_TRUE(generator->selectedLevelMap);
  EXPECT_EQ(generator->selectedLevelMap->gameObject()->name(), "Level 7");
  EXPECT_TRUE(generator->selectedLevelMap->isAttached);
  EXPECT_TRUE(created->destroyQueued());  // the created copy goes at the end of the frame
  session.RunFrames(1);
  // Both copies sat under the generator until the frame ended.
  EXPECT_EQ(generator->transform()->childCount(), 1);
}

TEST_F(LevelGeneratorTest, AMissingTemplateLeavesNoLevel) {
  Session session;
  LevelGenerator* generator = LevelGenerator::Instance;
  generator->CreateLevel(session.round(), GameModeNew::Normal, 40);
  EXPECT_FALSE(generator->selectedLevelMap);
}

}  // namespace
}  // namespace game
