/*
 * Runs the REST client against a test server and checks what reaches its callbacks: the login it
 * keeps, the error record for bad answers, and the date texts used in the JSON. Both fixtures log
 * in within their constructor, so their tests start with a session ticket held. A test sets a
 * path's reply with server.On, sends the call, then pumps the main-thread queue through PumpUntil
 * until the callback has left its mark, and only then checks.
 */
#include "platform/playfab/PlayFabRestClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/engine/MainThread.h"
#include "platform/http/HttpClient.h"
#include "platform/playfab/testing/ClientOperationsTestSupport.h"
#include "testing/backend/BackendTestServer.h"

namespace {

using PlayFab::PlayFabError;
using PlayFab::PlayFabErrorCode;
using Testing::BackendTestServer;
using Reply = BackendTestServer::Reply;
using PlayFab::Testing::PumpUntil;
namespace CM = PlayFab::ClientModels;

// What one call left behind. After a timeout both optionals are still empty, so the tests ASSERT
// on the one they need before they read it.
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

  // Sends one call and waits for its end. The callbacks write to the local out by reference, which
  // is why the wait comes before the return.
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

  // Declared before client because members are built in this order, and the client's settings read
  // server.BaseAddress().
  BackendTestServer server;
  PlayFab::PlayFabRestClient client;
};

