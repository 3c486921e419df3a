/*
 * Pins down how an event behaves when its handlers are added, removed, cleared, nested or
 * destroyed, chiefly while a raise is running. The scenarios sit in a table: a row builds its own
 * event, lets its handlers append letters and counters to a string, and returns it. The last test
 * runs the table and compares the strings, so a wrong order shows up as plainly as a missing call.
 */
#include "platform/system/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

TEST(Event, CallsInAddOrderAndRemovesLastOccurrence) {
  System::Event<int> e;
  std::string log;
  auto f = e.Add([&](int v) { log += "f" + std::to_string(v); });
  e.Add([&](int v) { log += "g" + std::to_string(v); });
  e.Invoke(1);
  EXPECT_EQ(log, "f1g1");
  EXPECT_TRUE(e.Remove(f));
  // The first Remove took the entry away with its token, so the second finds nothing and returns
  // false.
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
    // The running raise took its copies before this Add, so only the outer handler counts and
    // calls stays at 1.
    e.Add([&] { ++calls; });
  });
  e.Invoke();
  EXPECT_EQ(calls, 1);
}

// What a raise does when its handlers change the event under it. Each case returns a log of the
// calls it saw; the handlers' own state and captures are part of what is pinned.
struct RaiseCase {
  const char* name;
  // A plain function pointer accepts only lambdas that capture nothing, so a scenario has to
  // create its event and log inside its own body.
  std::string (*run)();
  const char* log;
};

