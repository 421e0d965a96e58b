#pragma once
// One card of the chapter list: the chapter's preview picture, its name, its stars of 36 and
// its levels of 12, drawn open, locked, premium-locked (with the premium marker) or as the
// premium chapter the player has reached (with the unlock-now control), framed as current for
// the chapter the player is in, and marked "best" once every level has three stars.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/color.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progress/chapter_unlock_view.h"
#include "game/screens/button_abstract.h"

namespace game {

class ChapterButton final : public ButtonAbstract, public ChapterUnlockView {
  PARABOLA_COMPONENT(ChapterButton, ButtonAbstract)
 public:
  static constexpr int kLevelsPerChapter = 12;
  static constexpr int kStarsPerChapter = 36;

  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;

  void Init(ButtonManager* owner) override;
  void SetUp(Data* list) override { data = list; }
  void SetUp(Data* list, int chapter, int totalFinishedLevel, int chapterState, bool displayPremiumChapter);
  void Refresh() override {}
  void Clean() override {}

  // Counts the stars and the levels with at least one star over the chapter's twelve levels.
  void GetStarInChaper();
  void DisplayUnlock() override;
  // The unlock-now control: the premium prompt for this chapter, over the hidden chapter menu.
  void OnClickButtonUnLock();
  // Opens the premium prompt for this chapter; `place` names where for the analytics.
  void OpenPremiumPrompt(const std::string& place);
  // Makes this the centred button of its list.
  void UpdateView(ButtonManager* owner);

  engine::Ref<engine::Image> preview;
  int chapter = 0;
  int totalStar = 0;
  int totalLevel = 0;
  int yo = 0;
  std::string description;
  glm::vec3 pos{0, 0, 0};
  engine::Ref<engine::Text> chapterNameText, starText, levelText, descriptText;
  engine::Ref<engine::GameObject> markDone, markStar;
  bool isLock = false;
  bool isPremium = false;
  bool isCurrentPremium = false;
  engine::Ref<engine::Image> bgChapterImg;
  engine::Ref<engine::GameObject> lockImg;
  engine::Color colorLock = engine::Color::FromBytes(0xB4, 0xBC, 0xCA);
  engine::Color colorUnLock = engine::Color::white();
  engine::Ref<engine::GameObject> buttonUnLockNow;
  engine::Ref<engine::Image> chapterImg;
  std::string lockChapter, normalSprite, currentSprite;
  engine::Ref<engine::GameObject> currentPremiumChapterImg;
  float angle = 0;
  glm::vec3 idleVector{0, 0, 0};
  engine::Ref<engine::GameObject> bestImg;

 private:
  void ShowLocked(bool premiumMarker);
  // The card of a chapter that is not the player's: the closed card while locked.
  std::string ClosedOrNormalSprite() const;
  void ShowPreview();
  void ShowCounts();
};

}  // namespace game
