#pragma once
// Values of up to four numbers keyed in time. The motion into a key follows that key's ease;
// before the first key and after the last the curve holds. A stepped curve jumps at each key.
#include <array>
#include <vector>

#include "engine/tween/ease.h"

namespace engine {

struct Keyframe {
  float time = 0;
  std::array<float, 4> value{};
  Ease ease = Ease::Linear;  // shapes the motion from the previous key to this one
};

class KeyframeCurve {
 public:
  KeyframeCurve() = default;
  // Keys in any order; they are sorted by time (keys at equal times keep their order).
  KeyframeCurve(std::vector<Keyframe> keys, int components, bool stepped = false);

  std::array<float, 4> Evaluate(float time) const;
  int components() const { return components_; }
  bool empty() const { return keys_.empty(); }
  float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }
  const std::vector<Keyframe>& keys() const { return keys_; }

 private:
  std::vector<Keyframe> keys_;
  int components_ = 1;
  bool stepped_ = false;
};

}  // namespace engine
