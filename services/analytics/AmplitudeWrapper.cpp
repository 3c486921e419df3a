/*
 * Sends analytics events, user properties and purchase reports to the product analytics service,
 * and marketing events to Firebase, Facebook, AppsFlyer and Adjust. Awake keeps one instance and
 * subscribes it to two messages: a login runs InitializeAmplitude, and an update request refreshes
 * the user properties. The product analytics senders drop their events until that initialisation
 * has happened, so it comes before everything else. Kid-safe mode is tested in the individual
 * senders, and a few first-install reports pass it on purpose through their own route or flag. The
 * A/B test id and name found at login are kept and added to later in-session events.
 */
#include "services/analytics/AmplitudeWrapper.h"

#include <exception>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/DateTime.h"
#include "platform/system/ObjectJson.h"
#include "tuning/tables/RandomLevelDataSets.h"
#include "platform/vendors/ProductAnalytics.h"
#include "platform/vendors/TestSocialNetwork.h"
#include "services/analytics/FirebaseEvents.h"
#include "session/account/AccountService.h"
#include "session/hub/GameManager.h"
#include "session/ports/SocialPort.h"
#include "services/analytics/KeptInstance.h"
#include "platform/system/Number.h"
#include "platform/vendors/EventForwarding.h"
#include "services/ads/AdjustController.h"
#include "services/ads/AppsFlyerObjectScript.h"
#include "services/analytics/CindralDataAnalytics.h"
#include "session/hub/GameData.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "store/StoreManager.h"
#include "records/store/CorvaneReceipt.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/AppInformation.h"

namespace {

std::string Now() { return System::DateTime::Now().ToString(); }

}  // namespace

AmplitudeWrapper::AmplitudeWrapper()
    : cindralEventNames{"level_complete_fail", "buy_5_moves", "EGL_levelStart", "EGL_level_complete_fail", "CoinCoupon_Show",
                        "EGL_Activated", "GoldCart_Daily_Reward", "level_retry", "EGL_level_complete", "Ad_Watched",
                        "Booster_Used", "Coins_Collected", "EGL_level_complete_quit", "EGL_Dodididu_Wheel_WatchAd",
                        "EGL_restarted", "level_start", "CoinCoupon_Claim", "Coins_Deducted", "EGL_Coins_Deducted",
                        "EGL_level_retry", "Booster_Purchase", "level_complete"} {}

// Asked afresh at each gate, so a change of mode counts from the next event on.
bool AmplitudeWrapper::KidSafe() { return AccountService::KidSafeActive(); }

void AmplitudeWrapper::Awake() {
  // An instance that is not kept leaves before subscribing; otherwise each login and each refresh
  // would be handled twice.
  if (!Analytics::KeepOnlyInstance(instance, this)) return;
  // The event level sets choose their extra moves by the player's days since install.
  Harrowind::TQV::RandomLevelDataSets::DaysSinceInstall() = [] { return DaysSinceInstall(); };
  // The handlers hold an engine reference and test it first, so a message that arrives after this
  // component is gone does nothing.
  const Engine::Ref<AmplitudeWrapper> self(this);
  Rx::MessageBroker::Default()
      .Receive<LoginSuccessEvent>()
      .Subscribe([self](const LoginSuccessEvent& login) {
        if (!self) return;
        // A login without a "CO" entry reports a balance of 0.
        const auto coins = login.virtualCurrency.find("CO");
        self->InitializeAmplitude(login.playfabId, login.provider, login.origination, login.newlyCreated,
                                  coins == login.virtualCurrency.end() ? 0 : coins->second);
      })
      .AddTo(this);
  Rx::MessageBroker::Default()
      .Receive<UpdateUserProperties>()
      .Subscribe([self](const UpdateUserProperties& message) {
        if (!self) return;
        // The leaderboard property is sent on request only; the custom properties are refreshed
        // for every such message.
        if (message.setPlayerData) self->SetPlayerUserProperties();
        self->UpdateCustomUserProperties();
      })
      .AddTo(this);
}

