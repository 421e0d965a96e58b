#pragma once
// The faint line that shows which two portals belong together: drawn by the line renderer on
// the same object, from one portal's mouth to the other's, wherever the two have been placed.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/mechanisms/teleport_portal.h"

namespace game {

class PortalLink : public engine::Behaviour {
  PARABOLA_COMPONENT(PortalLink, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;
  void LateUpdate() override;

  engine::Ref<TeleportPortal> from;
  engine::Ref<TeleportPortal> to;
};

}  // namespace game