const RaiseCase raiseCases[] = {
    {"a handler's own state starts afresh at each raise",
     [] {
       System::Event<> e;
       std::string log;
       // The increment happens in the raise's copy; the stored handler keeps calls at 0, so three
       // raises log 1 three times.
       e.Add([&log, calls = 0]() mutable { log += std::to_string(++calls); });
       e.Invoke();
       e.Invoke();
       e.Invoke();
       return log;
     },
     "111"},
    {"a handler removed by an earlier one still runs in that raise, not after",
     [] {
       System::Event<> e;
       std::string log;
       // Declared before the first handler so that it can be captured by reference; the real token
       // is assigned below, before the raise reads it.
       System::Event<>::Token second = 0;
       e.Add([&] {
         log += "a";
         e.Remove(second);
       });
       second = e.Add([&] { log += "b"; });
       e.Invoke();
       log += "|" + std::to_string(e.Count()) + "|";
       e.Invoke();
       return log;
     },
     "ab|1|a"},
    {"a handler that removes itself keeps its captures to the end of its call",
     [] {
       System::Event<> e;
       std::string log;
       System::Event<>::Token self = 0;
       // Remove destroys the stored handler together with its string. The body still reads name
       // afterwards, which works because it runs from a copy that owns its own string.
       self = e.Add([&, name = std::string("a name long enough to live on the heap")] {
         e.Remove(self);
         log += name;
       });
       e.Add([&] { log += "+b"; });
       e.Invoke();
       e.Invoke();
       return log;
     },
     "a name long enough to live on the heap+b+b"},
    {"handlers added during a raise run from the next one, after the others",
     [] {
       System::Event<> e;
       std::string log;
       e.Add([&] {
         log += "a";
         // The count is 2 in the first raise, so "n" is added; in the second it is 3 and the
         // adding stops.
         if (e.Count() < 3) e.Add([&] { log += "n"; });
       });
       e.Add([&] { log += "b"; });
       e.Invoke();
       log += "|";
       e.Invoke();
       return log;
     },
     "ab|abn"},
    {"many handlers added during a raise leave the running one intact",
     [] {
       System::Event<> e;
       std::string log;
       int added = 0;
       e.Add([&, name = std::string("another name long enough for the heap")] {
         // Adding 64 entries makes the event's list grow while this handler runs. In the second
         // raise added is still 0 when this line is reached, so 64 more are added, but only the
         // first 64 run and the log ends in 64.
         if (added == 0)
           for (int i = 0; i < 64; ++i) e.Add([&] { ++added; });
         log += name.substr(0, 7);
       });
       e.Invoke();
       log += std::to_string(added) + "|";
       e.Invoke();
       log += std::to_string(added);
       return log;
     },
     "another0|another64"},
    {"a clear during a raise lets the rest of it run and ends them after it",
     [] {
       System::Event<> e;
       std::string log;
       e.Add([&] {
         log += "a";
         e.Clear();
         // Clear acts on the event at once, so Empty is already true here, while "b" still runs
         // from the copies. The second raise finds no handlers and logs nothing.
         log += e.Empty() ? "0" : "?";
       });
       e.Add([&] { log += "b"; });
       e.Invoke();
       e.Invoke();
       return log;
     },
     "a0b"},
    {"a raise from a handler sees what was added and removed before it",
     [] {
       System::Event<int> e;
       std::string log;
       System::Event<int>::Token late = 0;
       e.Add([&](int depth) {
         log += "a" + std::to_string(depth);
         if (depth > 0) return;
         late = e.Add([&](int d) { log += "n" + std::to_string(d); });
         // The inner raise copies three handlers and logs a1, b1, n1, although b1 removes "n" on
         // the way. The outer raise then goes on with its own two copies and logs b0.
         e.Invoke(1);
       });
       e.Add([&](int depth) {
         log += "b" + std::to_string(depth);
         if (depth == 1) e.Remove(late);
       });
       e.Invoke(0);
       return log + "|" + std::to_string(e.Count());
     },
     "a0a1b1n1b0|2"},
    {"a handler's own state is its own in a raise from inside it too",
     [] {
       System::Event<> e;
       std::string log;
       e.Add([&, calls = 0]() mutable {
         log += std::to_string(++calls);
         // The log's length ends the recursion after three levels. A nested raise copies the
         // stored handler, whose calls is still 0, so a level never sees the count of the one
         // around it.
         if (log.size() < 3) e.Invoke();
       });
       e.Invoke();
       return log;
     },
     "111"},
    {"a handler may destroy the event and the raise still runs the rest",
     [] {
       auto e = std::make_unique<System::Event<>>();
       std::string log;
       // The pointer e is captured by reference, so the handler can destroy the event it was
       // raised from; keep then shows that the captures of the running copy outlive the stored
       // ones.
       e->Add([&log, &e, keep = std::make_shared<int>(7)] {
         e.reset();
         log += "a" + std::to_string(*keep);
       });
       e->Add([&log] { log += "b"; });
       e->Invoke();
       return log + (e == nullptr ? "|gone" : "|kept");
     },
     "a7b|gone"},
    {"a throwing handler ends the raise and leaves the event whole",
     [] {
       System::Event<> e;
       std::string log;
       e.Add([&] { log += "a"; });
       e.Add([&] {
         log += "t";
         // The first raise throws with the log at "at", which skips "c". In the second the log is
         // already "at!at", so nothing is thrown and "c" runs.
         if (log.size() < 3) throw std::runtime_error("raised");
       });
       e.Add([&] { log += "c"; });
       try {
         e.Invoke();
       } catch (const std::runtime_error&) {
         log += "!";
       }
       e.Invoke();
       return log + std::to_string(e.Count());
     },
     "at!atc3"},
    {"a copy made during a raise takes the handlers as they are then",
     [] {
       System::Event<> e;
       std::string log;
       std::unique_ptr<System::Event<>> copy;
       System::Event<>::Token second = 0;
       e.Add([&] {
         log += "a";
         e.Remove(second);
         e.Add([&] { log += "n"; });
         // The copy is made after "b" was removed and "n" added, so it holds "a" and "n". Raised
         // on its own, its first handler still changes e, not the copy, because e is captured by
         // reference.
         if (!copy) copy = std::make_unique<System::Event<>>(e);
       });
       second = e.Add([&] { log += "b"; });
       e.Invoke();
       log += "|";
       copy->Invoke();
       return log;
     },
     "ab|an"},
};

TEST(Event, ARaiseOverHandlersThatChangeTheEvent) {
  for (const RaiseCase& c : raiseCases) {
    // Adds the row's name to a failure message, since the rows share one assertion.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.run(), c.log);
  }
}
