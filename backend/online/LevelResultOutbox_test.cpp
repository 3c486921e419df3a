#include "backend/online/LevelResultOutbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "backend/online/testing/OnlineServiceFixture.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/detail/AppState.h"
#include "platform/system/Guid.h"
#include "testing/backend/FaultProxy.h"
#include "testing/backend/LocalBackendServer.h"
#include "session/ports/testing/ScopedNullPorts.h"

namespace TQV::PlayFabService {
namespace {

using Testing::BackendTestServer;
using Testing::Json;
using Reply = BackendTestServer::Reply;
namespace M = Api::Models;

Reply Done() { return Reply::FunctionResult("LevelComplete", Json{{"Errors", Json::array()}, {"Data", Json::object()}}); }

class LevelResults : public Testing::OnlineServiceFixture {
 protected:
  // Frames run (the resend waits are timers) and answers delivered until the condition holds.
  bool Pump(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(40)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < until) {
      runtime.AdvanceTime(0.25);
      Engine::MainThread::Drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  // LevelComplete fails with `fault` for its first `failures` calls, then succeeds.
  void FailFirst(int32_t failures, Reply fault) {
    auto calls = std::make_shared<std::atomic<int32_t>>(0);
    server.OnFunction("LevelComplete", [=](const Json&) { return ++*calls <= failures ? fault : Done(); });
  }

  // The attempt ids the backend received, in order.
  std::vector<std::string> Received() const {
    std::vector<std::string> ids;
    for (const auto& r : server.Requests())
      if (r.path == "/CloudScript/ExecuteFunction" && r.body.value("FunctionName", "") == "LevelComplete")
        ids.push_back(r.body["FunctionParameter"].value("AttemptId", ""));
    return ids;
  }

  struct Sent {
    std::string attemptId;
    std::vector<bool> answers;  // success of each answer the caller heard
    std::vector<double> times;  // when each came, on the game's clock
    bool Succeeded() const { return !answers.empty() && answers.back(); }
  };
  std::shared_ptr<Sent> Win(const std::string& level) {
    auto sent = std::make_shared<Sent>();
    M::LevelCompleteRequest request;
    request.LevelName = level;
    request.LevelCompleted = true;
    request.CoinsEarned = 40;
    request.AttemptId = sent->attemptId = System::Guid::NewGuid().ToString();
    service->LevelComplete(request, [this, sent](const auto& response) {
      sent->answers.push_back(response.IsSuccess());
      sent->times.push_back(runtime.virtualRealtime());
    });
    return sent;
  }
};

// Each transient failure: the first result is sent again with its own attempt id until the
// backend has it, the second only after it, and nothing stays stored.
TEST_F(LevelResults, AResultThatFailsIsSentAgainInOrderUntilTheBackendHasIt) {
  struct Case {
    const char* name;
    Reply fault;
    double leastGap;  // the wait the answer asked for
    size_t popups;    // the lost-connection popup opens for the codes that mean a lost connection
    int32_t failures = 3;
  };
  const Case cases[] = {
      {"service unavailable", ServiceFailure(1123), 0.0, 1},
      {"an HTML page with 503", Reply::Raw(503, "text/html", "<html>down</html>"), 0.0, 1},
      {"an internal error", Reply::Error(500, "InternalServerError", "InternalError", 1110, "boom"), 0.0, 0},
      {"throttled", Reply::Throttled(5), 5.0, 1},
      {"connection dropped", Reply::Dropped(), 0.0, 1},
      {"no answer until the time-out", Reply::Silent(), 0.0, 1, 1},
      {"the function could not run", Reply::FunctionExecutionError("LevelComplete", "TimeLimitExceeded", "slow"), 0.0, 0},
  };
  LogIn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = Received().size();
    const size_t popupsBefore = popups.size();
    FailFirst(c.failures, c.fault);
    const auto first = Win("Level0001");
    const auto second = Win("Level0002");
    ASSERT_TRUE(Pump([&] { return first->Succeeded() && second->Succeeded(); }));
    const std::vector<std::string> all = Received();
    const std::vector<std::string> got(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    std::vector<std::string> expected(static_cast<size_t>(c.failures) + 1, first->attemptId);
    expected.push_back(second->attemptId);
    EXPECT_EQ(got, expected);
    std::vector<bool> answers(static_cast<size_t>(c.failures), false);
    answers.push_back(true);
    EXPECT_EQ(first->answers, answers);
    EXPECT_GE(first->times[1] - first->times[0], c.leastGap);
    EXPECT_EQ(service->levelResults.Pending(), 0u);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(LevelResultOutbox::PrefsKey));
    // Only the first of the failures in a row tells the player; its try-again hurries the resend.
    EXPECT_EQ(popups.size() - popupsBefore, c.popups);
  }
}

TEST_F(LevelResults, ARefusedResultIsDroppedWithOneLineAndTheNextGoesOn) {
  struct Case {
    const char* name;
    Reply refusal;
  };
  const Case cases[] = {
      {"a rule error", Reply::Error(400, "BadRequest", "InvalidParams", 1000, "the level is not unlocked")},
      {"the function's own error", CustomErrors("LevelComplete", Json::array({{{"code", 1000}, {"message", "no such level"}}}))},
  };
  LogIn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FailFirst(1, c.refusal);
    const auto dropped = [&] {
      return std::count_if(log.lines.begin(), log.lines.end(),
                           [](const auto& l) { return l.message.find("it is not sent again") != std::string::npos; });
    };
    const auto before = dropped();
    const auto refused = Win("Level0031");
    const auto next = Win("Level0002");
    ASSERT_TRUE(Pump([&] { return next->Succeeded(); }));
    EXPECT_EQ(refused->answers, std::vector<bool>{false});
    EXPECT_EQ(dropped(), before + 1);
    EXPECT_EQ(service->levelResults.Pending(), 0u);
  }
}

// The backend is down until the program ends: the result waits in the stored settings and goes
// out after the next start's login, once.
TEST_F(LevelResults, AResultPendingAtExitIsSentAtTheNextStart) {
  LogIn();
  server.OnFunction("LevelComplete", [](const Json&) { return ServiceFailure(1123); });
  const auto pending = Win("Level0003");
  ASSERT_TRUE(Pump([&] { return !pending->answers.empty(); }));
  service.reset();
  Engine::PlayerPrefs::Save();
  {
    std::ifstream in(Engine::PlayerPrefs::FilePath());
    const std::string file((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(file.find(pending->attemptId), std::string::npos);
  }

  Engine::Detail::UnloadPlayerPrefs();  // the next start reads the file afresh
  server.OnFunction("LevelComplete", [](const Json&) { return Done(); });
  const size_t before = Received().size();
  service = std::make_unique<PlayFabService>(
      std::make_unique<PlayFab::PlayFabRestClient>(PlayFab::PlayFabSettings{"TESTTITLE", server.BaseAddress(), 5}),
      "TESTTITLE");
  LogIn();
  ASSERT_TRUE(Pump([&] { return service->levelResults.Pending() == 0; }));
  runtime.AdvanceTime(40.0);
  Engine::MainThread::Drain();
  const std::vector<std::string> all = Received();
  EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()),
            std::vector<std::string>{pending->attemptId});
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(LevelResultOutbox::PrefsKey));
}

