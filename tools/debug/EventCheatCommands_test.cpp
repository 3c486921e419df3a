#include "tools/debug/EventCheatCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/engine/EndGameLoopMessages.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/DebugConsole.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/MessageBroker.h"

namespace Harrowind::TQV {
namespace {

// "eglversion" asks the loop for a capped or the legacy version; anything else is refused with
// its usage line, and an event cheat off the main menu says where it works.
TEST(EventCheatCommands, TheConsoleForcesTheLoopsVersionAndRefusesBadInput) {
  RegisterEventCheatCommands();
  std::vector<std::pair<int32_t, bool>> forced;
  Rx::CompositeDisposable subscriptions;
  Rx::MessageBroker::Default()
      .Receive<EventSystem::EGLForceVersion>()
      .Subscribe([&](const EventSystem::EGLForceVersion& v) { forced.emplace_back(v.LevelCap, v.LegacyEGL); })
      .AddTo(subscriptions);
  struct Case {
    const char* line;
    std::vector<std::pair<int32_t, bool>> forced;
    size_t warnings;
  };
  const std::vector<Case> cases{
      {"eglversion 120", {{120, false}}, 0},  {"eglversion legacy", {{0, true}}, 0},
      {"eglversion", {}, 1},                   {"eglversion 0", {}, 1},
      {"eglversion 12x", {}, 1},               {"eventcheat EndGameLoop 3", {}, 1},
      {"eventcheat Nothing 3", {}, 1},         {"eventcheat EndGameLoop three", {}, 1},
  };
  for (const Case& c : cases) {
    forced.clear();
    Utilities::Testing::TestLogCapture log;
    Engine::DebugConsole::RunCommandLine(c.line);
    EXPECT_EQ(forced, c.forced) << c.line;
    EXPECT_EQ(log.Count(Engine::LogType::Warning), c.warnings) << c.line;
  }
  subscriptions.Dispose();
}

}  // namespace
}  // namespace Harrowind::TQV
