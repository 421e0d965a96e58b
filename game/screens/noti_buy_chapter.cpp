/*
 * Runs the premium prompt and its two ways to open chapter chap: a rewarded video or a timed wait.
 * The caller sets chap first; DisplayInGame or DisplayOutGame then fills the texts and starts the
 * wait on the first showing. OnEnable resumes the countdown from two stored values, the seconds
 * left and the moment they were saved, and OnDisable writes them again. A coroutine ticks
 * totalTime down and calls Unlock at zero, while a completed video goes through OnReward; both
 * mark the chapter in PrefInfo1 and close the prompt.
 */
#include "game/screens/noti_buy_chapter.h"

#include <chrono>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/platform/wall_clock.h"
#include "engine/prefs/player_prefs.h"
#include "engine/routine/awaitables.h"
#include "game/media/effect_controller.h"
#include "game/media/language_manager.h"
#include "game/media/sound_manager.h"
#include "game/progress/pref_info1.h"
#include "game/progress/pref_keys.h"
#include "game/progress/stored_date_time.h"
#include "game/progress/stored_list.h"
#include "game/screens/controller.h"
#include "game/screens/home_controller.h"
#include "game/services/ads_service.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(NotiBuyChapter);

namespace {
double SecondsSince(engine::WallClock::time_point moment) {
  return std::chrono::duration<double>(engine::WallClock::Now() - moment).count();
}

std::string Orange(const std::string& text) {
  return std::string("<color=") + NotiBuyChapter::kOrange + ">" + text + "</color>";
}
}  // namespace

void NotiBuyChapter::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("welcomeChapterTxt", welcomeChapterTxt);
  v.Field("nextChapter", nextChapter);
  v.Field("watchTxt", watchTxt);
  v.Field("buyTxt", buyTxt);
  v.Field("chap", chap);
  v.Field("totalTime", totalTime);
  // timeDelay is not a field: it is read from the stored wait list whenever it is used.
  v.Field("chapter_premium_start", chapter_premium_start);
  v.Field("countDownText", countDownText);
}

bool NotiBuyChapter::CallMethod(std::string_view method) {
  if (method == "OnClickWatch") OnClickWatch();
  else if (method == "OnReward") OnReward();
  else if (method == "OnClose") OnClose();
  else return Base::CallMethod(method);
  return true;
}

std::string NotiBuyChapter::StandardizedStr(int value) {
  return value > 9 ? std::to_string(value) : "0" + std::to_string(value);
}

std::string NotiBuyChapter::convertLv(int n) { return PrefKeys::ThreeDigits(n); }

std::string NotiBuyChapter::CountdownText(float seconds) {
  const int whole = static_cast<int>(seconds);
  const int hours = whole / 3600;
  // The whole hours are taken off before dividing: 3725 seconds give 1 hour, then 125 / 60 = 2
  // minutes, and 3725 % 60 = 5 seconds, shown as 01:02:05.
  const int minutes = static_cast<int>(seconds - static_cast<float>(hours * 3600)) / 60;
  return Orange(StandardizedStr(hours) + ":" + StandardizedStr(minutes) + ":" + StandardizedStr(whole % 60));
}

// Replaces the header's initial waits and first premium chapter with the stored ones, or with the
// PrefKeys defaults. StartWaitIfNew and CountDown call it again, so they do not depend on Start
// having run.
void NotiBuyChapter::LoadTuning() {
  timeDelay = StoredList::ReadDoubles(PrefKeys::kPremiumWaits, PrefKeys::kDefaultPremiumWaits);
  chapter_premium_start =
      engine::PlayerPrefs::GetInt(PrefKeys::kChapterPremiumStart, PrefKeys::kDefaultChapterPremiumStart);
}

void NotiBuyChapter::Start() { LoadTuning(); }

bool NotiBuyChapter::HasTimedUnlock() const {
  const int index = chap - chapter_premium_start;
  // A chapter before the first premium one gives a negative index, and one past the end of the
  // list has no wait. Both count as having no timed unlock.
  return index >= 0 && index < static_cast<int>(timeDelay.size());
}

