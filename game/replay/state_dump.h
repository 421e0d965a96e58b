#pragma once
// What a tester needs to check after a run, as JSON: every stored pref, the round controller's
// state and counters, the current screen, the time scale, the active panels and screens, the
// texts on screen, the controls a player can press, the analytics entries and the sound
// operations played.
#include <nlohmann/json_fwd.hpp>

namespace engine {
class World;
}

namespace game {

class StateDump {
 public:
  static nlohmann::json Collect(const engine::World& world);
  // The round controller's part alone ({} when there is none).
  static nlohmann::json Round();
  // Paths of the active screens and panels: the active children of every canvas.
  static nlohmann::json ActivePanels(const engine::World& world);
  // Every active text on screen, by its object path.
  static nlohmann::json Texts(const engine::World& world);
  // Every button that is active and interactable: its path, what it calls and its rectangle.
  static nlohmann::json Controls(const engine::World& world);
};

}  // namespace game
