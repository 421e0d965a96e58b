/*
 * Fills the round's display from the current controller and its map, and runs the skip button.
 * SetUp needs the controller's levelMap in place; it hides every counter, picks the one for the
 * map's mode, then rebuilds the ball icons and texts. ChangeTotalIndexText later writes to the
 * counter picked there. A skip holds the round through isWaiting while the advert runs, then
 * either releases it or records the skip and moves to the next level.
 */
#include "game/round/game_ui.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "game/media/language_manager.h"
#include "game/media/sound_manager.h"
#include "game/progress/pref_info1.h"
#include "game/progress/pref_keys.h"
#include "game/round/game_controller.h"
#include "game/round/level_map.h"
#include "game/round/round_host.h"
#include "game/services/ads_service.h"
#include "game/shop/sprite_manager.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(GameUI);

namespace {
void SetTextIfPresent(engine::Text* label, std::string value) {
  if (label) label->text = std::move(value);
}

void SetActiveIfPresent(engine::Component* part, bool active) {
  if (part) part->gameObject()->SetActive(active);
}

// The goal of a map's counter; MODE6 maps have none.
int GoalOf(const LevelMap& map) {
  // The goal is read from the map each time, so a target changed after SetUp shows only when the
  // counter is next written.
  switch (map.gamemode) {
    case MODE::MODE1: return map.numberOfCup;
    case MODE::MODE2: return map.numberOfStar;
    case MODE::MODE3: return map.numberOfGlass;
    case MODE::MODE4: return map.Challenge_TotalTargetBall;
    case MODE::MODE5: return map.Challenge_TotalTargetBottle;
    case MODE::MODE6: break;
  }
  return 0;
}

// On these maps the row of ball icons stays hidden.
bool IsTimed(MODE mode) { return mode == MODE::MODE4 || mode == MODE::MODE5; }

// The skip advert did not run to the end: the round goes on and its win sequence resumes.
void ResumeAfterCancelledSkip() {
  if (GameController* round = GameController::Instance) round->isWaiting = false;
}
}  // namespace

void GameUI::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("listBallUI", listBallUI);
  v.Field("listImgBall", listImgBall);
  v.Field("levelText", levelText);
  v.Field("scoreEndlessText", scoreEndlessText);
  v.Field("scroreEndlessText", scroreEndlessText);
  v.Field("premiumImg", premiumImg);
  v.Field("levelSub", levelSub);
  v.Field("nameMode5Text", nameMode5Text);
  v.Field("showImgMode5", showImgMode5);
  v.Field("bottleMode5", bottleMode5);
  v.Field("glassMode5", glassMode5);
  v.Field("listModeText", listModeText);
  v.Field("currentModeText", currentModeText);
}

bool GameUI::CallMethod(std::string_view method) {
  // Matched as text, so the string has to stay in step with whatever calls the method by name.
  if (method == "SkipLevelIngame") SkipLevelIngame();
  else return Base::CallMethod(method);
  return true;
}

void GameUI::Awake() { Instance = this; }

// ---- set-up ----

void GameUI::SetUp(const LevelData& data) {
  // The same HUD serves round after round, so the counter of the last mode may still be showing.
  for (engine::Text* counter : listModeText) ShowParentOf(counter, false);
  if (RoundHost* app = RoundHost::Instance) app->SetCurrentScreen(screen::game);
  // Comes before ShowGoalCounter, which hides the level number again on MODE6 maps; without it the
  // number would stay hidden in the round after one of those.
  SetActiveIfPresent(levelText, true);
  const GameController* round = GameController::Instance;
  const LevelMap* map = round ? round->levelMap.get() : nullptr;
  // Without a map the counters stay hidden, and the texts, icons and levelData keep their last
  // values.
  if (!map) {
    engine::LogWarning("HUD \"" + gameObject()->name() + "\": set up without a level map");
    return;
  }
  ShowGoalCounter(*map);
  // Must follow ShowGoalCounter, which chooses currentModeText. On MODE6 that is null and nothing
  // is shown.
  ShowParentOf(currentModeText, true);
  ShowBallIcons(*map);
  levelData = data;
  SetTextIfPresent(levelText, LanguageManager::Translate("level", "LEVEL") + " " + std::to_string(data.level));
  // A subtitle is looked up by its English text, so a reworded one shows in English until it is
  // translated again rather than with the old translation.
  SetTextIfPresent(levelSub, LanguageManager::Translate("sub: " + map->levelSub, map->levelSub));
  ShowPremiumBadge();
}

