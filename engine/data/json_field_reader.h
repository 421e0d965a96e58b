#pragma once
// Reads a component's fields from a JSON object through the component's own Visit(). Runs in
// two passes: values first (while the tree is being built), references last (once every object
// a path may name exists). A field missing from the JSON keeps its value; a field of the wrong
// type is reported and keeps its value; a key that names no field is reported as a warning.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/field_visitor.h"
#include "engine/data/json_path.h"

namespace engine {

class LoadReport;
class ReferenceScope;

class JsonFieldReader final : public FieldVisitor {
 public:
  enum class Pass { Values, References };

  // `fields` is the JSON object of one component (or of the transform) at `at` in `file`.
  // `ignoredKey` is a key that is not a field (a component's "type"); `owner` names the
  // component in messages. `scope` resolves references and is used in the References pass only.
  JsonFieldReader(const nlohmann::ordered_json& fields, JsonPath at, Pass pass, std::string_view file,
                  std::string_view owner, const ReferenceScope* scope, LoadReport& report,
                  std::string_view ignoredKey = {});
  // Reports the keys no field claimed (in the Values pass).
  void Finish();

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
    const nlohmann::ordered_json* node;
    JsonPath path;
    bool element;                      // a list entry: the node is the value itself
    std::vector<std::string> claimed;  // keys of an object node that fields have read
  };
  // The JSON value for field `name` in the current frame, or null when absent (then `at` is unset).
  const nlohmann::ordered_json* Take(const char* name, JsonPath& at);
  // The value when this pass reads plain values; null otherwise.
  const nlohmann::ordered_json* TakeValue(const char* name, JsonPath& at);
  void ReadPrefabReference(const nlohmann::ordered_json& j, const JsonPath& at, RefBase& value);
  void AssignFound(const std::string& path, const ReferenceScope& scope, const JsonPath& at, RefBase& value);
  void ReportUnclaimed(const Frame& frame);
  void Expected(const JsonPath& at, std::string_view what);

  Pass pass_;
  std::string file_;
  std::string owner_;
  const ReferenceScope* scope_;
  LoadReport& report_;
  std::vector<Frame> frames_;
};

}  // namespace engine
