/*
 * Shows the result of a lost round and handles replay, skip and the coin bonus. Active picks the
 * layout from the round's mode and hands the endless climb to ShowEndlessResult, which also stores
 * the best score and pays the coins. Skip and bonus go through Reward::Request and act only when
 * its callback reports completion.
 */
#include "game/media/language_manager.h"
#include "game/screens/game_over_panel.h"

#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/prefs/player_prefs.h"
#include "game/progress/pref_info.h"
#include "game/progress/pref_info1.h"
#include "game/progress/pref_keys.h"
#include "game/round/game_controller.h"
#include "game/screens/controller.h"
#include "game/screens/reward.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(GameOverPanel);

namespace {
// The two overloads take an object or a component, so the fields can be passed as they are; one
// that is empty is skipped.
void SetActiveIfPresent(engine::GameObject* target, bool active) {
  if (target) target->SetActive(active);
}
void SetActiveIfPresent(engine::Component* target, bool active) {
  if (target) target->gameObject()->SetActive(active);
}
}  // namespace

void GameOverPanel::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("replayButton", replayButton);
  v.Field("skipButton", skipButton);
  v.Field("levelText", levelText);
  v.Field("endlessGroup", endlessGroup);
  v.Field("bestScoreText", bestScoreText);
  v.Field("currentScoreText", currentScoreText);
  v.Field("extraCoin", extraCoin);
  v.Field("XCoinText", XCoinText);
  v.Field("coinTextTop", coinTextTop);
  v.Field("earnCoinText", earnCoinText);
  v.Field("x2CoinButton", x2CoinButton);
}

bool GameOverPanel::CallMethod(std::string_view method) {
  if (method == "OnClickReplayButton") OnClickReplayButton();
  else if (method == "OnClickSkipButton") OnClickSkipButton();
  else if (method == "OnClickX2CoinButton") OnClickX2CoinButton();
  else return Base::CallMethod(method);
  return true;
}

void GameOverPanel::Awake() { Instance = this; }

void GameOverPanel::OnDisable() {
  // Hiding the panel in any way ends here, so the buttons need not hide the animation themselves.
  if (Controller* app = Controller::Instance) app->HideBackgroundAnimation();
}

void GameOverPanel::Active() {
  Controller* app = Controller::Instance;
  const GameController* round = GameController::Instance;
  if (app) app->current = screen::gameover;
  if (engine::Text* text = levelText; text && round) text->text = LanguageManager::Translate("level_title", "Level") + " " + std::to_string(round->currentLevel);
  gameObject()->SetActive(true);
  if (app && app->gameUI) app->gameUI->gameObject()->SetActive(false);
  // A missing round is treated like an ordinary level, so the code after this block can use
  // `round` unchecked.
  if (!round || round->gameMode != GameMode::Challenge) {
    SetActiveIfPresent(skipButton, true);
    SetActiveIfPresent(endlessGroup, false);
    SetActiveIfPresent(replayButton, true);
    return;
  }
  SetActiveIfPresent(skipButton, false);
  SetActiveIfPresent(x2CoinButton, true);
  if (round->challengeMode != ChallengeMode::HardestPuzzle) {
    SetActiveIfPresent(replayButton, true);
    SetActiveIfPresent(levelText, true);
    SetActiveIfPresent(endlessGroup, false);
    return;
  }
  ShowEndlessResult();
}

// Needs a round: Active calls it only after checking that there is one.
void GameOverPanel::ShowEndlessResult() {
  GameController* round = GameController::Instance;
  Controller* app = Controller::Instance;
  round->ResetCamera();
  // Drawn once per opening and kept, because the label shows this factor now and OnX2Reward pays
  // by it later.
  extraCoin = Reward::DrawBonusFactor();
  if (engine::Text* text = XCoinText) text->text = Reward::BonusLabel(extraCoin);
  SetActiveIfPresent(replayButton, false);
  // Read before the award is added below, so totalCoin holds the balance without this round's
  // coins.
  round->totalCoin = PrefInfo::GetCoin();
  if (app) app->ShowTopBar();
  SetActiveIfPresent(levelText, false);
  SetActiveIfPresent(endlessGroup, true);
  const GameUI* hud = round->ui;
  if (engine::Text* shown = currentScoreText; shown && hud && hud->scoreEndlessText)
    shown->text = hud->scoreEndlessText->text;
  const int score = round->currentScoreEndless;
  // The record is stored before the label reads it back, so a new best shows at once: with 12
  // stored and a score of 15, the label says 15.
  if (engine::PlayerPrefs::GetInt(PrefKeys::kScoreEndless, 0) < score)
    engine::PlayerPrefs::SetInt(PrefKeys::kScoreEndless, score);
  if (engine::Text* best = bestScoreText) best->text = std::to_string(engine::PlayerPrefs::GetInt(PrefKeys::kScoreEndless, 0));
  if (engine::Text* earned = earnCoinText) earned->text = "+" + std::to_string(score);
  // A score of 0 neither sends coins flying nor touches the balance. Otherwise the balance grows
  // by one coin per point right away, without waiting for the bonus.
  if (score > 0) {
    Reward::ShowArriving(score, coinTextTop, kEndlessCoinDelay);
    PrefInfo::SetCoin(PrefInfo::GetCoin() + score);
  }
  // Without points there is nothing to multiply, so this takes back the button that Active has
  // just shown.
  SetActiveIfPresent(x2CoinButton, score != 0);
}

void GameOverPanel::OnClickReplayButton() {
  if (Controller* app = Controller::Instance) app->Retry();
  gameObject()->SetActive(false);
}

void GameOverPanel::OnClickSkipButton() {
  // The answer can come after the panel has changed or gone, so the callback looks up Instance
  // instead of keeping `this`. The panel must also still be visible, or a late answer could skip a
  // level the player has already left.
  Reward::Request([](bool completed) {
    if (GameOverPanel* panel = Instance; panel && completed && panel->gameObject()->activeInHierarchy())
      panel->OnRewardedSkip();
  });
}

void GameOverPanel::OnRewardedSkip() {
  Controller* app = Controller::Instance;
  const GameController* round = GameController::Instance;
  if (app) app->SetRewardUser();
  if (PrefInfo1* store = PrefInfo1::Instance; store && round) {
    // The level is recorded before NextLevel is called, because all of this is about the lost
    // level and NextLevel moves the round on.
    store->SaveStateLevel(round->currentLevel, PrefInfo1::kLevelSkipped);
    store->SetCurrentLevel(round->currentLevel);
    store->SetTotalSkipLevel(1);
  }
  if (app) app->NextLevel();
  gameObject()->SetActive(false);
}

void GameOverPanel::OnClickX2CoinButton() {
  Reward::Request([](bool completed) {
    // Unlike the skip, the bonus is paid even if the panel has been hidden in the meantime.
    if (GameOverPanel* panel = Instance; panel && completed) panel->OnX2Reward();
  });
}

void GameOverPanel::OnX2Reward() {
  // Hidden first, so the same result does not offer its bonus again.
  SetActiveIfPresent(x2CoinButton, false);
  const GameController* round = GameController::Instance;
  // With a factor of 3 and a score of 20 the amount passed is 60; the 20 themselves were added
  // when the panel opened. Without a round the amount is 0.
  Reward::PayBonus(extraCoin, round ? extraCoin * round->currentScoreEndless : 0, coinTextTop);
}

}  // namespace game
