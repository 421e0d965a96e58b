/*
 * Resolves a scene-written call at click time: finds the target, then tries the named component,
 * or the target's components in order until one accepts the method.
 */
#include "engine/ui/button_call.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

bool ButtonCall::Invoke(const std::string& buttonPath) const {
  GameObject* go = target.get();
  if (!go) {
    LogWarning("button " + buttonPath + ": the target of '" + method + "' is missing");
    return false;
  }
  if (!component.empty()) {
    Component* c = go->GetComponentByName(component);
    if (c && c->CallMethod(method)) return true;
  } else {
    for (const auto& c : go->components())
      if (c->CallMethod(method)) return true;
  }
  // Reached both when the named component is absent and when it does not know the method.
  LogWarning("button " + buttonPath + ": no method '" + method + "' on " + go->transform()->Path() +
             (component.empty() ? "" : " (" + component + ")"));
  return false;
}

}  // namespace engine
