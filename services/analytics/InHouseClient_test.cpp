#include <httplib.h>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <thread>

#include <nlohmann/json.hpp>

#include "backend/offline/LocalFileAccountService.h"
#include "backend/online/PlayFabService.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/http/HttpClient.h"
#include "platform/playfab/PlayFabRestClient.h"
#include "platform/playfab/testing/ClientOperationsTestSupport.h"
#include "platform/vendors/AnalyticsSink.h"
#include "platform/vendors/InHouseEventLogger.h"
#include "services/analytics/CindralDataAnalytics.h"
#include "services/analytics/DeployAnalyticsEvents.h"
#include "session/account/AccountService.h"
#include "session/hub/GameManager.h"
#include "testing/backend/BackendTestServer.h"
#include "session/ports/testing/ScopedNullPorts.h"

namespace {

using Json = nlohmann::json;
using Testing::BackendTestServer;
using Reply = BackendTestServer::Reply;

std::vector<Json> QueuedEvents(const CindralDataAnalytics& client) {
  return Json::parse(client.GetAllEventsInQueue().value_or("[]")).get<std::vector<Json>>();
}

// A plain HTTP server on 127.0.0.1 for the IP echo and the direct sender.
class PlainServer {
 public:
  PlainServer() {
    server.set_keep_alive_max_count(1);
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
  }
  ~PlainServer() {
    server.stop();
    thread.join();
  }
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port); }
  httplib::Server server;
  int port = 0;
  std::thread thread;
};

class InHouseClientTest : public ::testing::Test {
 protected:
  Ports::Testing::ScopedNullPorts ports;
  InHouseClientTest() { Engine::Debug::SetConsoleOutput(false); }
  ~InHouseClientTest() override {
    AccountService::Destroy();
    Engine::Debug::SetConsoleOutput(true);
  }

  CindralDataAnalytics* Create() {
    return Engine::GameObject::Create("InHouse")->AddComponent<CindralDataAnalytics>();
  }

  // The online account, logged in to the scripted backend.
  void UseOnlineAccount() {
    TQV::PlayFabService::PlayFabService* online = nullptr;
    AccountService::SetFactory(AccountService::AccountServiceType::PlayFab, [&]() -> std::unique_ptr<IAccountService> {
      auto service = std::make_unique<TQV::PlayFabService::PlayFabService>(
          std::make_unique<PlayFab::PlayFabRestClient>(PlayFab::PlayFabSettings{"TESTTITLE", server.BaseAddress(), 5}),
          "TESTTITLE");
      online = service.get();
      return service;
    });
    AccountService::Instance().SetAccountServiceType(AccountService::AccountServiceType::PlayFab);
    ASSERT_NE(online, nullptr);
    bool done = false;
    online->Login({}, [&](const auto&) { done = true; });
    ASSERT_TRUE(PlayFab::Testing::PumpUntil([&] { return done; }));
  }

  std::vector<Json> Batches() const {
    std::vector<Json> batches;
    for (const auto& request : server.Requests())
      if (request.path == "/CloudScript/ExecuteFunction" && request.body.value("FunctionName", "") == "CindralEvent")
        batches.push_back(request.body.value("FunctionParameter", BackendTestServer::Json()));
    return batches;
  }

  Engine::HeadlessRuntime runtime;
  BackendTestServer server;
};

}  // namespace

