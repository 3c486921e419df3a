/*
 * Tests the requests in two ways: sent through a real REST client to a scripted local server, and
 * on their own by calling Parameters or MakeResult directly. The Functions fixture logs in once
 * per test, and its Attempt plays the sender: it sets the client, defaults and OnReceived, sends,
 * and waits. Answers come back through the main-thread queue, so a test sees nothing until
 * PumpUntil drains it. Most tests are tables of cases, with SCOPED_TRACE naming the row that
 * fails.
 */
#include "backend/requests/CloudFunctions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/engine/MainThread.h"
#include "platform/playfab/PlayFabRestClient.h"
#include "testing/backend/BackendTestServer.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/titledata/TuningTableRegistration.h"
#include "tuning/tables/EGLVersions.h"

namespace {

using namespace TQV::PlayFabService;
using namespace TQV::PlayFabService::Api;
using Testing::BackendTestServer;
using Json = BackendTestServer::Json;
using Reply = BackendTestServer::Reply;

// Drains the main-thread queue on the test's own thread until the condition holds or ten seconds
// pass. A condition that already holds returns without draining. The steady clock keeps the limit
// independent of changes to the system time.
bool PumpUntil(const std::function<bool()>& done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done() && std::chrono::steady_clock::now() < until) {
    Engine::MainThread::Drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Asked once more, so a condition met by the last drain still counts when the time has run out.
  return done();
}

// Builds the envelope a function answers with. An empty errors array and a null PlayFabError mean
// success; note that data comes before the service error in the arguments.
Json Envelope(const Json& errors, const Json& data, const Json& playFabError = nullptr) {
  return Json{{"Errors", errors}, {"PlayFabError", playFabError}, {"Data", data}};
}

class Functions : public ::testing::Test {
 protected:
  // The login must finish first, because later calls carry the entity and token it returns. A
  // failed login leaves loggedIn false, and the wait then reports it. The two defaults are values
  // that the tests look for among the sent parameters.
  Functions() : client({"TESTTITLE", server.BaseAddress(), 5}) {
    bool loggedIn = false;
    PlayFab::ClientModels::LoginWithAndroidDeviceIDRequest login;
    login.TitleId = "TESTTITLE";
    client.LoginWithAndroidDeviceID(login, [&](const auto&) { loggedIn = true; }, {});
    EXPECT_TRUE(PumpUntil([&] { return loggedIn; }));
    (*defaults)["Level"] = 3;
    (*defaults)["Platform"] = "android";
  }

  // Sends one attempt and waits for its outcome; returns the error OnReceived saw.
  std::optional<PlayFabServiceError> Attempt(const std::shared_ptr<PlayFabApiRequest>& request) {
    bool received = false;
    std::optional<PlayFabServiceError> seen;
    request->Client = &client;
    // Shares the object instead of copying it, so a test can change a default between two attempts
    // of one request.
    request->DefaultParameters = defaults;
    // The hook captures locals of this call, so it has to be set anew for each attempt; the one
    // from an earlier attempt refers to variables that are gone.
    request->OnReceived = [&](PlayFabApiRequest&, const PlayFabApiRequestArgs&, const std::optional<PlayFabServiceError>& e) {
      seen = e;
      received = true;
    };
    request->Send();
    // Counting is the sender's work, as Send does not do it.
    ++request->NumTimesSent;
    EXPECT_TRUE(PumpUntil([&] { return received; }));
    // Empty both for a success and for a wait that ran out; the expectation above tells them
    // apart.
    return seen;
  }

