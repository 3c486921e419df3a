#include "platform/engine/AnimationCurve.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace {

using Engine::AnimationCurve;
using Engine::Keyframe;

TEST(AnimationCurve, EmptyAndSingleKey) {
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
  const AnimationCurve one({Keyframe(0.3f, 7.0f)});
  EXPECT_EQ(one.Evaluate(-1.0f), 7.0f);
  EXPECT_EQ(one.Evaluate(5.0f), 7.0f);
}

TEST(AnimationCurve, LinearIsStraightAndClampsOutside) {
  const auto c = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f);
  struct Case { float t, v; };
  for (const Case& k : {Case{-1.0f, 0.0f}, Case{0.0f, 0.0f}, Case{0.5f, 0.25f}, Case{1.0f, 0.5f},
                        Case{1.5f, 0.75f}, Case{2.0f, 1.0f}, Case{3.0f, 1.0f}}) {
    EXPECT_NEAR(c.Evaluate(k.t), k.v, 1e-5f) << "t=" << k.t;
  }
}

TEST(AnimationCurve, EaseInOutIsFlatAtTheEndsAndSymmetric) {
  const auto c = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  EXPECT_NEAR(c.Evaluate(0.5f), 0.5f, 1e-6f);
  EXPECT_NEAR(c.Evaluate(0.25f), 0.15625f, 1e-6f);  // 3t^2 - 2t^3
  EXPECT_NEAR(c.Evaluate(0.25f) + c.Evaluate(0.75f), 1.0f, 1e-6f);
  EXPECT_LT(c.Evaluate(0.01f), 0.001f);
}

TEST(AnimationCurve, DegenerateSpanGivesOneKey) {
  const auto c = AnimationCurve::Linear(1.0f, 4.0f, 1.0f, 9.0f);
  EXPECT_EQ(c.length(), 1);
  EXPECT_EQ(c.Evaluate(0.0f), 4.0f);
  EXPECT_EQ(AnimationCurve::Constant(0.0f, 1.0f, 0.6f).Evaluate(0.4f), 0.6f);
}

TEST(AnimationCurve, TangentsShapeTheSegmentAndInfinityMakesAStep) {
  const float inf = std::numeric_limits<float>::infinity();
  const AnimationCurve step({Keyframe(0.0f, 1.0f, 0.0f, inf), Keyframe(1.0f, 3.0f)});
  EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
  EXPECT_EQ(step.Evaluate(1.0f), 3.0f);

  // Out tangent 2 at the start over a span of 1: slope there is 2.
  const AnimationCurve steep({Keyframe(0.0f, 0.0f, 0.0f, 2.0f), Keyframe(1.0f, 1.0f)});
  EXPECT_NEAR(steep.Evaluate(0.001f) / 0.001f, 2.0f, 0.01f);
}

TEST(AnimationCurve, KeysStaySortedOnAdd) {
  AnimationCurve c;
  EXPECT_EQ(c.AddKey(1.0f, 10.0f), 0);
  EXPECT_EQ(c.AddKey(0.0f, 0.0f), 0);
  EXPECT_EQ(c.AddKey(0.5f, 5.0f), 1);
  ASSERT_EQ(c.length(), 3);
  EXPECT_EQ(c.keys()[2].time, 1.0f);
  EXPECT_EQ(c.Evaluate(0.5f), 5.0f);
  EXPECT_EQ(AnimationCurve({Keyframe(2.0f, 2.0f), Keyframe(1.0f, 1.0f)}).keys()[0].time, 1.0f);
}

// A flat curve answers its value without the segment arithmetic; the arithmetic itself (on the
// first segment of a curve that is not flat) must give that same value to the bit.
TEST(AnimationCurve, FlatCurvesGiveTheirValueExactly) {
  for (const float v : {1.0f, 0.5f, 2.0f, 0.0f, -1.0f, 0.25f}) {
    const AnimationCurve flat({Keyframe(0.0f, v), Keyframe(1.0f, v)});
    const AnimationCurve rising({Keyframe(0.0f, v), Keyframe(1.0f, v), Keyframe(2.0f, v + 1.0f)});
    EXPECT_TRUE(flat.flat()) << v;
    EXPECT_FALSE(rising.flat()) << v;
    for (int i = 0; i <= 4096; ++i) {
      const float t = static_cast<float>(i) / 4096.0f;
      EXPECT_EQ(std::bit_cast<uint32_t>(rising.Evaluate(t)), std::bit_cast<uint32_t>(v)) << v << " at " << t;
      EXPECT_EQ(std::bit_cast<uint32_t>(flat.Evaluate(t)), std::bit_cast<uint32_t>(v)) << v << " at " << t;
    }
  }
  // Values that may round off, sloped or stepped segments and keys added later are not flat.
  EXPECT_FALSE(AnimationCurve({Keyframe(0.0f, 0.6f), Keyframe(1.0f, 0.6f)}).flat());
  EXPECT_FALSE(AnimationCurve({Keyframe(0.0f, 1.0f, 0.0f, 1.0f), Keyframe(1.0f, 1.0f)}).flat());
  EXPECT_FALSE(AnimationCurve({Keyframe(0.0f, -0.0f), Keyframe(1.0f, -0.0f)}).flat());
  EXPECT_TRUE(AnimationCurve({Keyframe(0.3f, 0.6f)}).flat());
  AnimationCurve grown({Keyframe(0.0f, 1.0f), Keyframe(1.0f, 1.0f)});
  grown.AddKey(0.5f, 2.0f);
  EXPECT_FALSE(grown.flat());
  EXPECT_EQ(grown.Evaluate(0.5f), 2.0f);
}

// A remembered segment gives what the search gives, to the bit, whichever way the time moves:
// forward, back, across a step of two keys at one time and out past the ends.
TEST(AnimationCurve, ARememberedSegmentGivesTheSearchedValue) {
  const AnimationCurve curve({Keyframe(0.0f, 0.0f, 0.0f, 3.0f), Keyframe(0.3f, 1.0f), Keyframe(0.5f, 0.2f, -1.0f, 2.0f),
                              Keyframe(0.5f, 0.8f), Keyframe(0.9f, -0.4f, 0.5f, 0.0f), Keyframe(1.2f, 0.1f)});
  uint32_t segment = 0;
  const float times[] = {-1.0f, 0.0f, 0.1f, 0.2f, 0.3f, 0.31f, 0.49f, 0.5f, 0.51f, 0.7f, 0.9f, 1.1f, 1.2f, 5.0f,
                         1.0f,  0.6f, 0.5f, 0.4f, 0.3f, 0.05f, 0.95f, 0.35f, 0.35f};
  for (const float t : times) {
    EXPECT_EQ(std::bit_cast<uint32_t>(curve.Evaluate(t, segment)), std::bit_cast<uint32_t>(curve.Evaluate(t))) << t;
  }
  for (int i = 0; i <= 1300; ++i) {
    const float t = static_cast<float>(i) / 1000.0f;
    EXPECT_EQ(std::bit_cast<uint32_t>(curve.Evaluate(t, segment)), std::bit_cast<uint32_t>(curve.Evaluate(t))) << t;
  }
  uint32_t wild = 99;  // a segment from another curve
  EXPECT_EQ(curve.Evaluate(0.7f, wild), curve.Evaluate(0.7f));
}

}  // namespace
