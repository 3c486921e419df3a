/*
 * Tests the console from captured line to drawn row. The fixture puts a Log component on a game
 * object, feeds it through the engine log or CaptureLog directly, and lays it out with Pass on a
 * context of its own. Clicks are sent to that context and take effect in the following pass, so a
 * test goes pass, click, pass, then checks. The window test instead runs frames and reads the
 * overlay's context, with simulated mouse and keys.
 */
#include "foundation/diagnostics/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/gui/GUI.h"
#include "platform/engine/gui/GuiOverlay.h"
#include "platform/engine/input/Input.h"

namespace Harrowind::Utilities {
namespace {

using Engine::GuiControl;
using Engine::GuiControlType;
using Engine::LogType;

class LogTest : public ::testing::Test {
 protected:
  // The members are already built when this body runs, so the runtime exists before the console is
  // created. Lines logged straight afterwards are captured without running a frame.
  LogTest() {
    Engine::Input::EnsureInstalled();
    log = Engine::GameObject::Create("Console")->AddComponent<Log>();
  }

  // One pass of the console's layout on its own context.
  const std::vector<GuiControl>& Pass() {
    context.Run([this] {
      Engine::GUILayout::BeginArea({10, 10, 700, 600});
      log->DrawGUI();
      Engine::GUILayout::EndArea();
    });
    return context.controls();
  }
  // Returns the toggles that lie in a clip, which are the entry rows; the toolbar's toggles have
  // none. The pointers lead into the context's control list, so use them before the next pass.
  std::vector<const GuiControl*> Rows() {
    std::vector<const GuiControl*> rows;
    for (const GuiControl& c : Pass())
      if (c.type == GuiControlType::Toggle && c.clip >= 0) rows.push_back(&c);
    return rows;
  }
  // Searches the latest pass, so Pass or Rows must have run since the last change.
  const GuiControl* Counter(const std::string& text) { return context.Find(GuiControlType::Toggle, text); }
  void Click(const GuiControl* control) {
    ASSERT_NE(control, nullptr);
    const Engine::Vector2 at = control->rect.center();
    context.PointerDown(at);
    context.PointerUp(at);
  }

  // Declared first, so it is built before the other members and destroyed after them.
  Engine::HeadlessRuntime runtime;
  Testing::TestLogCapture lines;  // keeps stderr quiet
  Engine::GuiContext context;
  Log* log = nullptr;
};

TEST_F(LogTest, FullListDropsTheOldestAndItsCount) {
  Engine::Debug::LogWarning("first");
  // With the warning this makes 1001 lines for the default 1000 slots, so exactly one entry has to
  // go, and warningCount must fall back to 0.
  for (int i = 1; i <= 1000; ++i) Engine::Debug::Log("line " + std::to_string(i));
  ASSERT_EQ(log->entryCount(), 1000u);
  EXPECT_EQ(log->entryAt(0).log, "line 1");
  EXPECT_EQ(log->entryAt(999).log, "line 1000");
  EXPECT_EQ(log->warningCount, 0);
  EXPECT_EQ(log->messageCount, 1000);

  // A limit below 1 would leave no room at all.
  log->SetMaxEntries(0);
  EXPECT_EQ(log->maxEntries, 1);
  EXPECT_TRUE(lines.Has("Log: maxEntries 0 is below 1; the console keeps 1 entry", LogType::Warning));
  // The warning about the limit was itself captured and fills the single slot; this error pushes
  // it out, and the counters must add up to 1.
  Engine::Debug::LogError("last");
  ASSERT_EQ(log->entryCount(), 1u);
  EXPECT_EQ(log->entryAt(0).log, "last");
  EXPECT_EQ(log->messageCount + log->warningCount + log->errorCount, 1);
}

TEST_F(LogTest, WarningsShowAHiddenConsoleUnlessCaptureRefusesThem) {
  log->SetVisible(false);
  // The default auto-show mask leaves messages out, so this line is stored without opening the
  // console.
  Engine::Debug::Log("plain");
  EXPECT_FALSE(log->isVisible());
  Engine::Debug::LogWarning("careful");
  EXPECT_TRUE(log->isVisible());

  log->SetVisible(false);
  log->captureLogMask.warning = false;
  Engine::Debug::LogWarning("refused");
  EXPECT_FALSE(log->isVisible());
  // The two are "plain" and "careful"; the refused line was neither stored nor counted.
  EXPECT_EQ(log->entryCount(), 2u);
  EXPECT_EQ(log->warningCount, 1);
}

TEST_F(LogTest, CollapsingKeepsOneEntryPerKindAndText) {
  log->CaptureLog("boom", "at A", LogType::Error);
  log->CaptureLog("boom", "at A", LogType::Error);
  // Same text and trace but another kind, so its key starts with 2 instead of 0 and it keeps a row
  // of its own.
  log->CaptureLog("boom", "at A", LogType::Warning);
  EXPECT_EQ(log->entryCount(), 3u);
  EXPECT_EQ(log->errorCount, 2);
  EXPECT_EQ(Rows().size(), 3u);
  EXPECT_NE(Counter(" 2 Error(s)"), nullptr);

  log->collapse = true;
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->color.g, 0.0f);  // the error in red, then the warning in yellow
  EXPECT_GT(rows[1]->color.g, 0.9f);
  EXPECT_NE(Counter(" 1 Error(s)"), nullptr);
  EXPECT_NE(Counter(" 1 Warning(s)"), nullptr);
  // The toolbar showed 1 error while collapsed, yet the member still counts both.
  EXPECT_EQ(log->errorCount, 2);
}

TEST_F(LogTest, AssertsAndExceptionsAreErrorsInTheirColours) {
  log->CaptureLog("assert", "", LogType::Assert);
  log->CaptureLog("thrown", "", LogType::Exception);
  log->CaptureLog("odd kind", "", static_cast<LogType>(7));
  // The assert and the exception; kind 7 is listed but raises no counter.
  EXPECT_EQ(log->errorCount, 2);
  EXPECT_EQ(log->messageCount + log->warningCount, 0);
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 3u);  // a kind outside the groups passes every filter
  EXPECT_EQ(rows[0]->color.r, 1.0f);
  EXPECT_EQ(rows[0]->color.b, 1.0f);  // magenta
  EXPECT_EQ(rows[1]->color.b, 0.0f);  // red
  EXPECT_EQ(rows[2]->color.g, 1.0f);  // white
  // Counters with entries take their group's colour, the empty one is grey.
  EXPECT_EQ(Counter(" 0 Message(s)")->color.r, 0.5f);
  EXPECT_EQ(Counter(" 2 Error(s)")->color.g, 0.0f);
}

