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
  std::function<std::shared_ptr<StoreManager>(Engine::GameObject& hub)> createStoreManager;
  std::function<void(StoreManager&, const PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload&)> loadStore;
  // After the post-login call: the store works out the player's shop segment again.
  std::function<void(StoreManager&)> storePostLogin;
  std::function<void(StoreManager&, const std::string& catalogVersion, const PlayFab::ClientModels::GetCatalogItemsResult&)>
      loadCatalog;
  std::function<std::shared_ptr<UrlConnection>()> createUrlConnection;
  std::function<std::shared_ptr<CustomerSupportManager>()> createCustomerSupportManager;
  std::function<std::shared_ptr<TitleNewsManager>()> createTitleNewsManager;
  std::function<std::shared_ptr<CinematicInfo>()> createCinematicInfo;
  std::function<void(Engine::GameObject& hub)> addLevelHistoryManager;
  std::function<void(Engine::GameObject& hub)> addBackbuttonController;
  // Gets or adds the legacy screen facade on the hub's object.
  std::function<IScaleformUI*(Engine::GameObject& hub)> addScaleformUI;
  // The legacy layer's loading view; none keeps the plain one.
  std::function<ILoadingView*()> loadingView;
  // Subscribes to the backend's inventory reloads; the handler gets the result (or none) and its
  // item count.
  std::function<Rx::Disposable(std::function<void(const PlayFab::ClientModels::GetUserInventoryResult*, int32_t)>)>
      subscribeUserInventory;

  // --- analytics, board mechanics, tutorial
  // The login has handed the player to the session: its player data is loaded.
  std::function<void()> playerLoaded;
  std::function<void(const std::string& eventName, std::map<std::string, std::string>& properties)> logEventWithinSession;
  // A completed real-money purchase to the analytics hub's revenue report (product, pack, US dollar
  // price, local price, local currency code, receipt, properties).
  std::function<void(const Vendors::TestStore::Product& product, const std::string& pack, double usdPrice,
                     double localPrice, const std::string& currency, const std::string& receipt,
                     const std::map<std::string, std::string>& properties)>
      logRevenueEvent;
  // The daily bonus was claimed: its notification is planned again for the next day.
  std::function<void()> checkDailyBonusNotification;
  // Where the next coin change comes from, in detail ("Store_Purchase").
  std::function<void(const std::string& description)> setOriginDescription;
  // The session's analytics state: where the next coin change comes from, interstitials shown this run.
  std::function<std::string()> originType;
  std::function<int32_t()> sessionInterstitialsShown;
  // A tutorial was completed: the attribution and social-network reports of the analytics hub.
  std::function<void(const std::string& tutorialName)> logTutorialComplete;
  std::function<void(std::map<std::string, std::string>& properties)> appendDifficultyLog;
  std::function<bool()> isHintResetPending;
  std::function<void()> resetHintFlag;      // the hint reset with the hint type None
  std::function<void()> clearAllHints;
  std::function<void(int32_t level)> resetScoreSystem;
  // Counts one interstitial advert in the session holder of the advert layer.
  std::function<void()> countInterstitialShown;
  // The analytics session data starts again (a level loads, the main menu opens) with where the
  // next coin changes come from.
  std::function<void(const std::string& originType)> resetAnalyticsSession;
  // A level file is being loaded, by its name.
  std::function<void(const std::string& levelName)> levelLoading;
  // The account spent currency on an item (amount, item name, currency code).
  std::function<void(int32_t amount, const std::string& itemName, const std::string& currencyCode)> logSpendCredits;
  // The board made a power tile of this block type.
  std::function<void(int32_t blockType)> boosterCreated;
  // The level-complete popup opened: the coins it grants come from "Level_Complete", and it is one
  // more interstitial opportunity.
  std::function<void()> levelCompletePopupOpened;

  // --- the back key
  std::function<bool()> triggerBackButtonCallback;  // true when a registered callback ran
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

  // --- rewarded adverts and the booster shop, for the level screens
  using AdResult = std::function<void(const ArgBundle& result)>;
  std::function<bool(const std::string& placement)> isAdPlacementAvailable;
  // Shows the placement's advert for the caller (a type name); one of the two follows.
  std::function<void(const std::string& placement, const std::string& caller, AdResult success, AdResult failure)>
      showAdPlacement;
  std::function<bool()> checkAdLimit;  // adverts shown in this run are still below the limit
  // The same with the listener of a late failure: a ready advert that failed to display or was
  // closed before its reward (without it, `failure` hears of that too).
  std::function<void(const std::string& placement, const std::string& caller, AdResult success, AdResult failure,
                     AdResult rewardFailed)>
      showAdPlacementWithRewardFailed;
  // Interstitials by placement: success when one is displayed, failure when none is ready.
  std::function<bool(const std::string& placement)> isInterstitialAvailable;
  std::function<void(const std::string& placement, const std::string& caller, AdResult success, AdResult failure)>
      showInterstitial;
  // The session holder's interstitial opportunities since the last interstitial, set back to 0
  // once one was shown, and the days since the last purchase.
  std::function<int32_t()> interstitialOpportunities;
  std::function<void()> resetInterstitialOpportunities;
  std::function<int32_t()> daysSinceLastPurchase;
  std::function<int32_t()> interstitialShownThisSession;
  // The booster's item of the default catalogue; none without a row or catalogue.
  std::function<const PlayFab::ClientModels::CatalogItem*(int32_t boosterType)> getBoosterCatalogItem;
  // The arguments of the player's next one-time offer; none when no offer is due.
  std::function<std::shared_ptr<ArgBundle>()> getOneTimeOfferArgBundle;
  std::function<bool(const PlayFab::ClientModels::CatalogItem&, const std::string& currency)> canAffordCatalogItem;
  // Buys the item; the callback runs once the backend granted it.
  std::function<void(const PlayFab::ClientModels::CatalogItem&, const std::string& currency, std::function<void()> onSuccess)>
      purchaseItem;

  // --- reward fly-ins
  // A reward fly-in layer: a new one with force, else the current one; none without the template.
  std::function<IRewardFlyIn*(bool force)> spawnRewardFlyIn;
  // The bundle the store's catalogue grants for the item id; none when it knows none.
  std::function<const Bundle*(const std::string& itemId)> getBundleByItemId;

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
