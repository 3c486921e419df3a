/*
 * Exercises the command console through its public calls: how a line is split, that names match by
 * exact case, and what is returned and logged when nothing matches. The command table outlives a
 * test and the lambdas capture locals by reference, so each test unregisters its command before it
 * ends.
 */
#include "platform/engine/DebugConsole.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace Engine {
namespace {

TEST(DebugConsole, RunsTheNamedCommandWithItsArguments) {
  std::vector<std::vector<std::string>> calls;
  DebugConsole::Register("setmoves", [&](const std::vector<std::string>& args) { calls.push_back(args); });
  EXPECT_TRUE(DebugConsole::RunCommandLine("setmoves 1"));
  EXPECT_TRUE(DebugConsole::RunCommandLine("  setmoves   7  2 "));
  EXPECT_TRUE(DebugConsole::RunCommandLine("setmoves"));
  // Covers the blanks other than the space: \f\r\n in a row count as one gap, so the arguments are
  // just 3 and -4.
  EXPECT_TRUE(DebugConsole::RunCommandLine("\tsetmoves\v3\f\r\n-4\n"));
  EXPECT_EQ(calls, (std::vector<std::vector<std::string>>{{"1"}, {"7", "2"}, {}, {"3", "-4"}}));
  DebugConsole::Unregister("setmoves");
  EXPECT_FALSE(DebugConsole::IsRegistered("setmoves"));
}

TEST(DebugConsole, AnUnknownOrEmptyLineIsReportedAndRunsNothing) {
  int runs = 0;
  DebugConsole::Register("win", [&](const std::vector<std::string>&) { ++runs; });
  std::vector<std::string> warnings;
  // Quiets stderr only; the listener below still receives the warning.
  Debug::SetConsoleOutput(false);
  const auto token = Application::logMessageReceived.Add([&](const std::string& m, const std::string&, LogType t) {
    if (t == LogType::Warning) warnings.push_back(m);
  });
  EXPECT_FALSE(DebugConsole::RunCommandLine("Win"));  // names are exact
  // A blank line returns false before any lookup, so it adds no warning to the one expected below.
  EXPECT_FALSE(DebugConsole::RunCommandLine("   "));
  Application::logMessageReceived.Remove(token);
  Debug::SetConsoleOutput(true);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(warnings, std::vector<std::string>{"[Console] Unknown command: Win"});
  DebugConsole::Unregister("win");
}

}  // namespace
}  // namespace Engine
