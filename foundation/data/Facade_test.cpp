/*
 * Checks the random helpers, segment crossing, list and enumeration helpers, log texts and the
 * scoped value push. Random results are tested in two ways: rules that must hold for every draw,
 * and counts that must come near their expected share. The tests that count draws seed the shared
 * generator first, which makes their sequence repeatable. The list test does not seed, because it
 * accepts whichever element is drawn.
 */
#include "foundation/data/Facade.h"

#include <gtest/gtest.h>

#include <map>

#include "foundation/data/EnumUtils.h"
#include "foundation/data/ListHelper.h"
#include "foundation/data/ListUtils.h"
#include "foundation/data/PushValue.h"
#include "foundation/data/Tuple.h"
#include "platform/engine/Random.h"

namespace FacadeTestTypes {
// EFruit has the values 0 to 2 without a hole, so its length is also a valid upper bound for
// draws. EGap has no member with the value 1, which the failing draw below needs.
DW_ENUM(EFruit, int32_t, Apple, Pear, Plum)
DW_ENUM(EGap, int32_t, Zero, Two = 2)
}  // namespace FacadeTestTypes

namespace {

using Harrowind::Utilities::Facade;
using namespace FacadeTestTypes;

// Every element leaves its place: the result is one of the (n - 1)! single cycles, each about as
// often as the others, and a list of two always swaps.
TEST(Facade, ShuffleMovesEveryElement) {
  Engine::Random::InitState(1234);
  std::map<std::vector<int>, int> seen;
  constexpr int kRuns = 6000;
  for (int i = 0; i < kRuns; ++i) {
    std::vector<int> v{0, 1, 2, 3};
    Facade::Shuffle(v);
    for (int k = 0; k < 4; ++k) ASSERT_NE(v[static_cast<size_t>(k)], k) << "element " << k << " stayed";
    // One cycle: following the places from 0 visits all four before coming back.
    int steps = 0;
    // Three steps after leaving 0 mean that all four places were visited. Two separate swaps, such
    // as 1 0 3 2, would also move every element but come back after one step.
    for (int at = v[0]; at != 0; at = v[static_cast<size_t>(at)]) ++steps;
    ASSERT_EQ(steps, 3);
    seen[v]++;
  }
  // Four elements have 3! = 6 single cycles, so 6000 runs should give about 1000 of each.
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [order, count] : seen) EXPECT_NEAR(count, kRuns / 6, 150);

  // Lists of none and one have nothing to swap and must come back unchanged.
  std::vector<int> empty, one{7};
  Facade::Shuffle(empty);
  ListUtils::Shuffle(one);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(one, std::vector<int>{7});
  for (int i = 0; i < 50; ++i) {
    std::vector<int> two{1, 2};
    // The first swap gives 2, 1 and the second, through ListUtils, restores 1, 2, so both entry
    // points are checked in each round.
    EXPECT_EQ(Facade::Shuffle(two), (std::vector<int>{2, 1}));
    ListUtils::Shuffle(two);
    EXPECT_EQ(two, (std::vector<int>{1, 2}));
  }
}

TEST(Facade, WeightedChoice) {
  Engine::Random::InitState(99);
  // The draw is 0 to 4 and the first weight is 0, so no draw is below it and index 1 takes them
  // all.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(Facade::GetRandomWeight(std::vector<int32_t>{0, 5, 0}), 1);
  int ones = 0;
  // The index is 0 or 1, so the sum counts how often the second weight was chosen.
  for (int i = 0; i < 1000; ++i) ones += Facade::GetRandomWeight(std::vector<int32_t>{1, 1});
  EXPECT_NEAR(ones, 500, 80);
  EXPECT_EQ(Facade::GetRandomWeight(std::vector<int32_t>{}), -1);
  EXPECT_EQ(Facade::GetRandomWeight(std::vector<float>{}), -1);
  // The only possible draw is 0, which is not below a zero weight, and no positive weight is left
  // to fall back on.
  EXPECT_EQ(Facade::GetRandomWeight(std::vector<float>{0, 0}), -1);
  EXPECT_THROW(Facade::GetRandomWeight(std::vector<int32_t>{INT32_MAX, 1}), System::OverflowException);
  // A decimal draw can equal the sum; it then falls to the last positive weight, never -1.
  for (int i = 0; i < 2000; ++i) {
    // A draw of 2.5 is reduced to 2.0 and then to 0 without being below any weight; the fallback
    // skips the zero at the end and gives index 1.
    const int32_t pick = Facade::GetRandomWeight(std::vector<float>{0.5f, 2.0f, 0.0f});
    EXPECT_TRUE(pick == 0 || pick == 1) << pick;
  }
  for (int i = 0; i < 200; ++i) EXPECT_EQ(Facade::GetRandomWeight(std::vector<float>{0.0f, 1e-30f, 0.0f}), 1);
  EXPECT_EQ(Facade::GetRandomInt(1), 0);
}

