/*
 * Turns linear progress into eased progress by picking one tweeny curve per enumerator, and
 * converts between eases and their names. Evaluate settles progress at or beyond either end
 * itself, so the curve switch sees only what lies between. Both name lookups use the enumerator's
 * value as an index into the names table, so the two must keep the same order.
 */
#include "engine/tween/ease.h"

#include <cstddef>
#include <cstdint>
#include <tweeny/easing.h>

namespace engine {
namespace {

template <class Curve>
float Run(const Curve& curve, float t) {
  // Float end points keep the result fractional; integer ones would make the curve return whole
  // numbers.
  return curve.run(t, 0.f, 1.f);
}

float EvaluateInside(Ease ease, float t) {
  using E = tweeny::easing;
  switch (ease) {
    case Ease::Linear: return Run(E::linear, t);
    case Ease::InSine: return Run(E::sinusoidalIn, t);
    case Ease::OutSine: return Run(E::sinusoidalOut, t);
    case Ease::InOutSine: return Run(E::sinusoidalInOut, t);
    case Ease::InQuad: return Run(E::quadraticIn, t);
    case Ease::OutQuad: return Run(E::quadraticOut, t);
    case Ease::InOutQuad: return Run(E::quadraticInOut, t);
    case Ease::InCubic: return Run(E::cubicIn, t);
    case Ease::OutCubic: return Run(E::cubicOut, t);
    case Ease::InOutCubic: return Run(E::cubicInOut, t);
    case Ease::InQuart: return Run(E::quarticIn, t);
    case Ease::OutQuart: return Run(E::quarticOut, t);
    case Ease::InOutQuart: return Run(E::quarticInOut, t);
    case Ease::InQuint: return Run(E::quinticIn, t);
    case Ease::OutQuint: return Run(E::quinticOut, t);
    case Ease::InOutQuint: return Run(E::quinticInOut, t);
    case Ease::InExpo: return Run(E::exponentialIn, t);
    case Ease::OutExpo: return Run(E::exponentialOut, t);
    case Ease::InOutExpo: return Run(E::exponentialInOut, t);
    case Ease::InCirc: return Run(E::circularIn, t);
    case Ease::OutCirc: return Run(E::circularOut, t);
    case Ease::InOutCirc: return Run(E::circularInOut, t);
    case Ease::InBack: return Run(E::backIn, t);
    case Ease::OutBack: return Run(E::backOut, t);
    case Ease::InOutBack: return Run(E::backInOut, t);
    case Ease::InElastic: return Run(E::elasticIn, t);
    case Ease::OutElastic: return Run(E::elasticOut, t);
    case Ease::InOutElastic: return Run(E::elasticInOut, t);
    case Ease::InBounce: return Run(E::bounceIn, t);
    case Ease::OutBounce: return Run(E::bounceOut, t);
    case Ease::InOutBounce: return Run(E::bounceInOut, t);
  }
  // Reached only by a value outside the enumerators, which then eases linearly.
  return t;
}

// Shifts ASCII capitals only, whatever the locale; other bytes pass unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // Equal lengths keep b[i] in range below and stop a prefix such as "In" from matching "InSine".
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // The exponential curves stop a thousandth short of their ends; a tween must land on its values.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return EvaluateInside(ease, t);
}

const char* EaseName(Ease ease) {
  // A negative value wraps to a huge index, so the one bound check below covers both ends.
  const auto index = static_cast<size_t>(ease);
  return index < EnumNames<Ease>::names.size() ? EnumNames<Ease>::names[index] : "Linear";
}

std::optional<Ease> EaseFromName(std::string_view name) {
  const auto& names = EnumNames<Ease>::names;
  // "inoutsine" first matches at i = 3, which casts back to InOutSine; an empty name matches
  // nothing.
  for (size_t i = 0; i < names.size(); ++i)
    if (SameIgnoringCase(name, names[i])) return static_cast<Ease>(i);
  return std::nullopt;
}

}  // namespace engine