void AmplitudeWrapper::OnDestroy() {
  // A surplus instance that is destroyed must clear neither the live instance nor the day-count
  // hook that the live one installed.
  if (instance.get() != this) return;
  instance = nullptr;
  Harrowind::TQV::RandomLevelDataSets::DaysSinceInstall() = nullptr;
}

// Starts the service and then reports the login. A failure in the first block ends the method,
// since the later steps need the service. A failure in the second is logged and skips the
// remaining steps, but leaves the service initialised.
void AmplitudeWrapper::InitializeAmplitude(const std::optional<std::string>& userid,
                                           const std::optional<std::string>& loginProvider,
                                           const std::optional<std::string>& originationProvider, bool newlyCreated,
                                           int32_t coins_balance) {
  NewlyCreatedAccount = newlyCreated;
  const bool kidSafe = KidSafe();
  try {
    Vendors::ProductAnalytics::Initialize(Engine::PlayerPrefs::GetString(ApiKeySetting, DefaultApiKey), userid, kidSafe);
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("Exception in Amplitude Initialize") + e.what());
    return;
  }
  try {
    // Runs before the login event, so that the A/B id and name are already set when
    // LogEventWithinSession adds them.
    TrackLoginResult(result);
    if (appsFlyer) appsFlyer->Initialize(kidSafe);
    // A new account's launch is a first-install report: it goes out anonymised in kid-safe mode.
    if (kidSafe && newlyCreated && appsFlyer) {
      appsFlyer->LogNonKidSafeEvent("APP_LAUNCH", Properties{});
    } else {
      // The flag matters in kid-safe mode alone: a returning account passes false there and its
      // launch is dropped. Outside kid-safe mode the launch goes out whatever the flag says.
      LogAppsFlyerEvent("APP_LAUNCH", std::nullopt, newlyCreated);
    }
    // First-install reports. "First_Open" and "install" also go out in kid-safe mode and carry the
    // mode as "1" or "0"; SignupEvent applies the gates of the senders it calls.
    if (newlyCreated) {
      if (appsFlyer)
        appsFlyer->LogNonKidSafeEvent("First_Open", Properties{{"FirstOpen", std::string("1")},
                                                               {"KidSafe_Enabled", std::string(kidSafe ? "1" : "0")}});
      Vendors::ProductAnalytics::SetUserProperty("Install_date", Now());
      Vendors::ProductAnalytics::SetUserProperty("KidSafe_Enabled", kidSafe ? "1" : "0");
      LogNonKidSafeEvent("install", Properties{{"event_time", Now()}, {"KidSafe_Enabled", std::string(kidSafe ? "1" : "0")}});
      SignupEvent();
    }
    Properties login{{"event_time", Now()}, {"coins_balance", coins_balance}};
    // Providers are optional: an absent one leaves its key out instead of sending an empty text.
    if (loginProvider) login["provider"] = *loginProvider;
    if (originationProvider) login["origination"] = *originationProvider;
    TrackActivityTimeProperties();
    LogEventWithinSession("login", std::move(login));
    Log_Day2Retention_UA_Events();
    SessionStart();
    CheckPreviousPlayFabAccount();
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("Exception in Amplitude Initialize") + e.what());
  }
}

// Adds the time and the A/B fields only when the caller passes properties. With nullopt the event
// goes out with a null JSON value and none of them, so pass an empty Properties to have them
// added. The last argument, false, marks the event as inside the session.
void AmplitudeWrapper::LogEventWithinSession(const std::string& name, std::optional<Properties> properties) {
  if (!Vendors::ProductAnalytics::IsInitialized() || KidSafe()) return;
  if (properties) {
    // The caller's own values are kept.
    properties->try_emplace("event_time", Now());
    if (!ABtestId.empty()) properties->try_emplace("ABTestId", ABtestId);
    if (!ABtestName.empty()) properties->try_emplace("ABTestName", ABtestName);
  }
  Vendors::ProductAnalytics::LogEvent(name, properties ? System::PropertiesToJson(*properties) : nlohmann::ordered_json(), false);
}

