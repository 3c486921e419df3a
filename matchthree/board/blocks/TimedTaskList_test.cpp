/*
 * Checks that a pass over the task list stays right while its own callbacks change the list. The
 * callbacks add tasks, remove tasks, clear the list or start another pass, and a string or counter
 * records what really ran. Tasks capture the test's locals by reference, so each list is run only
 * while those locals live.
 */
#include "matchthree/board/blocks/TimedTaskList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Harrowind::TQV::MatchThree {
namespace {

using Countdown = TimedTaskList::Countdown;

TEST(TimedTaskList, ATaskAddedDuringAPassWaitsForTheNext) {
  for (const Countdown countdown : {Countdown::BeforeCheck, Countdown::AfterCheck}) {
    SCOPED_TRACE(countdown == Countdown::BeforeCheck ? "before check" : "after check");
    TimedTaskList list;
    std::string order;
    // A negative delay is due under both countdown modes, so both tasks run in the first pass.
    list.Add(TaskInfo::Create(-1.0f, [&](TaskInfo&) {
      order += 'A';
      // Enough additions to make the list grow its storage while it is being walked.
      for (int i = 0; i < 64; ++i)
        list.Add(TaskInfo::Create(0.0f, [&order, i](TaskInfo&) {
          if (i == 0) order += 'B';
        }));
    }));
    list.Add(TaskInfo::Create(-1.0f, [&](TaskInfo&) { order += 'C'; }));

    EXPECT_TRUE(list.Run(0.1f, countdown));
    // The pass fixed its end at 2 when it began, so the 64 tasks appended from index 2 on are not
    // reached.
    EXPECT_EQ(order, "AC");
    list.RemoveTerminated();
    ASSERT_EQ(list.size(), 64u) << "the added tasks are kept, unrun";
    for (const TaskInfoPtr& t : list) {
      EXPECT_FALSE(t->isTerminated);
      EXPECT_FLOAT_EQ(t->delayTime, 0.0f) << "not counted down in the pass that added it";
    }
    // The delay of 0 is now due either way: lowered to -0.1 before the test, or tested as 0 and
    // lowered after.
    list.Run(0.1f, countdown);
    EXPECT_EQ(order, "ACB");
  }
}

TEST(TimedTaskList, ATaskRemovedDuringAPassDoesNotRun) {
  struct Case {
    const char* name;
    // Which tasks the callback of task B removes: a predicate over the task names.
    std::function<bool(char)> removedByB;
    bool clearInstead;
    std::string expected;
  };
  // B runs at index 1 of 5. Removing D moves the end to 4, and E slides to index 3. Removing B or
  // A also moves the index back to 0, so the next step lands on C at index 1. Clearing sets index
  // -1 and end 0, which stops the walk.
  const std::vector<Case> cases{
      {"a later task", [](char n) { return n == 'D'; }, false, "ABCE"},
      {"itself", [](char n) { return n == 'B'; }, false, "ABCDE"},
      {"an earlier task", [](char n) { return n == 'A'; }, false, "ABCDE"},
      {"all", {}, true, "AB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TimedTaskList list;
    std::string order;
    for (const char name : std::string("ABCDE")) {
      auto task = TaskInfo::Create(0.0f, [&, name](TaskInfo&) {
        order += name;
        if (name != 'B') return;
        // This has to come before RemoveIf: the "all" case has an empty predicate, and calling one
        // throws.
        if (c.clearInstead) {
          list.Clear();
          return;
        }
        list.RemoveIf([&](const TaskInfo& t) { return c.removedByB(static_cast<char>(t.tilePos->x())); });
      });
      // The letter is stored as the x coordinate, which is how the removal predicate recognises a
      // task.
      task->tilePos = TileCoordinate(name, 0);
      list.Add(task);
    }
    EXPECT_TRUE(list.Run(0.1f, Countdown::BeforeCheck));
    EXPECT_EQ(order, c.expected);
  }
}

TEST(TimedTaskList, APassFromInsideACallbackIsRefused) {
  TimedTaskList list;
  int32_t runs = 0;
  bool nested = true;
  list.Add(TaskInfo::Create(0.0f, [&](TaskInfo&) {
    ++runs;
    nested = list.Run(1.0f, Countdown::BeforeCheck);
  }));
  // A nested pass of 1.0 would make this task due and raise the count to 2.
  list.Add(TaskInfo::Create(0.5f, [&](TaskInfo&) { ++runs; }));
  EXPECT_TRUE(list.Run(0.1f, Countdown::BeforeCheck));
  EXPECT_FALSE(nested);
  EXPECT_EQ(runs, 1);
  EXPECT_FLOAT_EQ(list.tasks()[1]->delayTime, 0.4f) << "counted down once";
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
