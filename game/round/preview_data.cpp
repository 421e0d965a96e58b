/*
 * Shares the list of picture names through Instance, which the last component to wake takes over.
 */
#include "game/round/preview_data.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(PreviewData);

void PreviewData::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("listPreview", listPreview);
}

void PreviewData::Awake() { Instance = this; }

}  // namespace game
