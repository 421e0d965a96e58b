#pragma once
// Events waiting for the next frame, in the order they were pushed. Pushing and draining reuse
// the same two buffers, so a running game allocates nothing here once they have grown.
// Main thread only.
#include <cstddef>
#include <vector>

#include "engine/input/input_event.h"

namespace engine {

class InputQueue {
 public:
  void Push(const InputEvent& event) { events_.push_back(event); }

  // Replaces the contents of `out` with the waiting events, oldest first, and empties the
  // queue. The buffers are swapped, not copied.
  void DrainInto(std::vector<InputEvent>& out);

  std::size_t size() const { return events_.size(); }
  bool empty() const { return events_.empty(); }
  void Clear() { events_.clear(); }

 private:
  std::vector<InputEvent> events_;
};

}  // namespace engine
