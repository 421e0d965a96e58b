#pragma once
// A coin count and the music and effects switches of an authored screen: the count shows the
// balance each time its screen appears and on UpdateCoin; each switch hides its own face, shows the other one,
// stores the setting and has the sound manager apply it.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace game {

class UIManager final : public engine::Behaviour {
  PARABOLA_COMPONENT(UIManager, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  void OnEnable() override;

  void UpdateCoin();
  void OnClickSoundOn();
  void OnClickSoundOff();
  void OnClickSfxOn();
  void OnClickSfxOff();

  engine::Ref<engine::GameObject> shopPanel;
  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::GameObject> sfxOff, sfxOn, soundOff, SoundOn;

  // Swaps the shown switch face and stores music (`music`) or effects as `on`; the pause
  // panel's switches work the same way.
  static void Switch(engine::GameObject* hide, engine::GameObject* show, bool music, bool on);
};

}  // namespace game