// Stored results that cannot be read are kept aside with one line, never dropped in silence.
TEST_F(LevelResults, UnreadableStoredResultsAreKeptAside) {
  service.reset();
  Engine::PlayerPrefs::SetString(LevelResultOutbox::PrefsKey, "{not a list");
  service = std::make_unique<PlayFabService>(
      std::make_unique<PlayFab::PlayFabRestClient>(PlayFab::PlayFabSettings{"TESTTITLE", server.BaseAddress(), 5}),
      "TESTTITLE");
  EXPECT_EQ(Engine::PlayerPrefs::GetString(std::string(LevelResultOutbox::PrefsKey) + "_Unread", ""), "{not a list");
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(LevelResultOutbox::PrefsKey));
  EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                          [](const auto& l) { return l.message.find("cannot be read") != std::string::npos; }),
            1);
  // A result earned afterwards is kept and sent as any other.
  server.OnFunction("LevelComplete", [](const Json&) { return Done(); });
  LogIn();
  const auto next = Win("Level0001");
  ASSERT_TRUE(Pump([&] { return next->Succeeded(); }));
  EXPECT_EQ(Engine::PlayerPrefs::GetString(std::string(LevelResultOutbox::PrefsKey) + "_Unread", ""), "{not a list");
}

// A result that waits goes to the player who earned it, never to another account.
TEST_F(LevelResults, AnotherPlayersLoginLeavesTheResultStored) {
  LogIn();
  server.OnFunction("LevelComplete", [](const Json&) { return ServiceFailure(1123); });
  const auto pending = Win("Level0004");
  ASSERT_TRUE(Pump([&] { return !pending->answers.empty(); }));
  server.OnFunction("LevelComplete", [](const Json&) { return Done(); });
  server.On("/Client/LoginWithAndroidDeviceID", [](const Json&) {
    return Reply::Success(Json{{"PlayFabId", "OTHER"},
                               {"SessionTicket", BackendTestServer::SessionTicket},
                               {"EntityToken",
                                {{"EntityToken", BackendTestServer::EntityToken},
                                 {"TokenExpiration", "2030-01-01T00:00:00Z"},
                                 {"Entity", {{"Id", "E9"}, {"Type", "title_player_account"}}}}}});
  });
  const size_t before = Received().size();
  LogIn();
  runtime.AdvanceTime(40.0);
  Pump([] { return false; }, std::chrono::seconds(1));
  EXPECT_EQ(Received().size(), before);
  EXPECT_EQ(service->levelResults.Pending(), 1u);
}

