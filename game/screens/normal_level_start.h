#pragma once
// Starting a level of the normal list, as the home screen's play control and the level menu
// do: the level's template is copied, its ball and glass counts handed to the round controller,
// and the application controller starts the round. A level whose template is missing or does not
// load is not started, so the caller can stay where it is.
#include <string>

namespace game {

class NormalLevelStart {
 public:
  // Whether the level's template is there and loads.
  static bool CanStart(int level);
  // "Normal/Level 37": the template a level is made from.
  static std::string TemplateOf(int level);
  // Starts `level`; false, starting nothing, when the level cannot be started.
  static bool Start(int level);
};

}  // namespace game
