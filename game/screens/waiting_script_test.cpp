#include "game/screens/waiting_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/screens/game_loader.h"

namespace game {
namespace {

// The label's text at the end of each tenth of a second, from when its object comes on.
std::vector<std::string> LabelOverTime(engine::World& world, engine::GameObject* go, engine::Text* text, int tenths) {
  go->SetActive(true);
  std::vector<std::string> seen;
  for (int i = 0; i < tenths * 6; ++i) {
    world.Frame(1.f / 60);
    if (i % 6 == 5) seen.push_back(text->text);
  }
  return seen;
}

TEST(WaitingScriptTest, TheDotsComeAndGoEveryNineTenthsOfASecondAfterAPauseAndStopWhenHidden) {
  engine::World world;
  world.MakeCurrent();
  engine::GameObject* go = world.CreateObject("Waiting");
  go->SetActive(false);
  auto* text = go->AddComponent<engine::Text>();
  text->text = "";
  go->AddComponent<WaitingScript>()->text = text;
  const std::vector<std::string> seen = LabelOverTime(world, go, text, 13);
  // 0.2 s of nothing, then 0.15 s per text: the cycle starts again at 1.1 s (seen[i] is at
  // (i + 1) tenths).
  EXPECT_EQ(seen[0], "");
  EXPECT_EQ(seen[2], "CONNECTING");
  EXPECT_EQ(seen[3], "CONNECTING.");
  EXPECT_EQ(seen[6], "CONNECTING...");
  EXPECT_EQ(seen[9], "CONNECTING.");
  EXPECT_EQ(seen[11], "CONNECTING");
  go->SetActive(false);
  const std::string last = text->text;
  for (int i = 0; i < 60; ++i) world.Frame(1.f / 60);
  EXPECT_EQ(text->text, last);
}

TEST(WaitingScriptTest, TheLoadingLabelCyclesItsOwnSixTexts) {
  EXPECT_EQ(GameLoader::kTexts.front(), std::string("LOADING"));
  EXPECT_EQ(GameLoader::kTexts[3], std::string("LOADING..."));
  EXPECT_EQ(GameLoader::kTexts.back(), std::string("LOADING."));
}

}  // namespace
}  // namespace game
