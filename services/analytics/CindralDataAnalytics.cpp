/*
 * Queues login, purchase, advert and loading-time events in the in-house event logger and delivers
 * them in batches through the account service. Awake restores the stored address and login time
 * and waits for the tuning-data message of a first login, which builds the logger, opens flushing
 * and logs the login. Each event passes through logEvent, which rewrites its keys and gives it a
 * number. LateUpdate asks the logger whether a batch is due and FlushEvents sends it, one at a
 * time. Events leave the queue only when the backend accepts them; a failure keeps them and sets a
 * time for the next try.
 */
#include "services/analytics/CindralDataAnalytics.h"

#include <arpa/inet.h>

#include <cctype>
#include <exception>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/online/PlayFabService.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/http/HttpClient.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/Clock.h"
#include "platform/system/ObjectJson.h"
#include "platform/vendors/InHouseEventLogger.h"
#include "services/analytics/AmplitudeWrapper.h"
#include "services/analytics/KeptInstance.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/Bundle.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "store/StoreManager.h"
#include "tuning/localization/Localizationdata.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/TitleConstants.h"

namespace {

using Json = nlohmann::ordered_json;

// Gives default-built constants while the tuning store or its table is not there, so callers need
// no check. It is read anew at each call and therefore follows tuning data that arrives later.
Harrowind::TQV::TitleConstants Constants() {
  const auto* store = Harrowind::TQV::TuningData::InstanceOrNull();
  const auto constants = store ? store->Get<Harrowind::TQV::TitleConstants>() : nullptr;
  return constants ? *constants : Harrowind::TQV::TitleConstants();
}

// Drops the fraction, so 1.9 becomes 1. A negative span, as after the device clock was set back,
// becomes 0.
int64_t WholePositive(double value) { return value > 0 ? static_cast<int64_t>(value) : 0; }

// An IPv4 or IPv6 address, nothing else.
bool IsIpAddress(const std::string& text) {
  // Sixteen bytes hold an IPv6 address, the larger of the two. inet_pton takes the bare numeric
  // form only, so a host name, a port or a space around the address makes it fail.
  unsigned char buffer[16];
  return inet_pton(AF_INET, text.c_str(), buffer) == 1 || inet_pton(AF_INET6, text.c_str(), buffer) == 1;
}

// HTTPS, or plain HTTP to this machine only.
bool IsAllowedEchoAddress(const std::string& url) {
  if (url.rfind("https://", 0) == 0) return true;
  // Each prefix ends in a colon or a slash, so a longer host name that merely begins with
  // localhost does not match. An address that stops right after the host is refused too.
  for (const char* loopback : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/"})
    if (url.rfind(loopback, 0) == 0) return true;
  return false;
}

// The casts to unsigned char are needed because isspace is undefined for negative values, which
// bytes above 127 can be where char is signed.
std::string Trim(std::string text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  return text.substr(start);
}

int32_t NextGameEventId() {
  // The manager owns the counter while it exists. Without it the stored number is advanced and
  // written back at once, so a stored 41 gives 42 and the next call 43.
  if (GameManager* manager = GameManager::Instance()) return manager->getNewGameEventId();
  const int32_t next = Engine::PlayerPrefs::GetInt("gameEventId") + 1;
  Engine::PlayerPrefs::SetInt("gameEventId", next);
  return next;
}

// Reads the counter without advancing it, so sending a batch uses up no event number.
int32_t CurrentGameEventId() {
  if (const GameManager* manager = GameManager::Instance()) return manager->gameEventId;
  return Engine::PlayerPrefs::GetInt("gameEventId");
}

}  // namespace

// Copies the values as they are now; logLoginEvent calls it again at each login to refresh them.
// The address taken here is the device's local one, not the public one kept in the component's own
// ipAddress.
void CindralDataAnalytics::DeviceInfo::Init(const Vendors::InHouseDeviceInfo& info) {
  deviceManufacturer = info.getDeviceManufacturer();
  deviceModel = info.getDeviceModel();
  deviceType = info.getDeviceType();
  deviceMemory = info.getDeviceMemory();
  displayResolution = info.getDisplayResolution();
  deviceLanguage = info.getDeviceLanguage();
  osVersion = info.getOSVersion();
  osName = info.getOSName();
  ipAddress = info.getLocalDeviceIpAddress();
  pushNotificationsStatus = info.isPushNotificationEnabled();
  appVersion = info.getCurrentAppVersion();
  deviceTime = info.getCurrentDeviceTime();
}

CindralDataAnalytics::CindralDataAnalytics() = default;
CindralDataAnalytics::~CindralDataAnalytics() = default;
// The copy holds the same logger pointer as the original, so both would work on one queue.
std::unique_ptr<Engine::Component> CindralDataAnalytics::Clone() const { return std::make_unique<CindralDataAnalytics>(*this); }

void CindralDataAnalytics::Awake() {
  // A second instance stops here, before it subscribes or starts a lookup; otherwise one login
  // would be logged twice.
  if (!Analytics::KeepOnlyInstance(_instance, this)) return;
  _gameId = Engine::PlayerPrefs::GetString(GameIdSetting, DefaultGameId);
  // The address from an earlier run serves until a lookup brings a newer one.
  if (Engine::PlayerPrefs::HasKey(ClientIpKey)) ipAddress = Engine::PlayerPrefs::GetString(ClientIpKey);
  // Set before anything that can fail: a purchase is a test one only where this says so.
  env = "PROD";
  try {
    ReadLastLoginTime();
    // Has its own handler so that a failure to read the device does not prevent the address lookup
    // below. logLoginEvent tries again to create the object.
    try {
      _deviceInfoObject = std::make_shared<Vendors::InHouseDeviceInfo>();
    } catch (const std::exception& e) {
      Engine::Debug::LogError(std::string("Failed to call ") + e.what());
    }
    FetchPublicIp();
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("Cindral Libarary initialized Failed From Corvane") + e.what());
  }
  // The subscription and the HTTP reply can outlive this component, so they hold a reference that
  // can be tested instead of the bare pointer.
  const Engine::Ref<CindralDataAnalytics> self(this);
  Rx::MessageBroker::Default()
      .Receive<TQV::PlayFabService::PlayFabService::TuningDataDownloaded>()
      .Subscribe([self](const auto& message) {
        if (self && message.isFirstLogin) self->OnPlayerDataLoaded(true);
      })
      .AddTo(this);
}