float NotiBuyChapter::WaitSeconds() const {
  if (!HasTimedUnlock()) return 0;
  // The list is in minutes. With the header's initial values, chapter 8 has index 8 - 6 = 2, a
  // wait of 5 minutes, so 300 seconds.
  return static_cast<float>(timeDelay[static_cast<size_t>(chap - chapter_premium_start)] * 60);
}

void NotiBuyChapter::DisplayInGame() {
  // chap is the premium chapter being offered, so the completed one is chap - 1: with chap 6 the
  // text names chapter 5.
  Display(LanguageManager::Format("premium_completed", "You're completed " + Orange("CHAPTER {0}"), std::to_string(chap - 1)),
          LanguageManager::Translate("premium_next", "Next chapter is PREMIUM!"));
  // OnReward appends this word to its analytics event, which tells an unlock from the end of a
  // chapter apart from others.
  if (Controller* app = Controller::Instance) app->placePremium = "end";
  StartWaitIfNew();
}

void NotiBuyChapter::DisplayOutGame() {
  Display(LanguageManager::Format("premium_welcome", "Welcome to " + Orange("CHAPTER {0}"), std::to_string(chap)),
          LanguageManager::Translate("premium_text", "This chapter is PREMIUM!"));
  StartWaitIfNew();
}

void NotiBuyChapter::Display(const std::string& welcome, const std::string& second) {
  if (Controller* app = Controller::Instance) {
    app->current = screen::endchapter;
    if (engine::GameObject* bar = app->topUI) {
      // The bars are found by child order under topUI: child 1 is hidden and child 0 shown.
      // Reordering those children would swap the result.
      if (engine::Transform* homeBar = bar->transform()->GetChild(1)) homeBar->gameObject()->SetActive(false);
      if (engine::Transform* menuBar = bar->transform()->GetChild(0)) menuBar->gameObject()->SetActive(true);
    }
  }
  if (engine::Text* text = welcomeChapterTxt) text->text = welcome;
  if (engine::Text* text = nextChapter) text->text = second;
  if (engine::Text* text = watchTxt) text->text = LanguageManager::Format("premium_unlock_now", "UNLOCK CHAPTER {0} NOW!", std::to_string(chap));
}

void NotiBuyChapter::StartWaitIfNew() {
  LoadTuning();
  const std::string stamp = PrefKeys::AutoUnlockPremiumChapter(chap);
  // The stamp is kept per chapter. Once it exists the wait is not started again, so reopening the
  // prompt cannot reset the countdown.
  if (engine::PlayerPrefs::HasKey(stamp)) return;
  const auto now = engine::WallClock::Now();
  StoredDateTime::Write(stamp, now);
  // This moment and the seconds saved below form a pair: CountDown subtracts the time since the
  // first from the second, so both must be written together here.
  StoredDateTime::Write(PrefKeys::kPremiumCountdown, now);
  // A chapter beyond the wait list has no timed unlock; its stamp is still the first showing.
  totalTime = WaitSeconds();
  engine::PlayerPrefs::SetFloat(PrefKeys::kPremiumCountdownTime, totalTime);
}

void NotiBuyChapter::OnEnable() {
  if (Controller* app = Controller::Instance) app->current = screen::endchapter;
  if (AdsService* ads = AdsService::Instance()) {
    ads->LogEvent("premium_show");
    ads->CheckInternet([](bool) {});
  }
  CountDown();
}

void NotiBuyChapter::CountDown() {
  LoadTuning();
  // Without a timed unlock the countdown text is hidden and no coroutine starts, which leaves the
  // video as the way to open the chapter.
  if (!HasTimedUnlock()) {
    if (engine::Text* text = countDownText) text->gameObject()->SetActive(false);
    return;
  }
  const auto saved = StoredDateTime::Read(PrefKeys::kPremiumCountdown, engine::WallClock::Now());
  // Time spent away counts towards the wait: 300 seconds saved 60 seconds ago leave 240. A missing
  // moment reads as now, so nothing is subtracted, and a missing amount falls back to the full
  // wait.
  totalTime = engine::PlayerPrefs::GetFloat(PrefKeys::kPremiumCountdownTime, WaitSeconds()) -
              static_cast<float>(SecondsSince(saved));
  // A coroutine left from an earlier call is stopped first; two at once would each take a second
  // off totalTime per tick.
  StopCoroutine("CountDownTimeUnlock");
  StartCoroutine("CountDownTimeUnlock", CountDownTimeUnlock());
}