void GameUI::ShowGoalCounter(const LevelMap& map) {
  if (map.gamemode == MODE::MODE6) {
    // Follow-the-ball maps have no goal to count: no counter, not even the last round's.
    currentModeText = nullptr;
    SetActiveIfPresent(levelText, false);
    return;
  }
  // Chosen before the text is written, since ChangeTotalIndexText writes through currentModeText.
  // A goal of three cups starts as "0/3".
  currentModeText = ModeCounter(map.gamemode);
  ChangeTotalIndexText(0, GoalOf(map));
  if (map.gamemode == MODE::MODE5) ShowShootingTitle(map.useBottle);
}

void GameUI::ShowShootingTitle(bool bottles) {
  if (engine::Image* picture = showImgMode5) picture->sprite = bottles ? bottleMode5 : glassMode5;
  SetTextIfPresent(nameMode5Text, bottles ? LanguageManager::Translate("hud_shot_the_bottle", "SHOT THE BOTTLE")
                                         : LanguageManager::Translate("hud_shot_the_glass", "SHOT THE GLASS"));
}

void GameUI::ShowBallIcons(const LevelMap& map) {
  SetBallSlotsActive(0);  // hidden first, so that every round's icons pop in afresh
  if (IsTimed(map.gamemode)) return;
  // There are five icons at most: seven balls show five, and a negative count shows none.
  const int count = std::clamp(map.numberOfBall, 0, kBallIcons);
  SetBallSlotsActive(count);
  const GameController* round = GameController::Instance;
  const SpriteManager* skins = SpriteManager::Instance;
  const std::string skin = skins && round ? skins->BallSprite(round->currentSkin) : std::string();
  for (int i = 0; i < count; ++i) {
    engine::Image* icon = BallIcon(i);
    if (!icon) continue;
    // Clears the dimming that thrown balls left on the icons in the round before.
    icon->SetColor(engine::Color::white());
    icon->overrideSprite = skin;
    icon->SetNativeSize();
  }
  // With no balls the index is -1, which BallSlot answers with null, so nothing is animated.
  ActivateBallSlot(count - 1);
}

// Shows the first `count` ball slots and hides the rest.
void GameUI::SetBallSlotsActive(int count) {
  for (int i = 0; i < kBallIcons; ++i)
    if (engine::GameObject* slot = BallSlot(i)) slot->SetActive(i < count);
}

// The authored lists may be shorter than they should be; a missing entry is no counter or icon.
engine::Text* GameUI::ModeCounter(MODE mode) const {
  const auto index = static_cast<size_t>(mode);
  // The enum value is the list index, so the authored list must follow the order of MODE. With
  // only two entries, MODE3 has index 2 and gets null.
  return index < listModeText.size() ? listModeText[index].get() : nullptr;
}

engine::Image* GameUI::BallIcon(int index) const {
  // The negative check has to come before the cast, which would turn -1 into a huge index.
  return index >= 0 && index < static_cast<int>(listImgBall.size()) ? listImgBall[static_cast<size_t>(index)].get() : nullptr;
}

engine::GameObject* GameUI::BallSlot(int index) const {
  if (!listBallUI || index < 0) return nullptr;
  // Slots are the children of listBallUI, in order, and are separate from listImgBall; a slot can
  // be shown even where its icon is missing from the list.
  engine::Transform* slot = listBallUI->transform()->GetChild(index);
  return slot ? slot->gameObject() : nullptr;
}

void GameUI::ActivateBallSlot(int index) {
  if (engine::GameObject* slot = BallSlot(index))
    if (auto* animator = slot->GetComponent<engine::Animator>()) animator->SetBool("Active", true);
}