  // The order matters: the client is built from the server's address, so the server must be
  // declared before it, and it is also destroyed after it.
  BackendTestServer server;
  PlayFab::PlayFabRestClient client;
  std::shared_ptr<System::Json> defaults = std::make_shared<System::Json>(System::Json::object());
};

TEST_F(Functions, OwnParametersBeatDefaultsAndTheEntityIsTheLogins) {
  server.OnFunction("AddLives", [](const Json&) { return Reply::FunctionResult("AddLives", Envelope(Json::array(), nullptr)); });
  Models::AddLivesRequest args;
  args.Amount = 2;
  // A null callback is allowed: the attempt is still reported through OnReceived, which is what
  // Attempt waits for.
  auto request = std::make_shared<Api::AddLives>(args, nullptr);
  Attempt(request);
  // AddLives has no "Level" of its own: the default shows; LevelStart's own 12 must win.
  EXPECT_EQ(server.LastFunctionParameters("AddLives"), (Json{{"Amount", 2}, {"Level", 3}, {"Platform", "android"}}));

  server.OnFunction("LevelStart", [](const Json&) { return Reply::FunctionResult("LevelStart", Envelope(Json::array(), nullptr)); });
  Models::LevelStartRequest start;
  start.Level = 12;
  start.LevelName = "Level_12";
  std::optional<PlayFabServiceResponse<Models::LevelStartResult>> answer;
  Attempt(std::make_shared<Api::LevelStart>(start, [&](const auto& r) { answer = r; }));
  const Json sent = server.LastFunctionParameters("LevelStart");
  EXPECT_EQ(sent["Level"], 12);
  EXPECT_EQ(sent["Platform"], "android");
  // The test never sets LevelType, so this is the record's own default being sent.
  EXPECT_EQ(sent["LevelType"], "progression");
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->IsSuccess());
  EXPECT_TRUE(answer->Result.has_value());  // the empty record

  // Attempt waits for each answer, so the last request the server saw is the LevelStart call.
  const auto body = server.Requests().back();
  // The client adds the token and entity from the login; the request itself only names the
  // function and passes on the record's event flag.
  EXPECT_EQ(body.headers.at("X-EntityToken"), BackendTestServer::EntityToken);
  EXPECT_EQ(body.body["Entity"]["Id"], "E1F2");
  EXPECT_EQ(body.body["FunctionName"], "LevelStart");
  EXPECT_EQ(body.body["GeneratePlayStreamEvent"], false);
}

// Covers calls that reach the function and return an envelope. Custom errors fail the response but
// keep its Data: the first row has one error and still a Balance of 120. A PlayFabError goes
// through ErrorHandler, whose response carries nothing but the error, so the same Data is dropped
// there.
TEST_F(Functions, EnvelopeOutcomes) {
  const Json currencies{{"Currencies", {{"CO", {{"VirtualCurrency", "CO"}, {"Balance", 120}, {"BalanceChange", -30}}}}}};
  // The error number 1133 must be read as ConcurrentEditError, which the last check of the loop
  // looks for.
  const Json serviceError{{"HttpCode", 409}, {"HttpStatus", "Conflict"}, {"Error", 1133}, {"ErrorMessage", "edit clash"}};
  struct Case {
    const char* name;
    Reply reply;
    bool success;
    bool hasResult;
    // This count and the flag below it are looked at only in rows that expect a failure.
    size_t customErrors;
    bool serviceError;
  };
  // Json::array takes a list of elements, so the triple braces in the first row make an array of
  // one object. The rows with dump() send a string holding JSON, which must read the same as the
  // object itself, for the whole envelope and for Data alone.
  const Case cases[] = {
      {"Errors with Data", Reply::FunctionResult("SpendCurrency", Envelope(Json::array({{{"code", 1000}, {"message", "poor"}}}), currencies)),
       false, true, 1, false},
      {"PlayFabError", Reply::FunctionResult("SpendCurrency", Envelope(Json::array(), currencies, serviceError)), false, false, 0, true},
      {"empty Errors", Reply::FunctionResult("SpendCurrency", Envelope(Json::array(), currencies)), true, true, 0, false},
      {"envelope as JSON text", Reply::FunctionResult("SpendCurrency", Envelope(Json::array(), currencies).dump()), true, true, 0, false},
      {"Data as JSON text", Reply::FunctionResult("SpendCurrency", Envelope(Json::array(), currencies.dump())), true, true, 0, false},
      {"Data that does not read", Reply::FunctionResult("SpendCurrency", Envelope(Json::array(), Json{{"Currencies", 5}})), true, false, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.OnFunction("SpendCurrency", [&](const Json&) { return c.reply; });
    std::optional<PlayFabServiceResponse<Models::SpendCurrencyResult>> answer;
    Models::SpendCurrencyRequest args;
    args.Amount = 30;
    args.CurrencyCode = "CO";
    const auto seen = Attempt(std::make_shared<Api::SpendCurrency>(args, [&](const auto& r) { answer = r; }));
    // Asserted, not expected, because the following lines dereference the answer.
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->IsSuccess(), c.success);
    EXPECT_EQ(answer->Result.has_value(), c.hasResult);
    if (c.hasResult) {
      EXPECT_EQ(answer->Result->Currencies.at("CO").Balance, 120);
    }
    EXPECT_EQ(seen, answer->error);  // OnReceived hears an equal error
    if (!c.success) {
      EXPECT_EQ(answer->error->functionExecutionCustomErrors.size(), c.customErrors);
      EXPECT_EQ(answer->error->playFabError.has_value(), c.serviceError);
      if (c.serviceError) {
        EXPECT_EQ(answer->error->playFabError->Error, PlayFab::PlayFabErrorCode::ConcurrentEditError);
      }
    }
  }
}

