/*
 * Checks that a holder copies, moves and ends its target correctly, both inside the holder and on
 * the heap. The use count of a captured shared pointer tells how many targets are alive. Each
 * scope closes before the last count, so a leaked or doubly ended target would show there.
 */
#include "platform/system/InlineFunction.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace {

using Listener = System::InlineFunction<int(int)>;

TEST(InlineFunction, HoldsACapturingTargetAndEndsItOnce) {
  auto owned = std::make_shared<int>(5);
  {
    Listener f = [owned](int v) { return *owned + v; };
    EXPECT_EQ(owned.use_count(), 2);
    Listener copy = f;
    EXPECT_EQ(owned.use_count(), 3);
    // The move hands the capture over without a new reference, so the count stays 3: owned, copy
    // and moved.
    Listener moved = std::move(f);
    EXPECT_FALSE(f);  // NOLINT: read after move on purpose
    EXPECT_EQ(owned.use_count(), 3);
    EXPECT_EQ(moved(2), 7);
    EXPECT_EQ(copy(3), 8);
    copy = nullptr;
    EXPECT_EQ(owned.use_count(), 2);
  }
  EXPECT_EQ(owned.use_count(), 1);
}

TEST(InlineFunction, CopiesKeepTheirOwnStateAndEmptySourcesGiveEmptyHolders) {
  Listener counter = [calls = 0](int) mutable { return ++calls; };
  counter(0);
  // Copied when calls is 1; from here both count separately, and each next call gives 2.
  Listener copy = counter;
  EXPECT_EQ(counter(0), 2);
  EXPECT_EQ(copy(0), 2);
  EXPECT_EQ(copy(0), 3);

  EXPECT_FALSE(Listener(std::function<int(int)>()));
  EXPECT_FALSE(Listener(static_cast<int (*)(int)>(nullptr)));
  EXPECT_TRUE(Listener(std::function<int(int)>([](int v) { return v; })));
  EXPECT_THROW(Listener()(1), std::bad_function_call);

  System::InlineFunction<void(std::string&)> append = [](std::string& s) { s += "x"; };
  std::string text;
  append(text);
  append = [](std::string& s) { s += "y"; };
  append(text);
  EXPECT_EQ(text, "xy");
}

TEST(InlineFunction, ATargetLargerThanItsRoomGoesToTheHeapAndBehavesTheSame) {
  auto owned = std::make_shared<int>(1);
  // These 96 bytes alone exceed the default capacity of 48, which forces the heap path.
  std::array<char, 96> padding{};
  padding[95] = 4;
  {
    Listener big = [owned, padding](int v) { return *owned + padding[95] + v; };
    Listener copy = big;
    Listener moved = std::move(big);
    EXPECT_FALSE(big);  // NOLINT: read after move on purpose
    EXPECT_EQ(owned.use_count(), 3);
    EXPECT_EQ(moved(1), 6);
    EXPECT_EQ(copy(2), 7);
  }
  EXPECT_EQ(owned.use_count(), 1);
}

}  // namespace
