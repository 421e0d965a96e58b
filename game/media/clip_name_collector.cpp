/*
 * Keeps each non-empty text in visiting order, repeats included.
 */
#include "game/media/clip_name_collector.h"

namespace game {

void ClipNameCollector::Field(const char*, std::string& value) {
  if (!value.empty()) names_.push_back(value);
}

}  // namespace game
