/*
 * Checks the easing curves against values worked out by hand. Tables of cases cover the blend by
 * acceleration and the power curves in their three directions, and single checks cover the curve
 * ends, the step and two MathHelper values. The failure message of a table row prints its inputs,
 * as the loop alone would not tell which row failed.
 */
#include "foundation/actions/Tween.h"

#include <gtest/gtest.h>

#include "foundation/actions/MathHelper.h"

namespace Harrowind::TQV {
namespace {

TEST(Tween, EaseBlendsByAcceleration) {
  struct Case {
    double s;
    float acceleration;
    EasingType type;
    float expected;
  };
  // An acceleration of 2 goes twice the way from 0.5 to 0.25 and so ends at 0. The None row passes
  // because an acceleration of 0 never reaches a curve. The last row goes in above 1 and shows
  // that progress is not clamped: 1.5 squared is 2.25.
  const Case cases[] = {
      {0.5, 1.0f, EasingType::Quadratic, 0.25f},  {0.5, -1.0f, EasingType::Quadratic, 0.75f},
      {0.5, 0.5f, EasingType::Quadratic, 0.375f}, {0.3, 0.0f, EasingType::None, 0.3f},
      {0.5, 2.0f, EasingType::Quadratic, 0.0f},   {0.5, 1.0f, EasingType::Linear, 0.5f},
      {0.5, -1.0f, EasingType::Cubic, 0.875f},    {1.5, 1.0f, EasingType::Quadratic, 2.25f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(Tween::Ease(c.s, c.acceleration, c.type), c.expected)
        << c.s << " " << c.acceleration << " " << static_cast<int>(c.type);
  }
  // With a nonzero acceleration None does reach the switch and throws; 8 is the first value past
  // Quintic.
  EXPECT_THROW(Tween::Ease(0.5, 1.0f, EasingType::None), NotImplementedException);
  EXPECT_THROW(Tween::EaseOut(0.5, static_cast<EasingType>(8)), NotImplementedException);
}

TEST(Tween, PowerFamiliesInOutAndBoth) {
  struct Case {
    EasingType type;
    double s;
    float in, out, inOut;
  };
  // Both even and odd powers are needed here, since the out and in-out formulas change sign
  // between them. Quartic in-out at 0.75 is -0.5 * (0.0625 - 2) = 0.96875.
  const Case cases[] = {
      {EasingType::Quadratic, 0.25, 0.0625f, 0.4375f, 0.125f},
      {EasingType::Cubic, 0.25, 0.015625f, 0.578125f, 0.0625f},
      {EasingType::Cubic, 0.75, 0.421875f, 0.984375f, 0.9375f},
      {EasingType::Quartic, 0.75, 0.31640625f, 0.99609375f, 0.96875f},
      {EasingType::Quintic, 0.5, 0.03125f, 0.96875f, 0.5f},
      {EasingType::Linear, 0.75, 0.75f, 0.75f, 0.75f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(Tween::EaseIn(c.s, c.type), c.in) << static_cast<int>(c.type) << " " << c.s;
    EXPECT_FLOAT_EQ(Tween::EaseOut(c.s, c.type), c.out) << static_cast<int>(c.type) << " " << c.s;
    EXPECT_FLOAT_EQ(Tween::EaseInOut(c.s, c.type), c.inOut) << static_cast<int>(c.type) << " " << c.s;
  }
  // Mixed halves pick the type by the side of 0.5.
  EXPECT_FLOAT_EQ(Tween::EaseInOut(0.25, EasingType::Cubic, EasingType::Linear), 0.0625f);
  // The second half is not rescaled: Linear gets 0.75 and returns 0.75.
  EXPECT_FLOAT_EQ(Tween::EaseInOut(0.75, EasingType::Cubic, EasingType::Linear), 0.75f);
}

TEST(Tween, SineAndStepEnds) {
  // Every one of these curves must start at 0 and end at 1 in all three directions. The sine works
  // with a pi of limited precision, so the ends are compared with a tolerance.
  for (const EasingType type : {EasingType::Sine, EasingType::Quadratic, EasingType::Quintic}) {
    EXPECT_NEAR(Tween::EaseIn(0.0, type), 0.0f, 1e-6f);
    EXPECT_NEAR(Tween::EaseIn(1.0, type), 1.0f, 1e-6f);
    EXPECT_NEAR(Tween::EaseOut(0.0, type), 0.0f, 1e-6f);
    EXPECT_NEAR(Tween::EaseOut(1.0, type), 1.0f, 1e-6f);
    EXPECT_NEAR(Tween::EaseInOut(0.0, type), 0.0f, 1e-6f);
    EXPECT_NEAR(Tween::EaseInOut(1.0, type), 1.0f, 1e-6f);
  }
  EXPECT_FLOAT_EQ(Tween::Sine::EaseInOut(0.5), 0.5f);
  EXPECT_NEAR(Tween::Sine::EaseOut(0.5), 0.70710677f, 1e-6f);
  EXPECT_EQ(Tween::EaseIn(0.5, EasingType::Step), 1.0f);
  // Just below the middle the step is still 0, while 0.5 itself is 1.
  EXPECT_EQ(Tween::EaseOut(0.4999, EasingType::Step), 0.0f);
  EXPECT_EQ(Tween::EaseInOut(0.5, EasingType::Step), 1.0f);
  EXPECT_FLOAT_EQ(MathHelper::Lerp(2.0, 4.0, 0.25), 2.5f);
  EXPECT_EQ(MathHelper::HalfPi, 1.57079637f);
}

}  // namespace
}  // namespace Harrowind::TQV