// Covers calls that yield no envelope: an HTTP error, a body that does not parse, or a 200 whose
// Error field is set. Each must reach both the callback and OnReceived with an equal error.
TEST_F(Functions, FailuresOfTheCallItself) {
  struct Case {
    const char* name;
    Reply reply;
    // Not looked at in the execution-error row, where Success only fills the place.
    PlayFab::PlayFabErrorCode code;
    // Only the throttled reply carries a wait, 8 in and 8 out; the other rows must leave it empty
    // instead of zero.
    std::optional<uint32_t> retryAfter;
    bool executionError;
  };
  const Case cases[] = {
      {"throttled", Reply::Throttled(8), PlayFab::PlayFabErrorCode::APIClientRequestRateLimitExceeded, 8u, false},
      {"HTTP error", Reply::Error(400, "BadRequest", "CloudScriptAzureFunctionsHTTPRequestError", 1473, "down"),
       PlayFab::PlayFabErrorCode::CloudScriptAzureFunctionsHTTPRequestError, std::nullopt, false},
      {"malformed JSON", Reply::Malformed(), PlayFab::PlayFabErrorCode::ServiceUnavailable, std::nullopt, false},
      {"execution error in a 200",
       Reply::FunctionExecutionError("ClaimDailyRewards", "CloudScriptAzureFunctionsExecutionTimeLimitExceeded", "slow"),
       PlayFab::PlayFabErrorCode::Success, std::nullopt, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.OnFunction("ClaimDailyRewards", [&](const Json&) { return c.reply; });
    std::optional<PlayFabServiceResponse<bool>> answer;
    const auto seen = Attempt(std::make_shared<Api::ClaimDailyRewards>(Models::ClaimDailyRewardsRequest{}, [&](const auto& r) { answer = r; }));
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->IsSuccess());
    EXPECT_EQ(answer->Result, std::optional<bool>(true));  // a flag function reports true even when it fails
    EXPECT_EQ(seen, answer->error);
    if (c.executionError) {
      // This error name is not the HTTP-request one that CreateError also turns into a service
      // error, so the details are found in functionExecutionError.
      ASSERT_TRUE(answer->error->functionExecutionError);
      EXPECT_EQ(answer->error->functionExecutionError->Error, "CloudScriptAzureFunctionsExecutionTimeLimitExceeded");
    } else {
      ASSERT_TRUE(answer->error->playFabError);
      EXPECT_EQ(answer->error->playFabError->Error, c.code);
      EXPECT_EQ(answer->error->playFabError->RetryAfterSeconds, c.retryAfter);
    }
  }
}