TEST_F(LogTest, ClearEmptiesHidesAndIsOffWhileEmpty) {
  Engine::Debug::LogWarning("w");
  Engine::Debug::LogError("e");
  Pass();
  const GuiControl* clear = context.Find(GuiControlType::Button, "Clear");
  ASSERT_NE(clear, nullptr);
  EXPECT_TRUE(clear->enabled);
  Click(clear);
  // The click is handled in this pass, which is where Clear runs.
  Pass();
  EXPECT_EQ(log->entryCount(), 0u);
  EXPECT_EQ(log->warningCount + log->errorCount + log->messageCount, 0);
  EXPECT_FALSE(log->isVisible());
  // The pass that cleared had decided the button's state while entries were still there, so it
  // takes one more to see it disabled.
  Pass();
  EXPECT_FALSE(context.Find(GuiControlType::Button, "Clear")->enabled);
}

TEST_F(LogTest, CounterToggleFiltersButKeepsCounting) {
  Engine::Debug::LogWarning("w1");
  Engine::Debug::Log("m1");
  Pass();
  Click(Counter(" 1 Warning(s)"));
  Pass();
  EXPECT_FALSE(log->filterLogMask.warning);
  // Arrives with the warning filter off: it is counted, making 2, but gets no row.
  Engine::Debug::LogWarning("w2");
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->text, " m1");
  EXPECT_EQ(log->warningCount, 2);
  EXPECT_FALSE(Counter(" 2 Warning(s)")->on);
}

TEST_F(LogTest, EntryTextsAndTheOpenedStackTrace) {
  log->CaptureLog("two\nlines", "\nat A\nat B\n", LogType::Log);
  const Log::Entry& entry = log->entryAt(0);
  // The line feeds around the trace are trimmed; the one after "lines" is the key's own separator.
  EXPECT_EQ(entry.key, "3:two\nlines\nat A\nat B");
  EXPECT_EQ(entry.logSpaced, " two\n lines");
  EXPECT_EQ(entry.stacktrace, "at A\nat B");
  EXPECT_EQ(entry.stacktraceTabed, "\tat A\n\tat B");

  auto rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  Click(rows[0]);
  Pass();
  EXPECT_TRUE(log->entryAt(0).expanded);
  EXPECT_FALSE(log->autoScroll);  // the player opened a row
  const GuiControl* trace = context.Find(GuiControlType::Label, "at A\nat B");
  ASSERT_NE(trace, nullptr);
  EXPECT_EQ(trace->style.fontSize, 10);
  EXPECT_GT(trace->rect.height, 0.0f);
}

