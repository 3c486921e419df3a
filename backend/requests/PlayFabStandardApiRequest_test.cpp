/*
 * Plays the service's part by calling a request's answer handlers directly, then checks what
 * reaches the caller's callback and the request's hooks. The stub subclass makes Succeeded and
 * Failed public and sends nothing, so each test decides when an answer arrives and which one.
 * Callback and hooks write to the test's locals, which are compared once the handlers return.
 */
#include "backend/requests/PlayFabStandardApiRequest.h"

#include <gtest/gtest.h>

namespace {

using namespace TQV::PlayFabService;
namespace CM = PlayFab::ClientModels;

// Answers from the test instead of a service.
class TitleDataRequest : public PlayFabStandardApiRequest<GetTitleDataRequestArgs, CM::GetTitleDataResult> {
 public:
  using PlayFabStandardApiRequest::PlayFabStandardApiRequest;
  std::string GetFunctionName() const override { return "GetTitleData"; }
  void Send() override {}
  using PlayFabStandardApiRequest::Failed;
  using PlayFabStandardApiRequest::Succeeded;
};

TEST(StandardRequest, TheCallerHearsFirstThenTheSender) {
  std::vector<std::string> order;
  auto request = std::make_shared<TitleDataRequest>(GetTitleDataRequestArgs{}, [&](const auto& r) {
    order.push_back(r.IsSuccess() ? "caller ok" : "caller error " + std::to_string(static_cast<int>(r.error->playFabError->Error)));
  });
  request->OnReceived = [&](PlayFabApiRequest&, const PlayFabApiRequestArgs&, const std::optional<PlayFabServiceError>& e) {
    order.push_back(e ? "received error" : "received ok");
  };
  request->Succeeded(CM::GetTitleDataResult{});
  PlayFab::PlayFabError error;
  error.Error = PlayFab::PlayFabErrorCode::ServiceUnavailable;
  request->Failed(error);
  // Each answer leaves two entries, the caller's first. 1123 is the number behind
  // ServiceUnavailable, so the caller is given the service's own error code.
  EXPECT_EQ(order, (std::vector<std::string>{"caller ok", "received ok", "caller error 1123", "received error"}));
}

TEST(StandardRequest, ACallbackThatThrowsIsLoggedAndNotReceived) {
  auto request = std::make_shared<TitleDataRequest>(GetTitleDataRequestArgs{},
                                                    [](const auto&) { throw std::runtime_error("bad caller"); });
  std::string logged;
  bool received = false;
  request->LogException = [&](const std::exception& e) { logged = e.what(); };
  request->OnReceived = [&](auto&, auto&, auto&) { received = true; };
  // The exception is passed on after LogException has seen it, so it still reaches whoever
  // delivered the answer.
  EXPECT_THROW(request->Succeeded(CM::GetTitleDataResult{}), std::runtime_error);
  EXPECT_EQ(logged, "bad caller");
  EXPECT_FALSE(received);
}

}  // namespace
