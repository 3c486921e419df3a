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
  // The popup on top of the open-dialog stack, as the back key sees it.
  struct TopPopup {
    std::string className;
    int32_t BackButtonType = 0;  // None 0, CloseOk 1, CloseCancel 2, Custom 3
    std::function<void()> CloseAnimation;  // only the popups that close with an animation
    std::function<void()> CloseOnBackButton;
    std::function<void()> ClosePopupClicked;
  };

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
  std::function<void(Engine::GameObject& hub)> addLevelHistoryManager;
  std::function<void(Engine::GameObject& hub)> addBackbuttonController;
  // Gets or adds the legacy screen facade on the hub's object.
  std::function<IScaleformUI*(Engine::GameObject& hub)> addScaleformUI;
  // The legacy layer's loading view; none keeps the plain one.
  std::function<ILoadingView*()> loadingView;

  // --- analytics, board mechanics, tutorial
  // The session's analytics state: where the next coin change comes from.
  // The session's analytics state: interstitials shown this run.
  // A tutorial was completed: the attribution and social-network reports of the analytics hub.
  std::function<void(const std::string& tutorialName)> logTutorialComplete;
  std::function<bool()> isHintResetPending;
  std::function<void()> resetHintFlag;      // the hint reset with the hint type None
  std::function<void()> clearAllHints;
  std::function<void(int32_t level)> resetScoreSystem;
  std::function<void()> dismissAllTutorials;
  std::function<void()> resetTutorialSave;
  // Replaces the tutorial save's variables and writes the local tutorial file.
  std::function<void(const std::map<std::string, std::string>& variables)> writeTutorialSave;
  // The leaderboard manager picks the group's status among a level result's statuses and, when it
  // finds one, updates its information of that leaderboard.
  std::function<void(const std::map<std::string, nlohmann::ordered_json>& statuses, const std::string& groupId)>
      updateLeaderboardStatus;

  // --- the back key
  std::function<bool()> triggerBackButtonCallback;  // true when a registered callback ran
  std::function<bool()> isTutorialOverlayActive;
  // Empty when no popup manager is placed; otherwise the top-most open dialog, if any.
  std::function<std::optional<TopPopup>()> topMostPopup;
  std::function<bool()> closeBoosterTip;  // true when the in-level booster tip was showing
  std::function<void(const std::string& popupClass, const ArgBundle& args)> showPopup;
  // The same, true only when the popup opened (none when it is open already or cannot be made).
  std::function<bool(const std::string& popupClass, const ArgBundle& args)> tryShowPopup;
  // The same; `onShown` hears the popup's object before it shows (not for a refused popup).
  std::function<void(const std::string& popupClass, const ArgBundle* args, std::function<void(Engine::GameObject*)> onShown)>
      openPopup;
  // The same with the duplicates rule given: allowed, a second one of an open class may open (an
  // error popup only where the title constants let error popups stack).
  std::function<bool(const std::string& popupClass, const ArgBundle& args, bool allowDuplicates)> tryShowPopupWithDuplicates;
  // A message box with one button; onClose runs when it closes. True when a box opened.
  std::function<bool(const std::string& title, const std::string& message, const std::string& buttonText,
                     std::function<void()> onClose, std::shared_ptr<ArgBundle> arg)>
      showMessageBox;


  // --- reward fly-ins
  // A reward fly-in layer: a new one with force, else the current one; none without the template.
  std::function<IRewardFlyIn*(bool force)> spawnRewardFlyIn;

  // --- the loading screen's releases before the target scene loads
  std::function<void()> releaseAllUsedSprites;
  std::function<void()> releaseCollectibleBooks;
  std::function<void(bool add)> uiCameraDefaultLayer;  // adds or removes "Default" on the UI camera
  std::function<bool()> isLevelLoadCompleted;        // the level controller exists and has loaded
  std::function<void()> onLevelLoadingScreenHidden;  // the loading view hid over "MatchThree": play starts
  std::function<bool()> isMemoryGameLoadCompleted;   // the memory-card game exists and has loaded
  std::function<void()> onMemoryGameLoadingScreenHidden;  // the loading view hid over "MiniGame": deal
  std::function<void(const std::string& text)> publishLogMessage;

  static SessionServices& Current();
  // Replaces every entry; tests set their own and restore the empty set after.
  static void Set(SessionServices services);
};