// The online account on the local backend, straight or through a proxy that fails calls.
class LevelResultsOnLocalBackend : public ::testing::Test {
 protected:
  Ports::Testing::ScopedNullPorts ports;
  LevelResultsOnLocalBackend()
      : accounts((std::filesystem::path(runtime.tempFolder()) / "accounts").string()),
        backend(std::make_unique<::Testing::LocalBackendServer>(::Testing::LocalBackendServer::Options{0, accounts, "", false})) {}

  void Start(const std::string& address) {
    online = std::make_unique<PlayFabService>(
        std::make_unique<PlayFab::PlayFabRestClient>(PlayFab::PlayFabSettings{"LOCAL", address, 2}), "LOCAL");
    bool loggedIn = false;
    online->Login({}, [&](const auto& r) { loggedIn = r.IsSuccess(); });
    ASSERT_TRUE(Pump([&] { return loggedIn; }));
  }
  bool Pump(const std::function<bool()>& done, int32_t seconds = 60) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done() && std::chrono::steady_clock::now() < until) {
      runtime.AdvanceTime(0.25);
      Engine::MainThread::Drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  void Win(int32_t level) {
    M::LevelCompleteRequest request;
    request.Level = level;
    request.LevelName = "Level000" + std::to_string(level);
    request.LevelCompleted = true;
    request.CoinsEarned = 10 * level;
    request.AttemptId = System::Guid::NewGuid().ToString();
    online->LevelComplete(request, [this](const auto& r) { answered += r.IsSuccess() ? 1 : 0; });
  }
  Json Account() const {
    std::vector<Json> held;
    for (const auto& entry : std::filesystem::directory_iterator(accounts)) {
      std::ifstream in(entry.path());
      held.push_back(Json::parse(in, nullptr, false));
    }
    EXPECT_EQ(held.size(), 1u);
    return held.empty() ? Json::object() : held[0];
  }
  // Each level from 1 to `levels` won once: one star and its coins each, one completion each.
  void ExpectEachWonOnce(int32_t levels, int32_t coinsBefore) const {
    const Json held = Account();
    EXPECT_EQ(held["Currencies"].value("ST", 0), levels);
    EXPECT_EQ(held["Currencies"].value("CO", 0), coinsBefore + 10 * levels * (levels + 1) / 2);
    const Json progress = Json::parse(held["UserData"]["LevelProgress"].value("Value", "{}"));
    for (int32_t level = 1; level <= levels; ++level)
      EXPECT_EQ(progress["Level000" + std::to_string(level)].value("ltc", 0), 1) << level;
    EXPECT_EQ(held["UserData"]["LevelsComplete"].value("Value", ""), std::to_string(levels));
  }

  Engine::HeadlessRuntime runtime;
  Harrowind::Utilities::Testing::TestLogCapture log;
  std::string accounts;
  std::unique_ptr<::Testing::LocalBackendServer> backend;
  std::unique_ptr<PlayFabService> online;
  int32_t answered = 0;
};

