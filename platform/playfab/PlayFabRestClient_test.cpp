#include "platform/playfab/PlayFabRestClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/engine/MainThread.h"
#include "platform/http/HttpClient.h"
#include "testing/backend/BackendTestServer.h"

namespace {

using PlayFab::PlayFabError;
using PlayFab::PlayFabErrorCode;
using Testing::BackendTestServer;
using Reply = BackendTestServer::Reply;
namespace CM = PlayFab::ClientModels;

// Drains completions until the condition holds (or 10 s pass).
bool PumpUntil(const std::function<bool()>& done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done() && std::chrono::steady_clock::now() < until) {
    Engine::MainThread::Drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  Engine::MainThread::Drain();
  return done();
}

struct Outcome {
  bool done = false;
  std::optional<CM::GetUserDataResult> result;
  std::optional<PlayFabError> error;
};

class RestClient : public ::testing::Test {
 protected:
  RestClient() : client({"TESTTITLE", server.BaseAddress(), 5}) {
    bool loggedIn = false;
    CM::LoginWithAndroidDeviceIDRequest login;
    login.TitleId = "TESTTITLE";
    login.AndroidDeviceId = "device";
    client.LoginWithAndroidDeviceID(login, [&](const CM::LoginResult&) { loggedIn = true; }, {});
    EXPECT_TRUE(PumpUntil([&] { return loggedIn; }));
  }

  Outcome GetUserData() {
    Outcome out;
    CM::GetUserDataRequest request;
    request.Keys = {"LevelsComplete"};
    client.GetUserData(
        request,
        [&](const CM::GetUserDataResult& r) {
          out.result = r;
          out.done = true;
        },
        [&](const PlayFabError& e) {
          out.error = e;
          out.done = true;
        });
    EXPECT_TRUE(PumpUntil([&] { return out.done; }));
    return out;
  }

  BackendTestServer server;
  PlayFab::PlayFabRestClient client;
};

TEST_F(RestClient, LoginKeepsTheSignInForLaterCalls) {
  EXPECT_EQ(client.CurrentSessionTicket(), BackendTestServer::SessionTicket);
  EXPECT_EQ(client.CurrentEntity().Id, "E1F2");
  server.On("/Client/GetUserData", [](const BackendTestServer::Json& body) {
    EXPECT_EQ(body["Keys"], BackendTestServer::Json::array({"LevelsComplete"}));
    return Reply::Success({{"Data", {{"LevelsComplete", {{"Value", "12"}, {"LastUpdated", "2026-01-02T03:04:05.5Z"}}}}},
                           {"DataVersion", 7},
                           {"SomethingNew", true}});
  });
  const Outcome out = GetUserData();
  ASSERT_TRUE(out.result);
  EXPECT_EQ(out.result->DataVersion, 7u);
  const auto& record = out.result->Data.at("LevelsComplete");
  EXPECT_EQ(record.Value, "12");
  EXPECT_EQ(record.LastUpdated.Kind(), System::DateTimeKind::Utc);
  EXPECT_EQ(PlayFab::DateTimeToJsonText(record.LastUpdated), "2026-01-02T03:04:05.5Z");
  const auto sent = server.Requests().back();
  EXPECT_EQ(sent.headers.at("X-Authorization"), BackendTestServer::SessionTicket);
}

TEST_F(RestClient, ErrorsArriveInTheLibraryForm) {
  struct Case {
    const char* name;
    Reply reply;
    PlayFabErrorCode code;
    int32_t httpCode;
    std::optional<uint32_t> retryAfter;
  };
  const Case cases[] = {
      {"error envelope", Reply::Error(400, "BadRequest", "InsufficientFunds", 1059, "Insufficient funds"),
       PlayFabErrorCode::InsufficientFunds, 400, std::nullopt},
      {"throttled", Reply::Throttled(8), PlayFabErrorCode::APIClientRequestRateLimitExceeded, 429, 8u},
      {"malformed JSON", Reply::Malformed(), PlayFabErrorCode::ServiceUnavailable, 503, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.On("/Client/GetUserData", [&](const BackendTestServer::Json&) { return c.reply; });
    const Outcome out = GetUserData();
    ASSERT_TRUE(out.error);
    EXPECT_FALSE(out.result);
    EXPECT_EQ(out.error->Error, c.code);
    EXPECT_EQ(out.error->HttpCode, c.httpCode);
    EXPECT_EQ(out.error->RetryAfterSeconds, c.retryAfter);
    EXPECT_EQ(out.error->ApiEndpoint, "/Client/GetUserData");
  }
}

TEST(RestClientTransport, RefusedConnectionIsNoConnection) {
  int32_t port = 0;
  {
    BackendTestServer closed;  // a port that was just free, now closed again
    port = closed.Port();
  }
  PlayFab::PlayFabRestClient client({"TESTTITLE", "http://127.0.0.1:" + std::to_string(port), 5});
  std::optional<PlayFabError> error;
  client.GetTitleData({}, [](const CM::GetTitleDataResult&) { ADD_FAILURE() << "no answer expected"; },
                      [&](const PlayFabError& e) { error = e; });
  ASSERT_TRUE(PumpUntil([&] { return error.has_value(); }));
  EXPECT_EQ(error->Error, PlayFabErrorCode::ServiceUnavailable);
  EXPECT_FALSE(error->ErrorMessage.empty());
}

TEST(PlayFabJson, DateTimeTexts) {
  using System::DateTime;
  using System::DateTimeKind;
  EXPECT_EQ(PlayFab::DateTimeToJsonText(DateTime(2026, 3, 4, 5, 6, 7, DateTimeKind::Utc)), "2026-03-04T05:06:07Z");
  EXPECT_EQ(PlayFab::DateTimeToJsonText(DateTime::MinValue), "0001-01-01T00:00:00");
  EXPECT_EQ(PlayFab::DateTimeToJsonText(DateTime(2026, 3, 4, 5, 6, 7, DateTimeKind::Utc).AddTicks(1200000)),
            "2026-03-04T05:06:07.12Z");
  const DateTime back = PlayFab::DateTimeFromJsonText("2026-03-04T05:06:07.12Z");
  EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(back, DateTime(2026, 3, 4, 5, 6, 7, DateTimeKind::Utc).AddTicks(1200000));
  EXPECT_THROW(PlayFab::DateTimeFromJsonText("not a date"), System::FormatException);
}

}  // namespace
