#include "platform/system/Event.h"

#include <gtest/gtest.h>

#include <string>

TEST(Event, CallsInAddOrderAndRemovesLastOccurrence) {
  System::Event<int> e;
  std::string log;
  auto f = e.Add([&](int v) { log += "f" + std::to_string(v); });
  e.Add([&](int v) { log += "g" + std::to_string(v); });
  e.Invoke(1);
  EXPECT_EQ(log, "f1g1");
  EXPECT_TRUE(e.Remove(f));
  EXPECT_FALSE(e.Remove(f));
  log.clear();
  e.Invoke(2);
  EXPECT_EQ(log, "g2");
}

TEST(Event, HandlersAddedDuringRaiseRunNextTime) {
  System::Event<> e;
  int calls = 0;
  e.Add([&] {
    ++calls;
    e.Add([&] { ++calls; });
  });
  e.Invoke();
  EXPECT_EQ(calls, 1);
}
