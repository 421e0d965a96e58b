// Choosing the language in the settings: the whole interface follows at once, the choice is
// stored, and the next start comes up in it, from the loading screen on.
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/player_prefs.h"
#include "game/scenarios/testing/played_game.h"

namespace game {
namespace {

using testing::Game;
using testing::Ints;

// Runs the game from the loading screen and reads labels by their path in the scene to see which
// language they show. The first test changes the language with the settings button and follows it
// through the settings and home screens; the second starts with a language already stored. Both
// rely on the number under Language_Key, where 0 is English, 1 Chinese and 3 Korean.
TEST(LanguageChoiceTest, TheSettingsLanguageButtonStepsThroughTheLanguagesAndRelabelsTheScreens) {
  Game game({}, "Loading");
  game.session->RunFrames(120);
  ASSERT_EQ(game.Text("Canvas/Home/Mid/PlayButton/Label"), "PLAY");
  game.Press("HomeController.OnClickSettingButton");
  EXPECT_EQ(game.Text("Canvas/Setting/Switches/Language/Caption"), "English");

  game.Press("LanguageButton.NextLanguage");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Language_Key", 0), 1);
  EXPECT_EQ(game.Text("Canvas/Setting/Switches/Language/Caption"), "中文");
  EXPECT_EQ(game.Text("Canvas/Setting/Title/Label"), "设置");
  EXPECT_EQ(game.Text("Canvas/Setting/Switches/Music/Caption"), "音乐: 开") << "texts the settings write themselves";
  // The home labels are read after going back, which shows that the change reaches screens other
  // than the settings.
  game.Back();
  EXPECT_EQ(game.Text("Canvas/Home/Mid/PlayButton/Label"), "开始");
  EXPECT_EQ(game.Text("Canvas/Home/Mid/LevelPill/Text"), "关卡 1");
  game.session->RunFrames(60);
  EXPECT_EQ(game.Text("Canvas/Home/Mid/Progress/Stars/Count"), "星星: 0/540");

  game.Press("HomeController.OnClickSettingButton");
  // The stored number is 1 here, so four presses go through 2, 3 and 4 and wrap round to 0.
  for (int press = 0; press < 4; ++press) game.Press("LanguageButton.NextLanguage");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Language_Key", 0), 0) << "after Dutch comes English again";
  EXPECT_EQ(game.Text("Canvas/Setting/Switches/Music/Caption"), "MUSIC: ON");
  game.Back();
  EXPECT_EQ(game.Text("Canvas/Home/Mid/PlayButton/Label"), "PLAY");
}

TEST(LanguageChoiceTest, AStoredLanguageShowsFromTheLoadingScreenOn) {
  Game game(Ints({{"Language_Key", 3}}), "Loading");
  game.session->RunFrames(30);
  // Finding the text at position 0 makes this a prefix check, so whatever follows the word on the
  // loading label does not matter.
  EXPECT_EQ(game.Text("Canvas/Label").rfind("로딩 중", 0), 0u) << game.Text("Canvas/Label");
  // With the first 30 this makes 120 frames, the same wait that brings the first test to the home
  // screen.
  game.session->RunFrames(90);
  EXPECT_EQ(game.Text("Canvas/Home/Mid/PlayButton/Label"), "플레이");
}

}  // namespace
}  // namespace game