// One invariant form; a value that does not read as it is replaced by now, with one line.
void CindralDataAnalytics::ReadLastLoginTime() {
  const System::DateTime now = System::DateTime::Now();
  if (Engine::PlayerPrefs::HasKey(LastLoginTimeKey)) {
    const std::string stored = Engine::PlayerPrefs::GetString(LastLoginTimeKey);
    System::DateTime parsed;
    // Reading and writing use the same LoginTimeFormat. Changing it makes values stored by
    // installed games unreadable, and they would then be replaced by the present time.
    if (System::DateTime::TryParseExact(stored, LoginTimeFormat, System::DateTimeStyles::None, parsed)) {
      lastLoginTime = parsed;
      return;
    }
    Engine::Debug::LogWarning("The stored LastLoginTime \"" + stored + "\" does not read as a time; now replaces it");
  }
  Engine::PlayerPrefs::SetString(LastLoginTimeKey, now.ToString(LoginTimeFormat));
  lastLoginTime = now;
}

void CindralDataAnalytics::OnPlayerDataLoaded(bool isFirstLogin) {
  // OnApplicationPause ignores a return to the game while the state is Busy, so Idle is what lets
  // later returns be logged.
  if (GameManager* manager = GameManager::Instance()) manager->currentAppState = GameManager::AppState::Idle;
  // The logger comes before the login event, since logEvent drops events when there is none.
  // LateUpdate does nothing until flushRoutine_ is set.
  CreateEventLogger();
  flushRoutine_ = true;
  logLoginEvent(isFirstLogin);
}

void CindralDataAnalytics::CreateEventLogger() {
  try {
    _cindraleventObject = std::make_shared<Vendors::InHouseEventLogger>(
        Engine::PlayerPrefs::GetString(EndpointSetting, DefaultEndpoint),
        AccountService::Instance().Implementation() ? AccountService::Instance().PlayFabId() : std::string(), _gameId, true,
        false);
    _cindraleventObject->doFlush(false);
    SetIpAddress();
    const auto constants = Constants();
    _cindraleventObject->updateMaxBatchSize(constants.batchSize);
    _cindraleventObject->updateMaxBatchInterval(constants.batchInterval);
  } catch (const std::exception& e) {
    // A null pointer is how the other methods know that there is no logger. Dropping one that
    // failed during set-up keeps them from using it half configured, and logLoginEvent will try to
    // build it again.
    _cindraleventObject.reset();
    Engine::Debug::LogError(std::string("Failed to call ") + e.what());
  }
}

