#pragma once
// Records a component's field values in visit order, for writing into a fresh component of the
// same type (FieldWriter): how Instantiate copies components and how a Blueprint keeps them.
#include <cstddef>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/color.h"
#include "engine/core/field_visitor.h"
#include "engine/core/ref.h"

namespace engine {

// A reference kept by position among the objects of a recording (a Blueprint's), not by address.
struct ObjectSlot {
  size_t index;
};

// A reference into a hierarchy outside the recording that every world can find by name (a
// prefab's template): the name, and the target's position in that hierarchy.
struct NamedSlot {
  std::string root;
  size_t index;
};

// Lists are recorded as their size (size_t) followed by their elements.
using FieldValue = std::variant<bool, int, float, std::string, glm::vec2, glm::vec3, glm::quat, Color, Object*, size_t,
                                ObjectSlot, NamedSlot>;

class FieldRecorder final : public FieldVisitor {
 public:
  explicit FieldRecorder(std::vector<FieldValue>& out) : out_(out) {}
  void Field(const char*, bool& v) override { out_.emplace_back(v); }
  void Field(const char*, int& v) override { out_.emplace_back(v); }
  void Field(const char*, float& v) override { out_.emplace_back(v); }
  void Field(const char*, std::string& v) override { out_.emplace_back(v); }
  void Field(const char*, glm::vec2& v) override { out_.emplace_back(v); }
  void Field(const char*, glm::vec3& v) override { out_.emplace_back(v); }
  void Field(const char*, glm::quat& v) override { out_.emplace_back(v); }
  void Field(const char*, Color& v) override { out_.emplace_back(v); }
  void Field(const char*, RefBase& v) override { out_.emplace_back(v.object()); }
  void EnumField(const char*, int& v, std::span<const char* const>) override { out_.emplace_back(v); }
  void List(const char*, ListAccess& list) override {
    out_.emplace_back(list.Size());
    for (size_t i = 0; i < list.Size(); ++i) list.VisitElement(i, *this);
  }
  void Struct(const char*, StructAccess& fields) override { fields.VisitFields(*this); }
  using FieldVisitor::Field;

 private:
  std::vector<FieldValue>& out_;
};

}  // namespace engine