void GameUI::ShowPremiumBadge() {
  const RoundHost* app = RoundHost::Instance;
  const int chapter = app ? app->CurrentChapter() : 0;
  // Without a host the chapter is taken as 0, and a chapter with no stored value counts as not
  // premium.
  SetActiveIfPresent(premiumImg, engine::PlayerPrefs::GetInt(PrefKeys::ChapterPremium(chapter), 0) == 1);
}

void GameUI::ShowParentOf(engine::Text* counter, bool visible) {
  if (!counter) return;
  // The parent is switched rather than the text, so whatever else sits under it appears and
  // disappears with the number.
  if (engine::Transform* parent = counter->transform()->parent()) parent->gameObject()->SetActive(visible);
}

// ---- during the round ----

void GameUI::ChangeTotalIndexText(int current, int total) {
  engine::Text* counter = currentModeText;
  if (!counter) return;
  counter->text = std::to_string(current) + "/" + std::to_string(total);
  const GameController* round = GameController::Instance;
  const LevelMap* map = round ? round->levelMap.get() : nullptr;
  // Relies on the order of MODE: the first three pulse, the later ones only change their text.
  if (!map || map->gamemode > MODE::MODE3) return;
  if (engine::Text* pulsing = ModeCounter(map->gamemode))
    if (auto* animator = pulsing->GetComponent<engine::Animator>()) animator->Play("ScaleTextAnim");
}

void GameUI::Show() {
  gameObject()->SetActive(true);
  // Under a hidden parent the HUD is still not visible, so the slot's animator is left alone.
  if (!gameObject()->activeInHierarchy()) return;
  if (const GameController* round = GameController::Instance) ActivateBallSlot(round->numberOfBall - 1);
}

void GameUI::Active() { gameObject()->SetActive(true); }

void GameUI::Deactive() { gameObject()->SetActive(false); }

// ---- skipping the level ----

void GameUI::SkipLevelIngame() {
  GameController* round = GameController::Instance;
  if (!round) return;
  // Set before the advert is requested, so that a win sequence already under way cannot move on
  // behind it.
  round->isWaiting = true;
  if (SoundManager* sounds = SoundManager::Instance) sounds->StopSFX();
  const RoundHost* app = RoundHost::Instance;
  // In test mode the reward is granted at once, with no advert.
  if (app && app->IsTest()) return OnRewardedSkip();
  AdsService* ads = AdsService::Instance();
  // With no advert service there will be no answer, so the hold is released here.
  if (!ads) return ResumeAfterCancelledSkip();
  // The callback may run after the HUD is gone, so it keeps a Ref and not a bare pointer. If the
  // Ref is null by then, the round resumes even though the advert was completed.
  ads->ShowRewardedVideo([hud = engine::Ref<GameUI>(this)](bool completed) {
    GameUI* ui = hud;
    if (completed && ui) ui->OnRewardedSkip();
    else ResumeAfterCancelledSkip();
  });
}

void GameUI::OnRewardedSkip() {
  GameController* round = GameController::Instance;
  RoundHost* app = RoundHost::Instance;
  if (!round || !app) return;
  app->SetRewardUser();
  const int level = round->currentLevel;
  if (PrefInfo1* store = PrefInfo1::Instance) {
    // A level counts as skipped once: skipping it again, or after winning it, adds no skip that
    // a later win would not take back.
    const bool firstSkip = store->GetStateLevel(level) == PrefInfo1::kLevelNone;
    // firstSkip is read before this save, which would otherwise make every level look already
    // handled.
    store->SaveStateLevel(level, PrefInfo1::kLevelSkipped);
    if (firstSkip) store->SetTotalSkipLevel(1);
    store->SetCurrentLevel(level);
  }
  // Ends the round's pending sequences before the hold is lifted; a win sequence that was only
  // waiting could otherwise carry on into the next level.
  round->StopCorou();
  round->isWaiting = false;
  // The level is padded to three digits: level 5 is logged as skip_level_005.
  if (AdsService* ads = AdsService::Instance()) ads->LogEvent("skip_level_" + PrefKeys::ThreeDigits(level));
  app->NextLevel();
}

}  // namespace game
