#pragma once
// What the progress store asks of a chapter button when it unlocks that button's chapter: to
// redraw itself as unlocked. The chapter menu's buttons implement it.
namespace game {

class ChapterUnlockView {
 public:
  virtual ~ChapterUnlockView() = default;
  virtual void DisplayUnlock() = 0;
};

}  // namespace game
