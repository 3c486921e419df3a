/*
 * Drives the error handler together with the real message box: a test lets VerifyError fail under
 * a chosen response, taps a button of the box if one appears, and counts which callbacks ran. The
 * fixture registers the dialogs when it is built and takes them away at the end, because the
 * handler holds them and not the fixture. Time moves only by AdvanceTime, so the opening and
 * closing of a box must be waited out before the next check.
 */
#include "ui/framework/popups/ErrorDialogs.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/diagnostics/ErrorHandler.h"
#include "ui/framework/popups/BackbuttonController.h"
#include "ui/framework/popups/MessageBox.h"
#include "ui/framework/popups/MessageBoxManager.h"
#include "ui/framework/popups/testing/PopupTestSupport.h"

namespace UISystem::Testing {
namespace {

using Harrowind::Debugger::ErrorHandler;
using Response = ErrorHandler::Response;

class ErrorDialog : public PopupTest {
 protected:
  ErrorDialog() {
    Engine::GameObject::Create("Hub")->AddComponent<Harrowind::TQV::UI::BackbuttonController>();
    ErrorDialogs::Install();
  }
  ~ErrorDialog() override { ErrorHandler::SetDialogs(nullptr); }
  // Returns the handler's current box, or null when it shows none. The two lambdas only count, so
  // a test can tell how the dialog ended.
  MessageBox* Fail(Response res) {
    EXPECT_FALSE(ErrorHandler::VerifyError(std::make_exception_ptr(std::runtime_error("404")), "Levels/L12",
                                           [this] { ++retries; }, res, [this] { ++fallbacks; }));
    return dynamic_cast<MessageBox*>(ErrorHandler::lastErrorMsg());
  }
  int retries = 0;
  int fallbacks = 0;
};

// A failed load shows the one error dialog; Retry closes it and runs the loader's retry.
TEST_F(ErrorDialog, RetryRunsTheRetryActionUnderEachPolicy) {
  for (const Response res : {Response::Restart, Response::ReturnToMainMenu, Response::NeverSkip, Response::Skip,
                             Response::Custom, static_cast<Response>(7)}) {
    SCOPED_TRACE(static_cast<int>(res));
    // The fixture outlives a pass of the loop; without this reset the second policy would see
    // retries at 2.
    retries = fallbacks = 0;
    MessageBox* box = Fail(res);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title->text, "Error");
    EXPECT_EQ(box->info->text, "Unknown error. Cannot download content. Please try again.");
    EXPECT_EQ(box->yesButtonText->text, "Retry");
    EXPECT_EQ(box->closeButton->gameObject()->activeSelf(), res != Response::NeverSkip);
    runtime.AdvanceTime(0.5);
    // Taken while the box still exists, since the raw pointer must not be read after the close.
    Engine::Ref<MessageBox> ref(box);
    TapOn(box->YesButton.get());
    EXPECT_EQ(retries, 1);
    runtime.AdvanceTime(0.6);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ErrorHandler::lastErrorMsg(), nullptr);
    EXPECT_EQ(fallbacks, 0);
  }
}

TEST_F(ErrorDialog, ClosingRunsTheFallbackOfSkip) {
  MessageBox* box = Fail(Response::Skip);
  runtime.AdvanceTime(0.5);
  TapOn(box->closeButton.get());
  runtime.AdvanceTime(0.6);
  EXPECT_EQ(fallbacks, 1);
  EXPECT_EQ(retries, 0);
}

TEST_F(ErrorDialog, NoneShowsNoDialog) {
  EXPECT_EQ(Fail(Response::None), nullptr);
  // No time has passed, so the fallback ran inside VerifyError itself.
  EXPECT_EQ(fallbacks, 1);
  EXPECT_EQ(Harrowind::TQV::MessageBoxManager::Instance(), nullptr);
}

TEST_F(ErrorDialog, ThreeFailuresOpenThreeDialogs) {
  MessageBox* first = Fail(Response::NeverSkip);
  MessageBox* second = Fail(Response::NeverSkip);
  MessageBox* third = Fail(Response::NeverSkip);
  EXPECT_NE(first, second);
  EXPECT_EQ(ErrorHandler::lastErrorMsg(), third);
  runtime.AdvanceTime(0.5);
  TapOn(third->YesButton.get());
  runtime.AdvanceTime(0.6);
  // Closing the newest box makes the one before it current again.
  EXPECT_EQ(ErrorHandler::lastErrorMsg(), second);
}

}  // namespace
}  // namespace UISystem::Testing