TEST_F(RestClient, LoginKeepsTheSignInForLaterCalls) {
  EXPECT_EQ(client.CurrentSessionTicket(), BackendTestServer::SessionTicket);
  EXPECT_EQ(client.CurrentEntity().Id, "E1F2");
  server.On("/Client/GetUserData", [](const BackendTestServer::Json& body) {
    EXPECT_EQ(body["Keys"], BackendTestServer::Json::array({"LevelsComplete"}));
    // SomethingNew stands for a field the result type does not know; the call must still succeed
    // and deliver the known ones.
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
  // The fraction comes back as ".5", without padding zeros, so the text read and the text written
  // are the same.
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
  // The throttled case carries a wait of 8 seconds, which must arrive as RetryAfterSeconds; the
  // others must leave that empty. Malformed JSON keeps its HTTP code of 200 although the error is
  // ServiceUnavailable.
  const Case cases[] = {
      {"error envelope", Reply::Error(400, "BadRequest", "InsufficientFunds", 1059, "Insufficient funds"),
       PlayFabErrorCode::InsufficientFunds, 400, std::nullopt},
      {"throttled", Reply::Throttled(8), PlayFabErrorCode::APIClientRequestRateLimitExceeded, 429, 8u},
      {"malformed JSON", Reply::Malformed(), PlayFabErrorCode::ServiceUnavailable, 200, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The handler refers to c in place, which holds because GetUserData waits for the call within
    // the same pass of the loop.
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
  EXPECT_EQ(error->HttpCode, 0);  // no HTTP answer came
  EXPECT_FALSE(error->ErrorMessage.empty());
}

// Every operation against a server that answers badly: each call ends in exactly one callback, the
// error, with the code and HTTP status of the answer.
class RestClientFaults : public ::testing::Test {
 protected:
  // Long enough for a dozen 50 MB answers at once on a busy test machine.
  static constexpr int32_t Deadline = 10;

  RestClientFaults() : client({"TESTTITLE", server.BaseAddress(), Deadline}) {
    CM::LoginWithAndroidDeviceIDRequest login;
    // TitleId is left unset, so this login also relies on the client to supply the configured one.
    login.AndroidDeviceId = "device";
    bool loggedIn = false;
    client.LoginWithAndroidDeviceID(login, [&](const CM::LoginResult&) { loggedIn = true; }, {});
    EXPECT_TRUE(PumpUntil([&] { return loggedIn; }));
  }

  // Sends every operation at once; what each received once all have ended (and a moment more).
  std::vector<PlayFab::Testing::Calls> SendAll(const std::vector<PlayFab::Testing::ClientOperation>& operations) {
    // Sized once, up front: each pending callback holds a reference to its own element, and a
    // vector that grew would move the elements away from under them.
    std::vector<PlayFab::Testing::Calls> calls(operations.size());
    for (size_t i = 0; i < operations.size(); ++i) operations[i].send(client, calls[i]);
    const auto allEnded = [&] {
      return std::all_of(calls.begin(), calls.end(), [](const auto& c) { return c.Total() > 0; });
    };
    EXPECT_TRUE(PumpUntil(allEnded));
    // The condition is never true, so this pumps for the full 100 ms. A second callback arriving
    // in that time raises Total() to 2 and shows up in the counts; stopping at the first would
    // hide it.
    PumpUntil([] { return false; }, std::chrono::milliseconds(100));
    return calls;
  }

  void AnswerEveryOperation(const std::vector<PlayFab::Testing::ClientOperation>& operations, const Reply& reply) {
    // The reply is captured by value, so the handler does not depend on the caller's reply object.
    for (const auto& op : operations) server.On(op.path, [reply](const BackendTestServer::Json&) { return reply; });
  }

  BackendTestServer server;
  PlayFab::PlayFabRestClient client;
};

TEST_F(RestClientFaults, EveryOperationCallsBackOnceWithTheAnswersError) {
  const auto json = [](const char* body) { return Reply::Raw(400, "application/json", body); };
  const auto ok = [](const char* body) { return Reply::Raw(200, "application/json", body); };
  // 50u << 20 is 52,428,800 bytes, well over the default MaxAnswerBytes of 8,388,608, which the
  // fixture leaves unchanged.
  constexpr size_t FiftyMegabytes = 50u << 20;
  struct Case {
    const char* name;
    Reply reply;
    PlayFabErrorCode code;
    int32_t httpCode;
    const char* httpStatus;
  };
  // A readable envelope decides over the transport: code 400 inside an HTTP 200 is reported as 400
  // BadRequest. Without one the HTTP status counts, as in the HTML 500, and with no answer at all
  // the code is 0 and the status is empty. An errorCode of 1e20 fits no 32-bit integer and must
  // end as Unknown, like fields of the wrong type.
  const Case cases[] = {
      {"code as text", json(R"({"code":"bad","status":"BadRequest","errorCode":1059})"), PlayFabErrorCode::Unknown, 400, "BadRequest"},
      {"errorCode as text", json(R"({"code":400,"status":"BadRequest","errorCode":"1059"})"), PlayFabErrorCode::Unknown, 400,
       "BadRequest"},
      {"code as an object in a 200", ok(R"({"code":{"Catalog":[]}})"), PlayFabErrorCode::Unknown, 200, "OK"},
      {"error envelope in a 200",
       ok(R"({"code":400,"status":"BadRequest","error":"InsufficientFunds","errorCode":1059,"errorMessage":"Insufficient funds"})"),
       PlayFabErrorCode::InsufficientFunds, 400, "BadRequest"},
      {"errorCode 1e20", json(R"({"code":400,"status":"BadRequest","error":"X","errorCode":1e20,"errorMessage":"x"})"),
       PlayFabErrorCode::Unknown, 400, "BadRequest"},
      {"HTML 500", Reply::Raw(500, "text/html", "<html><body><h1>500 Internal Server Error</h1></body></html>"),
       PlayFabErrorCode::ServiceUnavailable, 500, "InternalServerError"},
      {"50 MB body of a stated length", Reply::Huge(FiftyMegabytes, true), PlayFabErrorCode::Unknown, 200, "OK"},
      {"50 MB body in chunks", Reply::Huge(FiftyMegabytes, false), PlayFabErrorCode::Unknown, 200, "OK"},
      {"no answer", Reply::Silent(), PlayFabErrorCode::ServiceUnavailable, 0, ""},
      {"connection dropped", Reply::Dropped(), PlayFabErrorCode::ServiceUnavailable, 0, ""},
      {"malformed JSON", Reply::Malformed(), PlayFabErrorCode::ServiceUnavailable, 200, "OK"},
      {"data of the wrong type", ok(R"({"code":200,"status":"OK","data":[1,2]})"), PlayFabErrorCode::Unknown, 200, "OK"},
  };
  const auto operations = PlayFab::Testing::ClientOperations(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AnswerEveryOperation(operations, c.reply);
    // All operations are in flight together, so a callback delivered to the wrong call would show
    // as a wrong ApiEndpoint or count.
    const auto calls = SendAll(operations);
    for (size_t i = 0; i < operations.size(); ++i) {
      SCOPED_TRACE(operations[i].path);
      EXPECT_EQ(calls[i].successes, 0);
      // ASSERT rather than EXPECT, because the next lines dereference the error, which is set only
      // when an error callback came.
      ASSERT_EQ(calls[i].errors, 1);
      EXPECT_EQ(calls[i].error->Error, c.code);
      EXPECT_EQ(calls[i].error->HttpCode, c.httpCode);
      EXPECT_EQ(calls[i].error->HttpStatus, c.httpStatus);
      EXPECT_EQ(calls[i].error->ApiEndpoint, operations[i].path);
    }
  }
}

TEST_F(RestClientFaults, ASilentServerFailsEveryWaitingCallWithinOneDeadline) {
  auto operations = PlayFab::Testing::ClientOperations(true);
  // Repeats /Client/GetUserData, so two calls to the same path wait side by side.
  operations.push_back(operations[1]);  // 13 calls
  AnswerEveryOperation(operations, Reply::Silent());
  // The steady clock is used so that a change of the system time cannot distort the measured span.
  const auto sent = std::chrono::steady_clock::now();
  const auto calls = SendAll(operations);
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
  for (const auto& c : calls) {
    ASSERT_EQ(c.errors, 1);
    EXPECT_EQ(c.error->Error, PlayFabErrorCode::ServiceUnavailable);
  }
  // One after another they would take 13 deadlines.
  EXPECT_GE(took, Deadline * 0.9);
  // With a Deadline of 10 the span must lie from 9 up to 20 seconds. The lower bound shows that
  // the calls really waited, the upper one that they waited together. The extra 100 ms of SendAll
  // is part of the measured time.
  EXPECT_LT(took, Deadline * 2.0);
}

TEST(PlayFabJson, DateTimeTexts) {
  using System::DateTime;
  using System::DateTimeKind;
  EXPECT_EQ(PlayFab::DateTimeToJsonText(DateTime(2026, 3, 4, 5, 6, 7, DateTimeKind::Utc)), "2026-03-04T05:06:07Z");
  // MinValue has no UTC kind, so its text ends without a "Z".
  EXPECT_EQ(PlayFab::DateTimeToJsonText(DateTime::MinValue), "0001-01-01T00:00:00");
  // A tick is 100 ns, so 1,200,000 ticks are 0.12 seconds and the text ends in ".12Z", with no
  // trailing zeros.
  EXPECT_EQ(PlayFab::DateTimeToJsonText(DateTime(2026, 3, 4, 5, 6, 7, DateTimeKind::Utc).AddTicks(1200000)),
            "2026-03-04T05:06:07.12Z");
  const DateTime back = PlayFab::DateTimeFromJsonText("2026-03-04T05:06:07.12Z");
  // The kind is checked apart from the value, so that a reader which loses the "Z" is caught here.
  EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(back, DateTime(2026, 3, 4, 5, 6, 7, DateTimeKind::Utc).AddTicks(1200000));
  EXPECT_THROW(PlayFab::DateTimeFromJsonText("not a date"), System::FormatException);
}

}  // namespace
