/*
 * Runs the account service against a test backend server and compares what it sent with what it
 * published. A test first registers the server's answers by path or function name, then calls the
 * service and waits for a callback, a trail entry or a request count, since answers arrive later.
 * Registering a path again replaces its answer, which is how a test turns a success into a failure
 * midway. The fixtures record popups, events, log lines and crash entries, and the trail puts
 * callbacks, events and popups in one order.
 */
#include "backend/online/PlayFabService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "backend/online/KeychainManager.h"
#include "backend/online/testing/OnlineServiceFixture.h"
#include "session/ports/testing/FakeSocial.h"
#include "session/ports/testing/ScopedPort.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/rx/MessageBroker.h"
#include "testing/backend/BackendApi.h"

namespace TQV::PlayFabService {
namespace {

using Testing::BackendTestServer;
using Testing::Json;
using Engine::PlayerPrefs;
namespace CM = PlayFab::ClientModels;
namespace M = Api::Models;
using Reply = BackendTestServer::Reply;

// For tests that choose the login answer themselves, so nothing is logged in until the test says
// so.
class OnlineLogin : public Testing::OnlineServiceFixture {
 protected:
  // The server's login answer with this payload and entity-token expiry.
  void AnswerLogins(const std::string& playFabId, const std::string& entityId, const Json& payload,
                    const std::string& expiry = "2024-05-02T10:00:00Z") {
    // Captures by copy, because the handler runs after this call has returned and may answer
    // several logins.
    server.On("/Client/LoginWithAndroidDeviceID", [=](const Json&) {
      Json data{{"PlayFabId", playFabId},
                {"SessionTicket", BackendTestServer::SessionTicket},
                {"NewlyCreated", true},
                {"EntityToken",
                 {{"EntityToken", BackendTestServer::EntityToken},
                  {"TokenExpiration", expiry},
                  {"Entity", {{"Id", entityId}, {"Type", "title_player_account"}}}}}};
      // A null payload leaves the key out altogether, as in an answer without player info.
      if (!payload.is_null()) data["InfoResultPayload"] = payload;
      return Reply::Success(data);
    });
  }
};

// Fails a login first and then lets the same service succeed, so that what a failure must not
// leave behind can be told from what a success must set.
TEST_F(OnlineLogin, AFirstLoginStoresItsAccountIdOnlyOnSuccessAndSetsTheSession) {
  server.On("/Client/LoginWithAndroidDeviceID", [](const Json&) { return ServiceFailure(1130); });
  std::optional<PlayFabServiceResponse<CM::LoginResult>> failed;
  service->Login({}, [&](const auto& r) { failed = r; });
  ASSERT_TRUE(Wait([&] { return failed.has_value(); }));
  EXPECT_FALSE(failed->IsSuccess());
  // An id stored after a failed login would name an account that was never confirmed.
  EXPECT_FALSE(PlayerPrefs::HasKey("AccountId"));

  std::vector<LoginSuccessEvent> messages;
  auto subscription = Rx::MessageBroker::Default().Receive<LoginSuccessEvent>().Subscribe(
      [&](const auto& m) { messages.push_back(m); });
  // Each part feeds a check below: the FacebookInfo gives the social connection, the TitleInfo the
  // display name, the profile the origination, and the 300 CO reach the login event. The profile
  // has no Locations, hence the empty country code.
  const Json payload{{"AccountInfo",
                      {{"PlayFabId", "P1"},
                       {"FacebookInfo", {{"FacebookId", "fb"}}},
                       {"TitleInfo", {{"DisplayName", "Wren"}, {"AvatarUrl", "a.png"}, {"Created", "2024-01-01T00:00:00Z"}}}}},
                     {"PlayerProfile", {{"PlayerId", "P1"}, {"Origination", "Android"}}},
                     {"UserVirtualCurrency", {{"CO", 300}}}};
  AnswerLogins("P1", "E1", payload);
  LogIn();
  // Ends the subscription once the login is done; the handler writes to a local list by reference.
  subscription.Dispose();

  const std::string accountId = PlayerPrefs::GetString("AccountId", "");
  // Lower-case hexadecimal in groups of 8-4-4-4-12, the usual text form of a GUID.
  EXPECT_TRUE(std::regex_match(accountId, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
  // Exactly 24 hours before the token expiry in the answer, 2024-05-02T10:00:00Z.
  EXPECT_EQ(service->GetLoginServerTime(), System::DateTime(2024, 5, 1, 10, 0, 0, System::DateTimeKind::Utc));
  EXPECT_TRUE(service->IsLoggedIn().Value());
  EXPECT_TRUE(service->HasSocialConnection().Value());
  EXPECT_EQ(service->displayName(), "Wren");
  // The user id is the entity's id, E1, not the PlayFabId, P1.
  EXPECT_EQ(service->UserId(), "E1");
  EXPECT_EQ(service->PlayerCountryCode(), "");  // a profile without locations
  // As a default parameter of the queue, the ticket travels with later function calls without
  // their callers adding it.
  EXPECT_EQ(service->requestQueue.DefaultParameters->value("SessionTicket", ""), BackendTestServer::SessionTicket);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].provider, "AndroidDevice");
  EXPECT_EQ(messages[0].origination, "Android");
  EXPECT_EQ(messages[0].virtualCurrency.at("CO"), 300);
  // A login is followed by one friends read and one statistics read. They go out on their own, so
  // the test has to wait for them.
  EXPECT_TRUE(Wait([&] { return Count("/Client/GetFriendsList") == 1 && Count("/Client/GetPlayerStatistics") == 1; }));

  // What the device login sent: its id kept in the keychain, the title, origination asked for.
  const auto requests = server.Requests();
  // Searched from the end, since the failed login used the same path and the successful one came
  // later.
  const auto login = std::find_if(requests.rbegin(), requests.rend(),
                                  [](const auto& r) { return r.path == "/Client/LoginWithAndroidDeviceID"; });
  ASSERT_NE(login, requests.rend());
  const std::string deviceId = KeychainManager::GetValue(PlayFabService::DeviceIdKey);
  ASSERT_FALSE(deviceId.empty());
  EXPECT_EQ(login->body["AndroidDeviceId"], deviceId);
  EXPECT_EQ(login->body["TitleId"], "TESTTITLE");
  EXPECT_EQ(login->body["InfoRequestParameters"]["ProfileConstraints"]["ShowOrigination"], true);
  // The credential reaches no log line and no crash report.
  for (const auto& line : log.lines) EXPECT_EQ(line.message.find(deviceId), std::string::npos) << line.message;
  // Crash reports are searched as well as log lines, since a failed login may have left its traces
  // in either.
  EXPECT_EQ(CrashText().find(deviceId), std::string::npos);
}

// The ids of the earlier account are kept under the Old_ keys only if stored ids exist, differ
// from the answer's, and Apple_Login is 0.
TEST_F(OnlineLogin, AnotherAccountThanTheStoredOneIsNoted) {
  struct Case {
    const char* name;
    std::string storedMaster, storedTitle;
    int32_t appleLogin;
    bool noted;
  };
  // In the third case P1 and E1 are stored and the server answers P2 and E2, so Old_Master_Id
  // becomes P1 and Old_User_Id E1. The fourth differs only in Apple_Login being 1, and notes
  // nothing.
  const Case cases[] = {{"first login", "", "", 0, false},
                        {"same account", "P2", "E2", 0, false},
                        {"another account", "P1", "E1", 0, true},
                        {"another account after the other sign-in", "P1", "E1", 1, false}};
  AnswerLogins("P2", "E2", Json());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the ids that the case before has stored and noted; without this the first noted case
    // would show through in the next.
    PlayerPrefs::DeleteAll();
    if (!c.storedMaster.empty()) PlayerPrefs::SetString("PlayFabMasterAccount", c.storedMaster);
    if (!c.storedTitle.empty()) PlayerPrefs::SetString("PlayFabTitleAccount", c.storedTitle);
    PlayerPrefs::SetInt("Apple_Login", c.appleLogin);
    LogIn();
    EXPECT_EQ(PlayerPrefs::GetString("Old_Master_Id", ""), c.noted ? "P1" : "");
    EXPECT_EQ(PlayerPrefs::GetString("Old_User_Id", ""), c.noted ? "E1" : "");
    // The stored account is replaced in each case, whether or not the old one was noted.
    EXPECT_EQ(PlayerPrefs::GetString("PlayFabMasterAccount", ""), "P2");
  }
}

// A refresh is a full login request whose answer is used only in part: the expiry is taken over,
// while the ticket stays as it was and no login event is sent.
TEST_F(OnlineLogin, ARefreshRenewsOnlyTheLoginStateAndALogoutForgetsTheTicket) {
  LogIn();
  // Replaces the answer after the first login. Both the ticket and the expiry differ from the
  // session's, so the checks can tell which of them was taken.
  server.On("/Client/LoginWithAndroidDeviceID", [](const Json&) {
    return Reply::Success(Json{{"PlayFabId", "A1B2C3D4"},
                               {"SessionTicket", "renewed-ticket"},
                               {"EntityToken", {{"EntityToken", BackendTestServer::EntityToken}, {"TokenExpiration", "2030-01-02T00:00:00Z"}}}});
  });
  int32_t messages = 0;
  auto subscription = Rx::MessageBroker::Default().Receive<LoginSuccessEvent>().Subscribe(
      [&](const auto&) { ++messages; });
  bool refreshed = false;
  service->RefreshLogin([&](const auto& r) { refreshed = r.IsSuccess(); });
  ASSERT_TRUE(Wait([&] { return refreshed; }));
  subscription.Dispose();
  EXPECT_EQ(messages, 0);
  // The renewed ticket is not adopted, neither by the service nor by the queue's default
  // parameters, which must agree with each other.
  EXPECT_EQ(service->SessionTicket(), BackendTestServer::SessionTicket);
  EXPECT_EQ(service->requestQueue.DefaultParameters->value("SessionTicket", ""), BackendTestServer::SessionTicket);
  EXPECT_EQ(service->TokenExpiration().Value(), System::DateTime(2030, 1, 2, 0, 0, 0, System::DateTimeKind::Utc));
  // The refresh's own login, whatever else the service sent after it.
  const auto requests = server.Requests();
  const auto login = std::find_if(requests.rbegin(), requests.rend(),
                                  [](const auto& r) { return r.path == "/Client/LoginWithAndroidDeviceID"; });
  ASSERT_NE(login, requests.rend());
  // The fallback is true, so a request that leaves GetUserData out fails the check as well.
  EXPECT_EQ(login->body["InfoRequestParameters"].value("GetUserData", true), false);

  // The duplicate check of a refresh sends no expiry.
  server.OnFunction("CheckDuplicateLogin", [](const Json&) { return Reply::FunctionResult("CheckDuplicateLogin", Json{{"Data", true}}); });
  bool checked = false;
  // An expiry is passed in, yet the first argument, false, keeps it out of the request.
  service->CheckDuplicateLogin(false, System::DateTime::UtcNow(), [&](const auto&) { checked = true; });
  ASSERT_TRUE(Wait([&] { return checked; }));
  EXPECT_FALSE(server.LastFunctionParameters("CheckDuplicateLogin").contains("SessionExpire"));

  service->ResetSession();
  EXPECT_FALSE(service->IsLoggedIn().Value());
  EXPECT_FALSE(service->TokenExpiration().Value().has_value());
  // The ticket has to leave the queue's defaults too, or requests sent after the logout would
  // still carry it.
  EXPECT_FALSE(service->requestQueue.DefaultParameters->contains("SessionTicket"));
}

TEST_F(OnlineLogin, AHeldGamesCodeTakesTheGamesLoginAndStaysOutOfTheLog) {
  auto social = std::make_shared<Ports::Testing::FakeSocial>();
  social->serverAuthCode = "secret-games-code";
  // Bound before the login, because the service picks the kind of login by whether a games code is
  // held.
  Ports::Testing::ScopedPort<ISocial> bound(social);
  // This answer has neither a token expiry nor player info; the login must succeed without them.
  server.On("/Client/LoginWithGooglePlayGamesServices", [](const Json&) {
    return Reply::Success(Json{{"PlayFabId", "G1"},
                               {"SessionTicket", BackendTestServer::SessionTicket},
                               {"EntityToken", {{"EntityToken", BackendTestServer::EntityToken}}}});
  });
  std::vector<std::string> providers;
  auto subscription = Rx::MessageBroker::Default().Receive<LoginSuccessEvent>().Subscribe(
      [&](const auto& m) { providers.push_back(m.provider.value_or("")); });
  LogIn();
  subscription.Dispose();
  EXPECT_EQ(providers, std::vector<std::string>{"GooglePlayGames"});
  // The games login replaces the device login; it is not an extra step after it.
  EXPECT_EQ(Count("/Client/LoginWithAndroidDeviceID"), 0);
  const auto requests = server.Requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.front().body["ServerAuthCode"], "secret-games-code");
  EXPECT_EQ(requests.front().body["TitleId"], "TESTTITLE");
  for (const auto& line : log.lines) EXPECT_EQ(line.message.find("secret-games-code"), std::string::npos) << line.message;
}