// The local backend stopped while three levels are won and started again: each result reaches
// it once, and the account holds what a run without the outage gives.
TEST_F(LevelResultsOnLocalBackend, ABackendStoppedForAWhileEndsWithEveryWinOnceOnTheServer) {
  const int32_t port = backend->Port();
  Start(backend->BaseAddress());
  const int32_t coinsBefore = Account()["Currencies"].value("CO", 0);
  Win(1);
  ASSERT_TRUE(Pump([&] { return answered == 1; }));
  backend.reset();
  Win(2);
  Win(3);
  Win(4);
  Pump([] { return false; }, 3);  // a while of failures, the waits growing to their longest
  EXPECT_EQ(answered, 1);
  EXPECT_EQ(online->levelResults.Pending(), 3u);
  backend = std::make_unique<::Testing::LocalBackendServer>(::Testing::LocalBackendServer::Options{port, accounts, "", false});
  ASSERT_TRUE(Pump([&] { return answered == 4; }));
  EXPECT_EQ(backend->Count("/CloudScript/ExecuteFunction:LevelComplete"), 3);
  ExpectEachWonOnce(4, coinsBefore);
}

// Through a proxy that fails calls as a network and a busy service do, before they reach the
// backend: each win still lands once.
TEST_F(LevelResultsOnLocalBackend, EachWinLandsOnceWhateverFailsOnTheWay) {
  ::Testing::FaultProxy proxy(backend->Port());
  Start(proxy.BaseAddress());
  const int32_t coinsBefore = Account()["Currencies"].value("CO", 0);
  using Fault = ::Testing::FaultProxy::Fault;
  struct Case {
    const char* name;
    Fault fault;
    int32_t times;
  };
  const Case cases[] = {{"a 503 page", Fault::Unavailable, 3}, {"throttled", Fault::Throttled, 2}, {"no answer", Fault::Silent, 1}};
  int32_t level = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t faulted = proxy.Faulted();
    proxy.Fail(c.fault, c.times, "LevelComplete");
    Win(++level);
    ASSERT_TRUE(Pump([&] { return answered == level; }));
    EXPECT_EQ(proxy.Faulted() - faulted, c.times);
  }
  ExpectEachWonOnce(level, coinsBefore);
}

// The backend acted on a result but its answer was lost on the way: the result goes again with
// the same attempt id, and the backend, which knows the attempt, grants it once.
TEST_F(LevelResultsOnLocalBackend, AResultWhoseAnswerWasLostIsGrantedOnce) {
  ::Testing::FaultProxy proxy(backend->Port());
  Start(proxy.BaseAddress());
  const int32_t coinsBefore = Account()["Currencies"].value("CO", 0);
  Win(1);
  ASSERT_TRUE(Pump([&] { return answered == 1; }));
  proxy.Fail(::Testing::FaultProxy::Fault::AnswerLost, 1, "LevelComplete");
  Win(2);
  ASSERT_TRUE(Pump([&] { return answered == 2; }));
  EXPECT_EQ(backend->Count("/CloudScript/ExecuteFunction:LevelComplete"), 3);
  ExpectEachWonOnce(2, coinsBefore);
}

}  // namespace
}  // namespace TQV::PlayFabService