// Differs from the in-session sender in two ways: it adds no time or A/B fields, and it passes
// true to mark the event as outside the session.
void AmplitudeWrapper::LogEventOutofSession(const std::string& name, const std::optional<Properties>& properties) {
  if (!Vendors::ProductAnalytics::IsInitialized() || KidSafe()) return;
  Vendors::ProductAnalytics::LogEvent(name, properties ? System::PropertiesToJson(*properties) : nlohmann::ordered_json(), true);
}

// Tests initialisation alone, so what is passed here leaves the device in kid-safe mode too. Give
// it only events and properties meant for that; ordinary events belong in LogEventWithinSession.
void AmplitudeWrapper::LogNonKidSafeEvent(const std::string& name, const std::optional<Properties>& properties) {
  if (!Vendors::ProductAnalytics::IsInitialized()) return;
  Vendors::ProductAnalytics::LogEvent(name, properties ? System::PropertiesToJson(*properties) : nlohmann::ordered_json(), false);
}

// With sendWithKidSafeActive true the event passes the kid-safe gate. Without a FirebaseEvents
// instance it is dropped silently.
void AmplitudeWrapper::LogFirebaseEvent(const std::string& name, const std::optional<Properties>& properties,
                                        bool sendWithKidSafeActive) {
  if (KidSafe() && !sendWithKidSafeActive) return;
  if (FirebaseEvents* events = FirebaseEvents::Instance()) events->LogEvent(name, properties);
}

// Makes no kid-safe test of its own: the flag is handed on, and the social port has to act on it.
void AmplitudeWrapper::LogFacebookEvents(const std::string& name, const std::optional<Properties>& properties,
                                         bool sendWithKidSafeActive) {
  Ports::Social().LogFacebookEvent(name, properties, sendWithKidSafeActive);
}

void AmplitudeWrapper::LogAppsFlyerEvent(const std::string& name, const std::optional<Properties>& properties,
                                         bool sendWithKidSafeActive) {
  if (KidSafe() && !sendWithKidSafeActive) return;
  // With no AppsFlyer object attached, the event is dropped without a log line.
  if (appsFlyer) appsFlyer->LogEvent(name, properties);
}

// One event to three services, with the kid-safe exception off for each. An event that must go out
// in kid-safe mode has to call the single senders with true instead.
void AmplitudeWrapper::LogUAEvent(const std::string& name, const std::optional<Properties>& properties) {
  LogFirebaseEvent(name, properties, false);
  LogAppsFlyerEvent(name, properties, false);
  LogFacebookEvents(name, properties, false);
}

// The forwarded login is behavioural: gated in kid-safe mode.
void AmplitudeWrapper::Log_UA_LoginEvent() {
  HW::Core::AdjustController::LogLoginEvent();
  Ports::Social().LogFacebookLogin();
  LogFirebaseEvent("login", Properties{}, false);
}

// The two Firebase events pass true and so are sent in kid-safe mode as well, while the Facebook
// registration passes false. The app name comes from a setting, with a built-in default.
void AmplitudeWrapper::Log_UA_FirstOpenEvent() {
  const Properties app{{"APP", Engine::PlayerPrefs::GetString(AppNameSetting, DefaultAppName)}};
  LogFacebookEvents("fb_mobile_complete_registration", std::nullopt, false);
  LogFirebaseEvent("Tqv_first_open", app, true);
  LogFirebaseEvent("first_open", app, true);
}

// For a new account in kid-safe mode the first two events are dropped, but the Firebase first-open
// events inside the last call still go out.
void AmplitudeWrapper::SignupEvent() {
  LogFirebaseEvent("sign_up", Properties{}, false);
  LogAppsFlyerEvent("af_complete_registration", std::nullopt, false);
  Log_UA_FirstOpenEvent();
}

