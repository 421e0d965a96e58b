#pragma once
// Components for animation tests: one that counts the methods called on it by name, and a tint
// that stands in for a sprite or image.
#include <map>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/color_target.h"
#include "engine/core/game_object.h"

namespace engine::testing {

class MethodCounter final : public Behaviour {
  PARABOLA_COMPONENT(MethodCounter, Behaviour)
  std::map<std::string, int> calls;
  bool deactivateOnClose = false;  // what a pop-up's ClosePanel does
  bool CallMethod(std::string_view name) override {
    if (name != "ClosePanel" && name != "DoActive" && name != "Sfx") return Base::CallMethod(name);
    ++calls[std::string(name)];
    if (name == "ClosePanel" && deactivateOnClose) gameObject()->SetActive(false);
    return true;
  }
  int count(const std::string& name) const {
    auto it = calls.find(name);
    return it == calls.end() ? 0 : it->second;
  }
};

class Tint final : public Component, public ColorTarget {
  PARABOLA_COMPONENT(Tint, Component)
  Color value = Color::white();
  Color color() const override { return value; }
  void SetColor(const Color& c) override { value = c; }
};

}  // namespace engine::testing
