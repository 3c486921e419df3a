/*
 * Runs the attribution components in a headless engine and checks what they send by reading back
 * the file the analytics sink writes. Each record there is one line of JSON with its service's
 * name, which is how the install service, "attribution-install", and the session service,
 * "attribution-session", are told apart. The vendor services hold static state, so the fixture
 * resets them before and after each test. Checks made after a change of mode first note how much
 * the file already holds and then look at what was added.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/rx/MessageBroker.h"
#include "platform/vendors/AnalyticsSink.h"
#include "platform/vendors/Attribution.h"
#include "platform/vendors/ProductAnalytics.h"
#include "services/ads/AdjustController.h"
#include "session/account/IAccountService.h"
#include "services/ads/AppsFlyerObjectScript.h"
#include "services/analytics/AmplitudeWrapper.h"
#include "social/FacebookManager.h"
#include "social/SocialLayerService.h"

namespace {

using Json = nlohmann::json;
using KTZ::InternalTools::AppsFlyerObjectScript;
using HW::Core::AdjustController;

// Reads the whole file again on each call and keeps its order, so back() is the newest record of
// that service. A file that cannot be opened gives an empty list, while a line that is not JSON
// throws and fails the test.
std::vector<Json> Lines(const std::string& service) {
  std::vector<Json> lines;
  std::ifstream in(Vendors::AnalyticsSink::FilePath());
  for (std::string line; std::getline(in, line);) {
    Json entry = Json::parse(line);
    if (entry.value("service", "") == service) lines.push_back(std::move(entry));
  }
  return lines;
}
// Records of other kinds are skipped, so these names can be fewer than the entries Lines returns.
std::vector<std::string> EventNames(const std::string& service) {
  std::vector<std::string> names;
  for (const auto& line : Lines(service))
    if (line.value("kind", "") == "event") names.push_back(line["name"]);
  return names;
}

class AttributionTest : public ::testing::Test {
 protected:
  // The runtime member is built before this body runs and destroyed after the destructor's body,
  // so the engine is present for both.
  AttributionTest() {
    // Facebook's app events go through the social layer.
    Ports::Port<ISocial>::Bind(std::make_shared<SocialLayerService>());
    Vendors::DeepLinkAttribution::Reset();
    Vendors::SessionAttribution::Reset();
    Vendors::ProductAnalytics::Reset();
  }
  // Parameters, the Facebook manager and the port bindings outlive a single test, so they are
  // cleared here to keep one test's tokens and services out of the next.
  ~AttributionTest() override {
    Vendors::DeepLinkAttribution::Reset();
    Vendors::SessionAttribution::Reset();
    Vendors::ProductAnalytics::Reset();
    AdjustController::Parameters.clear();
    FacebookManager::Destroy();
    Ports::BindNullObjects();
  }
  // Code under test reads this setting when it runs, so call this before the step that should see
  // kid-safe mode.
  static void KidSafe() { Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 1); }

  Engine::HeadlessRuntime runtime;
};

// Covers the search order of GetDeepLinkValue: with both levels filled, "top" is returned and
// "rails" is ignored. A name found at neither level and a missing payload both give an empty
// optional.
TEST(DeepLinkValues, AnInnerClickEventAnswersUnlessTheTopLevelHasTheValue) {
  const auto inner = Json::parse(R"({"click_event": {"event_name": "rails"}})");
  EXPECT_EQ(AppsFlyerObjectScript::GetDeepLinkValue(nlohmann::ordered_json(inner), "event_name"), "rails");
  const auto both = nlohmann::ordered_json::parse(R"({"event_name": "top", "click_event": {"event_name": "rails"}})");
  EXPECT_EQ(AppsFlyerObjectScript::GetDeepLinkValue(both, "event_name"), "top");
  EXPECT_FALSE(AppsFlyerObjectScript::GetDeepLinkValue(both, "qr_code"));
  EXPECT_FALSE(AppsFlyerObjectScript::GetDeepLinkValue(std::nullopt, "event_name"));
}

// Follows one component through good, broken and cleared payloads, so each step depends on the
// state left by the one before. The numeric campaign_id 42 is expected as the text "42".
TEST_F(AttributionTest, PayloadsAreKeptAndAnUnreadableOneLeavesNone) {
  auto* script = Engine::GameObject::Create("AppsFlyer")->AddComponent<AppsFlyerObjectScript>();
  script->onConversionDataSuccess(R"({"campaign": "spring", "campaign_id": 42})");
  EXPECT_EQ(script->Campaign, "spring");
  EXPECT_EQ(script->CampaignId, "42");
  script->onConversionDataSuccess("{not json");
  EXPECT_FALSE(script->ConversionArgs);
  EXPECT_EQ(script->Campaign, "spring");  // the last good campaign stays
  // This is valid JSON but a list, not a map, so it is refused just like text that does not parse.
  script->onAppOpenAttribution("[1, 2]");
  EXPECT_FALSE(script->DeepLinkEventArgs);
  script->OnDeepLinkReceived(true, nlohmann::ordered_json{{"qr_code", "QR1"}});
  EXPECT_EQ(AppsFlyerObjectScript::GetDeepLinkValue(script->DeepLinkEventArgs, "qr_code"), "QR1");
  script->OnDeepLinkReceived(false, std::nullopt);
  EXPECT_FALSE(script->DeepLinkEventArgs);
}

// The first half checks the text form of the properties in normal mode, the second half which
// calls get through in kid-safe mode. The same component is initialised twice, and the second call
// switches its mode.
TEST_F(AttributionTest, EventsTravelAsTextAndKidSafeStartsAnonymisedWithOnlyTheAllowedEvents) {
  auto* script = Engine::GameObject::Create("AppsFlyer")->AddComponent<AppsFlyerObjectScript>();
  script->Initialize(false);
  script->LogEvent("PURCHASE_4_99", AppsFlyerObjectScript::Properties{{"Days", 3}, {"Missing", System::Object()}});
  script->LogRevenueEvent("EUR", "4.99", {{"pack", std::string("coins1")}});
  std::vector<Json> events = Lines("attribution-install");
  // Two events were logged, so the first is next to last. The comparison ignores key order,
  // because Json keeps its object keys sorted.
  EXPECT_EQ(events[events.size() - 2]["properties"], (Json{{"Days", "3"}, {"Missing", "null"}}));
  EXPECT_EQ(events.back()["name"], "af_purchase");
  EXPECT_EQ(events.back()["properties"], (Json{{"af_currency", "EUR"}, {"af_quantity", "1"}, {"af_revenue", "4.99"},
                                               {"pack", "coins1"}}));

  // Clears what the first Initialize left in the static service, so that the anonymised state
  // checked below comes from the second one.
  Vendors::DeepLinkAttribution::Reset();
  script->Initialize(true);
  EXPECT_TRUE(Vendors::DeepLinkAttribution::Anonymized());
  // The sink file still holds the events of the first half, so the check below counts from here
  // instead of from zero.
  const size_t before = EventNames("attribution-install").size();
  script->LogEvent("APP_LAUNCH", std::nullopt);
  script->LogRevenueEvent("EUR", "4.99", {});
  script->LogNonKidSafeEvent("First_Open", {{"FirstOpen", std::string("1")}});
  const std::vector<std::string> names = EventNames("attribution-install");
  // Of the three calls, LogEvent and LogRevenueEvent return early and LogNonKidSafeEvent sends,
  // hence exactly one more name.
  ASSERT_EQ(names.size(), before + 1);
  EXPECT_EQ(names.back(), "First_Open");
  EXPECT_EQ(Lines("attribution-install").back()["anonymized"], true);
}

// Each login starts the session service, but only one flagged true sends the first-open event:
// true, false, true gives three starts and two events. The event is recorded under its token, not
// under a readable name.
TEST_F(AttributionTest, TheSessionServiceStartsAtEachLoginAndSendsFirstOpenForANewAccount) {
  // Stored before SelectAdjustSettings, which fills Parameters; the checks below show that the
  // stored value was picked up.
  Engine::PlayerPrefs::SetString("attribution-token-first_open", "zz9zzz");
  AdjustController::SelectAdjustSettings();
  EXPECT_EQ(AdjustController::Parameters.at("AdjustAccessToken"), "qv3n8tzr1hxp");
  EXPECT_EQ(AdjustController::Parameters.at("first_open"), "zz9zzz");  // the setting replaces the built-in token
  // The component has to exist before the logins are published, since it is what reacts to them.
  Engine::GameObject::Create("Adjust")->AddComponent<AdjustController>();
  using Login = LoginSuccessEvent;
  Rx::MessageBroker::Default().Publish(Login{true});
  Rx::MessageBroker::Default().Publish(Login{false});
  Rx::MessageBroker::Default().Publish(Login{true});
  EXPECT_EQ(Vendors::SessionAttribution::StartCount(), 3);
  const std::vector<std::string> names = EventNames("attribution-session");
  EXPECT_EQ(names, (std::vector<std::string>{"zz9zzz", "zz9zzz"}));
  const Json start = Lines("attribution-session").front();
  EXPECT_EQ(start["tokenSet"], true);
  // Searches the record's full text, so the token would be found under any key; tokenSet tells
  // that one was given without showing it.
  EXPECT_EQ(start.dump().find("qv3n8tzr1hxp"), std::string::npos);  // the token is not written

  AdjustController::LogPurchaseEvent("coins1", 4.99, "EUR");
  const Json purchase = Lines("attribution-session").back();
  EXPECT_EQ(purchase["name"], "ja4wpe");
  // The session service records the amount as a JSON number with its currency, whereas the install
  // service's af_revenue travels as text.
  EXPECT_EQ(purchase["revenue"], (Json{{"amount", 4.99}, {"currency", "EUR"}}));
  EXPECT_EQ(purchase["properties"]["product"], "coins1");
}

// Sends a login that would start the service and report a first open in normal mode, then a direct
// login event. Lines is used instead of EventNames, so a record of any kind would fail the test,
// not just an event.
TEST_F(AttributionTest, InKidSafeModeTheSessionServiceNeverStarts) {
  KidSafe();
  AdjustController::SelectAdjustSettings();
  Engine::GameObject::Create("Adjust")->AddComponent<AdjustController>();
  Rx::MessageBroker::Default().Publish(LoginSuccessEvent{true});
  AdjustController::LogLoginEvent();
  EXPECT_FALSE(Vendors::SessionAttribution::IsStarted());
  EXPECT_TRUE(Lines("attribution-session").empty());
}

// Drives the install service through the hub instead of calling it directly. In normal mode the
// two initialisations, the second for a new account, give two APP_LAUNCH events and one
// First_Open.
TEST_F(AttributionTest, TheHubStartsAttributionWithTheInstallReports) {
  Engine::GameObject* object = Engine::GameObject::Create("Analytics");
  auto* script = object->AddComponent<AppsFlyerObjectScript>();
  auto* hub = object->AddComponent<AmplitudeWrapper>();
  // The hub is handed the component by hand, as nothing in this test's set-up connects the two.
  hub->appsFlyer = script;
  hub->InitializeAmplitude(std::nullopt, std::nullopt, std::nullopt, false, 0);
  hub->InitializeAmplitude(std::nullopt, std::nullopt, std::nullopt, true, 0);
  std::vector<std::string> names = EventNames("attribution-install");
  EXPECT_EQ(std::count(names.begin(), names.end(), "APP_LAUNCH"), 2);
  EXPECT_EQ(std::count(names.begin(), names.end(), "First_Open"), 1);

  // Kid-safe: anonymised; the launch goes out for a new account only, the first open always.
  const size_t before = Lines("attribution-install").size();
  Vendors::DeepLinkAttribution::Reset();
  KidSafe();
  hub->InitializeAmplitude(std::nullopt, std::nullopt, std::nullopt, false, 0);
  hub->InitializeAmplitude(std::nullopt, std::nullopt, std::nullopt, true, 0);
  // A retention event with properties, sent in kid-safe mode; the expected list below has no entry
  // for it.
  hub->LogUAEvent("DAY2_RETENTION", AmplitudeWrapper::Properties{{"Days", 3}});
  std::vector<std::string> kidSafe;
  const std::vector<Json> lines = Lines("attribution-install");
  // before counts records of every kind, so it is used as an index into the unfiltered list, and
  // the events are picked out afterwards. Counting with EventNames would give an index that does
  // not fit this list.
  for (size_t i = before; i < lines.size(); ++i)
    if (lines[i].value("kind", "") == "event") kidSafe.push_back(lines[i]["name"]);
  EXPECT_EQ(kidSafe, (std::vector<std::string>{"APP_LAUNCH", "First_Open"}));
  EXPECT_TRUE(Vendors::DeepLinkAttribution::Anonymized());
}

}  // namespace