// The forwarded tutorial event is behavioural: gated in kid-safe mode.
void AmplitudeWrapper::Log_UA_TutorialCompleteEvent(const std::string& tutorialName) {
  HW::Core::AdjustController::LogtutorialEvent();
  Ports::Social().LogFacebookTutorialComplete();
  LogFirebaseEvent("tutorial", Properties{{"TutorialName", tutorialName}}, false);
}

// The forwarded advert revenue is behavioural: gated in kid-safe mode.
void AmplitudeWrapper::Log_UA_AdrevenueEvent(double netPayout, const std::string& currency) {
  HW::Core::AdjustController::LogAdRevenue(netPayout, currency);
  Ports::Social().LogFacebookAdRevenue(netPayout, currency);
  if (KidSafe()) return;
  if (FirebaseEvents* events = FirebaseEvents::Instance())
    events->logAdrevenue(netPayout, currency, Properties{{"value", netPayout}, {"currency", currency}});
}

// The properties are taken by value, so adding "Purchased" leaves the caller's map unchanged.
void AmplitudeWrapper::LogBoosterEvent(Properties properties, bool isPurchased) {
  if (isPurchased) {
    properties["Purchased"] = true;
    LogEventWithinSession("Booster_Purchase", std::move(properties));
    return;
  }
  LogEventWithinSession("Booster_Used", std::move(properties));
}

// Shared by the collected and deducted events, which differ in event name and amount key. The
// balances are sent as given, not worked out: 50 coins earned on 100 need 100 and 150 from the
// caller. It calls the service directly, so it repeats the gates and adds no time or A/B fields.
void AmplitudeWrapper::CoinsEvent(const std::string& name, const char* amountKey, int32_t amount, int32_t totalBefore,
                                  int32_t totalAfter, int32_t level_id, const std::string& origin,
                                  const std::string& originDesc) {
  if (!Vendors::ProductAnalytics::IsInitialized() || KidSafe()) return;
  // The JSON library reads a list of pairs that each begin with a string as an object, so this is
  // a map and not an array.
  nlohmann::ordered_json properties{{amountKey, amount}, {"balance_Coins_after", totalAfter}, {"balance_Coins_before", totalBefore}};
  if (!origin.empty()) properties["origin_type"] = origin;
  if (!originDesc.empty()) properties["origin_description"] = originDesc;
  // Level 0 means that no level is involved, and the key is left out, as it is for an empty origin
  // or description.
  if (level_id != 0) properties["level_id"] = level_id;
  Vendors::ProductAnalytics::LogEvent(name, properties, false);
}

void AmplitudeWrapper::LogCoinsCollectd(int32_t earnedCoins, int32_t totalBefore, int32_t totalAfter, int32_t level_id,
                                        const std::string& origin, const std::string& originDesc) {
  CoinsEvent("Coins_Collected", "earned_Coins", earnedCoins, totalBefore, totalAfter, level_id, origin, originDesc);
}

void AmplitudeWrapper::LogCoinsDetucted(int32_t coinsDetucted, int32_t totalBefore, int32_t totalAfter, int32_t level_id,
                                        const std::string& origin, const std::string& originDesc) {
  CoinsEvent("Coins_Deducted", "deduct_Coins", coinsDetucted, totalBefore, totalAfter, level_id, origin, originDesc);
}

void AmplitudeWrapper::logUserProperties(const Properties& userObj) {
  if (!Vendors::ProductAnalytics::IsInitialized() || KidSafe()) return;
  Properties boosters;
  if (const GameManager* app = GameManager::Instance()) app->AddBoosterCountinAmpEvent(boosters);
  nlohmann::ordered_json properties = System::PropertiesToJson(boosters);
  // Written after the booster counts, so on a shared key the caller's value wins.
  for (const auto& [key, value] : userObj) properties[key] = System::ObjectToJson(value);
  Vendors::ProductAnalytics::SetUserProperties(properties);
}

void AmplitudeWrapper::SessionStart() {
  if (KidSafe()) return;
  if (Vendors::TestSocialNetwork::IsInitialized()) Vendors::TestSocialNetwork::ActivateApp();
}