TEST_F(LogTest, TraceEchoesOnceAndComesBackAsAMessage) {
  Log::Trace("{0} of {1}", 3, "five");
  // Together with the single entry below, this shows that the text goes out once and is listed
  // once, through the log event.
  EXPECT_EQ(lines.Count(LogType::Log), 1u);
  EXPECT_TRUE(lines.Has("3 of five", LogType::Log));
  ASSERT_EQ(log->entryCount(), 1u);
  EXPECT_EQ(log->entryAt(0).type, LogType::Log);

  // A format the arguments do not fit: one error, nothing traced, the same again stays quiet.
  Log::Trace("{0} and {2}", 1);
  Log::Trace("{0} and {2}", 1);
  EXPECT_EQ(lines.Count(LogType::Error), 1u);
  EXPECT_EQ(lines.Count(LogType::Log), 1u);

  log->isEchoToConsole = false;
  // With echo off, Trace returns before it formats.
  Log::Trace("quiet");
  EXPECT_EQ(lines.Count(LogType::Log), 1u);
}

TEST_F(LogTest, SaveRefusesNamingThePlatform) {
  try {
    log->Save();
    FAIL() << "Save did not refuse";
  } catch (const System::NotSupportedException& e) {
    EXPECT_STREQ(e.what(), "Save is not supported on LinuxPlayer");
  }
}

TEST_F(LogTest, TheWindowStandsAtTheFootAndTabTogglesIt) {
  Engine::Debug::LogWarning("shown");
  runtime.RunFrames(1);
  Engine::GuiOverlay* overlay = Engine::GuiOverlay::current();
  ASSERT_NE(overlay, nullptr);
  const Engine::GuiContext& window = overlay->context();
  ASSERT_FALSE(window.controls().empty());
  // Index 0 is the box behind the window, which DrawWindow draws before it opens the area.
  const GuiControl& area = window.controls().at(1);
  EXPECT_EQ(area.type, GuiControlType::Area);
  EXPECT_FLOAT_EQ(area.rect.height, 150.0f);
  // The area's foot stays one margin above the screen's edge.
  EXPECT_FLOAT_EQ(area.rect.y + area.rect.height + Log::WINDOW_MARGIN_Y, window.screenUnits().y);
  const GuiControl* warnings = window.Find(GuiControlType::Toggle, " 1 Warning(s)");
  ASSERT_NE(warnings, nullptr);
  EXPECT_TRUE(window.Visible(*window.Find(GuiControlType::Toggle, " shown")));

  // Clear pressed through the pointer, a frame apart.
  const GuiControl* clear = window.Find(GuiControlType::Button, "Clear");
  ASSERT_NE(clear, nullptr);
  // The control's rectangle is in the window's units, while the simulated mouse takes screen
  // positions. It is worked out now because later frames lay the controls out anew.
  const Engine::Rect screen = window.ToScreen(clear->rect);
  Engine::Input::SimulateMouseButton(0, true, screen.center());
  runtime.RunFrames(1);
  Engine::Input::SimulateMouseButton(0, false, screen.center());
  // One frame handles the release and runs Clear; in the next, DrawWindow returns at once and
  // leaves no controls.
  runtime.RunFrames(2);
  EXPECT_FALSE(log->isVisible());
  EXPECT_TRUE(window.controls().empty());

  // Clear has hidden the window, so a single press must bring it back.
  Engine::Input::SimulateKey(Engine::KeyCode::Tab, true);
  runtime.RunFrames(1);
  Engine::Input::SimulateKey(Engine::KeyCode::Tab, false);
  runtime.RunFrames(1);
  EXPECT_TRUE(log->isVisible());
  EXPECT_FALSE(window.controls().empty());
}

TEST_F(LogTest, ALineAfterTheConsoleIsGoneReachesNothing) {
  Engine::Debug::Log("before");
  Engine::Object::Destroy(log->gameObject());
  // Gives Destroy the time to take effect, so that OnDestroy has removed the subscription before
  // the next line is logged.
  runtime.RunFrames(2);
  EXPECT_EQ(Log::Instance(), nullptr);
  Engine::Debug::LogWarning("after");  // would write into the freed console
  runtime.RunFrames(1);
  // With no instance, Trace returns without writing to the engine log.
  Log::Trace("no console: {0}", 1);
  EXPECT_FALSE(lines.Has("no console: 1", LogType::Log));
}

}  // namespace
}  // namespace Harrowind::Utilities
