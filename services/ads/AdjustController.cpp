/*
 * Keeps a static table of event tokens and turns each reported event into a tracked one by looking
 * its token up by key. SelectAdjustSettings has to fill the table first: until then Initilize
 * returns without starting the service and the event calls send nothing. The component itself is
 * needed only to listen for logins; the event calls work on the static table alone.
 */
#include "services/ads/AdjustController.h"

#include <exception>

#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/Number.h"
#include "platform/vendors/Attribution.h"
#include "services/notifications/GameNotifications.h"
#include "session/account/AccountService.h"

namespace HW::Core {

using Vendors::SessionAttribution;

namespace {

// These keys are the whole set the table can hold, since configParameters walks this map; a
// setting under another key is not read.
const std::map<std::string, std::string> kBuiltInTokens{
    {"AdjustAccessToken", "qv3n8tzr1hxp"}, {"login", "tq2hzn"},   {"first_open", "bx7ruf"},
    {"inAppPurchase", "ja4wpe"},           {"tutorial", "hc8nyo"}, {"ad_revenue", "lu3fsk"}};

// The event of a token key, when the active table holds one.
std::optional<SessionAttribution::Event> EventFor(const std::string& key) {
  // A missing key and an empty token both mean that the event is not sent. The lookup uses find
  // because operator[] would insert the missing key into the shared table.
  const auto token = AdjustController::Parameters.find(key);
  if (token == AdjustController::Parameters.end() || token->second.empty()) return std::nullopt;
  SessionAttribution::Event event;
  event.token = token->second;
  return event;
}

void Track(const std::string& key) {
  if (auto event = EventFor(key)) SessionAttribution::TrackEvent(*event);
}

// Empty while the account service has no implementation to ask.
std::string PlayerId() {
  return AccountService::Instance().Implementation() ? AccountService::Instance().PlayFabId() : std::string();
}

}  // namespace

// Refills one static map on each call, so changed settings are picked up; "login", for example, is
// read from "attribution-token-login". A reference kept from an earlier call sees the new
// contents, which is why SelectAdjustSettings copies the table.
const std::map<std::string, std::string>& AdjustController::configParameters() {
  static std::map<std::string, std::string> table;
  table.clear();
  for (const auto& [key, builtIn] : kBuiltInTokens)
    table[key] = Engine::PlayerPrefs::GetString(std::string(TokenSettingPrefix) + key, builtIn);
  return table;
}

void AdjustController::SelectAdjustSettings() {
  Parameters = configParameters();
  environment = 1;
  Engine::Debug::Log("Adjust Controller");
}

void AdjustController::Awake() {
  if (!instance) instance = this;
  // The handler tests this reference before use, in case the component is gone when a login
  // arrives.
  const Engine::Ref<AdjustController> self(this);
  Rx::MessageBroker::Default()
      .Receive<LoginSuccessEvent>()
      .Subscribe([self](const LoginSuccessEvent& login) {
        if (!self) return;
        if (login.playfabId) Engine::Debug::Log("Playfab ID" + *login.playfabId);
        // The first argument is ignored by Initilize, which takes the player id from the account
        // service.
        self->Initilize(std::nullopt, login.newlyCreated);
      })
      .AddTo(this);
}

void AdjustController::OnDestroy() {
  // Only the registered object clears the reference; destroying another one leaves it in place.
  if (instance.get() == this) instance = nullptr;
}

void AdjustController::Initilize(const std::optional<std::string>&, bool isNewlyCreated) {
  // A failure in here is logged and does not reach the publisher of the login message.
  try {
    if (AccountService::KidSafeActive()) return;
    const auto token = Parameters.find("AdjustAccessToken");
    if (token == Parameters.end()) return;
    SessionAttribution::Config config;
    config.appToken = token->second;
    config.environment = environment;
    config.allowSuppressLogLevel = true;
    config.logLevel = 1;
    config.readAdServicesInfo = true;
    config.readAdvertisingId = true;
    config.externalDeviceId = PlayerId();
    // Set before Start, so the parameter is in place when the session begins.
    CallSessionCallBackParamater(config.externalDeviceId);
    SessionAttribution::Start(config);
    // The push token is passed on only if it has already arrived by this login.
    if (const GameNotifications* notifications = GameNotifications::_instance.get();
        notifications != nullptr && !notifications->pushToken.empty())
      SessionAttribution::SetDeviceToken(notifications->pushToken);
    if (isNewlyCreated) LogGameFirstOpenEvent();
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("Adjust Initialization Failed") + e.what());
  }
}

void AdjustController::CallSessionCallBackParamater(const std::string& playerId) {
  SessionAttribution::AddSessionCallbackParameter("game_user_id", playerId);
}

void AdjustController::LogLoginEvent() { Track("login"); }
void AdjustController::LogGameFirstOpenEvent() { Track("first_open"); }
void AdjustController::LogtutorialEvent() { Track("tutorial"); }

// A purchase of 4.99 in "USD" sends that pair as revenue, with the product id as a callback
// parameter. Without a token neither the event nor the log line is written.
void AdjustController::LogPurchaseEvent(const std::string& productID, double amount, const std::string& currency) {
  auto event = EventFor("inAppPurchase");
  if (!event) return;
  event->revenue = {amount, currency};
  event->callbackParameters.emplace_back("product", productID);
  SessionAttribution::TrackEvent(*event);
  Engine::Debug::Log("Adjust inAppPurchase " + System::Number::ToString(amount) + " " + productID);
}

void AdjustController::LogAdRevenue(double revenue, const std::string& currency) {
  auto event = EventFor("ad_revenue");
  if (!event) return;
  event->revenue = {revenue, currency};
  SessionAttribution::TrackEvent(*event);
}

}  // namespace HW::Core
