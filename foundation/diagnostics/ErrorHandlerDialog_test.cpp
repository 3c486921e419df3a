// The error handler with a stand-in popup layer: which dialog it asks for, what closing does,
// the failure without any dialog, the breadcrumb and the log and memory listeners.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "foundation/diagnostics/ErrorHandler.h"
#include "foundation/diagnostics/LogMessage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"

namespace Harrowind::Debugger {
namespace {

using Response = ErrorHandler::Response;

// Plays the popup layer without a screen: it keeps what it was asked to show and counts the calls.
// It never closes a dialog, so the tests run closeAction, retryAction and onClosed by hand.
class StandInDialogs : public ErrorHandler::IErrorDialogs {
 public:
  // When false, ShowErrorDialog returns null and the handler has to go on without a dialog.
  bool canShow = true;
  std::vector<ErrorHandler::ErrorDialog> shown;
  std::vector<Engine::GameObject*> boxes;
  int restarts = 0;
  int returns = 0;
  int cancels = 0;

  // The message carries {0}, which the handler fills with the label; other ids give back the
  // handler's own fallback texts, such as Error and Retry.
  std::string Localize(const std::string& id, const std::string& fallback) override {
    return id == "id_ui_207" ? "Cannot load {0}." : fallback;
  }
  Engine::Component* ShowErrorDialog(const ErrorHandler::ErrorDialog& dialog) override {
    if (!canShow) return nullptr;
    shown.push_back(dialog);
    // A real object, since the handler keeps an Engine::Ref to the returned component and looks it
    // up again on closing.
    auto* box = Engine::GameObject::Create("Box");
    boxes.push_back(box);
    return box->transform();
  }
  void RestartGame() override { ++restarts; }
  void ReturnToMainMenu() override { ++returns; }
  void CancelScheduledPopups() override { ++cancels; }
};

class ErrorDialogTest : public ::testing::Test {
 protected:
  ErrorDialogTest() { ErrorHandler::SetDialogs(dialogs); }
  ~ErrorDialogTest() override { ErrorHandler::SetDialogs(nullptr); }
  // Takes the exception overload, so each call also logs the label and the exception before the
  // policy is applied.
  bool Fail(Response res) {
    return ErrorHandler::VerifyError(std::make_exception_ptr(std::runtime_error("gone")), "Levels/L12",
                                     [this] { ++retries; }, res, [this] { ++fallbacks; });
  }
  Engine::HeadlessRuntime runtime;
  Harrowind::Utilities::Testing::TestLogCapture log;
  std::shared_ptr<StandInDialogs> dialogs = std::make_shared<StandInDialogs>();
  int retries = 0;
  int fallbacks = 0;
};

TEST_F(ErrorDialogTest, EachPolicyGetsItsDialogAndCloseAction) {
  struct Case {
    Response res;
    bool hideClose;
    int restarts, returns, fallbacks;
  };
  // 7 is no named policy and lands in the default branch: the close button stays but has no
  // action. None is left out because it opens no dialog.
  const Case cases[] = {{Response::Restart, false, 1, 0, 0},   {Response::ReturnToMainMenu, false, 0, 1, 0},
                        {Response::NeverSkip, true, 0, 0, 0},  {Response::Skip, false, 0, 0, 1},
                        {Response::Custom, false, 0, 0, 1},    {static_cast<Response>(7), false, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.res));
    dialogs->shown.clear();
    dialogs->restarts = dialogs->returns = fallbacks = retries = 0;
    EXPECT_FALSE(Fail(c.res));
    ASSERT_EQ(dialogs->shown.size(), 1u);
    const ErrorHandler::ErrorDialog& dialog = dialogs->shown[0];
    EXPECT_EQ(dialog.title, "Error");
    EXPECT_EQ(dialog.message, "Cannot load Levels/L12.");
    EXPECT_EQ(dialog.buttonText, "Retry");
    EXPECT_EQ(dialog.hideClose, c.hideClose);
    if (dialog.closeAction) dialog.closeAction();
    EXPECT_EQ(dialogs->restarts, c.restarts);
    EXPECT_EQ(dialogs->returns, c.returns);
    EXPECT_EQ(fallbacks, c.fallbacks);
    dialog.retryAction();
    EXPECT_EQ(retries, 1);
  }
}

TEST_F(ErrorDialogTest, TheNewestOpenDialogIsTheLastError) {
  Fail(Response::NeverSkip);
  Fail(Response::NeverSkip);
  Fail(Response::NeverSkip);
  ASSERT_EQ(dialogs->boxes.size(), 3u);
  EXPECT_EQ(ErrorHandler::lastErrorMsg(), dialogs->boxes[2]->transform());
  // Boxes are added at the end and searched from the back, so box 2 is the newest; once its entry
  // is removed, box 1 is found.
  dialogs->shown[2].onClosed(dialogs->boxes[2]->transform());
  EXPECT_EQ(ErrorHandler::lastErrorMsg(), dialogs->boxes[1]->transform());
}

// Without a dialog the player cannot choose: the load is tried again after a notice.
TEST_F(ErrorDialogTest, WithoutADialogTheRetryRunsAfterANotice) {
  dialogs->canShow = false;
  EXPECT_FALSE(Fail(Response::NeverSkip));
  EXPECT_EQ(retries, 0);
  EXPECT_TRUE(log.Has("No error dialog for Levels/L12; retrying", Engine::LogType::Warning));
  runtime.AdvanceTime(ErrorHandler::RetryWithoutDialogDelay + 0.1);
  EXPECT_EQ(retries, 1);
  // With nothing to retry the caller hears of it through its fallback.
  EXPECT_FALSE(ErrorHandler::VerifyError([] { return true; }, "x", nullptr, Response::Skip, [this] { ++fallbacks; }));
  // No time passes here: without a retry action the fallback runs inside VerifyError.
  EXPECT_EQ(fallbacks, 1);
}

TEST_F(ErrorDialogTest, FailuresBeforeThePopupLayerShowWhenItArrives) {
  ErrorHandler::SetDialogs(nullptr);
  Fail(Response::Custom);
  EXPECT_EQ(ErrorHandler::pendingErrors().size(), 1u);
  ErrorHandler::SetDialogs(dialogs);
  // The waiting list is emptied before the dialogs open, so the failure is shown once and no
  // longer kept.
  EXPECT_TRUE(ErrorHandler::pendingErrors().empty());
  EXPECT_EQ(dialogs->shown.size(), 1u);
}

TEST_F(ErrorDialogTest, BreadcrumbKeepsTheLastLevelName) {
  auto* handler = Engine::GameObject::Create("ErrorHandler")->AddComponent<ErrorHandler>();
  EXPECT_EQ(ErrorHandler::lastPlaceWorkOn(), "0 | initializing..");
  runtime.RunFrames(1);  // subscribes when it starts
  LogMessage::Publish("Loading Start:", "Level 12", LogMessage::Cmd::None);
  // Carries no level name; an empty field leaves the stored one alone, so Level 12 stays.
  LogMessage::Publish("Loading Tutorial");
  EXPECT_EQ(ErrorHandler::lastPlaceWorkOn(), "Level 12 | Loading Tutorial");
  LogMessage::Publish("");
  EXPECT_EQ(ErrorHandler::lastPlaceWorkOn(), "Level 12 | Loading Tutorial");

  // Low memory: logged every time, cleaned at most once a second.
  handler->OnLowMemory();
  // With the first call at time t, cleaning is held back until t + 1, so the call at t + 0.5 logs
  // its warning and returns before it can publish a breadcrumb.
  runtime.AdvanceTime(0.5);
  handler->OnLowMemory();
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 2u);
  EXPECT_EQ(ErrorHandler::lastPlaceWorkOn(), "Level 12 | Low Memory");
  LogMessage::Publish("other");
  handler->OnLowMemory();
  EXPECT_EQ(ErrorHandler::lastPlaceWorkOn(), "Level 12 | other");

  // Only a logged not-implemented exception is reported, once, and drops the popup queue.
  Engine::Debug::LogException(std::runtime_error("NotImplementedException: tilt"));
  // Neither this nor the next line is reported: this one lacks the expected prefix, the next is
  // logged as an error, not an exception.
  Engine::Debug::LogException(std::runtime_error("ArgumentException: x"));
  Engine::Debug::LogError("NotImplementedException: as an error");
  EXPECT_EQ(dialogs->cancels, 1);
  // The report is posted to the main thread and logged when frames run; coming back through the
  // log it matches its entry in ownReports and is dropped, so no further report or cancel follows.
  runtime.RunFrames(2);
  EXPECT_EQ(log.Count(Engine::LogType::Exception), 3u);  // the two, and the report of the first
  EXPECT_EQ(dialogs->cancels, 1);
}

}  // namespace
}  // namespace Harrowind::Debugger