// Takes the first variant as the test id and looks up its name in the tuning data. Without a
// variant the lookup uses "0". Without a login result nothing changes.
void AmplitudeWrapper::TrackLoginResult(const std::optional<PlayFab::ClientModels::LoginResult>& loginResult) {
  if (!loginResult) return;
  std::string id = "0";
  if (loginResult->treatmentAssignment && !loginResult->treatmentAssignment->Variants.empty()) {
    ABtestId = loginResult->treatmentAssignment->Variants.front();
    id = ABtestId;
    Vendors::ProductAnalytics::SetUserProperty("ABTestId", ABtestId);
  } else {
    // "None" goes to the user property alone. ABtestId is not set to it, so the word is not
    // stamped on events.
    Vendors::ProductAnalytics::SetUserProperty("ABTestId", "None");
  }
  const auto* tuning = Harrowind::TQV::TuningData::InstanceOrNull();
  const auto names = tuning ? tuning->Get<Harrowind::TQV::ABTestNames>() : nullptr;
  // With no tuning data or no name table the name is empty, and in-session events then leave
  // ABTestName out.
  ABtestName = names ? names->GetABTestName(id) : std::string();
  Vendors::ProductAnalytics::SetUserProperty("ABTestName", ABtestName);
}

void AmplitudeWrapper::UpdateCustomUserProperties() {
  if (KidSafe()) return;
  Properties map;
  const GameData* data = GameData::Instance();
  const auto player = data ? data->GetPlayerData() : nullptr;
  const auto levels = data ? data->GetLevelInfo() : nullptr;
  // A highest completed level of 11 gives max(0, 12) + 1 = 13, and -1 gives max(0, 0) + 1 = 1. The
  // maximum keeps lower values at 1, which is also the answer without level data.
  map["Current_Level"] = levels ? std::max(0, levels->GetHighestLevelComplete() + 1) + 1 : 1;
  if (player) {
    map["Coin_Balance"] = player->TotalCoins();
    map["Stars_balance"] = player->GetCurrencyValue("ST");
  }
  if (const GameManager* app = GameManager::Instance()) {
    // The trailing blank is part of this property name and of several others here. Trimming it
    // would start a separate property beside the one already collected.
    map["Cumulative_revenue "] = app->cumulativePrice;
    map["Number_of_Purchase "] = app->numberOfPurchase;
    map["RewardAdsView "] = app->totalRewardsAdView;
  }
  map["days_since_last_purchase"] = GetLastPurchaseDate();
  // A revision that is no whole number is left out, with one line, instead of ending the refresh.
  if (const auto* tuning = Harrowind::TQV::TuningData::InstanceOrNull(); tuning && tuning->TuningRevision &&
                                                                          tuning->TuningRevision->revision) {
    const std::string& text = *tuning->TuningRevision->revision;
    int32_t revision = 0;
    if (System::Number::TryParse(text, System::NumberStyles::Integer, revision)) {
      map["Playfab_Tuning_Revision "] = revision;
    } else if (!revisionWarned_) {
      // Set at the first bad revision, because this refresh runs after each reported purchase and
      // each update message and would otherwise repeat the warning.
      revisionWarned_ = true;
      Engine::Debug::LogWarning("The tuning revision \"" + text + "\" is no whole number; the user property is left out");
    }
  }
  logUserProperties(map);
  TrackActivityTimeProperties();
  // Looks the test name up again, so tuning data that arrived after the login still gets its name
  // into the properties and later events.
  TrackLoginResult(result);
}

// The player's leaderboard property is behavioural: gated in kid-safe mode.
void AmplitudeWrapper::SetPlayerUserProperties() {
  if (KidSafe() || !Vendors::ProductAnalytics::IsInitialized()) return;
  const GameData* data = GameData::Instance();
  const auto player = data ? data->GetPlayerData() : nullptr;
  if (!player) return;
  if (player->SpellbookStatus) Vendors::ProductAnalytics::SetUserProperty("Leaderboard", player->SpellbookStatus->LeaderboardId);
}

