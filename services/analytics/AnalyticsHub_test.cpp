#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/vendors/AnalyticsSink.h"
#include "platform/vendors/ProductAnalytics.h"
#include "platform/vendors/TestSocialNetwork.h"
#include "services/analytics/AmplitudeWrapper.h"
#include "services/analytics/FirebaseEvents.h"
#include "services/analytics/SessionHolder.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/rx/MessageBroker.h"
#include "session/account/AccountService.h"
#include "session/hub/GameManager.h"
#include "session/player/testing/RecordingAccountService.h"
#include "session/ports/testing/FakeLiveEvents.h"
#include "session/ports/testing/ScopedPort.h"
#include "social/FacebookManager.h"
#include "social/SocialLayerService.h"
#include "tuning/titledata/TuningData.h"
#include "session/account/testing/OfflineTestAccount.h"

namespace {

using Properties = AmplitudeWrapper::Properties;

class AnalyticsHubTest : public ::testing::Test {
 protected:
  AnalyticsHubTest() {
    // Facebook's app events go through the social layer.
    Ports::Port<ISocial>::Bind(std::make_shared<SocialLayerService>());
    Vendors::ProductAnalytics::Reset();
    Vendors::TestSocialNetwork::Reset();
    Vendors::TestSocialNetwork::Init(nullptr);
    Engine::GameObject* object = Engine::GameObject::Create("Analytics");
    hub = object->AddComponent<AmplitudeWrapper>();
    holder = object->AddComponent<SessionHolder>();
    forwarding = object->AddComponent<FirebaseEvents>();
  }
  ~AnalyticsHubTest() override {
    Ports::BindNullObjects();
    Vendors::ProductAnalytics::Reset();
    Vendors::TestSocialNetwork::Reset();
    FacebookManager::Destroy();
  }

  // The lines every service was sent, in order; "service" names the stand-in.
  static std::vector<nlohmann::json> Lines() {
    // The file is read anew at each call, so a result covers what has been sent up to that moment.
    // A file that cannot be opened gives an empty list, while a line that is no JSON throws and
    // fails the test.
    std::vector<nlohmann::json> lines;
    std::ifstream in(Vendors::AnalyticsSink::FilePath());
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    // Lines without a name are passed over, and repeated names are kept, so a count of a name is a
    // count of sends.
    for (const auto& line : Lines())
      if (line.contains("name")) names.push_back(line["name"]);
    return names;
  }
  // The result stays a JSON null when no line has the name, which is how tests show that an event
  // was not sent. Indexing that null also gives a null, so a missing event fails the comparison
  // instead of crashing.
  static nlohmann::json Last(const std::string& name) {
    nlohmann::json found;
    for (const auto& line : Lines())
      if (line.value("name", "") == name) found = line;
    return found;
  }

  // Declared before the pointers, and built before the constructor body that needs it. The
  // pointers below only observe components that belong to the game object.
  Engine::HeadlessRuntime runtime;
  AmplitudeWrapper* hub = nullptr;
  SessionHolder* holder = nullptr;
  FirebaseEvents* forwarding = nullptr;
};

TEST_F(AnalyticsHubTest, KidSafeSendsNothingBehaviouralButTheInstallReports) {
  // Set before the client starts, so that the start itself already runs in kid-safe mode and turns
  // child privacy on.
  Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 1);
  // A newly created account is passed so that the install reports are due. The same start must
  // still leave out login and sign_up.
  hub->InitializeAmplitude(std::nullopt, std::nullopt, std::nullopt, true, 0);
  EXPECT_TRUE(Vendors::ProductAnalytics::ChildPrivacy());
  hub->LogEventWithinSession("level_start", Properties{{"level", 1}});
  hub->logUserProperties({{"Coin_Balance", 5}});
  hub->LogCoinsCollectd(5, 0, 5, 0, "", "");
  hub->LogCoinsDetucted(5, 5, 0, 0, "", "");
  hub->Log_UA_LoginEvent();
  hub->Log_UA_TutorialCompleteEvent("Level1");
  hub->Log_UA_AdrevenueEvent(0.5, "USD");
  hub->LogAdImpressionEvent("max", "net", "unit", "INTER", "USD", 0.01);
  const std::vector<std::string> names = Names();
  for (const char* behavioural : {"login", "level_start", "Coins_Collected", "Coins_Deducted", "tutorial",
                                  "fb_mobile_tutorial_completion", "ad_revenue", "ad_impression", "sign_up", "Coin_Balance"})
    EXPECT_EQ(std::count(names.begin(), names.end(), behavioural), 0) << behavioural;
  // Each must appear exactly once over all services together, so a report that is doubled fails as
  // surely as one that is missing.
  for (const char* install : {"install", "first_open", "Tqv_first_open", "KidSafe_Enabled", "Install_date"})
    EXPECT_EQ(std::count(names.begin(), names.end(), install), 1) << install;
  // The user property is sent as the text 1, not as a number.
  EXPECT_EQ(Last("KidSafe_Enabled")["value"], "1");
}

