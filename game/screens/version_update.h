#pragma once
// The version notice on the home screen: "a new version is out" when the given version is newer
// than this one, or the weekly reminder to update when it is not and the reminder is switched on.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game {

class VersionUpdate final : public engine::Behaviour {
  PARABOLA_COMPONENT(VersionUpdate, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  void Start() override;
  void OnApplicationFocus(bool focus) override;

  void UpdateVersion(const std::string& newVersion);
  void OpenUpdate();

  engine::Ref<engine::GameObject> updateText, newVersionText;
  std::string tmpVersion;
};

}  // namespace game
