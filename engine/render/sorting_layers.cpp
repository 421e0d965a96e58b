/*
 * Holds one list of layer names for the whole process and turns a name into its position there.
 * Names that are not listed, the empty one included, sort with Default, or at 0 when the list has
 * no such layer.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "engine/core/log.h"

namespace engine {
namespace {
std::vector<std::string>& Names() {
  static std::vector<std::string> names{"Background", "Default", "Foreground", "Effects"};
  return names;
}
int DefaultIndex() {
  auto& names = Names();
  auto it = std::find(names.begin(), names.end(), "Default");
  return it == names.end() ? 0 : static_cast<int>(it - names.begin());
}
}  // namespace

const std::vector<std::string>& SortingLayers::names() { return Names(); }

void SortingLayers::SetNames(std::vector<std::string> names) { Names() = std::move(names); }

int SortingLayers::IndexOf(std::string_view name) {
  const auto& names = Names();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  if (name.empty()) return DefaultIndex();
  static std::mutex mutex;
  static std::set<std::string, std::less<>> reported;
  std::lock_guard lock(mutex);
  // The insertion succeeds only the first time a name is seen, which keeps a renderer that asks
  // again from filling the log.
  if (reported.emplace(name).second) {
    LogWarning("unknown sorting layer '" + std::string(name) + "'; drawing it with Default");
  }
  return DefaultIndex();
}

}  // namespace engine
