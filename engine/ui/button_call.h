#pragma once
// One method a button calls by name when clicked, as scene data writes it: the target object,
// optionally the component type on it, and the method name.
#include <string>

#include "engine/core/field_visitor.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;

struct ButtonCall {
  Ref<GameObject> target;
  std::string component;  // empty: the first component on the target that knows the method
  std::string method;

  void Visit(FieldVisitor& v) {
    v.Field("target", target);
    v.Field("component", component);
    v.Field("method", method);
  }

  // False (and a warning naming the button, target and method) when nothing answered.
  bool Invoke(const std::string& buttonPath) const;
};

}  // namespace engine
