#pragma once
// The seams through which the session reaches the parts of the game built above it (store,
// backend, popups, legacy screens, social, analytics, tutorial, board mechanics, level editor).
// The application fills them once at start-up; an empty entry means that part is not there, and
// the session skips what it would have asked of it. The records those parts own are only named
// here, never defined: the session holds them and hands them back.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/rx/Disposable.h"
#include "platform/vendors/TestStore.h"

namespace Engine {
class GameObject;
}
namespace PlayFab::ClientModels {
struct GetPlayerCombinedInfoResultPayload;
struct GetUserInventoryResult;
struct GetCatalogItemsResult;
struct CatalogItem;
}  // namespace PlayFab::ClientModels

class ArgBundle;
class Bundle;
class CinematicInfo;
class IRewardFlyIn;
class CustomerSupportManager;
class IScaleformUI;
class ILoadingView;
class StoreManager;
class TitleNewsManager;
class UrlConnection;
class ISocialManager;

struct SessionServices {
  // --- start-up and running state
  std::function<bool()> isLevelEditorEnabled;   // the level editor runs
  std::function<bool()> isSystemLoaderCompleted;  // every start-up step has completed
  // The application's version as a whole number (the system shell's); empty reads as this build's.
  std::function<int32_t()> appVersionIntValue;

  // --- records and components the session hub builds
  std::function<std::shared_ptr<UrlConnection>()> createUrlConnection;
  std::function<std::shared_ptr<CustomerSupportManager>()> createCustomerSupportManager;
  std::function<std::shared_ptr<TitleNewsManager>()> createTitleNewsManager;
  std::function<std::shared_ptr<ISocialManager>(const std::string& baseAddress, const std::vector<uint8_t>& randomData)>
      createSocialManager;
  std::function<std::shared_ptr<CinematicInfo>()> createCinematicInfo;

  // --- analytics, board mechanics, tutorial
  // The session's analytics state: where the next coin change comes from.
  // The session's analytics state: interstitials shown this run.
  // A tutorial was completed: the attribution and social-network reports of the analytics hub.
  std::function<void(const std::string& tutorialName)> logTutorialComplete;
  std::function<void()> dismissAllTutorials;
  std::function<void()> resetTutorialSave;
  // Replaces the tutorial save's variables and writes the local tutorial file.
  std::function<void(const std::map<std::string, std::string>& variables)> writeTutorialSave;
  // The leaderboard manager picks the group's status among a level result's statuses and, when it
  // finds one, updates its information of that leaderboard.
  std::function<void(const std::map<std::string, nlohmann::ordered_json>& statuses, const std::string& groupId)>
      updateLeaderboardStatus;

  // --- the back key
  std::function<bool()> isTutorialOverlayActive;


  // --- reward fly-ins

  static SessionServices& Current();
  // Replaces every entry; tests set their own and restore the empty set after.
  static void Set(SessionServices services);
};
