/*
 * Checks the curves behind EaseFunctions::Evaluate by number: both ends of each ease, chosen
 * points on some of them, and the highest value that a few reach over a whole run.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Tweening {
namespace {

TEST(EaseFunctions, EveryEaseRunsFromZeroToOne) {
  // Walks the enum by its numeric values, so it relies on Linear being the first real curve and
  // InOutBounce the last. Unset is 0 and stays out.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    EXPECT_NEAR(EaseFunctions::Evaluate(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5f) << "ease " << e;
    EXPECT_NEAR(EaseFunctions::Evaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5f) << "ease " << e;
  }
}

TEST(EaseFunctions, MidpointValues) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // The values follow from the curve formulas. InOutCubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375;
  // InBack at 0.5 is 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975, below zero because Back first
  // pulls away.
  const Case cases[] = {
      {Ease::Linear, 0.5f, 0.5f},          {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.75f, 0.9375f},  {Ease::InQuart, 0.5f, 0.0625f},    {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InSine, 0.5f, 0.29289322f},   {Ease::OutSine, 0.5f, 0.70710677f}, {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InExpo, 0.5f, 0.03125f},      {Ease::OutCirc, 0.5f, 0.8660254f}, {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},   {Ease::InBack, 0.5f, -0.0876975f}, {Ease::InOutBack, 0.5f, 0.5f},
      {Ease::InOutElastic, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(EaseFunctions::Evaluate(c.ease, c.t), c.expected, 1e-5f) << "ease " << static_cast<int>(c.ease);
  }
}

TEST(EaseFunctions, BackAndElasticOvershootBounceDoesNot) {
  auto peak = [](Ease e, float overshoot = EaseFunctions::DefaultOvershoot) {
    float m = 0.0f;
    // Samples 1001 points, both ends included.
    for (int i = 0; i <= 1000; ++i) m = std::max(m, EaseFunctions::Evaluate(e, static_cast<float>(i) / 1000.0f, overshoot));
    return m;
  };
  EXPECT_NEAR(peak(Ease::OutBack), 1.1f, 0.01f);
  EXPECT_GT(peak(Ease::OutBack, 3.0f), peak(Ease::OutBack)) << "more overshoot goes further";
  EXPECT_GT(peak(Ease::OutElastic), 1.2f);
  EXPECT_LE(peak(Ease::OutBounce), 1.0f + 1e-6f);
}

}  // namespace
}  // namespace Tweening