void AmplitudeWrapper::TrackActivityTimeProperties() {
  if (KidSafe() || !Vendors::ProductAnalytics::IsInitialized()) return;
  // The two install counts are whole days, while the last-active value keeps its fraction.
  nlohmann::ordered_json properties{{"Days_Since_Install ", DaysSinceInstall()},
                                    {"Days_Since_Last_active ", DaysSinceLastActive()},
                                    {"Days_Since_Install_MidnightUTC ", DaysSinceInstallMidnightUTC()}};
  Vendors::ProductAnalytics::SetUserProperties(properties);
}

// Reports once, at the first login with at least three whole days since install. At 2.9 days the
// count is 2 and the report waits; a player who returns on day 10 sends Days 10. The stored mark
// is set before sending, so an exception in a sender cannot cause a repeat.
void AmplitudeWrapper::Log_Day2Retention_UA_Events() {
  if (Engine::PlayerPrefs::GetInt("Day2Retention") != 0) return;
  const int32_t days = DaysSinceInstall();
  if (days < 3) return;
  Engine::PlayerPrefs::SetInt("Day2Retention", 1);
  LogUAEvent("DAY2_RETENTION", Properties{{"Days", days}});
}

// Reports traces of earlier accounts left in the settings. Without an old master id it stops at
// once, so the second report, on a reset user, is skipped as well.
void AmplitudeWrapper::CheckPreviousPlayFabAccount() {
  const std::string oldMaster = Engine::PlayerPrefs::GetString("Old_Master_Id");
  if (oldMaster.empty()) return;
  const std::string oldUser = Engine::PlayerPrefs::GetString("Old_User_Id");
  AccountService& account = AccountService::Instance();
  const bool linked = account.Implementation() != nullptr;
  // Reported when no account is in place or when either stored id differs from the current one. A
  // missing title user id counts as empty and so matches an empty stored one. These two settings
  // are not cleared here, so the report returns at each login while they differ.
  if (!linked || oldMaster != account.PlayFabId() || oldUser != account.TitleUserId().value_or(""))
    LogEventWithinSession("Playfab_Restore_Account", Properties{{"Master_Id", oldMaster}, {"User_Id", oldUser}});
  const std::string resetCurrent = Engine::PlayerPrefs::GetString("Reset_Cur_ID");
  if (resetCurrent.empty()) return;
  LogEventWithinSession("User_Restore_Account",
                        Properties{{"Current_user_Id", resetCurrent},
                                   {"Current_Device_Id", Engine::PlayerPrefs::GetString("Reset_Cur_DeviceId")},
                                   {"Old_user_Id", Engine::PlayerPrefs::GetString("Reset_Old_ID")},
                                   {"Old_Device_Id", Engine::PlayerPrefs::GetString("Reset_Old_DeviceId")}});
  // Emptied after the report, which makes the test on Reset_Cur_ID above stop the next login from
  // sending it again.
  for (const char* key : {"Reset_Cur_ID", "Reset_Cur_DeviceId", "Reset_Old_ID", "Reset_Old_DeviceId"})
    Engine::PlayerPrefs::SetString(key, "");
}

