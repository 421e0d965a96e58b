#pragma once
// The chapter preview pictures the chapter buttons show: entry c - 1 is chapter c's.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/world_ref.h"

namespace game {

class PreviewData : public engine::Behaviour {
  PARABOLA_COMPONENT(PreviewData, engine::Behaviour)
 public:
  static inline engine::WorldRef<PreviewData> Instance;

  void Visit(engine::FieldVisitor& v) override;
  void Awake() override;

  std::vector<std::string> listPreview;  // sprite names
};

}  // namespace game
