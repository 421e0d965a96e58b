#include "engine/data/async_operation.h"

#include <algorithm>

namespace engine {
namespace {
// Where a read load waits for activation, as game code expects.
constexpr float kReadDone = 0.9f;
}  // namespace

float AsyncOperation::progress() const {
  if (done_) return 1;
  if (isRead()) return kReadDone;
  return std::clamp(readFraction_.load(std::memory_order_relaxed), 0.f, 1.f) * kReadDone;
}

}  // namespace engine
