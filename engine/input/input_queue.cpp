/*
 * Clearing `out` before the swap leaves the queue empty but holding `out`'s old storage.
 */
#include "engine/input/input_queue.h"

#include <utility>

namespace engine {

void InputQueue::DrainInto(std::vector<InputEvent>& out) {
  out.clear();
  std::swap(out, events_);
}

}  // namespace engine