// The callback below writes to the same trail as the fixture's events and popups, so one
// comparison checks the order of all three.
class OnlineErrors : public Testing::OnlineServiceFixture {
 protected:
  // Sends LevelStart; the trail notes its callback.
  void StartLevel() {
    service->LevelStart(M::LevelStartRequest{}, [this](const auto& r) {
      trail.push_back(r.IsSuccess() ? "callback ok" : "callback error");
    });
  }
  // The popup is named by its place among those asked for; at() throws if there was no such popup,
  // where [] would read past the end.
  auto TryAgainOf(size_t popup) {
    return popups.at(popup).args.GetListner("OnTryAgain");
  }
};

TEST_F(OnlineErrors, ALostConnectionShowsTheRetryPopupWhoseTryAgainSendsTheRequestAgain) {
  LogIn();
  int32_t answers = 0;
  // Only the first answer fails, so the resend is the one that succeeds.
  server.OnFunction("LevelStart", [&](const Json&) {
    return ++answers == 1 ? ServiceFailure(1123) : Reply::FunctionResult("LevelStart", Json{{"Data", Json::object()}});
  });
  StartLevel();
  ASSERT_TRUE(Wait([&] { return trail.size() >= 3; }));
  // The caller hears of the failure before the event is sent and the popup is shown, and hears
  // again when the retry succeeds. A caller's callback can therefore run twice for one LevelStart.
  EXPECT_EQ(trail, (std::vector<std::string>{"callback error", "event NoInternetConnection", "popup LostConnectionPopup"}));
  EXPECT_TRUE(popups[0].args.GetBool("AllowRetry", false));
  EXPECT_TRUE(popups[0].allowDuplicates);
  EXPECT_EQ(events[0].second.at("playfab_error_code"), "1123");
  EXPECT_TRUE(std::regex_match(events[0].second.at("event_time"), std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)")));
  const auto exceptions = CrashEntries("exception");
  ASSERT_FALSE(exceptions.empty());
  EXPECT_EQ(exceptions.back()["message"], "ServiceUnavailable the service failed");
  EXPECT_EQ(service->requestQueue.requests.size(), 1u);  // still in flight

  // Keeps its own share of the request, as the queue lets go of it on completion and the send
  // count is read after that.
  const auto request = service->requestQueue.requests.front();
  // Stands for the player's press; the bundle is empty because a button press brings no arguments
  // here.
  TryAgainOf(0)(ArgBundle());
  runtime.AdvanceTime(1.1);  // the first retry waits a second
  ASSERT_TRUE(Wait([&] { return trail.back() == "callback ok"; }));
  EXPECT_EQ(FunctionCount("LevelStart"), 2);
  // One request sent twice, not two requests: the second function call comes from the same object.
  EXPECT_EQ(request->NumTimesSent, 2);
  EXPECT_TRUE(service->requestQueue.requests.empty());
}

// Walks failure codes through the whole path from server to popup. A code that is not retryable
// ends with the caller's callback; the others add an event and the popup and leave the request in
// flight.
TEST_F(OnlineErrors, WhichFailuresOfferTheRetry) {
  LogIn();
  struct Case {
    int32_t code;
    const char* event;  // empty: neither event nor popup
  };
  const Case cases[] = {{1342, "PlayFabError"}, {1127, "PlayFabError"}, {1133, "PlayFabError"}, {1124, ""}, {1130, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    trail.clear();
    // An open retry popup would refuse the next one, so each case starts with none open.
    openPopups.clear();
    server.OnFunction("LevelStart", [&](const Json&) { return ServiceFailure(c.code); });
    StartLevel();
    // The listener runs within the answer's delivery, right after the callback.
    ASSERT_TRUE(Wait([&] { return !trail.empty(); }));
    // *c.event is the first character of the name, zero for an empty one, which picks the short
    // trail.
    const std::vector<std::string> expected =
        *c.event ? std::vector<std::string>{"callback error", std::string("event ") + c.event, "popup LostConnectionPopup"}
                 : std::vector<std::string>{"callback error"};
    EXPECT_EQ(trail, expected);
    EXPECT_EQ(service->requestQueue.requests.size(), *c.event ? 1u : 0u);
    // The retryable request is never retried here; it is dropped so that the next case again
    // expects a count of 1 or 0.
    service->requestQueue.requests.clear();
  }

  // A function that could not reach its own service reports 1473 inside a 200: retried alike.
  trail.clear();
  openPopups.clear();
  server.OnFunction("LevelStart", [](const Json&) {
    return Reply::FunctionExecutionError("LevelStart", "CloudScriptAzureFunctionsHTTPRequestError", "timed out");
  });
  StartLevel();
  // Three entries, as for a code that came as a plain failure: callback, event, popup.
  ASSERT_TRUE(Wait([&] { return trail.size() >= 3; }));
  EXPECT_EQ(trail.back(), "popup LostConnectionPopup");

  // An inventory read that fails is only logged, and completes.
  trail.clear();
  server.On("/Client/GetUserInventory", [](const Json&) { return ServiceFailure(1123); });
  bool answered = false;
  service->GetUserInventory([&](const auto& r) { answered = !r.IsSuccess(); });
  ASSERT_TRUE(Wait([&] { return answered; }));
  // 1123 brings a popup for LevelStart but not for this read, so the treatment depends on the
  // request as well as on the code.
  EXPECT_TRUE(trail.empty());
  EXPECT_TRUE(Wait([&] { return service->requestQueue.requests.size() == 1u; }));  // the LevelStart above
}

// Two requests fail while only one popup may be open. The refused popup must not lose its request,
// so the open one's button has to resend both.
TEST_F(OnlineErrors, ARefusedRetryPopupLeavesItsRetryToTheOpenOne) {
  LogIn();
  int32_t answers = 0;
  server.OnFunction("LevelStart", [&](const Json&) {
    // Answers 1 and 2 go to the two first sends and fail; 3 and 4 go to the resends and succeed.
    return ++answers <= 2 ? ServiceFailure(1123) : Reply::FunctionResult("LevelStart", Json{{"Data", Json::object()}});
  });
  StartLevel();
  StartLevel();
  ASSERT_TRUE(Wait([&] { return popups.size() == 2; }));
  // popups lists what was asked for, openPopups what was accepted, hence 2 against 1.
  EXPECT_EQ(openPopups.size(), 1u);  // the second was refused
  EXPECT_EQ(service->PendingRetries(), 2u);
  // A single press serves both requests. Each has failed once and waits 1 s, so 1.1 s covers the
  // two, and the function count goes from 2 to 4.
  TryAgainOf(0)(ArgBundle());
  runtime.AdvanceTime(1.1);
  ASSERT_TRUE(Wait([&] { return FunctionCount("LevelStart") == 4; }));
  EXPECT_EQ(service->PendingRetries(), 0u);
  EXPECT_TRUE(Wait([&] { return service->requestQueue.requests.empty(); }));
}

TEST_F(OnlineErrors, CustomErrorsAreReportedAndADuplicateLoginShowsItsMessageOnce) {
  LogIn();
  server.OnFunction("LevelStart", [](const Json&) {
    return CustomErrors("LevelStart", Json::array({{{"code", 1000}, {"message", "not enough coins"}},
                                                   {{"code", 1002}, {"message", "logged in elsewhere"}}}));
  });
  // Entries may exist from before, so the checks count from here.
  const size_t before = CrashEntries("exception").size();
  StartLevel();
  ASSERT_TRUE(Wait([&] { return !trail.empty(); }));
  const auto exceptions = CrashEntries("exception");
  // One entry per custom error with a message, in the order of the answer, although both came in a
  // single response.
  ASSERT_EQ(exceptions.size(), before + 2);
  EXPECT_EQ(exceptions[before]["message"], "FunctionExecutionCustomError: 1000 - not enough coins");
  EXPECT_EQ(exceptions[before + 1]["message"], "FunctionExecutionCustomError: 1002 - logged in elsewhere");
  EXPECT_TRUE(service->DuplicateLoginDetected());
  // No event stands between the callback and the popup: a duplicate login takes another way than a
  // lost connection.
  EXPECT_EQ(trail, (std::vector<std::string>{"callback error", "popup GenericConfirmPopup"}));
  EXPECT_TRUE(popups.back().args.GetBool("CanClose", false));
  EXPECT_TRUE(service->requestQueue.requests.empty());  // custom errors are never resent

  // A 1002 without a message is not reported but takes the same road; none opens over a
  // confirmation popup.
  server.OnFunction("LevelStart", [](const Json&) { return CustomErrors("LevelStart", Json::array({{{"code", 1002}}})); });
  trail.clear();
  StartLevel();
  ASSERT_TRUE(Wait([&] { return !trail.empty(); }));
  // The confirmation popup of the first LevelStart was not cleared from openPopups, so no second
  // one follows.
  EXPECT_EQ(trail, std::vector<std::string>{"callback error"});
  EXPECT_EQ(CrashEntries("exception").size(), before + 2);
}

// The status line lists the service code first and then the custom codes, each of these with CE in
// front, joined by a bar. An error without any code gives an empty line.
TEST_F(OnlineErrors, TheUnrecoverableErrorPopupNamesTheCodes) {
  const auto custom = [](std::vector<int32_t> codes) {
    std::vector<CommonExecuteFunctionResult::CustomError> errors;
    for (int32_t code : codes) errors.push_back({"", code});
    return errors;
  };
  // This enumerator's value is 1127, the number expected in the first case.
  PlayFab::PlayFabError downstream;
  downstream.Error = PlayFab::PlayFabErrorCode::DownstreamServiceUnavailable;
  struct Case {
    const char* name;
    PlayFabServiceError error;
    std::string status;  // empty: no status line
  };
  std::vector<Case> cases(3);
  cases[0] = {"service and custom", {}, "Code: 1127|CE1000"};
  cases[0].error.playFabError = downstream;
  cases[0].error.functionExecutionCustomErrors = custom({1000});
  // Without a service code the line begins with the first custom one, and there is no leading bar.
  cases[1] = {"custom only", {}, "Code: CE1000|CE1002"};
  cases[1].error.functionExecutionCustomErrors = custom({1000, 1002});
  // An execution error has a name and a text but no number, so nothing can be put in the line.
  cases[2] = {"function execution error", {}, ""};
  cases[2].error.functionExecutionError = CM::FunctionExecutionError{"Timeout", "slow", ""};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Takes away the popup of the case before, so that each case opens its own.
    openPopups.clear();
    int32_t failed = 0;
    service->PopupUnrecoverableServerError(c.error, [&] { ++failed; }, "");
    ASSERT_EQ(popups.back().popupClass, "GenericConfirmPopup");
    const ArgBundle& args = popups.back().args;
    EXPECT_EQ(args.GetString("StatusCode", ""), c.status);
    EXPECT_EQ(args.GetString("Message", ""), "Something went wrong");
    EXPECT_TRUE(args.GetBool("Support", false));
    // Confirming is what runs the failure callback; failed is declared inside the loop, so 1 means
    // once per popup.
    args.GetListner("OnYes")(ArgBundle());
    EXPECT_EQ(failed, 1);
  }
  EXPECT_EQ(CrashEntries("exception").back()["message"], "Unrecoverable Server error");
}

// For tests that need a session but do not care how it began; the constructor logs in before the
// test body runs.
class OnlineData : public Testing::OnlineServiceFixture {
 protected:
  OnlineData() { LogIn(); }
  // The function's own parameters, without the queue's defaults.
  Json OwnParameters(const std::string& function) const {
    // The queue's defaults are merged into each function call, so they are taken out before
    // comparing with the exact parameters of one function.
    Json parameters = server.LastFunctionParameters(function);
    for (const char* key : {"AppVersion", "Platform", "SessionTicket"}) parameters.erase(key);
    return parameters;
  }
};

TEST_F(OnlineData, AnInventoryReadPublishesBeforeItsCallbackAndOnlyOnSuccess) {
  server.On("/Client/GetUserInventory", [](const Json&) {
    return Reply::Success(Json{{"Inventory", Json::array({{{"ItemId", "Hammer"}, {"ItemInstanceId", "I1"}}})},
                               {"VirtualCurrency", {{"CO", 5}}}});
  });
  // The event and the callback write to the same list, which makes their order visible.
  std::vector<std::string> order;
  auto subscription = Rx::MessageBroker::Default().Receive<PlayFabService::UserInventoryEvent>().Subscribe(
      [&](const auto& e) { order.push_back("event " + e.result.Inventory.at(0).ItemId); });
  bool done = false;
  service->GetUserInventory([&](const auto& r) {
    order.push_back(r.IsSuccess() ? "callback ok" : "callback error");
    done = true;
  });
  ASSERT_TRUE(Wait([&] { return done; }));
  server.On("/Client/GetUserInventory", [](const Json&) { return ServiceFailure(1130); });
  // Without the reset the second wait would return at once, on the first read's answer.
  done = false;
  service->GetUserInventory([&](const auto& r) {
    order.push_back(r.IsSuccess() ? "callback ok" : "callback error");
    done = true;
  });
  ASSERT_TRUE(Wait([&] { return done; }));
  subscription.Dispose();
  // The failed read adds a callback but no event, so subscribers never receive an empty inventory
  // in place of the last good one.
  EXPECT_EQ(order, (std::vector<std::string>{"event Hammer", "callback ok", "callback error"}));
}

// The full path of a throwing caller: with the queue on, the second read is held back until the
// first completes, and the first completes only if the exception is caught and reported.
TEST_F(OnlineData, AThrowingInventoryCallbackHoldsBackNoLaterRead) {
  service->SetAllowRequestQueue(true);
  const size_t before = CrashEntries("exception").size();
  bool second = false;
  service->GetUserInventory([](const auto&) { throw std::runtime_error("the caller failed"); });
  service->GetUserInventory([&](const auto&) { second = true; });
  ASSERT_TRUE(Wait([&] {
    // Frames have to run while waiting, since the next send may need one after the exception is
    // reported.
    runtime.RunFrames(1);
    return second;
  }));
  EXPECT_EQ(Count("/Client/GetUserInventory"), 2);
  const auto exceptions = CrashEntries("exception");
  ASSERT_GT(exceptions.size(), before);
  // The first entry added since the count was taken carries the caller's own exception text.
  EXPECT_EQ(exceptions[before]["message"], "the caller failed");
}

// The price and currency that callers pass to some of these methods are not part of what the
// function receives; the test pins down exactly what is sent.
TEST_F(OnlineData, ForwardsSendWhatTheFunctionTakes) {
  // The lambda copies the pointer to the name; a reference to the loop variable would dangle by
  // the time the server answers.
  for (const char* function : {"RefillLives", "PurchaseExtraMoves", "CheatAddCurrency"})
    server.OnFunction(function, [function](const Json&) { return Reply::FunctionResult(function, Json{{"Data", Json::object()}}); });
  int32_t answers = 0;
  service->RefillLives(900, "CO", [&](const auto&) { ++answers; });
  service->PurchaseExtraMoves(2, 900, "CO", [&](const auto&) { ++answers; });
  M::CheatAddCurrencyRequest cheat;
  cheat.Amount = 50;
  cheat.CurrencyCode = "CO";
  service->CheatAddCurrency(cheat, [&](const auto&) { ++answers; });
  ASSERT_TRUE(Wait([&] { return answers == 3; }));
  // Called with 900 and "CO", yet neither is sent: the request has no parameters of its own.
  EXPECT_EQ(OwnParameters("RefillLives"), Json::object());
  // Of 2, 900 and "CO" only the count of 2 is sent.
  EXPECT_EQ(OwnParameters("PurchaseExtraMoves"), (Json{{"PurchaseCount", 2}}));
  EXPECT_EQ(OwnParameters("CheatAddCurrency")["Amount"], 50);
  // Read without the filter, to show that the ticket from the queue's defaults does arrive with
  // the call.
  EXPECT_EQ(server.LastFunctionParameters("RefillLives")["SessionTicket"], BackendTestServer::SessionTicket);
}

TEST_F(OnlineData, CatalogueAndUserDataAnswers) {
  server.On("/Client/GetCatalogItems", [](const Json&) { return ServiceFailure(1130); });
  std::string version;
  GetCatalogItemsRequestArgs catalogue;
  catalogue.PlayFabRequest.CatalogVersion = "Main";
  // Takes the name only from a failed result, so the wait below also proves that the failure
  // reached the caller.
  service->GetCatalogItems(catalogue, [&](const std::string& v, const auto& r) { version = r.IsSuccess() ? "" : v; });
  ASSERT_TRUE(Wait([&] { return !version.empty(); }));
  // The version asked for comes back with the failure, so a caller with several reads open can
  // tell which one failed.
  EXPECT_EQ(version, "Main");

  server.On("/Client/GetUserData", [](const Json&) {
    return Reply::Success(Json{{"Data", {{"LevelsComplete", {{"Value", "12"}, {"LastUpdated", "2024-01-01T00:00:00Z"}}}}},
                               {"DataVersion", 41}});
  });
  std::optional<CM::GetUserDataResult> data;
  service->GetUserData({"LevelsComplete"}, [&](const auto& r) { data = r.Result; });
  ASSERT_TRUE(Wait([&] { return data.has_value(); }));
  EXPECT_EQ(data->Data.at("LevelsComplete").Value, "12");
  // The answer says 41 but the result holds 0, so callers get the values without a usable data
  // version.
  EXPECT_EQ(data->DataVersion, 0u);
}

// Every operation the service sends, held against the service's request types and auth headers.
TEST_F(OnlineData, EveryOperationSendsItsRequestTypeWithItsAuth) {
  for (const char* path : {"/Client/GetLeaderboard", "/Client/LinkFacebookAccount", "/Client/LinkGooglePlayGamesServicesAccount",
                           "/Client/LinkApple"})
    server.On(path, [](const Json&) { return Reply::Success(Json::object()); });
  // Goes up by one per operation and down by one per callback; zero means that each operation has
  // answered.
  int32_t pending = 0;
  // Takes any arguments, so the one lambda fits callbacks of different shapes.
  const auto count = [&pending](const auto&...) { --pending; };
  const auto issue = [&](const std::function<void()>& send) {
    // Counted before the send, so a callback that ran within it would still find its own operation
    // counted.
    ++pending;
    send();
  };
  issue([&] { service->GetUserData({"A"}, count); });
  issue([&] { service->GetUserReadOnlyData({"A"}, count); });
  issue([&] {
    UpdateUserDataRequestArgs args;
    // "A" is to be written, while the empty value of "B" turns into a removal, checked below as
    // KeysToRemove.
    args.PlayFabRequest.Data = {{"A", "1"}, {"B", ""}};
    service->UpdateUserData(args, count);
  });
  issue([&] {
    GetTitleDataRequestArgs args;
    args.PlayFabRequest.Keys = {"Revisions"};
    service->GetTitleData(args, count);
  });
  issue([&] { service->GetUserInventory(count); });
  issue([&] {
    ConsumeItemRequestArgs args;
    args.PlayFabRequest.ItemInstanceId = "I1";
    args.PlayFabRequest.ConsumeCount = 1;
    service->ConsumeItem(args, count);
  });
  issue([&] {
    UnlockContainerInstanceRequestArgs args;
    args.PlayFabRequest.ContainerItemInstanceId = "C1";
    service->UnlockItemContainer(args, count);
  });
  issue([&] {
    PurchaseItemRequestArgs args;
    args.PlayFabRequest.ItemId = "Hammer";
    args.PlayFabRequest.VirtualCurrency = "CO";
    args.PlayFabRequest.Price = 300;
    service->PurchaseItem(args, count);
  });
  // 12 asks for one past version of the board; the read after it names the same statistic without
  // a version.
  issue([&] { service->GetLeaderBoard_EGL("Weekly", 12, count); });
  issue([&] { service->GetClashofLeaderboard("Weekly", count); });
  issue([&] { service->LinkFacebook("token", count); });
  issue([&] { service->ForceLinkGooglePlayService("code", true, count); });
  issue([&] { service->LinkAppleAccount("id-token", count); });
  issue([&] { service->LevelStart(M::LevelStartRequest{}, count); });
  // The reads that call back only on success, and the statistics read that never does.
  server.On("/Client/GetLeaderboardAroundPlayer", [](const Json&) { return Reply::Success(Json::object()); });
  // Needed for the wait to end: these reads are silent on failure and would leave pending above
  // zero.
  server.On("/Client/GetFriendLeaderboardAroundPlayer", [](const Json&) { return Reply::Success(Json::object()); });
  server.On("/Client/GetFriendLeaderboard", [](const Json&) { return Reply::Success(Json::object()); });
  issue([&] { service->GetPlayerAround(count, "DavudAzOvuvudu"); });
  issue([&] { service->GetFriendsPlayerAround(count, "DavudAzOvuvudu"); });
  issue([&] { service->GetCountryLeaderboard(count); });
  issue([&] { service->GetFriendLeaderboard(count); });
  ASSERT_TRUE(Wait([&] { return pending == 0; }));

  // Goes over what the server received, the login and the reads that follow it included, not just
  // the operations issued above.
  for (const auto& request : server.Requests()) {
    SCOPED_TRACE(request.path + " " + request.body.dump());
    // An empty list means that the path and body match the request type the service defines.
    EXPECT_EQ(::Testing::BackendApi::Instance().RequestFaults(request.path, request.body), std::vector<std::string>{});
    // rfind with position 0 matches only at the start of the path.
    const bool login = request.path.rfind("/Client/LoginWith", 0) == 0;
    const bool function = request.path == "/CloudScript/ExecuteFunction";
    // A login has no ticket yet and carries neither header. Functions are authorised by the entity
    // token, and the remaining client calls by the session ticket.
    EXPECT_EQ(request.headers.count("X-Authorization") == 1, !login && !function);
    EXPECT_EQ(request.headers.count("X-EntityToken") == 1, function);
  }
  // Gives the first request to a path, or a null value if there was none.
  const auto body = [&](const std::string& path) {
    for (const auto& r : server.Requests())
      if (r.path == path) return r.body;
    return Json();
  };
  EXPECT_EQ(body("/Client/UpdateUserData")["KeysToRemove"], Json::array({"B"}));
  // The weekly pages, in whatever order they arrived: the versioned one names its version.
  std::vector<Json> weekly;
  for (const auto& r : server.Requests())
    if (r.path == "/Client/GetLeaderboard" && r.body.value("StatisticName", "") == "Weekly") weekly.push_back(r.body);
  ASSERT_EQ(weekly.size(), 2u);
  // Puts the versioned request first, since the two may reach the server in either order.
  if (!weekly[0].contains("Version")) std::swap(weekly[0], weekly[1]);
  EXPECT_EQ(weekly[0]["Version"], 12);
  EXPECT_EQ(weekly[0]["UseSpecificVersion"], true);
  EXPECT_FALSE(weekly[1].contains("Version"));
  // The flag and the version belong together: the read of the current board must send neither.
  EXPECT_FALSE(weekly[1].contains("UseSpecificVersion"));
  EXPECT_EQ(weekly[1]["ProfileConstraints"]["ShowLocations"], false);
  EXPECT_EQ(body("/Client/LinkGooglePlayGamesServicesAccount")["ForceLink"], true);
  // The flag is left out when linking is not forced, rather than sent as false.
  EXPECT_FALSE(body("/Client/LinkFacebookAccount").contains("ForceLink"));
  EXPECT_EQ(body("/Client/GetFriendsList")["IncludeFacebookFriends"], false);
  EXPECT_EQ(body("/Client/GetFriendsList")["IncludeSteamFriends"], false);
  EXPECT_TRUE(service->HasSocialConnection().Value());
}

class OnlineLeaderboards : public Testing::OnlineServiceFixture {
 protected:
  // Logs in with a profile from the given country. Without one the profile has no Locations at
  // all, which is different from an empty country code.
  void LogInFrom(const std::optional<std::string>& country) {
    Json profile{{"PlayerId", "A1B2C3D4"}};
    if (country) profile["Locations"] = Json::array({{{"CountryCode", *country}}});
    server.On("/Client/LoginWithAndroidDeviceID", [profile](const Json&) {
      return Reply::Success(Json{{"PlayFabId", "A1B2C3D4"},
                                 {"SessionTicket", BackendTestServer::SessionTicket},
                                 {"EntityToken", {{"EntityToken", BackendTestServer::EntityToken}}},
                                 {"InfoResultPayload", {{"PlayerProfile", profile}}}});
    });
    LogIn();
  }
};

// The player's country gets a statistic of its own only if the loaded table lists it; an unlisted
// country, an unknown one or a missing table falls back to the shared name.
TEST_F(OnlineLeaderboards, TheCountryStatisticFollowsTheListedCountries) {
  struct Case {
    std::optional<std::string> country;
    const char* countries;  // none: no table
    const char* statistic;
  };
  // FR is in the list DE, FR, so the name ends in _FR. With DE alone, or without a table, the same
  // player gets _OtherCountries.
  const Case cases[] = {{"FR", R"({"Countries": ["DE", "FR"]})", "DavudAzOvuvudu_FR"},
                        {"FR", R"({"Countries": ["DE"]})", "DavudAzOvuvudu_OtherCountries"},
                        {std::nullopt, R"({"Countries": ["FR"]})", "DavudAzOvuvudu_OtherCountries"},
                        {"FR", nullptr, "DavudAzOvuvudu_OtherCountries"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.statistic);
    // The tuning data is shared by the whole process; it is destroyed so that the table of the
    // case before, or of another test, cannot answer for this one.
    Harrowind::TQV::TuningData::Destroy();
    if (c.countries) Harrowind::TQV::TuningData::Instance().Load(Harrowind::TQV::TitleDataMap{{"Leaderboards", c.countries}}, false);
    // The country comes from the login's profile, so each case has to log in again before the name
    // is read.
    LogInFrom(c.country);
    EXPECT_EQ(service->CountryStatisticName(), c.statistic);
  }
}

// Both reads use the same path and get the same failure. The country read only logs it, whereas
// the queued one calls back with the statistic's name and a failed result.
TEST_F(OnlineLeaderboards, AFailedDirectReadCallsNothingBackAQueuedOneCallsBackWithItsName) {
  LogInFrom(std::nullopt);
  server.On("/Client/GetLeaderboard", [](const Json&) { return ServiceFailure(1130); });
  bool called = false;
  service->GetCountryLeaderboard([&](const auto&, const auto&) { called = true; });
  std::string name;
  service->GetClashofLeaderboard("Weekly", [&](const auto& r, const std::string& n) { name = r.IsSuccess() ? "" : n; });
  // Waits for the log line too: it shows that the direct read has been answered, without which the
  // check that it called nothing back would prove nothing.
  ASSERT_TRUE(Wait([&] { return !name.empty() && log.Has("Leaderboard not Fetchedthe service failed", Engine::LogType::Error); }));
  EXPECT_EQ(name, "Weekly");
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace TQV::PlayFabService