namespace {

TEST(InHouseKeys, KeysBecomeSnakeCase) {
  const std::pair<const char*, const char*> cases[] = {
      {"userId", "user_id"},       {"networkPlacement", "network_placement"}, {"ad Format", "ad_format"},
      {"ad-Format", "ad_format"},  {"Eldermoss's_Gift", "eldermoss_s_gift"},  {"level2Start", "level2_start"},
      {"HTTPCode", "httpcode"},    {"", ""}};
  for (const auto& [key, expected] : cases) EXPECT_EQ(CindralDataAnalytics::TransformKey(key), expected) << key;
  // Two keys that convert alike leave one.
  const auto merged = CindralDataAnalytics::TransformKeys({{"ad Format", std::string("a")}, {"ad-Format", std::string("b")}});
  ASSERT_EQ(merged.size(), 1u);
  EXPECT_TRUE(merged.count("ad_format"));
}

TEST(InHouseReceipts, OnlyAGooglePlayReceiptGivesAnOrderId) {
  const std::string inner = Json{{"orderId", "GPA.1234"}}.dump();
  const std::string googlePlay = Json{{"Store", "GooglePlay"}, {"Payload", Json{{"json", inner}, {"signature", "s"}}.dump()}}.dump();
  EXPECT_EQ(CindralDataAnalytics::GetPlayStoreReceiptDetails(googlePlay, "orderId"), "GPA.1234");
  for (const std::string& other : {std::string(), std::string("not json"), std::string(R"({"Store":"TestStore","Payload":"t-1"})"),
                                  std::string(R"({"Payload":"{\"json\":\"[1]\"}"})"), std::string("[]")})
    EXPECT_FALSE(CindralDataAnalytics::GetPlayStoreReceiptDetails(other, "orderId")) << other;
}

TEST_F(InHouseClientTest, EventsGoToTheLibraryWithRunningIdsThatSurviveARestart) {
  Engine::PlayerPrefs::SetInt("gameEventId", 7);
  CindralDataAnalytics* client = Create();
  client->OnPlayerDataLoaded(true);  // "login" and "player_state"
  client->logAdImpressionEvent("max", "net", "menu", "INTER", "USD", 0.25, "unit-1");
  const std::vector<Json> queued = QueuedEvents(*client);
  ASSERT_EQ(queued.size(), 3u);
  EXPECT_EQ(queued[0]["event_name"], "login");
  EXPECT_EQ(queued[1]["event_name"], "player_state");
  EXPECT_EQ(queued[0]["event_id"], "8");
  EXPECT_EQ(queued[1]["event_id"], "9");
  const Json& ad = queued[2]["payload"];
  EXPECT_TRUE(ad.contains("network_placement"));
  EXPECT_TRUE(ad.contains("user_id"));
  EXPECT_TRUE(ad.contains("seconds_since_last_login"));
  EXPECT_EQ(ad["session_id"], 0);

  Engine::Object::Destroy(client->gameObject());
  runtime.RunFrames(1);
  CindralDataAnalytics* again = Create();
  again->OnPlayerDataLoaded(true);
  EXPECT_EQ(QueuedEvents(*again).front()["event_id"], "11");
}

TEST_F(InHouseClientTest, AResumeAfterAnAdvertSendsNoLogin) {
  GameManager* manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  CindralDataAnalytics* client = Create();
  client->OnPlayerDataLoaded(true);
  client->clearQueue();
  manager->adsRunning = true;
  runtime.SetPaused(true);
  runtime.SetPaused(false);
  EXPECT_EQ(client->Logger()->getCurrentBatchedEventsSize(), 0);
  EXPECT_FALSE(manager->adsRunning);
  runtime.SetPaused(true);
  runtime.SetPaused(false);
  const std::vector<Json> queued = QueuedEvents(*client);
  ASSERT_EQ(queued.size(), 2u);
  EXPECT_EQ(queued[0]["event_name"], "login");
  EXPECT_EQ(queued[1]["event_name"], "player_state");
}

TEST_F(InHouseClientTest, LastLoginTimeIsReadInOneFormAndEnvIsAlwaysSet) {
  Engine::PlayerPrefs::SetString(CindralDataAnalytics::LastLoginTimeKey, "2026-12-01T08:30:00");
  CindralDataAnalytics* client = Create();
  EXPECT_EQ(client->env, "PROD");
  EXPECT_EQ(client->lastLoginTime.Day(), 1);
  EXPECT_EQ(client->lastLoginTime.Hour(), 8);
  Engine::Object::Destroy(client->gameObject());
  runtime.RunFrames(1);

  // Another culture's form does not read: it is replaced and the purchase is still a real one.
  Engine::PlayerPrefs::SetString(CindralDataAnalytics::LastLoginTimeKey, "01.12.2026 08:30:00");
  Harrowind::Utilities::Testing::TestLogCapture log;
  CindralDataAnalytics* replaced = Create();
  EXPECT_EQ(replaced->env, "PROD");
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
  System::DateTime stored;
  EXPECT_TRUE(System::DateTime::TryParseExact(Engine::PlayerPrefs::GetString(CindralDataAnalytics::LastLoginTimeKey),
                                              CindralDataAnalytics::LoginTimeFormat, System::DateTimeStyles::None, stored));
  replaced->OnPlayerDataLoaded(true);
  Vendors::TestStore::Product product;
  product.definition.id = "com.dwimbles.coins1";
  product.metadata.isoCurrencyCode = "EUR";
  product.metadata.localizedPrice = 4.99;
  replaced->logIAPEvent(product, 5.49, "no receipt at all");
  const Json iap = QueuedEvents(*replaced).back()["payload"];
  EXPECT_EQ(iap["is_test_purchase"], false);
  EXPECT_FALSE(iap.contains("iap_order_id"));
  EXPECT_FALSE(iap.contains("hard_currency_earned"));  // no bundle grants coins
  EXPECT_EQ(iap["revenue_gross_local"], 4.99);
}

TEST_F(InHouseClientTest, BatchesReachTheBackendAndOnlyTheSentEventsAreCleared) {
  UseOnlineAccount();
  int32_t calls = 0;
  bool refuse = true;
  CindralDataAnalytics* client = nullptr;
  server.OnFunction("CindralEvent", [&](const BackendTestServer::Json&) {
    ++calls;
    if (refuse) return Reply::FunctionExecutionError("CindralEvent", "Failed", "the events service is down");
    return Reply::FunctionResult("CindralEvent", BackendTestServer::Json{{"Data", BackendTestServer::Json::object()}});
  });
  client = Create();
  // An empty queue never reaches the backend, however often the routine looks.
  client->FlushEvents();
  runtime.RunFrames(3);
  EXPECT_EQ(calls, 0);

  client->OnPlayerDataLoaded(true);
  client->logGameLoadEvent(1.5f);
  client->FlushEvents();
  ASSERT_TRUE(PlayFab::Testing::PumpUntil([&] { return calls == 1 && !client->Flushing(); }));
  // Refused: kept, and the routine goes on.
  EXPECT_EQ(client->Logger()->getCurrentBatchedEventsSize(), 3);
  EXPECT_TRUE(client->FlushRoutineRunning());

  refuse = false;
  client->logLevelLoadEvent(0.5f, 12);
  client->Logger()->logEventWithJSONPayload("torn", "{\"load_", "98", false, "", "");
  client->FlushEvents();
  client->logGameLoadEvent(2.0f);  // logged while the batch is in flight
  ASSERT_TRUE(PlayFab::Testing::PumpUntil([&] { return calls == 2 && !client->Flushing(); }));
  const std::vector<Json> batches = Batches();
  ASSERT_EQ(batches.size(), 2u);
  ASSERT_TRUE(batches[1].is_object()) << batches[1].dump();
  EXPECT_EQ(batches[1].value("Env", ""), "PROD");
  EXPECT_EQ(batches[1].value("gameEventId", ""), std::to_string(Engine::PlayerPrefs::GetInt("gameEventId") - 1));
  const Json sent = Json::parse(batches[1].value("Events", "{}"));
  ASSERT_EQ(sent["events"].size(), 4u);  // the refused three and the newer one; not the torn one
  EXPECT_EQ(sent["events"][3]["event_name"], "level_loading_time");
  const std::vector<Json> left = QueuedEvents(*client);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0]["event_name"], "game_loading_time");
}

TEST_F(InHouseClientTest, AnAccountWithoutTheBatchCallKeepsTheQueueAndTheRoutine) {
  AccountService::SetFactory(AccountService::AccountServiceType::Offline,
                             [] { return std::make_unique<Harrowind::LocalFileService::LocalFileAccountService>(); });
  AccountService::Instance().SetAccountServiceType(AccountService::AccountServiceType::Offline);
  CindralDataAnalytics* client = Create();
  client->OnPlayerDataLoaded(true);
  client->FlushEvents();
  EXPECT_FALSE(client->Flushing());
  EXPECT_TRUE(client->FlushRoutineRunning());
  EXPECT_EQ(client->Logger()->getCurrentBatchedEventsSize(), 2);
}

TEST_F(InHouseClientTest, TheIpEchoReplyIsKeptOnlyWhenItIsAnAddress) {
  PlainServer echo;
  std::string reply = "not-an-ip";
  echo.server.Get("/ip", [&](const httplib::Request&, httplib::Response& response) { response.set_content(reply, "text/plain"); });
  Engine::PlayerPrefs::SetString(CindralDataAnalytics::IpEchoSetting, echo.Address() + "/ip");
  CindralDataAnalytics* client = Create();
  ASSERT_TRUE(PlayFab::Testing::PumpUntil([] { return Http::HttpClient::Pending() == 0; }));
  EXPECT_TRUE(client->ipAddress.empty());
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(CindralDataAnalytics::ClientIpKey));

