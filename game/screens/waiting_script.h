#pragma once
// The waiting indicator: "CONNECTING" with one to three dots that come and go, every 0.15 s of
// game time after a 0.2 s pause, while its object is active.
#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace game {

class WaitingScript final : public engine::Behaviour {
  PARABOLA_COMPONENT(WaitingScript, engine::Behaviour)
 public:
  static constexpr std::array<const char*, 6> kTexts{"CONNECTING",  "CONNECTING.", "CONNECTING..",
                                                     "CONNECTING...", "CONNECTING..", "CONNECTING."};

  void Visit(engine::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::Text> text;

 private:
  engine::Routine Interface();
};

}  // namespace game
