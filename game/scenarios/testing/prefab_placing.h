#pragma once
// What the shipped-prefab tests share: placing a prefab's copy in the current world, and
// collecting every warning and error logged meanwhile.
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/data/resources.h"

namespace game::testing {

// A copy of the prefab at `at` (z 0), or null when the prefab does not load.
inline engine::GameObject* PlacePrefab(const std::string& prefab, glm::vec2 at) {
  engine::GameObject* original = engine::Resources::LoadPrefab(prefab);
  if (!original) return nullptr;
  engine::GameObject* copy = engine::Instantiate(original);
  copy->transform()->SetPosition({at, 0});
  return copy;
}

// Collects what is logged above information level while it lives.
class LoggedProblems {
 public:
  LoggedProblems()
      : previous_(engine::SetLogSink([this](engine::LogLevel level, std::string_view m) {
          if (level != engine::LogLevel::Info) problems_.emplace_back(m);
        })) {}
  ~LoggedProblems() { engine::SetLogSink(previous_); }
  LoggedProblems(const LoggedProblems&) = delete;
  LoggedProblems& operator=(const LoggedProblems&) = delete;

  bool empty() const { return problems_.empty(); }
  // The first problem, for a failure message.
  std::string first() const { return problems_.empty() ? std::string() : problems_.front(); }

 private:
  std::vector<std::string> problems_;
  engine::LogSink previous_;
};

}  // namespace game::testing
