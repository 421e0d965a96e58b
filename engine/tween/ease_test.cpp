/*
 * Pins the easing curves to hand-checkable values, exact end points and overshoot, and checks the
 * lookup between curves and names. The loops over the name table pick up a new curve once it is
 * listed there.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace engine {
namespace {

struct EasePoint {
  Ease ease;
  float t;
  float expected;
};

TEST(Ease, KnownPointsOfTheCurves) {
  const EasePoint points[] = {
      {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InQuart, 0.5f, 0.0625f},      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)}, {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
      {Ease::InOutSine, 0.5f, 0.5f},      {Ease::InExpo, 0.5f, 0.03125f},      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBack, 0.5f, 1.0876975f},   {Ease::InOutBack, 0.5f, 0.5f},
      {Ease::InElastic, 0.5f, -0.015625f}, {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InBounce, 0.5f, 0.234375f},  {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InOutBounce, 0.5f, 0.5f},
  };
  for (const EasePoint& p : points)
    EXPECT_NEAR(Evaluate(p.ease, p.t), p.expected, 1e-4) << EaseName(p.ease) << " at " << p.t;
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (size_t i = 0; i < EnumNames<Ease>::names.size(); ++i) {
    // Relies on enum values counting up from 0 in step with the table.
    const auto ease = static_cast<Ease>(i);
    // Compared exactly, without the tolerance used for the points above.
    EXPECT_EQ(Evaluate(ease, 0), 0) << EaseName(ease);
    EXPECT_EQ(Evaluate(ease, 1), 1) << EaseName(ease);
    EXPECT_EQ(Evaluate(ease, 1.5f), 1) << EaseName(ease) << " past the end stays at the end";
  }
}

TEST(Ease, OvershootingCurvesLeaveTheRange) {
  float highest = 0;
  // The ends are left out, being fixed at 0 and 1; the midpoint alone already reaches about 1.088.
  for (int i = 1; i < 100; ++i) highest = std::max(highest, Evaluate(Ease::OutBack, i / 100.f));
  EXPECT_GT(highest, 1.05f);
}

TEST(Ease, NamesRoundTripAndIgnoreCase) {
  for (size_t i = 0; i < EnumNames<Ease>::names.size(); ++i) {
    const auto ease = static_cast<Ease>(i);
    // Two curves sharing a name would fail here.
    EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
  }
  EXPECT_EQ(EaseFromName("outback"), Ease::OutBack);
  EXPECT_EQ(EaseFromName("INOUTSINE"), Ease::InOutSine);
  // A known name as a mere prefix must not match.
  EXPECT_EQ(EaseFromName("OutBackwards"), std::nullopt);
  EXPECT_EQ(EaseFromName(""), std::nullopt);
}

}  // namespace
}  // namespace engine
