#pragma once
// Feeds the publisher's in-house event service: the event-logger library queues the client's own
// events ("login", "player_state", "iap_revenue", "ad_revenue" and the loading times) and says
// when a batch is due; the client then sends the queue as one batch through the backend's
// "CindralEvent" function and drops the events that batch carried once it is accepted. A failed
// batch keeps its events for the next due flush.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/system/DateTime.h"
#include "platform/system/Object.h"
#include "platform/vendors/TestStore.h"

namespace Vendors {
class InHouseDeviceInfo;
class InHouseEventLogger;
}  // namespace Vendors

class CindralDataAnalytics : public Engine::MonoBehaviour {
 public:
  using Payload = std::map<std::string, System::Object>;

  // Settings, with the built-in values as defaults.
  static constexpr const char* GameIdSetting = "inhouse-game-id";
  static constexpr const char* DefaultGameId = "DwimblesThistlewick";
  static constexpr const char* EndpointSetting = "inhouse-endpoint";
  static constexpr const char* DefaultEndpoint = "placeholder";
  // The public-IP echo service: empty by default, so nothing is asked; HTTPS only.
  static constexpr const char* IpEchoSetting = "inhouse-ip-echo";
  static constexpr const char* LastLoginTimeKey = "LastLoginTime";
  static constexpr const char* ClientIpKey = "clientIpAddress";
  // The one form "LastLoginTime" is written and read in.
  static constexpr const char* LoginTimeFormat = "yyyy-MM-ddTHH:mm:ss";

  struct DeviceInfo {
    std::string deviceManufacturer, deviceModel, deviceType;
    int64_t deviceMemory = 0;
    std::string displayResolution, deviceLanguage, osVersion, osName, ipAddress;
    bool pushNotificationsStatus = false;
    std::string appVersion, deviceTime;
    void Init(const Vendors::InHouseDeviceInfo& info);
  };

  static inline Engine::Ref<CindralDataAnalytics> _instance;

  std::string env;
  std::string _gameId;
  DeviceInfo _deviceInfo;
  System::DateTime lastLoginTime;
  System::DateTime currentLoginTime;
  std::string ipAddress;

  CindralDataAnalytics();
  ~CindralDataAnalytics() override;
  std::unique_ptr<Engine::Component> Clone() const override;

  void logLoginEvent(bool isFirstLogin);
  void logIAPEvent(const Vendors::TestStore::Product& product, double usd, const std::string& receipt);
  void logAdImpressionEvent(const std::string& adPlatform, const std::string& network, const std::string& placement,
                            const std::string& adFormat, const std::string& currency, double revenue,
                            const std::string& networkPlacement);
  void logGameLoadEvent(float loadTime);
  void logLevelLoadEvent(float loadTime, int32_t levelId);
  void logEvent(const std::string& eventName, Payload eventPayload, bool sendInstantly);

  static std::map<std::string, System::Object> TransformKeys(const Payload& originalDict);
  static std::string TransformKey(const std::string& key);

  void FlushEvents();
  bool clearQueue();
  std::optional<std::string> GetAllEventsInQueue() const;
  int64_t GetIntervalTime() const;
  bool isShouldFlush() const;

  // The order id of a Google Play receipt; nothing for a receipt of another form, or none.
  static std::optional<std::string> GetPlayStoreReceiptDetails(const std::string& receipt, const std::string& key);
  static std::optional<std::string> GetAppStoreReceiptDetails(const std::string& receipt, const std::string& key);

  int64_t GetSecondsSinceLogin() const;
  int64_t GetDaysSinceLoginSession() const;
  int64_t GetSecondsSinceLoginSession() const;
  int64_t GetDaysSinceLastLogin() const;

  // The backend data load is done (online) or the offline login handed the player over: the
  // logger is made, the flush routine starts and the login event goes out.
  void OnPlayerDataLoaded(bool isFirstLogin);
  // Starts the public-IP lookup, when the echo service is set; the reply is kept only when it is
  // an IP address.
  void FetchPublicIp();
  bool FlushRoutineRunning() const { return flushRoutine_; }
  bool Flushing() const { return flusingEvents; }
  Vendors::InHouseEventLogger* Logger() const { return _cindraleventObject.get(); }

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;

 private:
  void CreateEventLogger();
  void SetIpAddress();
  void ReadLastLoginTime();
  void BatchFailed(const std::string& why);

  std::shared_ptr<Vendors::InHouseDeviceInfo> _deviceInfoObject;
  std::shared_ptr<Vendors::InHouseEventLogger> _cindraleventObject;
  bool flusingEvents = false;
  bool flushRoutine_ = false;
  bool ipLookupRunning_ = false;
  // After a failed batch the queue waits for the next due flush, one batch interval on.
  double retryAtSeconds_ = 0.0;
};