// Reports one purchase everywhere and updates the running totals. In kid-safe mode it returns
// first, so the totals on GameManager stay as they were too.
void AmplitudeWrapper::LogRevenueEvent(const Vendors::TestStore::Product& product, const std::string& iap_pack,
                                       int32_t qty, double usdPrice, double localPrice,
                                       const std::string& localCurrencyCode, const std::string& receipt,
                                       const Properties& properties) {
  if (KidSafe()) return;
  if (Vendors::ProductAnalytics::IsInitialized()) {
    nlohmann::ordered_json revenue = System::PropertiesToJson(properties);
    // Written after the caller's properties, so these fields win over entries of the same name.
    revenue["$productId"] = iap_pack;
    revenue["$quantity"] = qty;
    revenue["$price"] = usdPrice;
    revenue["$revenueType"] = "purchase";
    revenue["$receiptSet"] = !receipt.empty();
    // The game plays as on Android: the store's purchase data and its signature, when it has them.
    const Harrowind::IAP::GooglePlayReceipt storeReceipt(receipt);
    if (storeReceipt.AppReceipt()) revenue["$receipt"] = *storeReceipt.AppReceipt();
    if (storeReceipt.ReceiptSignature()) revenue["$receiptSig"] = *storeReceipt.ReceiptSignature();
    Vendors::ProductAnalytics::LogEvent("revenue_amount", revenue, false);
  }
  Log_Purchase_UA_Events(usdPrice, localPrice, localCurrencyCode, properties);
  Log_IAPpack_UA_Events(iap_pack, usdPrice, properties);
  Log_UA_PurchaseEvent(product, usdPrice, properties);
  // Without a GameManager the purchase counts as the player's first: the total goes from 0 to this
  // price.
  double oldTotal = 0.0;
  double newTotal = usdPrice;
  if (GameManager* app = GameManager::Instance()) {
    ++app->numberOfPurchase;
    app->IsSpender = true;
    // Read before the price is added, because the threshold check needs the total on both sides of
    // this purchase.
    oldTotal = app->cumulativePrice;
    app->cumulativePrice += usdPrice;
    newTotal = app->cumulativePrice;
  }
  LogTotalPurchaseUAEvents(oldTotal, newTotal);
  if (Vendors::ProductAnalytics::IsInitialized()) Vendors::ProductAnalytics::SetUserProperty("LastpurchasedIAP", iap_pack);
  // Has to follow the counter updates above, since it sends the cumulative revenue and the number
  // of purchases.
  UpdateCustomUserProperties();
  if (CindralDataAnalytics* inHouse = CindralDataAnalytics::_instance.get()) inHouse->logIAPEvent(product, usdPrice, receipt);
}

void AmplitudeWrapper::Log_Purchase_UA_Events(double, double localPrice, const std::string& localCurrencyCode,
                                              const Properties& properties) {
  // The local price travels with its own currency code. Putting the dollar price here would
  // misstate the revenue wherever the store sells in another currency.
  if (appsFlyer) appsFlyer->LogRevenueEvent(localCurrencyCode, System::Number::ToString(localPrice), properties);
}

void AmplitudeWrapper::Log_IAPpack_UA_Events(const std::string&, double price, const Properties& properties) {
  // The price becomes part of the event name, and Firebase allows only letters, digits and
  // underscores there: 4.99 becomes "PURCHASE_4_99".
  std::string text = System::Number::ToString(price);
  for (char& c : text)
    if (c == '.') c = '_';
  LogUAEvent("PURCHASE_" + text, properties);
}

void AmplitudeWrapper::Log_UA_PurchaseEvent(const Vendors::TestStore::Product& product, double usdPrice,
                                            const Properties& properties) {
  // Adjust receives the store's localised price with its currency code, while Facebook receives
  // the dollar price.
  HW::Core::AdjustController::LogPurchaseEvent(product.definition.id, product.metadata.localizedPrice,
                                               product.metadata.isoCurrencyCode);
  Ports::Social().LogFacebookPurchase(usdPrice, product, properties);
}

void AmplitudeWrapper::LogTotalPurchaseUAEvents(double oldTotal, double newTotal) {
  static const std::pair<double, const char*> kThresholds[] = {{19.99, "PURCHASE_19_99_TOTAL"},
                                                               {99.99, "PURCHASE_99_99_TOTAL"},
                                                               {499.99, "PURCHASE_499_99_TOTAL"},
                                                               {1499.99, "PURCHASE_1499_99_TOTAL"}};
  const Properties shared;
  // Fires for each threshold this purchase crosses. From 15.00 to 24.99 sends the 19.99 event;
  // from 0 to 120 sends both the 19.99 and the 99.99 events. Reaching a threshold exactly counts,
  // and the strict test on the old total keeps the next purchase from sending it again.
  for (const auto& [threshold, name] : kThresholds)
    if (oldTotal < threshold && newTotal >= threshold) LogUAEvent(name, shared);
}