TEST(Facade, CheckCross) {
  using V = Engine::Vector2;
  V r;
  // The diagonals of a square: d is -8 and u and v are both -4, so each segment is cut at one
  // half, at (1, 1).
  EXPECT_TRUE(Facade::CheckCross(V(0, 0), V(2, 2), V(0, 2), V(2, 0), r));
  EXPECT_FLOAT_EQ(r.x, 1);
  EXPECT_FLOAT_EQ(r.y, 1);
  EXPECT_FALSE(Facade::CheckCross(V(0, 0), V(1, 0), V(0, 1), V(1, 1), r));
  // A common start point is refused.
  EXPECT_FALSE(Facade::CheckCross(V(0, 0), V(1, 0), V(0, 0), V(0, 1), r));
  // Here the end of B touches the start of A. s is 1 and t is 0, both inside the closed range, so
  // this contact counts.
  EXPECT_TRUE(Facade::CheckCross(V(1, 0), V(1, 1), V(0, 0), V(1, 0), r));
  EXPECT_FLOAT_EQ(r.x, 1);
  EXPECT_FLOAT_EQ(r.y, 0);
}

TEST(ListUtils, AccessAndErrors) {
  const std::vector<int> v{3, 5, 7};
  const std::vector<int> none;
  // The cast selects the pointer overload; a bare nullptr would leave the element type undeduced.
  EXPECT_TRUE(ListUtils::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
  EXPECT_TRUE(ListUtils::IsNullOrEmpty(none));
  EXPECT_TRUE(ListUtils::HasIndex(v, 2));
  EXPECT_FALSE(ListUtils::HasIndex(v, 3));
  EXPECT_FALSE(ListUtils::HasIndex(v, -1));
  EXPECT_EQ(ListUtils::First(v), 3);
  EXPECT_EQ(ListUtils::Last(v), 7);
  EXPECT_NE(std::find(v.begin(), v.end(), ListUtils::RandomElement(v)), v.end());
  try {
    ListUtils::First(none);
    FAIL();
  } catch (const System::ArgumentOutOfRangeException& e) {
    EXPECT_STREQ(e.what(), "Cannot get the first element of an empty list.");
  }
  EXPECT_THROW(ListUtils::Last(none), System::ArgumentOutOfRangeException);
  EXPECT_THROW(ListUtils::RandomElement(none), System::ArgumentOutOfRangeException);
}

TEST(EnumUtils, MembersAndFlags) {
  EXPECT_EQ(EnumUtils::GetLength<EFruit>(), 3);
  EXPECT_EQ(EnumUtils::GetElementArray<EFruit>(), (std::vector<EFruit>{EFruit::Apple, EFruit::Pear, EFruit::Plum}));
  EXPECT_EQ(EnumUtils::Parse<EFruit>("pear", true), EFruit::Pear);
  // A number is accepted even when no member has that value, unlike a name.
  EXPECT_EQ(EnumUtils::Parse<EFruit>("9"), static_cast<EFruit>(9));
  EXPECT_THROW(EnumUtils::Parse<EFruit>("pear"), System::ArgumentException);
  Engine::Random::InitState(5);
  for (int i = 0; i < 30; ++i) EXPECT_NE(EnumUtils::RandomElement<EFruit>(), static_cast<EFruit>(3));
  // The range [1, 2) leaves only 1, the hole in EGap, so every draw must fail.
  EXPECT_THROW(EnumUtils::RandomElement<EGap>(1, 2), System::ArgumentException);
  EXPECT_TRUE(EnumUtils::HasFlag(6, 2));
  // 6 & 3 is 2, not 3: all bits of the flag must be set, not just some. A flag of 0 therefore
  // always matches.
  EXPECT_FALSE(EnumUtils::HasFlag(6, 3));
  EXPECT_TRUE(EnumUtils::HasFlag(6, 0));
}

TEST(ListHelper, LogText) {
  EXPECT_EQ(Harrowind::TQV::ListHelper::ToString(std::vector<int32_t>{3, 5, 7}), "[3] 3 ,5 ,7 ");
  // The base value is added to each element, not to the count in brackets.
  EXPECT_EQ(Harrowind::TQV::ListHelper::ToString(std::vector<int32_t>{3, 5}, 10), "[2] 13 ,15 ");
  EXPECT_FALSE(Harrowind::TQV::ListHelper::ToString(std::vector<int32_t>{}).has_value());
  EXPECT_EQ(Harrowind::TQV::ListHelper::ToString(std::vector<std::string>{"a", "b"}), "[2] a ,b ");
}

TEST(PushValue, RestoresOnDispose) {
  int setting = 1;
  {
    // The getter is read before the setter runs, so oldValue holds 1 and leaving the block puts it
    // back.
    Harrowind::TQV::PushValue<int> push(5, [&] { return setting; }, [&](int v) { setting = v; });
    EXPECT_EQ(setting, 5);
    EXPECT_EQ(push.oldValue, 1);
  }
  EXPECT_EQ(setting, 1);
  Harrowind::TQV::PushValue<int> manual(9, [&] { return setting; }, [&](int v) { setting = v; });
  manual.Dispose();
  // The first Dispose restored 1. Changing the setting afterwards shows that the second Dispose
  // does nothing; otherwise 4 would be overwritten.
  setting = 4;
  manual.Dispose();
  EXPECT_EQ(setting, 4);
  EXPECT_THROW(Harrowind::TQV::PushValue<int>(1, nullptr, [](int) {}), System::ArgumentException);
  // A default-made push has no setter to call, and disposing it must still be harmless.
  Harrowind::TQV::PushValue<int> nothing;
  nothing.Dispose();
  Harrowind::Utilities::Tuple<int, std::string> t(1, "a");
  t.SetSecond("b");
  EXPECT_EQ(t.Second, "b");
}

}  // namespace
