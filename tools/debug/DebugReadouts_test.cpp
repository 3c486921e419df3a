/*
 * Tests the debug read-outs, the assertion helper, the tester's account and the console line in a
 * headless runtime. Frames and time advance only when a test asks, so rates and start times can be
 * compared with fixed values. Commands and the stored account go through static state, which is
 * why several tests set flags or preferences before they start and put them back at the end.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/DebugConsole.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/input/Input.h"
#include "session/hub/GameData.h"
#include "tools/debug/ConsoleLine.h"
#include "tools/debug/DebugCommands.h"
#include "tools/debug/DebugSaveAccount.h"
#include "tools/debug/DebugUtil.h"
#include "tools/debug/HUDFPS.h"
#include "tools/debug/MemoryTester.h"

namespace {

using Harrowind::Utilities::Testing::TestLogCapture;

// A fresh runtime and log capture for each test; the log is read back to check warnings and to
// look for leaked ids.
struct ReadOuts : ::testing::Test {
  Engine::HeadlessRuntime runtime;
  TestLogCapture log;
};

TEST_F(ReadOuts, TheFrameRateColourAndDecimals) {
  struct Case {
    float fps;
    Engine::Color color;
  };
  // The cases sit on both sides of each limit: 20 is still green and 19.9 yellow, 10.01 is yellow
  // and 10 already red.
  for (const Case& c : {Case{20.0f, HUDFPS::green}, Case{59.0f, HUDFPS::green}, Case{19.9f, HUDFPS::yellow},
                        Case{10.01f, HUDFPS::yellow}, Case{10.0f, HUDFPS::red}, Case{0.0f, HUDFPS::red}})
    EXPECT_EQ(HUDFPS::ColorOf(c.fps), c.color) << c.fps;
  EXPECT_EQ(HUDFPS::FormatRate(59.94f, 1), "59.9");
  // Twelve decimals asked for, ten given: the count is capped.
  EXPECT_EQ(HUDFPS::FormatRate(60.0f, 12), "60.0000000000");
  // A negative count acts as zero decimals, so 59.6 rounds to 60.
  EXPECT_EQ(HUDFPS::FormatRate(59.6f, -1), "60");
}

TEST_F(ReadOuts, APausedFrameCountsNothingInTheRate) {
  HUDFPS* hud = Engine::GameObject::Create("Hud")->AddComponent<HUDFPS>();
  hud->AddFrame(1.0f, 1.0f / 30.0f);
  hud->AddFrame(0.0f, 0.0f);  // paused: no frame time
  hud->AddFrame(1.0f, 1.0f / 30.0f);
  // Two frames of 1/30 second at normal speed make 30.0; the paused one between them must neither
  // lower the rate nor divide by zero.
  hud->Sample();
  EXPECT_EQ(hud->sFPS, "30.0");
  EXPECT_EQ(hud->color, HUDFPS::green);
  // Sampling empties the gathered frames, which sets up the empty sample that follows.
  EXPECT_EQ(hud->frames, 0);
  hud->Sample();  // nothing gathered: no rate rather than a division by nothing
  EXPECT_EQ(hud->sFPS, "0.0");
  EXPECT_EQ(hud->color, HUDFPS::red);
}

TEST_F(ReadOuts, TheFrameRateWindowSamplesEveryHalfSecond) {
  HUDFPS* hud = Engine::GameObject::Create("Hud")->AddComponent<HUDFPS>();
  // Long enough to pass one half-second sample but not a second one.
  runtime.AdvanceTime(0.6);
  EXPECT_EQ(hud->sFPS, "60.0");
}

TEST_F(ReadOuts, TheMemoryReadOutShowsOnceAndNotesEachSceneLoad) {
  // An empty scene under this name gives the loads below something to open.
  Engine::SceneManager::Register("Loading", [](Engine::Scene&) {});
  MemoryTester* tester = Engine::GameObject::Create("Memory")->AddComponent<MemoryTester>();
  tester->Show();
  EXPECT_TRUE(tester->isRunning());
  runtime.AdvanceTime(2.0);
  const float startedAt = tester->startTime;
  tester->Show();  // running: nothing starts again
  EXPECT_EQ(tester->startTime, startedAt);
  EXPECT_NE(tester->text().find("Time : 2.0 sec"), std::string::npos) << tester->text();
  EXPECT_NE(tester->text().find("Res Class : "), std::string::npos);
  EXPECT_GT(tester->UsageMemory, 0);

  // Additive, so the scene that holds the tester is not replaced by the load.
  Engine::SceneManager::LoadScene("Loading", Engine::LoadSceneMode::Additive);
  runtime.RunFrames(1);
  ASSERT_EQ(tester->timeLogs.count("Loading"), 1u);
  const std::string first = tester->timeLogs["Loading"];
  EXPECT_EQ(first.back(), ' ');
  // Time has to pass between the two loads, or both could log the same text.
  runtime.AdvanceTime(1.5);
  Engine::SceneManager::LoadScene("Loading", Engine::LoadSceneMode::Additive);
  runtime.RunFrames(2);
  // Loading the same scene again overwrites its entry under the same name instead of adding a
  // second.
  EXPECT_EQ(tester->timeLogs.size(), 1u);
  EXPECT_NE(tester->timeLogs["Loading"], first);
  // The label is not rebuilt at once, so frames are run before the new entry is looked for in it.
  runtime.RunFrames(61);
  EXPECT_NE(tester->text().find("Loading = " + tester->timeLogs["Loading"]), std::string::npos);

  tester->Hide();
  EXPECT_FALSE(tester->isRunning());
  EXPECT_FALSE(tester->labelShown());
  // A second passes while hidden, so a restart must show a later start time than the first.
  runtime.AdvanceTime(1.0);
  tester->Show();
  EXPECT_TRUE(tester->isRunning());
  EXPECT_TRUE(tester->labelShown());
  EXPECT_GT(tester->startTime, startedAt);  // started again
}

TEST_F(ReadOuts, AFailedAssertionThrowsItsMessage) {
  EXPECT_NO_THROW(DebugUtil::Assert(true, "m"));
  try {
    DebugUtil::Assert(false, "m");
    // Reached only when the assertion fails to throw.
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "m");
  }
  EXPECT_THROW(DebugUtil::Assert(false), std::exception);
}

TEST_F(ReadOuts, ADebugAccountIsStoredOnlyInADebugRunAndNeverLogged) {
  // An id left in the preferences by an earlier run would break the check that the refused call
  // stores nothing.
  Engine::PlayerPrefs::DeleteAll();
  DebugSaveAccount account;
  account.CustomId = "custom-7731";
  account.PlayFabMasterAccount = "master-5521";
  account.PlayFabTitleAccount = "title-9913";
  DebugSaveAccount::debugRun = false;
  EXPECT_FALSE(account.OnUseThis());
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("AccountId"));
  DebugSaveAccount::debugRun = true;
  EXPECT_TRUE(account.OnUseThis());
  // The flag is static, so it is cleared at once to keep later tests outside a debug run.
  DebugSaveAccount::debugRun = false;
  EXPECT_EQ(Engine::PlayerPrefs::GetString("AccountId"), "custom-7731");
  EXPECT_EQ(Engine::PlayerPrefs::GetString("PlayFabMasterAccount"), "master-5521");
  EXPECT_EQ(Engine::PlayerPrefs::GetString("PlayFabTitleAccount"), "title-9913");
  // Only the digits of each id are searched for, so a log line holding just part of an id fails
  // too.
  for (const auto& line : log.lines)
    for (const char* id : {"7731", "5521", "9913"}) EXPECT_EQ(line.message.find(id), std::string::npos) << line.message;
  Engine::PlayerPrefs::DeleteAll();
}

TEST_F(ReadOuts, TheConsoleSwitchesDebugModeAndTheReadOuts) {
  Harrowind::TQV::DebugCommands::Register();
  EXPECT_TRUE(Engine::DebugConsole::RunCommandLine("debug on"));
  EXPECT_TRUE(GameData::IsDebugMode);
  Engine::DebugConsole::RunCommandLine("debug off");
  EXPECT_FALSE(GameData::IsDebugMode);
  // A word other than on or off leaves the mode as it was and logs the usage line.
  Engine::DebugConsole::RunCommandLine("debug maybe");
  EXPECT_FALSE(GameData::IsDebugMode);
  EXPECT_TRUE(log.Has("[Console] debug on|off", Engine::LogType::Warning));

  Engine::DebugConsole::RunCommandLine("memory on");
  ASSERT_NE(MemoryTester::Instance(), nullptr);
  EXPECT_TRUE(MemoryTester::Instance()->isRunning());
  Engine::DebugConsole::RunCommandLine("memory off");
  EXPECT_FALSE(MemoryTester::Instance()->isRunning());
  Engine::DebugConsole::RunCommandLine("fps on");
  // The window is looked up by the name of the object that the console commands share.
  EXPECT_NE(Engine::GameObject::Find("DebugTools")->GetComponent<HUDFPS>(), nullptr);

  // An unknown name makes the call return false, and the warning leaves out the argument.
  EXPECT_FALSE(Engine::DebugConsole::RunCommandLine("warp 9"));
  EXPECT_TRUE(log.Has("[Console] Unknown command: warp", Engine::LogType::Warning));
}

}  // namespace

namespace {

TEST_F(ReadOuts, TheConsoleLineOpensOnTheBackQuoteAndRunsWhatWasTyped) {
  Engine::Input::EnsureInstalled();
  // Visibility is static, so the console is hidden first whatever an earlier test left.
  Engine::DebugConsole::SetVisible(false);
  auto* console = Engine::GameObject::Create("Console")->AddComponent<Harrowind::TQV::ConsoleLine>();
  std::vector<std::string> ran;
  Engine::DebugConsole::Register("echo", [&](const std::vector<std::string>& args) { ran = args; });
  // Down and up each get a frame of their own, so that pressing the same key again counts as a new
  // press.
  const auto press = [&](Engine::KeyCode key) {
    Engine::Input::SimulateKey(key, true);
    runtime.RunFrames(1);
    Engine::Input::SimulateKey(key, false);
    runtime.RunFrames(1);
  };
  // Text typed while the console is hidden must not reach the line.
  Engine::Input::SimulateText("ignored");
  runtime.RunFrames(1);
  EXPECT_EQ(console->line, "");
  press(Engine::KeyCode::BackQuote);
  EXPECT_TRUE(Engine::DebugConsole::IsVisible());
  Engine::Input::SimulateText("echo hix");
  runtime.RunFrames(1);
  press(Engine::KeyCode::Backspace);
  EXPECT_EQ(console->line, "echo hi");
  press(Engine::KeyCode::Return);
  EXPECT_EQ(ran, (std::vector<std::string>{"hi"}));
  EXPECT_EQ(console->line, "");
  press(Engine::KeyCode::BackQuote);
  EXPECT_FALSE(Engine::DebugConsole::IsVisible());
  // The handler holds a reference to the local list, so it must be gone before the test returns.
  Engine::DebugConsole::Unregister("echo");
}

}  // namespace
