/*
 * Rewrites the line's two ends every late update, so it keeps up with portals that move.
 */
#include "game/mechanisms/portal_link.h"

#include "engine/core/component_registry.h"
#include "engine/render/line_renderer.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(PortalLink);

void PortalLink::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("from", from);
  v.Field("to", to);
}

void PortalLink::LateUpdate() {
  auto* line = GetComponent<engine::LineRenderer>();
  if (!line) return;
  // With either portal unset, the points are removed so that no stale line stays visible.
  if (!from || !to) {
    line->SetPositionCount(0);
    return;
  }
  line->useWorldSpace = true;
  line->SetPositionCount(2);
  line->SetPosition(0, from->MouthPosition());
  line->SetPosition(1, to->MouthPosition());
}

}  // namespace game
