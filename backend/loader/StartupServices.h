#pragma once
// The seams through which the start-up steps reach the services built above the backend: the
// tutorial, Facebook, platform sign-in, live events and leaderboards. The application fills what it
// has; an empty entry means that service is absent, and its step goes on as it does without it.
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

  // --- platform sign-in
  std::function<bool()> isGPGSLoggedIn;
  // Signs in; the callback gets the server auth code (Google Play Games) or the id token (Apple).
  std::function<void(std::function<void(const std::string& code)>)> initializeLogin;
  // The cached sign-in codes the backend login sends: the games provider's server auth code and
  // an Apple identity token (empty when none is held).
  std::function<std::string()> serverAuthCode;
  std::function<std::string()> appleIdToken;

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