TEST(FunctionsTransport, RefusedConnectionIsAnErrorResponse) {
  int32_t port = 0;
  {
    // Started only to obtain a port on which nothing listens once the scope ends. The port must be
    // read before the server is destroyed.
    BackendTestServer closed;
    port = closed.Port();
  }
  // Built without the fixture, whose constructor needs a live server to log in to.
  PlayFab::PlayFabRestClient client({"TESTTITLE", "http://127.0.0.1:" + std::to_string(port), 5});
  std::optional<PlayFabServiceResponse<Models::AddLivesResult>> answer;
  bool received = false;
  auto request = std::make_shared<Api::AddLives>(Models::AddLivesRequest{}, [&](const auto& r) { answer = r; });
  request->Client = &client;
  request->OnReceived = [&](auto&, auto&, auto&) { received = true; };
  request->Send();
  ASSERT_TRUE(PumpUntil([&] { return received; }));
  ASSERT_TRUE(answer && answer->error);
  EXPECT_TRUE(answer->error->NoConnection());
  // AddLives parses its result, so a failed call leaves none, unlike the flag functions.
  EXPECT_FALSE(answer->Result);
}

// Sends one object twice: the first reply is throttled, the second succeeds. The callback runs for
// each attempt and not just the last, so a caller must be ready to hear a failure followed by a
// success.
TEST_F(Functions, ARetryHearsTheRenewedDefaultsAndCallsTheCallbackAgain) {
  int32_t calls = 0;
  server.OnFunction("RefillLives", [&](const Json&) {
    return ++calls == 1 ? Reply::Throttled(1) : Reply::FunctionResult("RefillLives", Envelope(Json::array(), nullptr));
  });
  std::vector<bool> outcomes;
  auto request = std::make_shared<Api::RefillLives>(Models::RefillLivesRequest{},
                                                     [&](const auto& r) { outcomes.push_back(r.IsSuccess()); });
  (*defaults)["SessionTicket"] = "old";
  Attempt(request);
  (*defaults)["SessionTicket"] = "renewed";
  // The request keeps the pointer from the sender and reads the values when it sends, so the
  // ticket changed just above goes out with this attempt.
  Attempt(request);
  EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
  EXPECT_EQ(server.LastFunctionParameters("RefillLives")["SessionTicket"], "renewed");
  EXPECT_EQ(request->NumTimesSent, 2);
}

// The request logs the exception and throws it again before it reaches Received. The test
// therefore waits for the log and not for OnReceived, which is also why it cannot use Attempt.
TEST_F(Functions, ACallbackThatThrowsIsLoggedAndGoesOn) {
  server.OnFunction("AddLives", [](const Json&) { return Reply::FunctionResult("AddLives", Envelope(Json::array(), nullptr)); });
  auto request = std::make_shared<Api::AddLives>(Models::AddLivesRequest{}, [](const auto&) { throw std::runtime_error("boom"); });
  std::string logged;
  bool received = false;
  request->Client = &client;
  request->LogException = [&](const std::exception& e) { logged = e.what(); };
  request->OnReceived = [&](auto&, auto&, auto&) { received = true; };
  request->Send();
  // The exception goes on to the dispatcher, which logs it.
  EXPECT_TRUE(PumpUntil([&] { return !logged.empty(); }));
  EXPECT_EQ(logged, "boom");
  EXPECT_FALSE(received);
}

