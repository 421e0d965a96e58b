#pragma once
// The pause panel over a frozen round (time scale 0, the music halted): resume, replay, home,
// the chapter menu, and the music and effects switches. The level's number is hidden while the
// last challenge started was the hardest puzzle.
#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/core/world_ref.h"
#include "engine/ui/text.h"
#include "game/screens/panel.h"

namespace game {

class PausePanel final : public Panel {
  PARABOLA_COMPONENT(PausePanel, Panel)
 public:
  static inline engine::WorldRef<PausePanel> Instance;
  // The music's volume on resuming, unless it is off.
  static constexpr float kResumedMusicVolume = 0.5f;

  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  void Awake() override;

  void Active() override;
  void Init() override;
  void SetUp() override;
  void DisplayButtonPause();
  void OnClickSoundOn();
  void OnClickSoundOff();
  void OnClickSfxOn();
  void OnClickSfxOff();
  // The resume control: starts the closing animation, whose end returns to the round.
  void OnClickContinueButton();
  void ReturnGame();
  // The level again, out of the pause.
  void OnClickReplayButton();
  void MoveToHome();
  void Hide();
  void Deactive() override;
  void Close() override;

  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::GameObject> sfxOff, sfxOn, soundOff, SoundOn;
};

}  // namespace game
