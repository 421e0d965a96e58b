#pragma once
// One declaration of a component's fields serves loading, copying on Instantiate, reference
// rewriting and state dumps: a component lists its fields to a FieldVisitor in Visit().
//
//   void Visit(FieldVisitor& v) override {
//     Base::Visit(v);
//     v.Field("numberOfBall", numberOfBall);
//     v.Field("listBall", listBall);   // std::vector<Ref<GameObject>>
//     v.Field("gamemode", gamemode);   // an enum with EnumNames<MODE> declared
//   }
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/color.h"
#include "engine/core/ref.h"

namespace engine {

class FieldVisitor;

// Declares the names of an enumeration's values, in value order from 0:
//   template <> struct EnumNames<MODE> { static constexpr std::array<const char*, 6> names{...}; };
template <class E>
struct EnumNames;

// Type-erased growable list, so one visitor method handles every element type.
class ListAccess {
 public:
  virtual ~ListAccess() = default;
  virtual size_t Size() const = 0;
  virtual void Resize(size_t n) = 0;
  virtual void VisitElement(size_t index, FieldVisitor& v) = 0;
};

// A nested plain structure with its own Visit(FieldVisitor&).
class StructAccess {
 public:
  virtual ~StructAccess() = default;
  virtual void VisitFields(FieldVisitor& v) = 0;
};

template <class T>
concept VisitableStruct = requires(T& t, FieldVisitor& v) { t.Visit(v); };

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  virtual void Field(const char* name, bool& value) = 0;
  virtual void Field(const char* name, int& value) = 0;
  virtual void Field(const char* name, float& value) = 0;
  virtual void Field(const char* name, std::string& value) = 0;
  virtual void Field(const char* name, glm::vec2& value) = 0;
  virtual void Field(const char* name, glm::vec3& value) = 0;
  virtual void Field(const char* name, glm::quat& value) = 0;
  virtual void Field(const char* name, Color& value) = 0;
  virtual void Field(const char* name, RefBase& value) = 0;
  // An enumeration stored as its value, written and read by name.
  virtual void EnumField(const char* name, int& value, std::span<const char* const> names) = 0;
  virtual void List(const char* name, ListAccess& list) = 0;
  virtual void Struct(const char* name, StructAccess& fields) = 0;

  template <class E>
    requires std::is_enum_v<E>
  void Field(const char* name, E& value) {
    int raw = static_cast<int>(value);
    EnumField(name, raw, std::span<const char* const>(EnumNames<E>::names));
    value = static_cast<E>(raw);
  }

  template <VisitableStruct T>
  void Field(const char* name, T& value) {
    struct Access final : StructAccess {
      T& target;
      explicit Access(T& t) : target(t) {}
      void VisitFields(FieldVisitor& v) override { target.Visit(v); }
    } access(value);
    Struct(name, access);
  }

  template <class T>
  void Field(const char* name, std::vector<T>& values) {
    struct Access final : ListAccess {
      std::vector<T>& target;
      explicit Access(std::vector<T>& t) : target(t) {}
      size_t Size() const override { return target.size(); }
      void Resize(size_t n) override { target.resize(n); }
      void VisitElement(size_t i, FieldVisitor& v) override { VisitElementOf(v, target[i]); }
    } access(values);
    List(name, access);
  }

  template <class T, size_t N>
  void Field(const char* name, std::array<T, N>& values) {
    struct Access final : ListAccess {
      std::array<T, N>& target;
      explicit Access(std::array<T, N>& t) : target(t) {}
      size_t Size() const override { return N; }
      void Resize(size_t) override {}
      void VisitElement(size_t i, FieldVisitor& v) override { VisitElementOf(v, target[i]); }
    } access(values);
    List(name, access);
  }

 private:
  template <class T>
  static void VisitElementOf(FieldVisitor& v, T& element) {
    if constexpr (std::is_same_v<T, bool>) {
      // std::vector<bool> hands out proxies; lists of flags are not used by the game.
      static_assert(!std::is_same_v<T, bool>, "use std::vector<int> for lists of flags");
    } else {
      v.Field("", element);
    }
  }
};

// Walks only the handles of a component (used to rewrite references after a copy).
class RefOnlyVisitor : public FieldVisitor {
 public:
  void Field(const char*, bool&) override {}
  void Field(const char*, int&) override {}
  void Field(const char*, float&) override {}
  void Field(const char*, std::string&) override {}
  void Field(const char*, glm::vec2&) override {}
  void Field(const char*, glm::vec3&) override {}
  void Field(const char*, glm::quat&) override {}
  void Field(const char*, Color&) override {}
  void EnumField(const char*, int&, std::span<const char* const>) override {}
  void List(const char*, ListAccess& list) override {
    for (size_t i = 0; i < list.Size(); ++i) list.VisitElement(i, *this);
  }
  void Struct(const char*, StructAccess& fields) override { fields.VisitFields(*this); }
  using FieldVisitor::Field;
};

}  // namespace engine
