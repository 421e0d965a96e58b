#pragma once
// Writes a component's fields into a JSON object through the component's own Visit(), in the
// form JsonFieldReader reads back. References are written as paths inside `scope`, or as
// {"prefab": ...} when they point into a prefab template; a reference to anything else cannot be
// written and becomes null, with a warning naming the field.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/field_visitor.h"

namespace engine {

class ReferenceScope;

class JsonFieldWriter final : public FieldVisitor {
 public:
  // Adds the fields to `out` (an object). `owner` names the component in warnings.
  JsonFieldWriter(nlohmann::ordered_json& out, const ReferenceScope& scope, std::string owner);

  void Field(const char* name, bool& value) override;
  void Field(const char* name, int& value) override;
  void Field(const char* name, float& value) override;
  void Field(const char* name, std::string& value) override;
  void Field(const char* name, glm::vec2& value) override;
  void Field(const char* name, glm::vec3& value) override;
  void Field(const char* name, glm::quat& value) override;
  void Field(const char* name, Color& value) override;
  void Field(const char* name, RefBase& value) override;
  void EnumField(const char* name, int& value, std::span<const char* const> names) override;
  void List(const char* name, ListAccess& list) override;
  void Struct(const char* name, StructAccess& fields) override;
  using FieldVisitor::Field;

 private:
  struct Frame {
    nlohmann::ordered_json* node;
    bool element;  // a list entry: the value replaces the node
  };
  void Put(const char* name, nlohmann::ordered_json value);

  const ReferenceScope& scope_;
  std::string owner_;
  std::vector<Frame> frames_;
  std::vector<std::string> path_;  // field names down to the current one, for warnings
};

}  // namespace engine
