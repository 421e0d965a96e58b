/*
 * Keeps one table from type name to factory function for the whole process. Registering locks it
 * exclusively, while lookups share the lock and can run side by side.
 */
#include "engine/core/component_registry.h"

#include <map>
#include <mutex>
#include <shared_mutex>

#include "engine/core/log.h"

namespace engine {
namespace {
// Shared by every world; types register at start-up, worlds on any thread look them up.
struct Registry {
  std::shared_mutex mutex;
  // std::less<> lets a string_view be looked up without building a string.
  std::map<std::string, ComponentRegistry::Factory, std::less<>> table;
};

// Built on first use, so registrations run by static initialisers in other files find it ready.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}
}  // namespace

bool ComponentRegistry::Register(const char* typeName, Factory factory) {
  Registry& registry = TheRegistry();
  std::unique_lock lock(registry.mutex);
  // A duplicate name leaves the first factory in place.
  const bool inserted = registry.table.emplace(typeName, factory).second;
  lock.unlock();
  if (!inserted) LogWarning(std::string("component type registered twice: ") + typeName);
  return inserted;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
  Registry& registry = TheRegistry();
  std::shared_lock lock(registry.mutex);
  auto it = registry.table.find(typeName);
  if (it == registry.table.end()) return nullptr;
  const Factory factory = it->second;
  // Unlocked before the factory runs, so a component's constructor may use the registry itself.
  lock.unlock();
  return factory();
}

bool ComponentRegistry::Has(std::string_view typeName) {
  Registry& registry = TheRegistry();
  std::shared_lock lock(registry.mutex);
  return registry.table.contains(typeName);
}

std::vector<std::string> ComponentRegistry::Names() {
  Registry& registry = TheRegistry();
  std::shared_lock lock(registry.mutex);
  std::vector<std::string> names;
  for (const auto& [name, factory] : registry.table) names.push_back(name);
  return names;
}

}  // namespace engine
