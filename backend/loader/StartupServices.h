#pragma once
// The seams through which the start-up steps reach the services built above the backend: the
// tutorial, Facebook, Firebase with push messages, platform sign-in, adverts,
// attribution, notifications, live events and leaderboards. The application fills what it has;
// an empty entry means that service is absent, and its step goes on as it does without it.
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

  // The tutorial trigger; true when a tutorial watcher took it.
  std::function<bool(const std::string& key)> triggerTutorial;

  // --- Facebook
  std::function<bool()> isFacebookInitialized;
  // Initialises Facebook; the callback gets the user id or nothing.
  std::function<void(std::function<void(const std::optional<std::string>& userId)>)> initializeFacebook;
  std::function<void()> activateFacebookApp;

  // --- Firebase: the dependency check answers with whether it is available and the status name.
  std::function<void(std::function<void(bool available, const std::string& status)>)> checkFirebaseDependencies;
  // Push messages once Firebase is ready: token and message listeners, topic, permission. Each
  // task reports its end (cancelled, or the errors it failed with, or none).
  using TaskReport = std::function<void(bool cancelled, const std::vector<std::string>& errors)>;
  std::function<void()> onFirebaseReady;
  std::function<void(const std::string& topic, TaskReport)> subscribePushTopic;
  std::function<void(TaskReport)> requestPushPermission;

  // --- platform sign-in
  std::function<bool()> isGPGSLoggedIn;
  // Signs in; the callback gets the server auth code (Google Play Games) or the id token (Apple).
  std::function<void(std::function<void(const std::string& code)>)> initializeLogin;
  // The cached sign-in codes the backend login sends: the games provider's server auth code and
  // an Apple identity token (empty when none is held).
  std::function<std::string()> serverAuthCode;
  std::function<std::string()> appleIdToken;

  // --- adverts, attribution, notifications
  std::function<std::optional<std::string>()> installCampaign;
  std::function<std::optional<std::string>()> installCampaignId;
  std::function<void()> startCheckingLocalNotifications;

  // --- live events and leaderboards
  std::function<void()> initializeEvents;
  // The save-record header of every registered event, in order.
  std::function<std::vector<std::string>()> eventSaveKeys;
  std::function<void(const Records&)> deserializeEventSaves;
  std::function<void(const Records&)> deserializeLeaderboardSave;
  std::function<void()> applyEventLoadData;
  std::function<bool(int32_t eventType)> isEventEnabled;
  std::function<void(int32_t eventType, bool enabled)> toggleEvent;
  std::function<void()> setEventsLoaded;
  std::function<void(std::function<void()> done)> initializeLeaderboards;
  std::function<void(std::function<void()> done)> requestSpellbookLeaderboard;
  // The leaderboard manager reads the group's status out of a backend reply's statuses.
  std::function<void(const std::map<std::string, nlohmann::ordered_json>& statuses, const std::string& groupId)>
      processLeaderboardStatus;

  static StartupServices& Current();
  // Replaces every entry; tests set their own and restore the empty set after.
  static void Set(StartupServices services);
};
