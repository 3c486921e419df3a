/*
 * Exercises VerifyError with a load handle, an exception pointer and a predicate, and checks its
 * result, the fallback calls and the list of pending errors. That list is reached through static
 * calls, so both tests finish by checking that it is empty.
 */
#include "foundation/diagnostics/ErrorHandler.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/assets/Addressables.h"

namespace Harrowind::Debugger {
namespace {

using Response = ErrorHandler::Response;

TEST(ErrorHandler, NoErrorGoesOnAndNoneRunsTheFallbackAtOnce) {
  Engine::HeadlessRuntime runtime;
  Harrowind::Utilities::Testing::TestLogCapture log;
  int fallbacks = 0;
  const auto fallback = [&] { ++fallbacks; };

  // An empty handle, a null exception pointer and a predicate returning false all mean no error,
  // so even Custom leaves the fallback alone.
  EXPECT_TRUE(ErrorHandler::VerifyError(Engine::AsyncOperationHandle<>(), "x", nullptr, Response::None, fallback));
  EXPECT_TRUE(ErrorHandler::VerifyError(std::exception_ptr(), "x", nullptr, Response::Custom, fallback));
  EXPECT_TRUE(ErrorHandler::VerifyError([] { return false; }, "x", nullptr, Response::Custom, fallback));
  EXPECT_EQ(fallbacks, 0);

  const auto failed = Engine::Addressables::LoadAssetAsync<Engine::Template>("Nope");
  // The load needs a frame to end in failure before the handle can be judged.
  runtime.RunFrames(1);
  EXPECT_FALSE(ErrorHandler::IsSuccessed(failed));
  EXPECT_FALSE(ErrorHandler::VerifyError(failed, "Nope", nullptr, Response::None, fallback));
  EXPECT_EQ(fallbacks, 1);
  EXPECT_TRUE(log.Has("at:Nope", Engine::LogType::Log));
  EXPECT_EQ(log.Count(Engine::LogType::Exception), 1u);
  EXPECT_TRUE(ErrorHandler::pendingErrors().empty());
}

TEST(ErrorHandler, DialogPoliciesKeepTheFailureForTheDialog) {
  Engine::HeadlessRuntime runtime;
  Harrowind::Utilities::Testing::TestLogCapture log;
  int retries = 0;
  int fallbacks = 0;
  // The cast value 7 must be kept for the dialog like the named policies beside it.
  for (const Response res : {Response::Restart, Response::ReturnToMainMenu, Response::NeverSkip, Response::Skip,
                             Response::Custom, static_cast<Response>(7)}) {
    EXPECT_FALSE(ErrorHandler::VerifyError(std::make_exception_ptr(std::runtime_error("gone")), "label",
                                           [&] { ++retries; }, res, [&] { ++fallbacks; }));
  }
  EXPECT_EQ(fallbacks, 0);
  auto pending = ErrorHandler::TakePendingErrors();
  ASSERT_EQ(pending.size(), 6u);
  // Errors stay in the order they were raised, so index 2 is the loop's third policy.
  EXPECT_EQ(pending[2].res, Response::NeverSkip);
  pending[0].retryAction();
  EXPECT_EQ(retries, 1);
  EXPECT_TRUE(ErrorHandler::pendingErrors().empty());
}

}  // namespace
}  // namespace Harrowind::Debugger
