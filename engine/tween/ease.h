#pragma once
// Easing curves for tweens, by value or by name ("OutBack", "inoutsine": case does not matter).
// The curves are tweeny's; every curve starts exactly at 0 and ends exactly at 1.
#include <array>
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

template <class E>
struct EnumNames;

// Lets components keep an Ease as an authored field, written by name.
template <>
struct EnumNames<Ease> {
  static constexpr std::array<const char*, 31> names{
      "Linear",    "InSine",    "OutSine",    "InOutSine",    "InQuad",   "OutQuad",   "InOutQuad",
      "InCubic",   "OutCubic",  "InOutCubic", "InQuart",      "OutQuart", "InOutQuart", "InQuint",
      "OutQuint",  "InOutQuint", "InExpo",    "OutExpo",      "InOutExpo", "InCirc",   "OutCirc",
      "InOutCirc", "InBack",    "OutBack",    "InOutBack",    "InElastic", "OutElastic", "InOutElastic",
      "InBounce",  "OutBounce", "InOutBounce"};
};

// The eased progress for linear progress `t` in [0, 1]; back and elastic curves overshoot.
float Evaluate(Ease ease, float t);
const char* EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
