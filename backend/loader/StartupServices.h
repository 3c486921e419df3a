#pragma once
// The seams through which the start-up steps reach the services built above the backend:
// Firebase with push messages, the store, adverts, attribution and notifications. The application
// fills what it has; an empty entry means that service is absent, and its step goes on as it does
// without it.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace PlayFab::ClientModels {
struct UserDataRecord;
}

struct StartupServices {
  using Records = std::map<std::string, PlayFab::ClientModels::UserDataRecord>;

  // --- Firebase: the dependency check answers with whether it is available and the status name.
  std::function<void(std::function<void(bool available, const std::string& status)>)> checkFirebaseDependencies;
  // Push messages once Firebase is ready: token and message listeners, topic, permission. Each
  // task reports its end (cancelled, or the errors it failed with, or none).
  using TaskReport = std::function<void(bool cancelled, const std::vector<std::string>& errors)>;
  std::function<void()> onFirebaseReady;
  std::function<void(const std::string& topic, TaskReport)> subscribePushTopic;
  std::function<void(TaskReport)> requestPushPermission;

  // --- the store: loads the table's products; one of the two callbacks follows.
  std::function<void(std::function<void()> onSuccess,
                     std::function<void(const std::string& reason, bool serviceDisconnected)> onFailed)>
      loadStore;

  // The catalogue versions the store needs now: the default one, then those of the current or
  // next sale.
  std::function<std::vector<std::string>()> requiredCatalogVersions;

  // --- adverts, attribution, notifications
  std::function<void()> initRewardAds;
  std::function<std::optional<std::string>()> installCampaign;
  std::function<std::optional<std::string>()> installCampaignId;
  std::function<void()> startCheckingLocalNotifications;

  static StartupServices& Current();
  // Replaces every entry; tests set their own and restore the empty set after.
  static void Set(StartupServices services);
};
