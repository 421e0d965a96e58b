#pragma once
// Writes values a FieldRecorder recorded back into a component, in the same visit order. A
// reference recorded by address is written as that address; one kept as an ObjectSlot names an
// entry of `slots`, one kept as a NamedSlot is found by `findNamed` (null when there is none).
#include <algorithm>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/field_recorder.h"

namespace engine {

class FieldWriter final : public FieldVisitor {
 public:
  using FindNamed = std::function<Object*(const NamedSlot&)>;
  explicit FieldWriter(const std::vector<FieldValue>& in, std::span<Object* const> slots = {},
                       const FindNamed* findNamed = nullptr)
      : in_(in), slots_(slots), findNamed_(findNamed) {}
  void Field(const char*, bool& v) override { Take(v); }
  void Field(const char*, int& v) override { Take(v); }
  void Field(const char*, float& v) override { Take(v); }
  void Field(const char*, std::string& v) override { Take(v); }
  void Field(const char*, glm::vec2& v) override { Take(v); }
  void Field(const char*, glm::vec3& v) override { Take(v); }
  void Field(const char*, glm::quat& v) override { Take(v); }
  void Field(const char*, Color& v) override { Take(v); }
  void Field(const char*, RefBase& v) override {
    if (next_ < in_.size())
      if (const ObjectSlot* slot = std::get_if<ObjectSlot>(&in_[next_])) {
        ++next_;
        v.AssignObject(slot->index < slots_.size() ? slots_[slot->index] : nullptr);
        return;
      }
    if (next_ < in_.size())
      if (const NamedSlot* named = std::get_if<NamedSlot>(&in_[next_])) {
        ++next_;
        v.AssignObject(findNamed_ ? (*findNamed_)(*named) : nullptr);
        return;
      }
    Object* target = nullptr;
    Take(target);
    v.AssignObject(target);
  }
  void EnumField(const char*, int& v, std::span<const char* const>) override { Take(v); }
  void List(const char*, ListAccess& list) override {
    size_t size = 0;
    Take(size);
    list.Resize(size);
    for (size_t i = 0; i < std::min(size, list.Size()); ++i) list.VisitElement(i, *this);
  }
  void Struct(const char*, StructAccess& fields) override { fields.VisitFields(*this); }
  using FieldVisitor::Field;

 private:
  template <class T>
  void Take(T& v) {
    if (next_ < in_.size())
      if (const T* value = std::get_if<T>(&in_[next_])) v = *value;
    ++next_;
  }
  const std::vector<FieldValue>& in_;
  std::span<Object* const> slots_;
  const FindNamed* findNamed_;
  size_t next_ = 0;
};

}  // namespace engine