TEST_F(AnalyticsHubTest, SessionEventsKeepTheCallersValues) {
  hub->InitializeAmplitude(std::string("p1"), std::string("Offline"), std::nullopt, false, 40);
  EXPECT_EQ(Last("login")["properties"]["coins_balance"], 40);
  EXPECT_EQ(Last("login")["properties"]["provider"], "Offline");
  hub->ABtestId = "7";
  hub->ABtestName = "Fast";
  // The caller supplies event_time and ABTestId but no ABTestName. The hub may fill only what is
  // absent, so the first two come back unchanged and the name comes from the hub's own field.
  hub->LogEventWithinSession("level_start", Properties{{"event_time", std::string("then")}, {"ABTestId", std::string("mine")}});
  const nlohmann::json sent = Last("level_start")["properties"];
  EXPECT_EQ(sent["event_time"], "then");
  EXPECT_EQ(sent["ABTestId"], "mine");
  EXPECT_EQ(sent["ABTestName"], "Fast");
  hub->LogBoosterEvent(Properties{{"BoosterName", std::string("Fizzlit")}}, true);
  EXPECT_EQ(Last("Booster_Purchase")["properties"]["Purchased"], true);
}

// The holder is given balances, not amounts, and works out each event from the difference to the
// balance before. The balances run 500, 500, 450, 470 and 400.
TEST_F(AnalyticsHubTest, TheSessionHolderTurnsBalanceChangesIntoCoinsEvents) {
  hub->InitializeAmplitude(std::nullopt, std::nullopt, std::nullopt, false, 0);
  holder->UpdateTotalColletedCoins(500);  // the first balance
  // The first balance has nothing to be compared with, so it must not be reported as 500 earned
  // coins.
  EXPECT_TRUE(Last("Coins_Collected").is_null());
  holder->UpdateTotalColletedCoins(500);
  holder->UpdateTotalColletedCoins(450);
  // 500 to 450 gives a deduction of 50. The whole object is compared, so the test also fails if
  // origin fields are sent before an origin has been set.
  EXPECT_EQ(Last("Coins_Deducted")["properties"], (nlohmann::json{{"deduct_Coins", 50}, {"balance_Coins_after", 450},
                                                                   {"balance_Coins_before", 500}}));
  holder->SetOriginType("Daily_Bonus");
  holder->origin_description = "Daily_Bonus_Reward";
  // 450 to 470 gives 20 earned coins, now with the origin set just above.
  holder->UpdateTotalColletedCoins(470);
  EXPECT_EQ(Last("Coins_Collected")["properties"]["earned_Coins"], 20);
  EXPECT_EQ(Last("Coins_Collected")["properties"]["origin_type"], "Daily_Bonus");

  // In a live-event level the event-named deduction goes first.
  Engine::SceneManager::Register("MatchThree", [](Engine::Scene&) {});
  Engine::SceneManager::LoadScene("MatchThree");
  runtime.RunFrames(2);
  auto events = std::make_shared<Ports::Testing::FakeLiveEvents>();
  // The 3 in this event is the step that must come back as event_step, and TH is the prefix of the
  // event-named deduction.
  events->currentEvent = ILiveEvents::CurrentEvent{"TH", 3, 4, false, 0};
  Ports::Testing::ScopedPort<ILiveEvents> bound(events);
  // 470 to 400 is a deduction of 70, sent under both names.
  holder->UpdateTotalColletedCoins(400);
  const std::vector<std::string> names = Names();
  // An assertion and not an expectation, since the index two before the end would wrap round on a
  // shorter list.
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names[names.size() - 2], "TH_Coins_Deducted");
  EXPECT_EQ(names.back(), "Coins_Deducted");
  EXPECT_EQ(Last("TH_Coins_Deducted")["properties"]["deduct_Coins"], 70);
  EXPECT_EQ(Last("TH_Coins_Deducted")["properties"]["event_step"], 3);
}

