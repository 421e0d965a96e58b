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

std::string PreviewData::PreviewOf(int chapter) const {
  if (chapter < 1 || static_cast<size_t>(chapter) > listPreview.size()) return {};
  return listPreview[static_cast<size_t>(chapter - 1)];
}

}  // namespace game
