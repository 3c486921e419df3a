/*
 * Drives the request queue with scripted requests instead of a backend. A send only appends a
 * record to the fixture's list, and the test then plays the answer by hand, through the request's
 * Received or its LogException, which lead back into the queue. The queue in turn completes the
 * request or reports to a listener that stores codes, retry actions and exception texts. Waits are
 * tested by advancing the headless runtime's clock, so no test sleeps.
 */
#include "backend/online/PlayFabServiceQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Time.h"

namespace TQV::PlayFabService {
namespace {

// What a request looked like at the moment of its send. The defaults are a copy, so a default
// parameter set later does not show in an earlier record.
struct Sent {
  std::string what;
  System::Guid guid;
  int32_t timesSentBefore = 0;
  float at = 0.0f;
  System::Json defaults;
};

// A request that records each send; the test answers it as the backend would.
class ScriptedRequest : public PlayFabApiRequest {
 public:
  // The list is kept by reference: the requests of one test write to the same list, which gives
  // the order of sends across classes.
  ScriptedRequest(std::vector<Sent>& sent, std::string what) : sent_(sent), what_(std::move(what)) {}
  void Send() override {
    sent_.push_back({what_, Guid, NumTimesSent, Engine::Time::realtimeSinceStartup(), *DefaultParameters});
  }
  // No error stands for success. With showRetryPrompt false the listener gets an empty retry
  // action even for a retryable code, and the request completes.
  void Answer(const std::optional<PlayFabServiceError>& error, bool showRetryPrompt = true) {
    PlayFabApiRequestArgs args;
    args.ShowRetryRequestPrompt = showRetryPrompt;
    Received(args, error);
  }
  // The caller's callback throws: reported, and the answer is never received.
  void AnswerWithThrowingCallback() {
    try {
      throw std::runtime_error("callback failed");
    } catch (const std::exception& e) {
      if (LogException) LogException(e);
    }
  }

 private:
  std::vector<Sent>& sent_;
  std::string what_;
};
// Differs from FunctionCall in type alone, which is enough because the queue looks up its rules
// and its waiting line by class.
class InventoryRead : public ScriptedRequest {
  using ScriptedRequest::ScriptedRequest;
};
class FunctionCall : public ScriptedRequest {
  using ScriptedRequest::ScriptedRequest;
};

PlayFabServiceError ServiceError(int32_t code, std::optional<uint32_t> retryAfter = std::nullopt) {
  PlayFab::PlayFabError error;
  error.Error = static_cast<PlayFab::PlayFabErrorCode>(code);
  error.RetryAfterSeconds = retryAfter;
  PlayFabServiceError serviceError;
  serviceError.playFabError = error;
  return serviceError;
}

// Stores one entry in codes and one in retries per error, so the same index in both belongs to the
// same failure.
class Listener : public IPlayFabServiceQueueListener {
 public:
  void OnPlayFabServiceRequestError(const PlayFabServiceError& error, PlayFabApiRequest&, const PlayFabApiRequestArgs&,
                                    std::function<void()> retry) override {
    // -1 marks an error that carries no service code, such as a function's custom errors.
    codes.push_back(error.playFabError ? static_cast<int32_t>(error.playFabError->Error) : -1);
    retries.push_back(std::move(retry));
  }
  // Leaves the choice to the queue, so the tests see its own list of retryable codes.
  std::optional<bool> PlayFabServiceCanRetryRequest(const PlayFabServiceError&) override { return std::nullopt; }
  void PlayFabServiceLogException(const std::exception& e) override { exceptions.push_back(e.what()); }

  std::vector<int32_t> codes;
  std::vector<std::function<void()>> retries;
  std::vector<std::string> exceptions;
};

class QueueTest : public ::testing::Test {
 protected:
  QueueTest() {
    queue.QueueListener = &listener;
    queue.SetRequestTemplate(typeid(InventoryRead),
                             PlayFabServiceQueue::RequestTemplate{PlayFabServiceQueue::RequestQueueType::QueueSameOperation});
  }
  template <typename T>
  std::shared_ptr<T> Make(const std::string& what) {
    return std::make_shared<T>(sent, what);
  }
  std::vector<std::string> SentNames() const {
    std::vector<std::string> names;
    for (const Sent& s : sent) names.push_back(s.what);
    return names;
  }