TEST_F(AnalyticsHubTest, PowerTilesAndInterstitialOpportunities) {
  holder->boosterCreated(EBlockType::PowerTileHorizontal);
  holder->boosterCreated(EBlockType::PowerTileHorizontal);
  holder->boosterCreated(EBlockType::PowerTileBigBomb);
  holder->boosterCreated(EBlockType::RegularTile);
  std::map<std::string, System::Object> props;
  holder->AddBombCreatedAmpEvent(props);
  // Four tiles were created but only two kinds are counted: the two horizontal ones share a key,
  // and the regular tile adds none.
  ASSERT_EQ(props.size(), 2u);
  EXPECT_EQ(props["Row_Rocket_Bomb"].Get<int32_t>(), 2);
  EXPECT_EQ(props["Heart_Bomb"].Get<int32_t>(), 1);
  holder->ResetSessionData();
  EXPECT_TRUE(holder->boostersCount.empty());

  // The fourth field of the event decides. No event counts, giving 1; TH with false leaves it at
  // 1; EGL with true raises it to 2. Resetting follows the same rule, so TH leaves the 2 alone and
  // no event brings it to 0.
  holder->IncreaseInterstitialCouter(std::nullopt);
  holder->IncreaseInterstitialCouter(ILiveEvents::CurrentEvent{"TH", 0, 0, false, 0});  // not the loop
  EXPECT_EQ(holder->sessionInt_ads_counter, 1);
  holder->IncreaseInterstitialCouter(ILiveEvents::CurrentEvent{"EGL", 0, 0, true, 1});
  EXPECT_EQ(holder->sessionInt_ads_counter, 2);
  holder->ResetInterstitialCouter(ILiveEvents::CurrentEvent{"TH", 0, 0, false, 0});
  EXPECT_EQ(holder->sessionInt_ads_counter, 2);
  holder->ResetInterstitialCouter(std::nullopt);
  EXPECT_EQ(holder->sessionInt_ads_counter, 0);
}

TEST_F(AnalyticsHubTest, AFailingClientStartIsLoggedAndSendsNothing) {
  // The failure has to be in place before the start. The normal mode is put back before the
  // checks, so a failed check cannot leave it on for later tests.
  Vendors::AnalyticsSink::SetMode(Vendors::AnalyticsSink::Mode::Fail);
  hub->InitializeAmplitude(std::nullopt, std::nullopt, std::nullopt, false, 0);
  hub->LogEventWithinSession("level_start", Properties{});
  Vendors::AnalyticsSink::SetMode(Vendors::AnalyticsSink::Mode::Normal);
  EXPECT_FALSE(Vendors::ProductAnalytics::IsInitialized());
  EXPECT_TRUE(Names().empty());
}