  reply = "203.0.113.7\n";
  client->FetchPublicIp();
  ASSERT_TRUE(PlayFab::Testing::PumpUntil([] { return Http::HttpClient::Pending() == 0; }));
  EXPECT_EQ(client->ipAddress, "203.0.113.7");
  EXPECT_EQ(Engine::PlayerPrefs::GetString(CindralDataAnalytics::ClientIpKey), "203.0.113.7");

  // Plain HTTP to anywhere but this machine is not asked.
  Engine::PlayerPrefs::SetString(CindralDataAnalytics::IpEchoSetting, "http://echo.example/ip");
  client->ipAddress.clear();
  client->FetchPublicIp();
  EXPECT_EQ(Http::HttpClient::Pending(), 0);
}

TEST_F(InHouseClientTest, TheDirectSenderPostsGzipWithTheCredentialAndNeverLogsIt) {
  PlainServer endpoint;
  std::vector<httplib::Request> received;
  endpoint.server.Post(R"(/games/(\w+)/events)", [&](const httplib::Request& request, httplib::Response& response) {
    received.push_back(request);
    response.status = 200;
  });
  Engine::PlayerPrefs::SetString(DeployAnalyticsEvents::ProductionHostSetting, endpoint.Address());
  Harrowind::Utilities::Testing::TestLogCapture log;

  std::optional<bool> sent;
  DeployAnalyticsEvents::sendEvent(R"([{"event_name":"login"}])", "PROD", [&](bool ok) { sent = ok; });
  EXPECT_EQ(sent, false);  // no credential: nothing goes out
  EXPECT_TRUE(received.empty());

  Engine::PlayerPrefs::SetString(DeployAnalyticsEvents::CredentialSetting, "Basic s3cr3t-cred");
  sent.reset();
  DeployAnalyticsEvents::sendEvent(R"([{"event_name":"login"}])", "PROD", [&](bool ok) { sent = ok; });
  ASSERT_TRUE(PlayFab::Testing::PumpUntil([&] { return sent.has_value(); }));
  EXPECT_EQ(sent, true);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].path, "/games/DwimblesThistlewick/events");
  EXPECT_EQ(received[0].get_header_value("Authorization"), "Basic s3cr3t-cred");
  EXPECT_EQ(received[0].get_header_value("Content-Encoding"), "gzip");
  // The server unpacked the gzip body (it does so by its Content-Encoding) into the batch.
  EXPECT_EQ(Json::parse(received[0].body)["events"][0]["event_name"], "login");
  for (const auto& line : log.lines) EXPECT_EQ(line.message.find("s3cr3t"), std::string::npos) << line.message;
}

}  // namespace
