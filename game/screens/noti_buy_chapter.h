#pragma once
// The premium chapter prompt: shown at the end of the chapter before a premium one ("in game")
// or when the player tries to enter a premium chapter ("out of game"). A rewarded advert opens
// the chapter at once; otherwise a free-unlock wait starts the first time the prompt is shown
// for the chapter, and a live countdown on the prompt shows what is left of it.
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"
#include "game/round/level_data.h"
#include "game/shared/premium_chapter_prompt.h"

namespace game {

class NotiBuyChapter final : public PremiumChapterPrompt {
  PARABOLA_COMPONENT(NotiBuyChapter, PremiumChapterPrompt)
 public:
  static constexpr const char* kOrange = "#F05F0C";

  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focus) override;

  void DisplayInGame();
  void DisplayOutGame() override;
  void OnClickWatch();
  void OnReward();
  void ClosePanel() override;
  void OnClose();
  void CountDown();

  // "07", "00", "12".
  static std::string StandardizedStr(int value);
  static std::string convertLv(int n);
  // The countdown text for `seconds` left: "<color=#F05F0C>01:02:05</color>".
  static std::string CountdownText(float seconds);

  // `chap`, the chapter the prompt is about, is set by whoever opens it.
  engine::Ref<engine::Text> welcomeChapterTxt, nextChapter, watchTxt, buyTxt;
  LevelData levelData{0}, levelData1{0};
  float totalTime = 0;
  std::vector<double> timeDelay{1, 2, 5, 10, 15, 30, 45, 60, 120, 240, 480, 1200};
  int chapter_premium_start = 6;
  engine::Ref<engine::Text> countDownText;

 private:
  engine::Routine CountDownTimeUnlock();
  void LoadTuning();
  // The lines both displays share, then the wait started if the chapter has none yet.
  void Display(const std::string& welcome, const std::string& second);
  void StartWaitIfNew();
  // The wait of `chap`, in seconds; 0 beyond the list.
  float WaitSeconds() const;
  bool HasTimedUnlock() const;
  void SaveCountdown() const;
  void Unlock();
};

}  // namespace game