void CindralDataAnalytics::SetIpAddress() {
  // With no address known a lookup is started, and its reply hands the address to the logger.
  // Since logEvent calls this each time, a failed lookup is tried again with the next event.
  if (ipAddress.empty()) {
    FetchPublicIp();
    return;
  }
  if (_cindraleventObject) _cindraleventObject->setPublicIpAddToSend(ipAddress);
}

void CindralDataAnalytics::FetchPublicIp() {
  const std::string echo = Engine::PlayerPrefs::GetString(IpEchoSetting, "");
  // While the address is unknown each logged event comes through here, so the running flag keeps
  // requests from piling up.
  if (echo.empty() || ipLookupRunning_) return;
  if (!IsAllowedEchoAddress(echo)) {
    Engine::Debug::LogWarning("Error fetching IP address: the echo service must be reached over HTTPS");
    return;
  }
  // Set before the request is handed over, so that a reply that comes at once still finds the flag
  // set and clears it for good.
  ipLookupRunning_ = true;
  Http::HttpRequest request;
  request.method = "GET";
  request.url = echo;
  request.timeoutSeconds = 10;
  // The longest text form of an IPv6 address is 45 characters, so this leaves ample room for white
  // space and still refuses a whole page.
  request.maxBodyBytes = 256;
  const Engine::Ref<CindralDataAnalytics> self(this);
  Http::HttpClient::Send(std::move(request), [self](const Http::HttpResponse& response) {
    if (!self) return;
    // Cleared before the reply is judged, so each of the failures below leaves the way open for
    // another lookup.
    self->ipLookupRunning_ = false;
    if (response.status < 200 || response.status >= 300) {
      Engine::Debug::LogWarning("Error fetching IP address: " +
                                (response.transportError.empty() ? std::to_string(response.status) : response.transportError));
      return;
    }
    // Echo replies often end in a line break, which the address check would refuse.
    const std::string address = Trim(response.body);
    if (!IsIpAddress(address)) {
      Engine::Debug::LogWarning("Error fetching IP address: the reply is no IP address");
      return;
    }
    // Kept and stored only after the check, so a bad reply never replaces a good address from
    // before.
    self->ipAddress = address;
    Engine::PlayerPrefs::SetString(ClientIpKey, address);
    if (self->_cindraleventObject) self->_cindraleventObject->setPublicIpAddToSend(address);
  });
}

