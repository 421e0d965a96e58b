#include "engine/core/component_registry.h"

#include <map>

#include "engine/core/log.h"

namespace engine {
namespace {
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Table() {
  static std::map<std::string, ComponentRegistry::Factory, std::less<>> table;
  return table;
}
}  // namespace

bool ComponentRegistry::Register(const char* typeName, Factory factory) {
  auto [it, inserted] = Table().emplace(typeName, factory);
  if (!inserted) LogWarning(std::string("component type registered twice: ") + typeName);
  return inserted;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
  auto it = Table().find(typeName);
  return it == Table().end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(std::string_view typeName) { return Table().contains(typeName); }

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : Table()) names.push_back(name);
  return names;
}

}  // namespace engine
