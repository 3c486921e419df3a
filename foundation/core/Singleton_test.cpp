/*
 * Checks that a plain singleton is built on first use, refuses a second object, and can be rebuilt
 * after Destroy.
 */
#include "foundation/core/Singleton.h"

#include <gtest/gtest.h>

namespace {

using Harrowind::Utilities::Singleton;

class CountingStore : public Singleton<CountingStore> {
 public:
  static inline int instantiated = 0;
  int value = 0;
  void OnInstantiated() override { ++instantiated; }
};

TEST(PlainSingleton, ConstructsOnceAndRefusesASecond) {
  // The instance and the counter are static, so the test sets its own starting point.
  CountingStore::Destroy();
  CountingStore::instantiated = 0;
  EXPECT_FALSE(CountingStore::IsInstanced());

  CountingStore& first = CountingStore::Instance();
  first.value = 7;
  EXPECT_EQ(&CountingStore::Instance(), &first);
  EXPECT_EQ(CountingStore::instantiated, 1);

  try {
    // The base constructor throws while an instance is held.
    CountingStore second;
    FAIL() << "a second instance was constructed";
  } catch (const System::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "cannot set Instance twice!");
  }
  // Even null is refused, because the check comes before the assignment.
  EXPECT_THROW(CountingStore::SetInstance(nullptr), System::InvalidOperationException);
  EXPECT_EQ(CountingStore::Instance().value, 7);

  CountingStore::Destroy();
  EXPECT_EQ(CountingStore::InstanceOrNull(), nullptr);
  // A new object, so the 7 is gone.
  EXPECT_EQ(CountingStore::Instance().value, 0);
  EXPECT_EQ(CountingStore::instantiated, 2);
  CountingStore::Destroy();
}

}  // namespace