// Turns names into lower case with underscores: networkPlacement becomes network_placement and
// level2Start becomes level2_start. The logger receives event names and payload keys in this form,
// so a change here renames them for whoever reads the events.
std::string CindralDataAnalytics::TransformKey(const std::string& key) {
  std::string out;
  out.reserve(key.size() + 4);
  for (size_t i = 0; i < key.size(); ++i) {
    char c = key[i];
    if (c == '-' || c == ' ' || c == '\'') c = '_';
    // Looks at the original characters and needs a small letter or digit before the capital. A run
    // of capitals therefore stays together, adURL giving ad_url and URLPath giving urlpath, and
    // Level-Start gets one underscore, not two.
    if (i > 0 && std::isupper(static_cast<unsigned char>(key[i])) &&
        (std::islower(static_cast<unsigned char>(key[i - 1])) || std::isdigit(static_cast<unsigned char>(key[i - 1]))))
      out.push_back('_');
    out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return out;
}

std::map<std::string, System::Object> CindralDataAnalytics::TransformKeys(const Payload& originalDict) {
  std::map<std::string, System::Object> converted;
  // Two keys may turn into the same one, such as userId and user_id; the one visited last then
  // wins. Only the top level is renamed, not keys inside a value.
  for (const auto& [key, value] : originalDict) converted[TransformKey(key)] = value;
  return converted;
}

void CindralDataAnalytics::logEvent(const std::string& eventName, Payload eventPayload, bool sendInstantly) {
  SetIpAddress();
  // Written after the caller's values and so replaces an entry of the same name. The time counts
  // from currentLoginTime, which logLoginEvent sets before it logs anything.
  eventPayload["seconds_since_last_login"] = std::to_string(GetSecondsSinceLogin());
  eventPayload["session_id"] = int64_t{0};
  const std::string json = System::PropertiesToJson(TransformKeys(eventPayload)).dump();
  // The check comes before a number is drawn, so an event dropped here leaves no gap in the event
  // numbers.
  if (!_cindraleventObject) {
    Engine::Debug::LogError("CindralEventLogger not initialized.");
    return;
  }
  _cindraleventObject->logEventWithJSONPayload(TransformKey(eventName), json, std::to_string(NextGameEventId()),
                                               sendInstantly, "", "");
}

void CindralDataAnalytics::logLoginEvent(bool) {
  // Set first because both events below report the seconds since this moment.
  currentLoginTime = System::DateTime::Now();
  try {
    if (!_deviceInfoObject) _deviceInfoObject = std::make_shared<Vendors::InHouseDeviceInfo>();
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("Failed to call ") + e.what());
  }
  if (!_cindraleventObject) CreateEventLogger();
  // If the device object could not be made, the login still goes out with the values _deviceInfo
  // already holds.
  if (_deviceInfoObject) _deviceInfo.Init(*_deviceInfoObject);
  Payload login{{"device_manufacturer", _deviceInfo.deviceManufacturer},
                {"device_model", _deviceInfo.deviceModel},
                {"device_type", _deviceInfo.deviceType},
                {"device_memory", _deviceInfo.deviceMemory},
                {"display_resolution", _deviceInfo.displayResolution},
                {"device_language", _deviceInfo.deviceLanguage},
                {"game_language", Harrowind::TQV::Localizationdata::GetGameLangLocale()},
                {"os_version", _deviceInfo.osVersion},
                {"os_name", _deviceInfo.osName},
                {"push_notifications_status", _deviceInfo.pushNotificationsStatus},
                {"app_version", Engine::Application::version()}};
  logEvent("login", std::move(login), false);

  Payload state;
  state["user_first_install_time"] =
      AccountService::Instance().Implementation()
          ? AccountService::Instance().playerFirstLoginTime().ToString("yyyy-MM-ddTHH:mm:sszzz")
          : std::string();
  const GameManager* manager = GameManager::Instance();
  state["user_payer_user"] = manager ? manager->IsSpender : false;
  int32_t coins = 0;
  int32_t level = 0;
  if (const GameData* data = GameData::Instance()) {
    if (const auto player = data->GetPlayerData()) coins = player->TotalCoins();
    // The selected index counts from zero, so index 0 is reported as level 1. A level of 0 means
    // that no level data was loaded.
    if (const auto levels = data->GetLevelInfo()) level = levels->SelectedLevelIndex() + 1;
  }
  state["coins_balance"] = coins;
  state["user_level"] = level;
  state["days_since_last_login"] = GetDaysSinceLastLogin();
  state["is_lte_player"] = manager ? manager->isLTEUser : 0;
  logEvent("player_state", std::move(state), false);
  if (!Engine::PlayerPrefs::HasKey(LastLoginTimeKey))
    Engine::PlayerPrefs::SetString(LastLoginTimeKey, System::DateTime::Now().ToString(LoginTimeFormat));

  // Each login logged here is also passed to the hub, including those that OnApplicationPause logs
  // when the player comes back.
  if (AmplitudeWrapper* hub = AmplitudeWrapper::instance.get()) hub->Log_UA_LoginEvent();
}

void CindralDataAnalytics::logIAPEvent(const Vendors::TestStore::Product& product, double usd, const std::string& receipt) {
  Payload payload;
  payload["sku_id"] = product.definition.id;
  // A receipt of another form, or none, leaves the order id out; the purchase goes on.
  if (const auto orderId = GetPlayStoreReceiptDetails(receipt, "orderId")) payload["iap_order_id"] = *orderId;
  // The coin amount is looked up in the store's bundle for this product. If the store, the bundle,
  // its currencies or the CO entry is missing, the key is left out instead of being sent as 0.
  if (const GameData* data = GameData::Instance(); data && data->StoreManager) {
    if (const Bundle* bundle = data->StoreManager->GetBundleByItemId(product.definition.id);
        bundle && bundle->VirtualCurrencies) {
      if (const auto coins = bundle->VirtualCurrencies->find("CO"); coins != bundle->VirtualCurrencies->end())
        payload["hard_currency_earned"] = static_cast<int64_t>(coins->second);
    }
  }
  payload["is_test_purchase"] = env != "PROD";
  payload["transaction_id"] = std::string("null");
  payload["unique_content_id"] = std::string("null");
  // The local price belongs with this currency code, while game_usd_estimate is the amount the
  // caller passed in; neither is converted here.
  payload["paid_currency"] = product.metadata.isoCurrencyCode;
  payload["revenue_gross_local"] = product.metadata.localizedPrice;
  payload["game_usd_estimate"] = usd;
  payload["purchase_limit"] = false;
  logEvent("iap_revenue", std::move(payload), false);
}

