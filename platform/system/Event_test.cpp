#include "platform/system/Event.h"

#include <gtest/gtest.h>

#include <memory>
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

TEST(Event, HandlersRemovedDuringRaiseStillRunInItButNotAfter) {
  System::Event<> e;
  std::string log;
  System::Event<>::Token second = 0;
  e.Add([&] {
    log += "a";
    e.Remove(second);
  });
  second = e.Add([&] { log += "b"; });
  e.Invoke();
  EXPECT_EQ(log, "ab");
  EXPECT_EQ(e.Count(), 1u);
  e.Invoke();
  EXPECT_EQ(log, "aba");
}

TEST(Event, ARaiseFromAHandlerSeesWhatWasAddedAndRemovedBeforeIt) {
  System::Event<int> e;
  std::string log;
  System::Event<int>::Token late = 0;
  e.Add([&](int depth) {
    log += "a" + std::to_string(depth);
    if (depth > 0) return;
    late = e.Add([&](int d) { log += "n" + std::to_string(d); });
    e.Invoke(1);
  });
  e.Add([&](int depth) {
    log += "b" + std::to_string(depth);
    if (depth == 1) e.Remove(late);
  });
  e.Invoke(0);
  // The inner raise runs the first handler again, the one just added, and the outer raise goes on
  // with the handlers it began with.
  EXPECT_EQ(log, "a0a1b1n1b0");
  EXPECT_EQ(e.Count(), 2u);
}

TEST(Event, AHandlersOwnStateLastsAcrossRaises) {
  System::Event<> e;
  int seen = 0;
  e.Add([&seen, calls = 0]() mutable { seen = ++calls; });
  e.Invoke();
  e.Invoke();
  e.Invoke();
  EXPECT_EQ(seen, 3);
}

TEST(Event, AHandlerMayDestroyTheEventAndTheRaiseFinishes) {
  auto e = std::make_unique<System::Event<>>();
  std::string log;
  e->Add([&log, &e, keep = std::make_shared<int>(7)] {
    e.reset();
    log += "a" + std::to_string(*keep);
  });
  e->Add([&log] { log += "b"; });
  e->Invoke();
  EXPECT_EQ(log, "a7b");
  EXPECT_EQ(e, nullptr);
}

TEST(Event, AddingManyDuringARaiseKeepsTheRunningHandlerIntact) {
  System::Event<> e;
  int added = 0;
  std::string log;
  e.Add([&, name = std::string("a long name that lives on the heap")] {
    for (int i = 0; i < 64; ++i) e.Add([&] { ++added; });
    log = name;
  });
  e.Invoke();
  EXPECT_EQ(log, "a long name that lives on the heap");
  EXPECT_EQ(added, 0);
  e.Invoke();
  EXPECT_EQ(added, 64);
}

TEST(Event, ACopyTakesTheHandlersAndAClearDuringARaiseEndsThemAfterIt) {
  System::Event<> e;
  int calls = 0;
  e.Add([&] {
    ++calls;
    e.Clear();
  });
  e.Add([&] { ++calls; });
  const System::Event<> copy = e;
  e.Invoke();
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(e.Empty());
  e.Invoke();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(copy.Count(), 2u);
}
