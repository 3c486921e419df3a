// The local backend's limits as the online account meets them: a body or a value over its cap and
// a login past its lifetime are refused in the service's error form, and the account keeps what
// it had.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "backend/online/PlayFabService.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/Application.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/playfab/testing/ClientOperationsTestSupport.h"
#include "testing/backend/BackendLimits.h"
#include "testing/backend/BackendTestServer.h"
#include "testing/backend/LocalBackendServer.h"
#include "session/ports/testing/ScopedNullPorts.h"

namespace {

namespace fs = std::filesystem;
namespace CM = PlayFab::ClientModels;
using Json = Testing::BackendTestServer::Json;
using TQV::PlayFabService::PlayFabService;
using TQV::PlayFabService::PlayFabServiceResponse;
namespace Limits = Testing::BackendLimits;

// Gives a pending call up to 60 seconds to answer. The helpers below turn callbacks into plain
// return values by waiting here.
bool Wait(const std::function<bool()>& done) { return PlayFab::Testing::PumpUntil(done, std::chrono::seconds(60)); }

// Runs a real PlayFabService against a local server, so a limit is seen as the client receives it.
// The constructor body runs once all members exist, which lets it use the runtime's data path and
// hand the server a clock that reads clockAhead.
class LocalBackendLimits : public ::testing::Test {
 protected:
  Ports::Testing::ScopedNullPorts ports;
  LocalBackendLimits() {
    Testing::LocalBackendServer::Options options{0, (fs::path(Engine::Application::persistentDataPath()) / "limits-accounts").string(), "",
                                                 false};
    // The offset is read at each call of the clock, so a test can move the server's time while it
    // runs. Real waiting is never needed.
    options.clock = [this] { return std::chrono::system_clock::now() + std::chrono::seconds(clockAhead.load()); };
    server = std::make_unique<Testing::LocalBackendServer>(options);
    // The client takes its address from the server, so the server has to be made first.
    online = std::make_unique<PlayFabService>(
        std::make_unique<PlayFab::PlayFabRestClient>(PlayFab::PlayFabSettings{"LOCAL", server->BaseAddress(), 60}), "LOCAL");
  }

  // True only if an answer came in time and it holds a result. An error answer also ends the wait
  // but leaves Result empty.
  bool LogIn() {
    std::optional<PlayFabServiceResponse<CM::LoginResult>> response;
    online->Login({}, [&](const auto& r) { response = r; });
    return Wait([&] { return response.has_value(); }) && response->Result.has_value();
  }
  // The error of a call, or nothing when it succeeded.
  std::optional<PlayFab::PlayFabError> Post(const std::string& path, const Json& body, PlayFab::AuthKind auth) {
    std::optional<PlayFab::PlayFabError> error;
    bool done = false;
    online->Client().Post(path, auth, body, [&](const auto&) { done = true; },
                          [&](const PlayFab::PlayFabError& e) {
                            error = e;
                            done = true;
                          });
    // A timeout has to fail the test here, because the empty error returned below would otherwise
    // read as success.
    EXPECT_TRUE(Wait([&] { return done; })) << path;
    return error;
  }
  // Writes one key as the logged-in player: Write("Kept", "before") sends {"Data": {"Kept":
  // "before"}}. An empty return means the write was accepted.
  std::optional<PlayFab::PlayFabError> Write(const std::string& key, const std::string& value) {
    return Post("/Client/UpdateUserData", Json{{"Data", {{key, value}}}}, PlayFab::AuthKind::SessionTicket);
  }
  // Reads the value back through the service, not from the server's files. It is empty both when
  // the key is absent and when the call gives no result.
  std::optional<std::string> Stored(const std::string& key) {
    std::optional<std::string> value;
    bool done = false;
    online->GetUserData({key}, [&](const auto& r) {
      if (r.Result && r.Result->Data.contains(key)) value = r.Result->Data.at(key).Value;
      done = true;
    });
    EXPECT_TRUE(Wait([&] { return done; }));
    return value;
  }