void CindralDataAnalytics::logAdImpressionEvent(const std::string& adPlatform, const std::string& network,
                                                const std::string& placement, const std::string& adFormat,
                                                const std::string& currency, double revenue,
                                                const std::string& networkPlacement) {
  // networkPlacement and userId are written in mixed case here but leave as network_placement and
  // user_id, because logEvent converts the keys. Without an account the user id is empty.
  logEvent("ad_revenue",
           Payload{{"ad_platform", adPlatform},
                   {"network", network},
                   {"placement", placement},
                   {"networkPlacement", networkPlacement},
                   {"ad_format", adFormat},
                   {"currency", currency},
                   {"revenue", revenue},
                   {"userId", AccountService::Instance().Implementation() ? AccountService::Instance().PlayFabId() : std::string()}},
           false);
}

void CindralDataAnalytics::logGameLoadEvent(float loadTime) { logEvent("game_loading_time", Payload{{"load_time", loadTime}}, false); }

void CindralDataAnalytics::logLevelLoadEvent(float loadTime, int32_t levelId) {
  logEvent("level_loading_time", Payload{{"load_time", loadTime}, {"level_id", levelId}}, false);
}

void CindralDataAnalytics::OnApplicationPause(bool paused) {
  if (paused) return;
  GameManager* manager = GameManager::Instance();
  // This test comes before the advert one, so a return while Busy leaves adsRunning set for the
  // next return.
  if (manager && manager->currentAppState == GameManager::AppState::Busy) return;
  // Coming back from an advert is no new login. The flag is used up here, so the next return to
  // the game is logged as usual.
  if (manager && manager->adsRunning) {
    manager->adsRunning = false;
    return;
  }
  logLoginEvent(false);
}

void CindralDataAnalytics::LateUpdate() {
  // flusingEvents stays set from here until the reply or a failure, so two batches never carry the
  // same events at the same time.
  if (!flushRoutine_ || !_cindraleventObject || flusingEvents) return;
  if (System::Clock::RealtimeSeconds() < retryAtSeconds_) return;
  if (!_cindraleventObject->shouldFlush()) return;
  flusingEvents = true;
  FlushEvents();
}

void CindralDataAnalytics::BatchFailed(const std::string& why) {
  Engine::Debug::LogWarning("The in-house batch was not sent (" + why + "); its events wait for the next flush");
  flusingEvents = false;
  // The interval is in milliseconds and the clock in seconds: an interval of 30000 puts the next
  // try 30 seconds from now. Without the wait, LateUpdate could send the same batch again at each
  // frame.
  retryAtSeconds_ = System::Clock::RealtimeSeconds() + static_cast<double>(Constants().batchInterval) / 1000.0;
}

void CindralDataAnalytics::FlushEvents() {
  if (!_cindraleventObject || _cindraleventObject->getCurrentBatchedEventsSize() < 1) {
    // LateUpdate set the flag before calling, so leaving without clearing it would end all later
    // flushing.
    flusingEvents = false;
    return;
  }
  // The queue's own values: reading back a text of them was most of a flush's cost, and a batch
  // that is refused is built again at every later flush.
  const std::vector<Json>& queued = _cindraleventObject->eventsInQueue();
  Json events = Json::array();
  std::vector<std::string> malformed;
  for (const auto& event : queued) {
    // An event whose payload is no JSON object cannot be read by the service: it is left out
    // (and leaves the queue with the batch).
    if (event.is_object() && event.contains("payload") && event["payload"].is_object()) {
      events.push_back(event);
    } else {
      malformed.push_back(event.dump());
    }
  }
  // Only the events read now leave the queue when the batch is accepted; later ones stay.
  const auto carried = static_cast<int32_t>(queued.size());
  Json body = Json::object();
  body["events"] = std::move(events);
  const std::string batch = body.dump(2);
  // Told once the batch has its text: a queue that has none (a text that is no UTF-8) stops the
  // flush before anything is said, as it always did.
  for (const std::string& text : malformed)
    Engine::Debug::LogWarning("A queued in-house event is malformed and is left out: " + text);
  // Checked before sending, so the events stay queued and are tried again after the interval, when
  // an account may be there.
  if (AccountService::Instance().Implementation() == nullptr) {
    BatchFailed("no account");
    return;
  }
  const Engine::Ref<CindralDataAnalytics> self(this);
  // Holds the logger the batch was read from. CreateEventLogger may put another in its place
  // before the reply, and the count must be cleared from the old queue, not from the new one.
  const auto logger = _cindraleventObject;
  flusingEvents = true;  // until the reply
  try {
    AccountService::Instance().LogCindralEvent(
        batch, env, std::to_string(CurrentGameEventId()),
        [self, logger, carried](const auto& response) {
          if (!self) return;
          if (!response.IsSuccess()) {
            self->BatchFailed("the backend refused it");
            return;
          }
          Engine::Debug::LogError("All events pushed to server");
          // The sent events are removed before the flag is released, so the next flush cannot pick
          // them up again.
          logger->clearFirstEvents(carried);
          self->flusingEvents = false;
        });
  } catch (const std::exception& e) {
    // When the call throws, no reply can be counted on to clear the flag, so it is treated like a
    // refused batch.
    BatchFailed(e.what());
  }
}

