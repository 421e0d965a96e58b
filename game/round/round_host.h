#pragma once
// What the round needs of the application around it. The application controller implements it
// and registers itself when its object is created; the round never sees the screens directly.
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/world_ref.h"
#include "game/round/level_data.h"
#include "game/shared/modes.h"

namespace game {

class RoundHost : public engine::Behaviour {
 public:
  static inline engine::WorldRef<RoundHost> Instance;

  void Awake() override { Instance = this; }

  // Starting and leaving rounds.
  virtual void ActiveGame(const LevelData& levelData) = 0;
  virtual void PrepareGame(const LevelData& levelData) = 0;
  virtual void NextLevel() = 0;
  // Leaves for the chapter menu; `toMenu` opens the level page of the player's chapter.
  virtual void PrepareMenu(bool toMenu) = 0;

  // The screens a round ends on. A round ends on one of them only: each is refused while the
  // other is open.
  virtual bool IsWinScreenOpen() const = 0;
  virtual bool IsGameOverScreenOpen() const = 0;
  virtual void OpenWinScreen() = 0;
  virtual void OpenGameOverScreen() = 0;
  // Offers a third star for an advert after a win with `star` stars; the offer opens the win
  // screen when it closes. False when there is no offer to make.
  virtual bool OfferThirdStar(int star) = 0;
  // The endless climb's offer of one more ball, and what a taken offer calls.
  virtual void OpenContinuePanel() = 0;
  virtual void SetReviveAction(std::function<void()> revive) = 0;
  // The top bar as shown on menus and at the end of rounds.
  virtual void ShowTopBar() = 0;
  virtual void HideBackgroundAnimation() = 0;

  // The screen the back key acts on, and whether it acts at all.
  virtual void SetCurrentScreen(screen value) = 0;
  virtual void SetCanBack(bool value) = 0;

  // A rewarded advert was watched: no interstitial for a while.
  virtual void SetRewardUser() = 0;
  // Rewarded adverts grant their reward at once (a test build).
  virtual bool IsTest() const = 0;
  // The chapter of the level being played (1-based).
  virtual int CurrentChapter() const = 0;
};

}  // namespace game