// Compares whole maps, so an unexpected extra key fails as surely as a missing one. Parameters is
// called directly, without a server, and the sender's defaults play no part.
TEST(FunctionParameters, WhatEachRecordSends) {
  Models::WatchAdRewardRequest ad;
  ad.RewardId = "spin";
  // An amount without a currency code is not sent, so only RewardId is expected.
  ad.Amount = 10;
  Models::ClaimSupportItemsRequest support;
  Models::LevelCompleteRequest lost;
  lost.Level = 4;
  lost.LevelName = "Level_4";
  // Copied from the lost level, so the two rows differ by AttemptId alone.
  Models::LevelCompleteRequest attempt = lost;
  attempt.AttemptId = "0f8fad5b-d9cb-469f-a165-70867728950e";
  Models::LevelStartRequest started;
  started.Level = 4;
  started.AttemptId = attempt.AttemptId;
  Models::PostLoginRequest firstLogin;
  Models::PostLoginRequest returning;
  // One day after the Unix epoch in UTC, which must be sent as 86400 seconds. The first login has
  // no previous date and sends an empty object.
  returning.PreviousLogin = System::DateTime(1970, 1, 2, 0, 0, 0, System::DateTimeKind::Utc);
  Models::CheckDuplicateLoginRequest duplicate;
  Models::ClaimWelcomeBackRewardsRequest welcomeBack;
  welcomeBack.WaitTimeDays = 20;
  Models::ClaimWelcomeBackRewardsRequest promotion;
  promotion.WaitTimeDays = 999;
  promotion.PromoCode = "SPRING";

  struct Case {
    const char* name;
    Json sent;
    Json expected;
  };
  // The level rows list zero, false and -1 values because those are sent too; only optional keys
  // drop out. They expect no EGLVersion, so they rely on the tuning store holding no versions
  // table with a sent version.
  const Case cases[] = {
      {"ad reward without currency", Api::WatchAdReward(ad, nullptr).Parameters(), Json{{"RewardId", "spin"}}},
      {"support with empty lists", Api::ClaimSupportItems(support, nullptr).Parameters(), Json{{"collectibleVersion", 0}}},
      {"lost level", Api::LevelComplete(lost, nullptr).Parameters(),
       Json{{"Level", 4}, {"LevelName", "Level_4"}, {"LevelCompleted", false}, {"NumSerum", 0}, {"UnlimitedLives", false},
            {"CoinsEarned", 0}, {"CoinsSpent", 0}, {"Country", ""}, {"NumSpellbooks", 0}, {"LevelType", "progression"},
            {"EGLCap", -1}, {"MiniGameKeys", 0}}},
      {"a result names its level attempt", Api::LevelComplete(attempt, nullptr).Parameters(),
       Json{{"Level", 4}, {"LevelName", "Level_4"}, {"LevelCompleted", false}, {"NumSerum", 0}, {"UnlimitedLives", false},
            {"CoinsEarned", 0}, {"CoinsSpent", 0}, {"Country", ""}, {"NumSpellbooks", 0}, {"LevelType", "progression"},
            {"EGLCap", -1}, {"MiniGameKeys", 0}, {"AttemptId", "0f8fad5b-d9cb-469f-a165-70867728950e"}}},
      {"a start opens it", Api::LevelStart(started, nullptr).Parameters(),
       Json{{"Level", 4}, {"LevelName", ""}, {"ActiveBoosters", Json::array()}, {"UnlimitedLives", false},
            {"LevelType", "progression"}, {"AttemptId", "0f8fad5b-d9cb-469f-a165-70867728950e"}}},
      {"first post-login", Api::PostLogin(firstLogin, nullptr).Parameters(), Json::object()},
      {"returning post-login", Api::PostLogin(returning, nullptr).Parameters(), Json{{"PreviousLoginTimestamp", 86400}}},
      {"duplicate check without expiry", Api::CheckDuplicateLogin(duplicate, nullptr).Parameters(), Json::object()},
      {"welcome back", Api::ClaimWelcomeBackRewards(welcomeBack, nullptr).Parameters(), Json{{"WaitTimeDays", 20}}},
      {"promotion code", Api::ClaimWelcomeBackRewards(promotion, nullptr).Parameters(),
       Json{{"WaitTimeDays", 999}, {"PromoCode", "SPRING"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.sent, c.expected);
  }

  Models::DailyRewardCollectible daily;
  daily.weekIndex = 1;
  daily.dayIndex = 2;
  auto grant = Api::GrantCollectibleReward(std::make_shared<Models::DailyRewardCollectible>(daily), nullptr).Parameters();
  EXPECT_EQ(grant["rewardType"], "daily");
  // Parsed back before comparing, so the check does not depend on the layout of the text.
  EXPECT_EQ(Json::parse(grant["data"].get<std::string>()),
            (Json{{"weekIndex", 1}, {"dayIndex", 2}, {"ShowRetryRequestPrompt", true}, {"GeneratePlayStreamEvent", false}}));
}

TEST(FunctionParameters, EndGameLoopVersionOnlyFromOne) {
  using Harrowind::TQV::TuningData;
  // No table, a table with version 0 and a table with version 3; only the last may be sent.
  for (const auto& [version, sent] : std::vector<std::pair<std::optional<int32_t>, bool>>{{std::nullopt, false}, {0, false}, {3, true}}) {
    // The store of the run, with the versions table only when the case has one.
    TuningData::Destroy();
    TuningData& store = TuningData::Instance();
    // Tests whether the case has a version, not its value, so version 0 still loads a table and is
    // a different case from having none.
    if (version) {
      // The table must be registered before Load, which fills it from the title data.
      store.Register(Harrowind::TQV::TuningTable<Harrowind::TQV::EGLVersions>("EGLVersions", &Harrowind::TQV::EGLVersions::Create));
      ASSERT_TRUE(store.Load(Harrowind::TQV::TitleDataMap{{"EGLVersions", "{\"FileVersion\": " + std::to_string(*version) + ", \"Versions\": []}"}}, false));
    }
    // Must follow the load, because Parameters reads the shared store when it is called.
    const Json p = Api::LevelComplete(Models::LevelCompleteRequest{}, nullptr).Parameters();
    EXPECT_EQ(p.contains("EGLVersion"), sent);
    if (sent) {
      EXPECT_EQ(p["EGLVersion"], *version);
    }
  }
  // The store outlives the test, so it is destroyed here to keep version 3 out of the maps that
  // other tests compare.
  TuningData::Destroy();
}

TEST(LevelCompleteResult, SectionsReadInOrderUntilOneFails) {
  struct Case {
    const char* name;
    Json data;
    bool hasEgl;
    size_t leaderboards;
    size_t currencies;
  };
  const Json boards{{"weekly", {{"Rank", 3}}}};
  const Json coins{{"CO", {{"Balance", 10}}}};
  // In the last row the currencies are well formed but stay empty, because the leaderboards before
  // them fail. In the second row the failure comes later, so the one leaderboard is kept.
  const Case cases[] = {
      {"all sections", Json{{"Tuning", {{"Updates", {{"EGLVersions", {{"FileVersion", 4}}}}}}}, {"Leaderboards", boards}, {"Currencies", coins}},
       true, 1, 1},
      {"currencies not a map", Json{{"Leaderboards", boards}, {"Currencies", 7}}, false, 1, 0},
      {"no tuning section", Json{{"Currencies", coins}}, false, 0, 1},
      {"leaderboards fail first", Json{{"Leaderboards", 1}, {"Currencies", coins}}, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EnvelopeResponse response;
    // The members are the custom errors, the service error and Data, in that order; only Data
    // matters here.
    response.Result = CommonExecuteFunctionResult{{}, std::nullopt, c.data};
    std::optional<PlayFabServiceResponse<Models::LevelCompleteResult>> answer;
    // The using declaration makes the protected MakeResult public, so the reading can be tested
    // without a server.
    struct Probe : Api::LevelComplete {
      using Api::LevelComplete::LevelComplete;
      using Api::LevelComplete::MakeResult;
    } probe(Models::LevelCompleteRequest{}, nullptr);
    const auto result = probe.MakeResult(response);
    // A record is expected in every row, including those where a section fails.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->EGLVersionsUpdateResult.has_value(), c.hasEgl);
    if (c.hasEgl) {
      EXPECT_EQ(result->EGLVersionsUpdateResult->FileVersion, 4);
    }
    EXPECT_EQ(result->Leaderboards.size(), c.leaderboards);
    EXPECT_EQ(result->Currencies.size(), c.currencies);
  }
}

}  // namespace