TEST_F(AnalyticsHubTest, ForwardedEventsCarryText) {
  // Forwarding carries parameters as text: the number 3 becomes the text 3, and an empty object
  // becomes the word null instead of being dropped.
  forwarding->LogEvent("DAY2_RETENTION", Properties{{"Days", 3}, {"Missing", System::Object()}});
  EXPECT_EQ(Last("DAY2_RETENTION")["parameters"], (nlohmann::json{{"Days", "3"}, {"Missing", "null"}}));
  // Absent properties and empty ones differ: without a map the event is not sent, while an empty
  // map sends it with an empty parameter object.
  forwarding->LogEvent("nothing", std::nullopt);
  EXPECT_TRUE(Last("nothing").is_null());
  forwarding->LogEvent("login", Properties{});
  EXPECT_EQ(Last("login")["parameters"], nlohmann::json::object());
}

// An account created some days before this login.
class AgedAccount : public RecordingAccountService {
 public:
  // Both creation time and first login time answer from this one field, so a test sets the
  // account's age in one place.
  System::DateTime created;
  System::DateTime playerCreatedTime() const override { return created; }
  System::DateTime playerFirstLoginTime() const override { return created; }
};

// Adds an account whose age and server time the test controls. Its destructor runs before the base
// one, so the account service and tuning data go while the engine still exists.
class AnalyticsHubAccountTest : public AnalyticsHubTest {
 protected:
  AnalyticsHubAccountTest() {
    UseOfflineTestAccount<AgedAccount>(account);
    // A fixed server time keeps the computed ages independent of the clock of the machine that
    // runs the test.
    account->loginServerTime = System::DateTime(2026, 12, 29, 10, 0, 0, System::DateTimeKind::Utc);
  }
  ~AnalyticsHubAccountTest() override {
    AccountService::Destroy();
    Harrowind::TQV::TuningData::Destroy();
  }
  // Takes fractions of a day: 2.9 becomes 69.6 hours before the server time and 3.1 becomes 74.4.
  void CreatedDaysAgo(double days) { account->created = account->loginServerTime - System::TimeSpan::FromHours(days * 24.0); }
  // Counts over all services, so an event that is fanned out counts once for each service it
  // reaches.
  static int32_t Count(const std::string& name) {
    const std::vector<std::string> names = Names();
    return static_cast<int32_t>(std::count(names.begin(), names.end(), name));
  }

  AgedAccount* account = nullptr;
};

TEST_F(AnalyticsHubAccountTest, TheRetentionEventGoesOutOnceFromTheThirdWholeDay) {
  // 2.9 days are only two whole days, so nothing is due. At 3.1 days the first start sends the
  // event with Days 3, and the second start must not repeat it. Only forwarding lines are
  // gathered, because other services may get the same name.
  CreatedDaysAgo(2.9);
  hub->InitializeAmplitude(std::nullopt, std::nullopt, std::nullopt, false, 0);
  EXPECT_EQ(Count("DAY2_RETENTION"), 0);
  CreatedDaysAgo(3.1);
  hub->InitializeAmplitude(std::nullopt, std::nullopt, std::nullopt, false, 0);
  hub->InitializeAmplitude(std::nullopt, std::nullopt, std::nullopt, false, 0);
  std::vector<nlohmann::json> forwarded;
  for (const auto& line : Lines())
    if (line.value("service", "") == "event-forwarding" && line.value("name", "") == "DAY2_RETENTION") forwarded.push_back(line);
  ASSERT_EQ(forwarded.size(), 1u);
  EXPECT_EQ(forwarded[0]["parameters"]["Days"], "3");
}

TEST_F(AnalyticsHubAccountTest, TheABTestFieldsFollowTheLoginResult) {
  hub->InitializeAmplitude(std::nullopt, std::nullopt, std::nullopt, false, 0);
  hub->ABtestId = "7";
  PlayFab::ClientModels::LoginResult result;
  // The assignment is present but lists no variants. The property then reads None, while the id
  // the hub already holds stays at 7.
  result.treatmentAssignment = PlayFab::ClientModels::TreatmentAssignment{};
  hub->TrackLoginResult(result);  // an empty variant list
  EXPECT_EQ(Last("ABTestId")["value"], "None");
  EXPECT_EQ(hub->ABtestId, "7");
  // With two variants the first one, 12, is taken for both the property and the hub's field.
  result.treatmentAssignment->Variants = {"12", "13"};
  hub->TrackLoginResult(result);
  EXPECT_EQ(Last("ABTestId")["value"], "12");
  EXPECT_EQ(hub->ABtestId, "12");
}

