/*
 * Checks the bus through its static interface: listeners write into one shared log, and each test
 * compares that log with the exact calls and order it expects. The fixture drops the singleton
 * around each test, so lists and flag don't carry over from one test to the next.
 */
#include "matchthree/gameevents/GameEventTrigger.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Harrowind::TQV {
namespace {

// Several recorders point at the same log, which makes the order between listeners visible as well
// as the calls themselves.
struct Recorder {
  std::vector<std::string>* calls = nullptr;
  std::string name;
  void OnEvent(eGameEvent e) { calls->push_back(name + ":" + System::Enum::ToString(e)); }
  void OnEventArg(eGameEvent e, const System::Object& arg) {
    // The value is added only for an int32_t argument: 7 gives "w+arg:levelCompleteAhead=7", while
    // a Trigger without an argument leaves the suffix out.
    calls->push_back(name + "+arg:" + System::Enum::ToString(e) + (arg.Is<int32_t>() ? "=" + std::to_string(arg.Get<int32_t>()) : ""));
  }
  void Throw(eGameEvent) { throw std::runtime_error("listener broke"); }
  void OtherEvent(eGameEvent e) { calls->push_back(name + "/other:" + System::Enum::ToString(e)); }
};

class GameEventTriggerTest : public ::testing::Test {
 protected:
  void SetUp() override { GameEventTrigger::Destroy(); }
  // The bus holds raw pointers to recorders on the test's stack, so it must not keep them for the
  // next test.
  void TearDown() override { GameEventTrigger::Destroy(); }
  std::vector<std::string> calls;
};

TEST_F(GameEventTriggerTest, AddedTwiceIsCalledOnceAndMovesToTheEnd) {
  Recorder a{&calls, "a"}, b{&calls, "b"};
  GameEventTrigger::AddListener(&a, &Recorder::OnEvent);
  GameEventTrigger::AddListener(&b, &Recorder::OnEvent);
  // The second add takes out a's first entry before appending, which turns the list from a, b into
  // b, a.
  GameEventTrigger::AddListener(&a, &Recorder::OnEvent);
  GameEventTrigger::Trigger(eGameEvent::levelStart);
  EXPECT_EQ(calls, (std::vector<std::string>{"b:levelStart", "a:levelStart"}));
}

TEST_F(GameEventTriggerTest, SameObjectOtherMethodIsAnotherListener) {
  Recorder a{&calls, "a"};
  GameEventTrigger::AddListener(&a, &Recorder::OnEvent);
  // Both ids have the same target but different method bytes, so neither add replaces the other,
  // and removing one below leaves the other in place.
  GameEventTrigger::AddListener(&a, &Recorder::OtherEvent);
  GameEventTrigger::Trigger(eGameEvent::purchase);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:purchase", "a/other:purchase"}));
  GameEventTrigger::RemoveListener(&a, &Recorder::OnEvent);
  calls.clear();
  GameEventTrigger::Trigger(eGameEvent::purchase);
  EXPECT_EQ(calls, (std::vector<std::string>{"a/other:purchase"}));
}

TEST_F(GameEventTriggerTest, ArgumentListenersComeFirstWhateverTheOrderOfAdding) {
  Recorder plain{&calls, "p"}, witharg{&calls, "w"};
  GameEventTrigger::AddListener(&plain, &Recorder::OnEvent);
  GameEventTrigger::AddListener(&witharg, &Recorder::OnEventArg);
  GameEventTrigger::Trigger(eGameEvent::levelCompleteAhead, int32_t{7});
  EXPECT_EQ(calls, (std::vector<std::string>{"w+arg:levelCompleteAhead=7", "p:levelCompleteAhead"}));
}

TEST_F(GameEventTriggerTest, NoListenersAbsentRemovalAndDisabledFlag) {
  GameEventTrigger::Trigger(eGameEvent::levelFailed);  // nothing to call
  Recorder a{&calls, "a"};
  GameEventTrigger::RemoveListener(&a, &Recorder::OnEvent);
  GameEventTrigger::AddListener(&a, &Recorder::OnEvent);
  // The flag has no say in delivery, so the event below still reaches the listener.
  GameEventTrigger::Instance().IsDisabled = true;
  GameEventTrigger::Trigger(eGameEvent::levelFailed);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:levelFailed"}));
}

TEST_F(GameEventTriggerTest, AThrowingListenerDoesNotKeepTheEventFromTheRest) {
  Recorder broken{&calls, "x"}, a{&calls, "a"}, w{&calls, "w"};
  GameEventTrigger::AddListener(&broken, &Recorder::Throw);
  GameEventTrigger::AddListener(&a, &Recorder::OnEvent);
  // As an argument listener w is called before the broken one although it was added last; it is a,
  // called after the throw, that shows the event goes on.
  GameEventTrigger::AddListener(&w, &Recorder::OnEventArg);
  EXPECT_NO_THROW(GameEventTrigger::Trigger(eGameEvent::levelPlay));
  EXPECT_EQ(calls, (std::vector<std::string>{"w+arg:levelPlay", "a:levelPlay"}));
}

// Toggles instead of setting, so a second call for the same event would turn the flag back to
// false and fail the test.
void PlainFunction(eGameEvent) { GameEventTrigger::Instance().IsDisabled = !GameEventTrigger::Instance().IsDisabled; }

TEST_F(GameEventTriggerTest, PlainFunctionsAreKnownByAddress) {
  GameEventTrigger::AddListener(&PlainFunction);
  GameEventTrigger::AddListener(&PlainFunction);
  EXPECT_EQ(GameEventTrigger::Instance().ListenerCount(), 1u);
  GameEventTrigger::Trigger(eGameEvent::boardSettle);
  EXPECT_TRUE(GameEventTrigger::Instance().IsDisabled);  // toggled once
  GameEventTrigger::RemoveListener(&PlainFunction);
  EXPECT_EQ(GameEventTrigger::Instance().ListenerCount(), 0u);
}

}  // namespace
}  // namespace Harrowind::TQV