  Engine::HeadlessRuntime runtime;
  Harrowind::Utilities::Testing::TestLogCapture log;
  // Seconds added to the server's clock. Declared before the server, so it outlives the clock
  // callback that reads it.
  std::atomic<int64_t> clockAhead{0};
  std::unique_ptr<Testing::LocalBackendServer> server;
  // Declared last and so destroyed first, while the server it talks to still exists.
  std::unique_ptr<PlayFabService> online;
};

TEST_F(LocalBackendLimits, AValueOrABodyOverItsCapIsRefusedAndNothingIsKept) {
  ASSERT_TRUE(LogIn());
  ASSERT_FALSE(Write("Kept", "before"));

  struct Case {
    const char* what;
    size_t bytes;
    bool kept;
  };
  // The order matters: the accepted case comes first and ends by storing "small", the value both
  // refused cases expect to find afterwards. The last case is 60 * 1,048,576 = 62,914,560 bytes.
  for (const Case& c : {Case{"a value at its cap", Limits::MaxStoredValueBytes, true},
                        Case{"a value over its cap", Limits::MaxStoredValueBytes + 1, false},
                        Case{"a 60 MB value, over the body's cap", size_t{60} << 20, false}}) {
    const auto error = Write("Big", std::string(c.bytes, 'x'));
    if (c.kept) {
      EXPECT_FALSE(error) << c.what;
      EXPECT_EQ(Stored("Big").value_or("").size(), c.bytes) << c.what;
      ASSERT_FALSE(Write("Big", "small"));
      continue;
    }
    ASSERT_TRUE(error) << c.what;
    EXPECT_EQ(error->Error, PlayFab::PlayFabErrorCode::InvalidParams) << c.what;
    EXPECT_EQ(error->HttpCode, 400) << c.what;
    // A refused write must leave the earlier value whole, neither cleared nor cut to the cap.
    EXPECT_EQ(Stored("Big"), "small") << c.what;
  }

  // A body over its cap though each value in it is under theirs.
  Json many = Json::object();
  // Adds values, each exactly at its cap, until their sum passes the body's cap. With a value cap
  // of 4 and a body cap of 10, i runs 0, 1, 2 and gives 12 bytes.
  for (size_t i = 0; i * Limits::MaxStoredValueBytes <= Limits::MaxRequestBytes; ++i)
    many["Many" + std::to_string(i)] = std::string(Limits::MaxStoredValueBytes, 'z');
  const auto tooLarge = Post("/Client/UpdateUserData", Json{{"Data", many}}, PlayFab::AuthKind::SessionTicket);
  ASSERT_TRUE(tooLarge);
  EXPECT_EQ(tooLarge->Error, PlayFab::PlayFabErrorCode::InvalidParams);
  // Both caps answer with InvalidParams, so the message is what shows that the body's cap was the
  // one that applied.
  EXPECT_NE(tooLarge->ErrorMessage.find("request body"), std::string::npos) << tooLarge->ErrorMessage;
  // The first value would have fitted alone, so its absence shows that no part of the body was
  // stored.
  EXPECT_FALSE(Stored("Many0"));

  // Values each under the cap that together would outgrow the account: the one that would tip it
  // over is refused whole, and with it the key it carried beside.
  const std::string chunk(Limits::MaxStoredValueBytes, 'y');
  std::optional<PlayFab::PlayFabError> refused;
  // Stops at the first refusal. The bound leaves room to pass the cap and still ends if no refusal
  // comes: with a cap of 10 and chunks of 4 it allows 10 / 4 + 2 = 4 writes, and the third already
  // makes 12.
  for (size_t i = 0; i < Limits::MaxStoredDataBytes / chunk.size() + 2 && !refused; ++i)
    refused = Post("/Client/UpdateUserData", Json{{"Data", {{"Part" + std::to_string(i), chunk}, {"Kept", "changed"}}}},
                   PlayFab::AuthKind::SessionTicket);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->Error, PlayFab::PlayFabErrorCode::InvalidParams);
  EXPECT_EQ(Stored("Kept"), "changed");  // from the writes that fitted
}

TEST_F(LocalBackendLimits, ALoginPastItsLifetimeIsRefusedUntilTheNextLogin) {
  ASSERT_TRUE(LogIn());
  ASSERT_FALSE(Write("Kept", "before"));
  // Both kinds of token must work before the clock moves, or the refusals below would prove
  // nothing about the lifetime.
  ASSERT_FALSE(Post("/CloudScript/ExecuteFunction", Json{{"FunctionName", "LevelStart"}}, PlayFab::AuthKind::EntityToken));

  // One second past the lifetime on the server's clock; a lifetime of an hour would give 3601.
  clockAhead = std::chrono::duration_cast<std::chrono::seconds>(Limits::LoginLifetime).count() + 1;
  // The session ticket and the entity token are sent by different calls, and both must expire with
  // the login.
  for (const auto auth : {PlayFab::AuthKind::SessionTicket, PlayFab::AuthKind::EntityToken}) {
    const auto error = auth == PlayFab::AuthKind::SessionTicket
                           ? Write("Kept", "after")
                           : Post("/CloudScript/ExecuteFunction", Json{{"FunctionName", "LevelStart"}}, auth);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->HttpCode, 401);
    EXPECT_EQ(static_cast<int32_t>(error->Error), 1074);  // NotAuthenticated
  }

  // The clock stays ahead, so this login has to count its lifetime from the moved time to be
  // accepted.
  ASSERT_TRUE(LogIn());
  // The expired write of "after" must not have reached the account.
  EXPECT_EQ(Stored("Kept"), "before");
  EXPECT_FALSE(Write("Kept", "after"));
}

}  // namespace
