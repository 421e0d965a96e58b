/*
 * Pays for a won round and presents the result. Active snapshots the old balance, lets Init pay
 * and fill the texts, then shows the panel and starts the delay for the buttons. The stored
 * balance is credited at once, while the round's totalCoin holds the figure the flying coins count
 * up from. The bonus button, the first star and the next and replay controls each wait in their
 * own coroutine. Leaving goes through Deactive, whose Close stops those coroutines and sets
 * totalCoin to the stored balance.
 */
#include "game/screens/win_game_panel.h"

#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "game/media/effect_controller.h"
#include "game/media/language_manager.h"
#include "game/progress/pref_info.h"
#include "game/progress/pref_info1.h"
#include "game/round/game_controller.h"
#include "game/screens/controller.h"
#include "game/screens/reward.h"
#include "game/shop/coin_controller.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(WinGamePanel);

namespace {
void SetActiveIfPresent(engine::GameObject* target, bool active) {
  if (target) target->SetActive(active);
}
}  // namespace

void WinGamePanel::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("replayButton", replayButton);
  v.Field("nextLevelButton", nextLevelButton);
  v.Field("nextLevelButton2", nextLevelButton2);
  v.Field("x2CoinButton", x2CoinButton);
  v.Field("coinUI", coinUI);
  v.Field("completedUI", completedUI);
  v.Field("listStarUI", listStarUI);
  v.Field("listFadedStar", listFadedStar);
  v.Field("levelText", levelText);
  v.Field("levelText2", levelText2);
  v.Field("modeText", modeText);
  v.Field("coinText", coinText);
  v.Field("coinTextTop", coinTextTop);
  v.Field("extraCoin", extraCoin);
  v.Field("XCoinText", XCoinText);
  v.Field("earnedCoin", earnedCoin);
}

bool WinGamePanel::CallMethod(std::string_view method) {
  if (method == "OnNextLevelButton") OnNextLevelButton();
  else if (method == "OnClickReplayButton") OnClickReplayButton();
  else if (method == "OnClickX2CoinButton") OnClickX2CoinButton();
  else return Base::CallMethod(method);
  return true;
}

void WinGamePanel::Awake() { Instance = this; }

void WinGamePanel::Active() {
  Controller* app = Controller::Instance;
  GameController* round = GameController::Instance;
  if (app) app->current = screen::win;
  // Must come before Init, which pays the coins. With a balance of 10 and a win of 15, totalCoin
  // starts at 10 while the stored balance is already 25.
  if (round) round->totalCoin = PrefInfo::GetCoin();
  Init();
  if (round && round->levelMap) round->levelMap->HideLevel();
  gameObject()->SetActive(true);
  if (EffectController* effects = EffectController::Instance) effects->StartFireWork();
  if (app && app->gameUI) app->gameUI->gameObject()->SetActive(false);
  ShowNextAndReplay(false);
  // Init has set earnedCoin by now, so the delay fits this round: 1.7 s with coins, 1 s without.
  StartCoroutine(ShowButtonsRoutine(earnedCoin != 0 ? kButtonsDelayWithCoins : kButtonsDelayWithoutCoins));
}

void WinGamePanel::Init() {
  ResetStarImg();
  SetUp();
}

void WinGamePanel::ResetStarImg() {
  // Brings the faded images back before the star chain of a new win runs.
  for (engine::Image* faded : listFadedStar)
    if (faded) faded->SetEnabled(true);
}

// AddCoin goes first because it stores the payment and the stars; the texts below only read the
// round.
void WinGamePanel::SetUp() {
  AddCoin();
  ActiveAnim();
  const GameController* round = GameController::Instance;
  if (!round) return;
  const std::string level = LanguageManager::Translate("level", "LEVEL") + " " + std::to_string(round->currentLevel);
  for (engine::Text* text : {levelText.get(), levelText2.get()})
    if (text) text->text = level;
  const LevelMap* map = round->levelMap;
  // Only a challenge on a MODE4 or MODE5 map writes a title; otherwise modeText keeps what it
  // shows.
  if (round->gameMode != GameMode::Challenge || !map || !modeText) return;
  if (map->gamemode == MODE::MODE4) modeText->text = LanguageManager::Translate("mode_time_limit", "TIME LIMIT");
  else if (map->gamemode == MODE::MODE5) modeText->text = LanguageManager::Translate("hud_shot_the_bottle", "SHOT THE BOTTLE");
}

// Pays only for improvement: 3 stars against a best of 1 give 5 * (3 - 1) = 10 coins, while
// equalling or missing the best gives 0. It has to run before the new stars are stored.
int WinGamePanel::CoinPlus() const {
  const GameController* round = GameController::Instance;
  const PrefInfo1* store = PrefInfo1::Instance;
  if (!round || !store) return 0;
  const int best = store->GetStar(round->currentLevel);
  return round->star > best ? kCoinsPerStar * (round->star - best) : 0;
}

