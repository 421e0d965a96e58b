#pragma once
// The progress store's singleton: stars, level and chapter states, skips, sound switches and
// owned skins. Instance is set when its object wakes, and at that moment the default ball and
// cup skins (id 0) are marked as owned. Every call reads or writes the preference store at
// once; nothing is cached.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/world_ref.h"

namespace game {

class PrefInfo1 : public engine::Behaviour {
  PARABOLA_COMPONENT(PrefInfo1, engine::Behaviour)
 public:
  static inline engine::WorldRef<PrefInfo1> Instance;

  // Number of normal chapters of 12 levels (the application controller's chapterTotal).
  static constexpr int kChapterTotal = 15;

  // Level states.
  static constexpr int kLevelNone = 0;
  static constexpr int kLevelSkipped = 1;
  static constexpr int kLevelWon = 2;
  // Chapter states.
  static constexpr int kChapterUnlocked = 0;
  static constexpr int kChapterLocked = 1;
  static constexpr int kChapterLockedPremium = 2;

  // The chapter menu's parent of the chapter buttons (child c - 1 is the button of chapter c),
  // set in the scene; null while the scene has no chapter menu, and unlocking then only stores
  // the state.
  engine::Ref<engine::Transform> listChapterButton;

  void Visit(engine::FieldVisitor& v) override;
  void Awake() override;

  // Keeps the best star count of a normal level (an equal count is written again).
  void SetStarOfLevel(int level, int star);
  int GetStar(int level) const;

  int GetChapterState(int x) const;
  // Unlocks chapter x (ignored beyond the last chapter) and redraws its button if the chapter
  // menu is there.
  void SetChapterState(int x);
  // Lays out the chapters for first premium chapter x: chapter 1 and every chapter already
  // unlocked stay open, chapters before x are normal locked ones, x and after are premium
  // ones; a player who finished a whole chapter finds the next normal chapter open.
  void InitChapterState(int x);

  int GetCurrentLevel() const;
  // Stores x only if it is above the stored value.
  void SetCurrentLevel(int x);

  int GetCurrentPremiumChapter() const;
  void SetCurrentPremiumChapter(int x);

  void IncreaseLevelFinished();
  int GetLevelFinished() const;

  // Adds x (+1 or -1) to the number of levels skipped and not yet won.
  void SetTotalSkipLevel(int x);
  int GetTotalSkipLevel() const;

  // Stores a level's state; a won level stays won, and winning a skipped level takes it off
  // the skip count.
  void SaveStateLevel(int level, int state);
  int GetStateLevel(int level) const;

  void SaveSound(int x);
  int GetSound() const;
  void SaveSfx(int x);
  int GetSfx() const;

  // Marks ball skin x as owned.
  void SaveSkin(int x);
  int GetSkin(int x) const;
  int GetCurrentSkin() const;
  // Marks cup skin x as owned.
  void SaveSkinCup(int x);
  int GetSkinCup(int x) const;
  int GetCurrentSkinCup() const;

 private:
  void DisplayChapterUnlocked(int x) const;
};

}  // namespace game
