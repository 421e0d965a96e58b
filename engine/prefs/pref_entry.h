#pragma once
// One stored preference: its key and its value, which is an int, a float or a text.
#include <string>
#include <variant>

namespace engine {

// The index of each alternative is also the kind number stored in the database.
using PrefValue = std::variant<int, float, std::string>;

enum class PrefKind : int { Int = 0, Float = 1, String = 2 };

struct PrefEntry {
  std::string key;
  PrefValue value;

  PrefKind kind() const { return static_cast<PrefKind>(value.index()); }
  bool operator==(const PrefEntry&) const = default;
};

}  // namespace engine
