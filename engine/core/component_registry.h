#pragma once
// Component types by name, so scenes and prefabs can name the components they hold.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class ComponentRegistry {
 public:
  using Factory = std::unique_ptr<Component> (*)();
  static bool Register(const char* typeName, Factory factory);
  // Null when no type of that name is registered.
  static std::unique_ptr<Component> Create(std::string_view typeName);
  static bool Has(std::string_view typeName);
  static std::vector<std::string> Names();
};

}  // namespace engine

#define PARABOLA_CONCAT_INNER(a, b) a##b
#define PARABOLA_CONCAT(a, b) PARABOLA_CONCAT_INNER(a, b)
// Registers a component type by its declared name; put it in the type's .cpp file.
#define PARABOLA_REGISTER_COMPONENT(Type)                                                          \
  namespace {                                                                                      \
  [[maybe_unused]] const bool PARABOLA_CONCAT(kComponentRegistered, __COUNTER__) =                 \
      ::engine::ComponentRegistry::Register(Type::kTypeName,                                       \
                                            []() -> std::unique_ptr<::engine::Component> {         \
                                              return std::make_unique<Type>();                     \
                                            });                                                    \
  }