  // The runtime and the listener stand before the queue and so outlive it; the queue holds the
  // listener by plain pointer.
  Engine::HeadlessRuntime runtime;
  Harrowind::Utilities::Testing::TestLogCapture log;
  Listener listener;
  PlayFabServiceQueue queue;
  std::vector<Sent> sent;
};

TEST_F(QueueTest, InventoryReadsWaitForEachOtherOnlyWithTheQueueOn) {
  queue.Send(Make<InventoryRead>("a"));
  queue.Send(Make<InventoryRead>("b"));
  // The class has the rule, but AllowRequestQueue is still off, so both go out at once.
  EXPECT_EQ(SentNames(), (std::vector<std::string>{"a", "b"}));

  sent.clear();
  // "a" and "b" were never answered and still count as in flight; left there, they would hold
  // "first" back.
  queue.requests.clear();
  queue.AllowRequestQueue = true;
  auto first = Make<InventoryRead>("first");
  queue.Send(first);
  queue.Send(Make<InventoryRead>("second"));
  queue.Send(Make<InventoryRead>("third"));
  queue.Send(Make<FunctionCall>("call 1"));
  queue.Send(Make<FunctionCall>("call 2"));  // other classes never wait
  queue.SetDefaultParameter("Revision", 7);
  EXPECT_EQ(SentNames(), (std::vector<std::string>{"first", "call 1", "call 2"}));

  // Without the prompt 1123 is not kept for a retry, so the line moves on to "second".
  first->Answer(ServiceError(1123), false);  // an error completes it too
  ASSERT_EQ(SentNames().back(), "second");
  EXPECT_EQ(sent.back().defaults["Revision"], 7);  // set after it was held back
  // "second" was put in flight last, behind the two calls, which is what makes the cast valid.
  std::static_pointer_cast<InventoryRead>(queue.requests.back())->Answer(std::nullopt);
  EXPECT_EQ(SentNames().back(), "third");
  EXPECT_EQ(sent.size(), 5u);
  EXPECT_EQ(listener.codes, std::vector<int32_t>{1123});
  EXPECT_FALSE(listener.retries[0]);  // an inventory read offers no retry

  queue.logRequests = true;
  queue.Send(Make<FunctionCall>("logged"));
  ASSERT_FALSE(log.lines.empty());
  EXPECT_EQ(log.lines.back().message.rfind("[RequestQueue] " + sent.back().guid.ToString() + " ", 0), 0u);
  EXPECT_NE(log.lines.back().message.find(" - Send"), std::string::npos);
}

TEST_F(QueueTest, RetryableFailuresStayInFlightAndResendAfterTheirWait) {
  auto call = Make<FunctionCall>("call");
  queue.Send(call);
  // The answer asks for 3 s, more than the first wait of 1 s, so 3 s holds.
  call->Answer(ServiceError(1199, 3));
  ASSERT_EQ(listener.retries.size(), 1u);
  ASSERT_TRUE(listener.retries[0]);
  EXPECT_EQ(queue.requests.size(), 1u);

  listener.retries[0]();
  listener.retries[0]();  // a second press sends nothing more
  runtime.AdvanceTime(2.9);
  EXPECT_EQ(sent.size(), 1u);
  runtime.AdvanceTime(0.2);
  ASSERT_EQ(sent.size(), 2u);
  // The same request goes out again, under its old Guid.
  EXPECT_EQ(sent[1].guid, sent[0].guid);
  EXPECT_EQ(call->NumTimesSent, 2);
  EXPECT_GE(sent[1].at - sent[0].at, 3.0f);

  // Each further failure at least doubles the wait, up to 30 s unless the answer asks more.
  const std::pair<std::optional<uint32_t>, float> waits[] = {{std::nullopt, 6.0f}, {std::nullopt, 12.0f}, {1, 24.0f},
                                                             {std::nullopt, 30.0f}, {45, 45.0f}};
  // The last wait was 3 s, so the doubling gives 6, 12 and 24; a Retry-After of 1 does not shorten
  // the 24. The next step, 48, is cut to 30, and the final answer's 45 exceeds the limit and is
  // kept.
  for (const auto& [retryAfter, expected] : waits) {
    call->Answer(ServiceError(1127, retryAfter));
    EXPECT_FLOAT_EQ(queue.RetryWaitOf(*call), expected);
    const size_t before = sent.size();
    listener.retries.back()();
    // Stops 0.1 s short of the wait, then passes it by 0.1 s, so a resend that is too early or too
    // late fails.
    runtime.AdvanceTime(expected - 0.1);
    EXPECT_EQ(sent.size(), before) << expected;
    runtime.AdvanceTime(0.2);
    EXPECT_EQ(sent.size(), before + 1) << expected;
  }
  call->Answer(std::nullopt);
  EXPECT_TRUE(queue.requests.empty());
}

TEST_F(QueueTest, OnlyTheRetryableCodesOfferARetry) {
  const std::pair<int32_t, bool> cases[] = {{1123, true},  {1127, true},  {1133, true},  {1199, true},
                                            {1287, true},  {1342, true},  {1473, true},  {1124, false},
                                            {1126, false}, {1130, false}, {1132, false}, {1000, false}};
  for (const auto& [code, retried] : cases) {
    auto call = Make<FunctionCall>("call");
    queue.Send(call);
    call->Answer(ServiceError(code));
    EXPECT_EQ(static_cast<bool>(listener.retries.back()), retried) << code;
    // A retryable failure stays in flight until it is resent; another one completes at once.
    EXPECT_EQ(queue.requests.empty(), !retried) << code;
    // Drops the request that still waits for its retry, so the next case counts only its own.
    queue.requests.clear();
  }
  // Custom errors of a function, no service error code: never retried.
  auto call = Make<FunctionCall>("call");
  queue.Send(call);
  PlayFabServiceError custom;
  PlayFabServiceError::LegacyScriptError script;
  script.errors.push_back({"duplicate login", 1002});
  custom.legacyScriptError = script;
  call->Answer(custom);
  EXPECT_FALSE(listener.retries.back());
  EXPECT_TRUE(queue.requests.empty());
}

TEST_F(QueueTest, AThrowingCallbackIsReportedAndItsRequestCompleted) {
  queue.AllowRequestQueue = true;
  auto first = Make<InventoryRead>("first");
  queue.Send(first);
  queue.Send(Make<InventoryRead>("second"));
  // Received is never called here, so the report of the exception alone must complete "first".
  first->AnswerWithThrowingCallback();
  EXPECT_EQ(listener.exceptions, std::vector<std::string>{"callback failed"});
  // One frame is allowed for the next send; it need not happen inside the report.
  runtime.RunFrames(1);
  EXPECT_EQ(SentNames(), (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(queue.requests.size(), 1u);
}

}  // namespace
}  // namespace TQV::PlayFabService