// Counts full 24-hour spans since the account was created and drops the fraction: 47 hours give 1.
// It gives 0 without an account, or when the login time lies before the creation time.
int32_t AmplitudeWrapper::DaysSinceInstall() {
  AccountService& account = AccountService::Instance();
  if (!account.Implementation()) return 0;
  const double days = (PlayerData::currentLoginTime() - account.playerCreatedTime()).TotalDays();
  return days > 0 ? static_cast<int32_t>(days) : 0;
}

// Counts the midnights passed since the first login, not the hours. A first login at 23:00 on
// Monday and a login at 01:00 on Wednesday give 2, although only 26 hours went by.
int32_t AmplitudeWrapper::DaysSinceInstallMidnightUTC() {
  AccountService& account = AccountService::Instance();
  if (!account.Implementation()) return 0;
  const auto dayNumber = [](const System::DateTime& t) { return t.Ticks() / System::TimeSpan::TicksPerDay; };
  const int64_t days = dayNumber(PlayerData::currentLoginTime()) - dayNumber(account.playerFirstLoginTime());
  return days > 0 ? static_cast<int32_t>(days) : 0;
}

// Keeps the fraction, so 36 hours give 1.5, and a negative span is not raised to 0. Without an
// account or an earlier login it returns 0.0.
double AmplitudeWrapper::DaysSinceLastActive() {
  AccountService& account = AccountService::Instance();
  if (!account.Implementation()) return 0.0;
  const auto last = account.playerLastLoginTime();
  if (!last) return 0.0;
  return (PlayerData::currentLoginTime() - *last).TotalDays();
}

// Returns a number of whole days, not a date, measured against the server's time. -1 means
// unknown: no store data, no recorded purchase or no account, so it stays distinct from 0, a
// purchase within the last day.
int32_t AmplitudeWrapper::GetLastPurchaseDate() {
  const GameData* data = GameData::Instance();
  if (!data || !data->StoreManager || !data->StoreManager->LastIAPPurchaseDate) return -1;
  AccountService& account = AccountService::Instance();
  if (!account.Implementation()) return -1;
  return (account.GetCurrentServerTime() - *data->StoreManager->LastIAPPurchaseDate).Days();
}

// Sends one spending to three services under each one's own event and key names. The amount is a
// number for Firebase and text for AppsFlyer, and Facebook receives only the item. None of the
// three asks for the kid-safe exception.
void AmplitudeWrapper::Log_SpendCredits(int32_t spendAmount, const std::string& itemName, const std::string& currencyCode) {
  LogFacebookEvents("fb_mobile_spent_credits", Properties{{"fb_content_id", itemName}}, false);
  LogFirebaseEvent("spend_virtual_currency",
                   Properties{{"item_name", itemName}, {"virtual_currency_name", currencyCode}, {"value", spendAmount}}, false);
  LogAppsFlyerEvent("af_spent_credits", Properties{{"af_content_id", itemName}, {"af_price", std::to_string(spendAmount)}},
                    false);
}

void AmplitudeWrapper::LogAdImpressionEvent(const std::string& adPlatform, const std::string& adSource,
                                            const std::string& adUnitName, const std::string& adFormat,
                                            const std::string& currency, double adValue) {
  // The event below goes straight to the forwarding service and not through LogFirebaseEvent, so
  // the kid-safe test has to stand here.
  if (KidSafe()) return;
  Vendors::EventForwarding::LogEvent("ad_impression", {{"ad_platform", adPlatform},
                                                       {"ad_source", adSource},
                                                       {"ad_unit_name", adUnitName},
                                                       {"ad_format", adFormat},
                                                       {"currency", currency},
                                                       {"value", System::Number::ToString(adValue)}});
}