TEST_F(AnalyticsHubAccountTest, ARevisionThatIsNoWholeNumberIsLeftOutWithOneLine) {
  hub->InitializeAmplitude(std::nullopt, std::nullopt, std::nullopt, false, 0);
  Harrowind::TQV::TuningManifest::Revision revision;
  // Starts with digits but is no whole number, so it must be refused as a whole and not be read as
  // 12.
  revision.revision = "12b";
  Harrowind::TQV::TuningData::Instance().TuningRevision = revision;
  Harrowind::Utilities::Testing::TestLogCapture log;
  EXPECT_NO_THROW(hub->UpdateCustomUserProperties());
  EXPECT_NO_THROW(hub->UpdateCustomUserProperties());  // the next menu visit
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
  // The trailing space is part of the property name, and a lookup without it would find nothing.
  EXPECT_EQ(Count("Playfab_Tuning_Revision "), 0);
  EXPECT_EQ(Count("days_since_last_purchase"), 2);  // the rest still goes out
  Harrowind::TQV::TuningData::Instance().TuningRevision->revision = "12";
  // The published message alone makes the hub send its properties again, now with the revision as
  // the number 12.
  Rx::MessageBroker::Default().Publish(UpdateUserProperties{true});
  EXPECT_EQ(Last("Playfab_Tuning_Revision ")["value"], 12);
}

TEST_F(AnalyticsHubAccountTest, PurchasesCrossTheTotalsInOrderAndNothingGoesOutInKidSafeMode) {
  hub->InitializeAmplitude(std::nullopt, std::nullopt, std::nullopt, false, 0);
  GameManager* manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  // With 15 spent before and 105 now, the total goes from 15 to 120 and passes both 19.99 and
  // 99.99 in one purchase.
  manager->cumulativePrice = 15.0;
  Vendors::TestStore::Product product;
  product.definition.id = "com.dwimbles.coins5";
  product.metadata.isoCurrencyCode = "USD";
  product.metadata.localizedPrice = 105.0;
  hub->LogRevenueEvent(product, "coins5", 1, 105.0, 105.0, "USD", "", Properties{});
  std::vector<std::string> totals;
  for (const auto& name : Names())
    if (name.find("_TOTAL") != std::string::npos) totals.push_back(name);
  // Forwarding, then attribution (not placed here), then the social network, for each.
  EXPECT_EQ(std::count(totals.begin(), totals.end(), "PURCHASE_19_99_TOTAL"), std::count(totals.begin(), totals.end(), "PURCHASE_99_99_TOTAL"));
  ASSERT_FALSE(totals.empty());
  EXPECT_EQ(totals.front(), "PURCHASE_19_99_TOTAL");
  EXPECT_EQ(totals.back(), "PURCHASE_99_99_TOTAL");
  EXPECT_EQ(Last("LastpurchasedIAP")["value"], "coins5");
  EXPECT_EQ(manager->numberOfPurchase, 1);

  // Switched on after the client has started, so this shows that the gate is read at the time of
  // each event. The second purchase adds no line and leaves the purchase count at 1.
  Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 1);
  const size_t before = Lines().size();
  hub->LogRevenueEvent(product, "coins5", 1, 105.0, 105.0, "USD", "", Properties{});
  hub->Log_SpendCredits(30, "extra_moves", "CO");
  EXPECT_EQ(Lines().size(), before);
  EXPECT_EQ(manager->numberOfPurchase, 1);
}

}  // namespace