bool CindralDataAnalytics::clearQueue() {
  if (_cindraleventObject) _cindraleventObject->clearEventQueue();
  return true;
}

// No value means that there is no logger, which a caller can tell apart from whatever text the
// logger gives for its queue.
std::optional<std::string> CindralDataAnalytics::GetAllEventsInQueue() const {
  if (!_cindraleventObject) return std::nullopt;
  return _cindraleventObject->getAllEventInQueue();
}
// Gives 0 without a logger too, so 0 alone does not show that a batch is due; isShouldFlush
// answers that.
int64_t CindralDataAnalytics::GetIntervalTime() const {
  return _cindraleventObject ? _cindraleventObject->getCurrentBatchedIntervalRemaining() : 0;
}
bool CindralDataAnalytics::isShouldFlush() const { return _cindraleventObject && _cindraleventObject->shouldFlush(); }

// The receipt is JSON wrapped three deep: the outer object holds Payload as text, that text holds
// json as text, and the innermost object has the key. Parsing is told not to throw, so broken text
// gives a value that is no object and ends in no result, as a missing key does.
std::optional<std::string> CindralDataAnalytics::GetPlayStoreReceiptDetails(const std::string& receipt, const std::string& key) {
  const Json outer = Json::parse(receipt, nullptr, false);
  if (!outer.is_object() || !outer.contains("Payload") || !outer["Payload"].is_string()) return std::nullopt;
  const Json payload = Json::parse(outer["Payload"].get<std::string>(), nullptr, false);
  if (!payload.is_object() || !payload.contains("json") || !payload["json"].is_string()) return std::nullopt;
  const Json inner = Json::parse(payload["json"].get<std::string>(), nullptr, false);
  if (!inner.is_object() || !inner.contains(key)) return std::nullopt;
  // Text comes back without its quotes and other values as their JSON text, so a number 3 gives
  // the text 3.
  return inner[key].is_string() ? inner[key].get<std::string>() : inner[key].dump();
}

// Here the key is looked for in the outermost object, with no nested text to unpack.
std::optional<std::string> CindralDataAnalytics::GetAppStoreReceiptDetails(const std::string& receipt, const std::string& key) {
  const Json outer = Json::parse(receipt, nullptr, false);
  if (!outer.is_object() || !outer.contains(key)) return std::nullopt;
  return outer[key].is_string() ? outer[key].get<std::string>() : outer[key].dump();
}

// Counts from the login of this session, which logLoginEvent sets anew at each login it logs.
int64_t CindralDataAnalytics::GetSecondsSinceLogin() const {
  return WholePositive((System::DateTime::Now() - currentLoginTime).TotalSeconds());
}
int64_t CindralDataAnalytics::GetDaysSinceLoginSession() const {
  return WholePositive((System::DateTime::Now() - currentLoginTime).TotalDays());
}
// Counts from lastLoginTime, the stored time, and not from currentLoginTime.
int64_t CindralDataAnalytics::GetSecondsSinceLoginSession() const {
  return WholePositive((System::DateTime::Now() - lastLoginTime).TotalSeconds());
}
// Whole days of 24 hours, not calendar days: 47 hours after the stored time still gives 1. The
// result goes out as days_since_last_login.
int64_t CindralDataAnalytics::GetDaysSinceLastLogin() const {
  return WholePositive((System::DateTime::Now() - lastLoginTime).TotalDays());
}