engine::Routine NotiBuyChapter::CountDownTimeUnlock() {
  for (bool first = true;; first = false) {
    // The first pass shows the time left without taking a second off, since no second has been
    // waited for yet.
    if (!first) totalTime -= 1;
    if (engine::Text* text = countDownText) text->text = CountdownText(totalTime);
    // Tested after the text is written and before the wait, so a countdown that ran out while the
    // prompt was closed unlocks on the first pass.
    if (!(totalTime > 0)) {
      Unlock();
      co_return;
    }
    co_await engine::WaitRealtime(1);
  }
}

void NotiBuyChapter::Unlock() {
  if (PrefInfo1* store = PrefInfo1::Instance) store->SetChapterState(chap);
  Deactive();
}

void NotiBuyChapter::SaveCountdown() const {
  StoredDateTime::Write(PrefKeys::kPremiumCountdown, engine::WallClock::Now());
  engine::PlayerPrefs::SetFloat(PrefKeys::kPremiumCountdownTime, totalTime);
}

void NotiBuyChapter::OnDisable() {
  // Without a timed unlock, CountDown never sets totalTime, so saving it would overwrite the
  // stored pair with an unrelated value.
  if (HasTimedUnlock()) SaveCountdown();
}

void NotiBuyChapter::OnApplicationPause(bool paused) {
  if (paused) StoredDateTime::Write(PrefKeys::kPremiumCountdown, engine::WallClock::Now());
}

void NotiBuyChapter::OnApplicationFocus(bool focus) {
  // A hidden prompt needs no correction here, because OnEnable works the remaining time out again
  // from the stored pair.
  if (!focus || !gameObject()->activeInHierarchy() || !HasTimedUnlock()) return;
  const auto saved = StoredDateTime::Read(PrefKeys::kPremiumCountdown, engine::WallClock::Now());
  // With 300 seconds left and a saved moment 40 seconds old, 260 remain.
  totalTime -= static_cast<float>(SecondsSince(saved));
  if (totalTime <= 0) Unlock();
}

void NotiBuyChapter::OnClickWatch() {
  if (SoundManager* sounds = SoundManager::Instance) {
    sounds->StopSFX();
    sounds->ButtonSfx();
  }
  if (EffectController* effects = EffectController::Instance) effects->ClearFireWorkEndChapter();
  const Controller* app = Controller::Instance;
  // In test mode the reward is granted without a video, through the same OnReward as a completed
  // one.
  if (app && app->isTest) {
    OnReward();
    return;
  }
  AdsService* ads = AdsService::Instance();
  if (!ads) return;
  // The outcome arrives in a callback, so the prompt is held through a Ref and checked before use.
  // A video that was not completed changes nothing.
  ads->ShowRewardedVideo([prompt = engine::Ref<NotiBuyChapter>(this)](bool completed) {
    NotiBuyChapter* self = prompt;
    if (completed && self) self->OnReward();
  });
}

void NotiBuyChapter::OnReward() {
  Controller* app = Controller::Instance;
  if (app) app->SetRewardUser();
  if (PrefInfo1* store = PrefInfo1::Instance) store->SetChapterState(chap);
  if (AdsService* ads = AdsService::Instance())
    ads->LogEvent("premium_unlock_chapter_ads_" + (app ? app->placePremium : std::string()));
  // The chapter is marked before the prompt closes, so whatever follows the closing already finds
  // the new state.
  Deactive();
}

void NotiBuyChapter::ClosePanel() {
  if (HomeController* home = HomeController::Instance) home->ActiveLevel();
  OnClose();
}

// Only hides the object; ClosePanel is the path that also calls ActiveLevel on the home
// controller.
void NotiBuyChapter::OnClose() { gameObject()->SetActive(false); }

}  // namespace game
