#pragma once
// Base of the pop-up panels that close with an animation: Deactive() sets the animator's
// "Close" flag, and the end of the closing clip calls ClosePanel(), where a panel hides itself.
#include "engine/core/behaviour.h"

namespace game {

class PanelInterface : public engine::Behaviour {
  PARABOLA_COMPONENT(PanelInterface, engine::Behaviour)
 public:
  bool CallMethod(std::string_view method) override;

  // Starts the closing animation; a panel without an animator stays as it is.
  virtual void Deactive();
  virtual void ClosePanel() {}
  virtual void SetUp() { Active(); }
  virtual void Active();
};

}  // namespace game
