/*
 * Shows the stored progress of one challenge and starts its next level. SetUp keeps the list and
 * writes the label. OnSelected checks the unlock level, writes the mode and level into
 * GameController and hands over to StartChallenge, which builds the level and activates the game
 * through Controller. StartChallenge relies on OnSelected having checked both singletons and set
 * round->currentLevel.
 */
#include "game/screens/challenge_mode_btn.h"

#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/time.h"
#include "engine/prefs/player_prefs.h"
#include "game/media/sound_manager.h"
#include "game/progress/pref_info.h"
#include "game/progress/pref_keys.h"
#include "game/round/game_controller.h"
#include "game/round/level_generator.h"
#include "game/screens/controller.h"
#include "game/screens/home_controller.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(ChallengeModeBtn);

void ChallengeModeBtn::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("mode", mode);
  v.Field("currentLevel", currentLevel);
  v.Field("progressText", progressText);
}

bool ChallengeModeBtn::CallMethod(std::string_view method) {
  if (method == "OnSelected") OnSelected();
  else return Base::CallMethod(method);
  return true;
}

int ChallengeModeBtn::StoredLevel() const { return PrefInfo::GetChallengeLevel(mode); }

int ChallengeModeBtn::TotalLevels() const {
  const GameController* round = GameController::Instance;
  const LevelGenerator* generator = round ? round->levelHolder.get() : nullptr;
  // Without a generator the default counts are used, so the label still gets a total.
  const auto& counts = generator ? generator->totalLevelChallengeMode : LevelGenerator::kDefaultChallengeLevels;
  const auto index = static_cast<size_t>(mode);
  return index < counts.size() ? counts[index] : 0;
}

void ChallengeModeBtn::SetUp(Data* list) {
  data = list;
  currentLevel = StoredLevel();
  // The stored level is the next one to play, so one less has been passed: a stored 5 of 27 shows
  // "4/27".
  if (engine::Text* text = progressText) text->text = std::to_string(currentLevel - 1) + "/" + std::to_string(TotalLevels());
}

void ChallengeModeBtn::OnSelected() {
  Controller* app = Controller::Instance;
  GameController* round = GameController::Instance;
  if (!app || !round) return;
  const int reached = engine::PlayerPrefs::GetInt(PrefKeys::kCurrentLevel, 0);
  // This check comes before any write to the app or the round, so a refused press leaves both as
  // they were.
  if (mode != ChallengeMode::HardestPuzzle && reached < app->unlockChallengeMode) {
    if (engine::GameObject* notice = app->notEnoughLevelPanel) notice->SetActive(true);
    return;
  }
  app->prev = screen::menuChallenge;
  app->mode = GameMode::Challenge;
  if (HomeController* home = HomeController::Instance) home->HideTop();
  round->gameMode = GameMode::Challenge;
  round->challengeMode = mode;
  // The hardest puzzle starts at level 1, index 0, whatever is stored, and leaves timeTut alone.
  if (mode == ChallengeMode::HardestPuzzle) {
    round->currentLevel = 1;
    StartChallenge(GameModeNew::Endless, 0);
    return;
  }
  round->timeTut = engine::Time::time() + round->timeDelayTut;
  round->currentLevel = StoredLevel();
  // Levels count from 1 and the index from 0, so stored level 5 asks for index 4.
  StartChallenge(mode == ChallengeMode::TimeLimit ? GameModeNew::TimeLimit : GameModeNew::BottleGlass,
                 round->currentLevel - 1);
}

void ChallengeModeBtn::StartChallenge(GameModeNew list, int index) {
  Controller* app = Controller::Instance;
  GameController* round = GameController::Instance;
  if (LevelGenerator* generator = round->levelHolder) generator->CreateLevel(round, list, index);
  if (LevelMap* map = round->levelMap) {
    round->numberOfBall = map->numberOfBall;
    round->numberOfGlass = map->numberOfGlass;
  }
  currentLevel = round->currentLevel;
  // The fallback carries just the number and the mode; an entry found in the list replaces it
  // whole, including the gameMode set here.
  LevelData level(round->currentLevel);
  level.gameMode = list;
  if (data)
    if (const LevelData* listed = data->Get(round->currentLevel)) level = *listed;
  app->ActiveGame(level);
  if (SoundManager* sounds = SoundManager::Instance) sounds->ButtonSfx();
  round->canPress = true;
  round->isClicked = false;
}

}  // namespace game
