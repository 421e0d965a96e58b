/*
 * Stores keys sorted by time and finds the value at a given time by binary search, holding at the
 * ends, stepping or easing between neighbours.
 */
#include "engine/anim/keyframe_curve.h"

#include <algorithm>

namespace engine {

KeyframeCurve::KeyframeCurve(std::vector<Keyframe> keys, int components, bool stepped)
    : keys_(std::move(keys)), components_(components), stepped_(stepped) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

std::array<float, 4> KeyframeCurve::Evaluate(float time) const {
  if (keys_.empty()) return {};
  // The first key later than `time`.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end() || stepped_) return std::prev(next)->value;
  const Keyframe& from = *std::prev(next);
  const Keyframe& to = *next;
  // upper_bound guarantees from.time <= time < to.time, so the divisor is above zero even with
  // duplicate key times. Keys at 1 and 3 give 0.25 at time 1.5, before easing.
  const float progress = engine::Evaluate(to.ease, (time - from.time) / (to.time - from.time));
  std::array<float, 4> out{};
  for (int i = 0; i < components_; ++i) out[i] = from.value[i] + (to.value[i] - from.value[i]) * progress;
  return out;
}

}  // namespace engine