void WinGamePanel::AddCoin() {
  GameController* round = GameController::Instance;
  const bool challenge = round && round->gameMode == GameMode::Challenge;
  if (challenge) {
    earnedCoin = kChallengeCoins;
    // A challenge launches its coins here; a normal round waits until DisplayCoin is called at the
    // end of the star chain.
    if (CoinController* coins = CoinController::Instance) coins->ActiveEffect(kChallengeCoins);
  } else {
    earnedCoin = CoinPlus();
  }
  // Hidden until BonusRoutine has drawn a factor, and it stays hidden when nothing was earned.
  SetActiveIfPresent(x2CoinButton, false);
  if (earnedCoin > 0) {
    StartCoroutine(BonusRoutine());
    SetActiveIfPresent(coinUI, true);
    if (engine::Text* text = coinText) text->text = "+" + std::to_string(earnedCoin);
    // The whole sum is stored before the coins have landed, so leaving early costs the player
    // nothing.
    PrefInfo::SetCoin(PrefInfo::GetCoin() + earnedCoin);
  }
  // After CoinPlus has read the previous best.
  if (!challenge && round)
    if (PrefInfo1* store = PrefInfo1::Instance) store->SetStarOfLevel(round->currentLevel, round->star);
}

engine::Routine WinGamePanel::BonusRoutine() {
  co_await engine::Wait(kBonusDelay);
  // Drawn and written to the label before the button appears, so the player is offered the same
  // factor that OnX2Reward pays.
  extraCoin = Reward::DrawBonusFactor();
  if (engine::Text* text = XCoinText) text->text = Reward::BonusLabel(extraCoin);
  SetActiveIfPresent(x2CoinButton, true);
}

void WinGamePanel::ActiveAnim() {
  SetActiveIfPresent(completedUI, true);
  StartCoroutine(StarRoutine());
}

engine::Routine WinGamePanel::StarRoutine() {
  co_await engine::Wait(0.1);
  if (Controller* app = Controller::Instance) app->activeCoinEffect = true;
  // Lights the first star alone; the others follow from each star's own Active.
  SetActiveIfPresent(listStarUI[0], true);
}

void WinGamePanel::OnClickX2CoinButton() {
  // The advert may end much later, so the callback captures nothing and looks the panel up again.
  // An advert that was not completed leaves the button in place for another try.
  Reward::Request([](bool completed) {
    if (WinGamePanel* panel = Instance; panel && completed) panel->OnX2Reward();
  });
}

void WinGamePanel::OnX2Reward() {
  // Hidden before paying, so one offer cannot be tapped twice. With a factor of 3 and 10 coins
  // earned, PayBonus receives 30.
  SetActiveIfPresent(x2CoinButton, false);
  Reward::PayBonus(extraCoin, extraCoin * earnedCoin, coinTextTop);
}

// AddCoin has already credited these coins, so this starts their flight without touching the
// balance.
void WinGamePanel::DisplayCoin(int) {
  const GameController* round = GameController::Instance;
  if (earnedCoin > 0)
    if (CoinController* coins = CoinController::Instance) coins->ActiveEffect(earnedCoin);
  if (round && round->gameMode != GameMode::Challenge)
    if (PrefInfo1* store = PrefInfo1::Instance) store->SetStarOfLevel(round->currentLevel, round->star);
}

engine::Routine WinGamePanel::ShowButtonsRoutine(float delay) {
  co_await engine::Wait(delay);
  ShowNextAndReplay(true);
}

void WinGamePanel::ShowNextAndReplay(bool shown) {
  for (engine::GameObject* button : {nextLevelButton.get(), nextLevelButton2.get(), replayButton.get()})
    SetActiveIfPresent(button, shown);
}

void WinGamePanel::OnNextLevelButton() {
  if (GameController* round = GameController::Instance) round->StopCorou();
  if (Controller* app = Controller::Instance) app->NextLevel();
  Deactive();
}

void WinGamePanel::OnClickReplayButton() {
  if (Controller* app = Controller::Instance) app->Retry();
  Deactive();
}

void WinGamePanel::Deactive() {
  // Coins still on their way and the fireworks go with the panel, and the counter shows the
  // whole balance.
  Close();
  for (engine::GameObject* piece : {completedUI.get(), coinUI.get(), x2CoinButton.get()}) SetActiveIfPresent(piece, false);
  earnedCoin = 0;
  // All stars go dark so that the next win can light them one by one again.
  for (engine::GameObject* star : listStarUI) SetActiveIfPresent(star, false);
  gameObject()->SetActive(false);
}

void WinGamePanel::Close() {
  // A pending delay would otherwise switch the buttons or the bonus offer back on after the panel
  // has closed.
  StopAllCoroutines();
  if (CoinController* coins = CoinController::Instance) coins->Clear();
  if (GameController* round = GameController::Instance) round->totalCoin = PrefInfo::GetCoin();
  if (const Controller* app = Controller::Instance; app && app->coinText)
    app->coinText->text = std::to_string(PrefInfo::GetCoin());
  if (EffectController* effects = EffectController::Instance) effects->HideFireWork();
}

}  // namespace game
