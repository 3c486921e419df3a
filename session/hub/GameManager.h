#pragma once
// The application-wide component that outlives every scene change: the scene-independent services
// placed on it (popup manager, asset loader, sprite tables, effect template), the application
// state, the selected language, the counter that numbers the in-house analytics events, and the
// session fields through which screens, level play, the store and the live events hand each other
// flags, counters and time stamps. It also handles the device's back key and the game reload.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/assets/AssetLoader.h"
#include "matchthree/board/cells/BoardEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/system/DateTime.h"
#include "platform/system/Object.h"
#include "platform/vendors/StoreReview.h"
#include "session/hub/MiniGameRewardKind.h"
#include "tuning/sheets/BoosterType.h"

namespace UISystem {
class UIPopupManager;
}
namespace Harrowind::TQV {
class SpritesContainer;
class AvatarSpriteContainer;
}
namespace Engine {
struct ResourceLocation;
class Text;
}
class ArgBundle;
class Bundle;
class SoundController;
class CollectibleListViewModel;

// Published by the seasonal live event while the player is inside its habitat.
struct SeasonalDecorationEnter {};
struct SeasonalDecorationExit {};

class GameManager : public Engine::MonoBehaviour {
 public:
  enum class AppState : int32_t { Idle = 0, Busy = 1 };

  static constexpr int32_t RemoveAdSaleHidden = 0;
  static constexpr int32_t RemoveAdSaleShown = 1;
  static constexpr int32_t RemoveAdSaleBought = 2;
  static constexpr const char* NewLine = "\n";
  // The back key is ignored for this long after a press.
  static constexpr float BackKeyInterval = 0.3f;

  GameManager();

  // The instance recorded when it woke; none before that or once it is destroyed.
  static GameManager* Instance() { return _instance.get(); }

  // Placed on the object in the application scene.
  Engine::Ref<Engine::GameObject> GDPRPopup;
  Engine::Ref<Engine::GameObject> AgeVerificationPopup;
  Engine::Ref<UISystem::UIPopupManager> popupManager;
  Engine::Ref<Engine::GameObject> popupCanvasOverlay;
  Engine::Ref<HW::Core::AssetLoader> assetLoader;
  Engine::Ref<SoundController> soundController;
  std::shared_ptr<Harrowind::TQV::SpritesContainer> objectiveSprites;
  std::shared_ptr<Harrowind::TQV::SpritesContainer> boosterSprites;
  std::shared_ptr<CollectibleListViewModel> CollectiblesData;
  std::shared_ptr<Harrowind::TQV::AvatarSpriteContainer> avatarImages;
  Engine::Ref<Engine::GameObject> boosterEffect;
  // Filled at run time by the screens themselves.
  Engine::Ref<Engine::GameObject> mainMenuPopup;
  Engine::Ref<Engine::GameObject> storePopup;

  AppState currentAppState = AppState::Busy;
  std::string _language = "English";
  int32_t gameEventId = 0;
  float timeStamp = 0.0f;
  bool EnbaleStory = false;
  bool showNewLevelAnimation = false;
  bool levelForceQuit = false;
  bool showSpellBookCollectAnimation = false;
  bool showMiniGameKeyCollectAimation = false;
  bool initialPopupsShown = false;
  bool initialPopupsCompleted = false;
  int32_t initialPopupPriority = 0;
  int32_t totalspellBookCollected = 0;
  int32_t sessionSpellBookCollected = 0;
  int32_t inLevelSpellBookCount = 0;
  int32_t numberOfPurchase = 0;
  double cumulativePrice = 0.0;
  bool IsSpender = false;
  std::shared_ptr<Bundle> lastPurchaseBundle;
  std::string purchaseView;
  std::string OFWTransactionId;
  bool CoinCoupon = false;
  int32_t showRemoveAdSale = RemoveAdSaleHidden;
  int32_t totalRewardsAdView = 0;
  bool adsRunning = false;
  int32_t preboosterAdcount = 0;
  int64_t preboosterAdAvailable = 0;
  int32_t miniGameKeys = 0;
  int64_t miniGameEndTime = 0;
  int32_t EventLevelFailCounter = 0;
  int32_t DwimbleWheelSessionCount = 0;
  int32_t isLTEUser = 0;
  float levelStartTime = 0.0f;
  bool IsBoosLevel = false;
  bool IsAutomationLevels = false;
  int32_t noOfDaysSuccessfullyClaimed = 0;
  int64_t gcDailyRewardClaimTimeStamp = 0;
  int32_t gcDailyRewardCollected = 0;
  int64_t goldcartFirstShownTimeStamp = 0;
  int64_t goldcartNextShowTimeStamp = 0;
  std::optional<System::DateTime> GoldCartExpireDate;
  std::optional<System::DateTime> GoldCartNextShownDate;
  std::vector<Harrowind::TQV::BoosterType> inLevelBoosters;
  std::vector<Harrowind::TQV::BoosterType> preLevelBoosters;
  // Backend replies kept for later screens, boxed as they came.
  System::Object dailyBonusResponse;
  System::Object playersegmentresult;
  std::map<std::string, std::string> playerSegment;

  std::shared_ptr<Harrowind::TQV::SpritesContainer> GetObjectiveSprite() const { return objectiveSprites; }
  std::shared_ptr<Harrowind::TQV::SpritesContainer> GetBoosterSpriteContainer() const { return boosterSprites; }
  std::shared_ptr<CollectibleListViewModel> GetCollectableContainer() const { return CollectiblesData; }
  std::shared_ptr<Harrowind::TQV::AvatarSpriteContainer> GetAvatarSpriteContainer() const { return avatarImages; }

  const std::string& Language() const { return _language; }
  void SetLanguage(const std::string& language);
  // The device's language when the game has texts for it, else "English".
  static std::string CheckAvailableLanguage();

  // Stores the name under "language", writes the settings at once and makes it the language.
  void SaveLanguage(const std::string& language);
  // The id's text in the current language; before the localised texts are loaded, the fallback,
  // or the id itself without one.
  std::optional<std::string> GetlocalizeString(const std::string& id,
                                               const std::optional<std::string>& fallback = std::nullopt) const;
  // Write the id's text into the component; nothing before the localised texts are loaded.
  void LocalizeText(const std::string& id, Engine::Text* component,
                    const std::optional<std::string>& fallback = std::nullopt) const;
  void LocalizeTextFormat(const std::string& id, Engine::Text* component, const std::string& parameter,
                          const std::optional<std::string>& fallback = std::nullopt) const;
  // The format with "{0}" replaced by the parameter.
  static std::string FormattedLocalisedSting(const std::string& format, const std::string& parameter);
  // The localised name of a rescued character by its icon key, else "Wobbert".
  std::optional<std::string> GetStorySpeakerName(const std::string& speakerId) const;
  // The localised name of a habitat story speaker, else "Wobbert".
  std::optional<std::string> GetHabitatStorySpeakerName(const std::string& speakerId) const;
  // The English name of a two-letter region; nothing for none or an unknown one.
  static std::optional<std::string> GetCountryName(const std::optional<std::string>& regionCode);
  std::optional<std::string> GetcurrentPlayerCountryName() const;

  // Remaining uses of the booster in the player's inventory, never below 0.
  int32_t GetBoosterCount(Harrowind::TQV::BoosterType type) const;
  // Analytics name ("Swap_Booster", ...) to remaining uses, for the seven shop boosters.
  std::map<std::string, int32_t> GetRemaingUsesofAllBoosters() const;
  // Adds the seven booster counts to an analytics property map.
  void AddBoosterCountinAmpEvent(std::map<std::string, System::Object>& properties) const;
  int32_t GetPreBoosterTotalCount() const;
  int32_t GetInLevelBoosterTotalCount() const;
  int32_t GetTotalBoosterCount() const;
  // Adds which level or event step is being played to an analytics property map.
  void CheckLevelType(std::map<std::string, System::Object>& properties) const;
  // "<event nick>_<step>" in an event level, else "LevelId_<level number>".
  std::string GetPurchaseScreenId() const;
  void UpdateTotalSpellBook(int32_t spellBooksCollected);
  // Writes the player-data key "PreBoosterAd": the adverts watched, the Unix time of the next one
  // and the advert boosters waiting (at most 2).
  void SavePreAdBoosterAdData(int32_t watchCount, int64_t availableTime, int32_t rewardCount);
  // Reads that record back at login; its waiting rewards go to GameData::WatchAdBoosters.
  void ParsePreboosterAdValues(const std::string& text);
  // Queues a free advert booster of that block type for the next level.
  void AdPreBoosterReward(::EBlockType blockType);

  // --- the gold cart (GameManagerGoldCart.cpp); times on the account service's server clock
  // Reads the record of "GoldCartProgress" (whole numbers as texts); a value that is not a whole
  // number raises FormatException and changes nothing. Then works out the two dates.
  void ParseGoldCartProgress(const std::map<std::string, std::string>& values);
  // First shown plus the tuning's expiry days; none while never shown.
  void UpdateGoldCartFeatureExpireDate();
  // The expiry plus the cool-down days; none without an expiry.
  void UpdateGoldCartNextShowndate();
  // Writes "GoldCartProgress"; the reset writes the same record.
  void SaveGoldCardProgressData();
  void ResetGoldCartProgressData() { SaveGoldCardProgressData(); }
  // A whole day (24 hours) has passed since the last daily claim.
  bool IsGoldCartDailyRewardAvailable() const { return IsDayPassedSinceLastGCRewardClaim(); }
  bool IsDayPassedSinceLastGCRewardClaim() const;
  // Days (with fraction) until the offer may show again, 0 once that time has passed.
  double NextGCPopupShownDays() const;
  bool IsGoldCartFeatureExpired() const;
  // After a purchase: the next showing is the store's last real-money purchase plus the cool-down
  // days. Without a purchase date nothing changes and nothing is saved.
  void UpdateGoldCartNextDateAfterPurchase(const std::optional<System::DateTime>& lastPurchaseDate);
  // Records one daily claim, saves and logs it.
  void UpdateGoldCartProgressData();
  void TriggerGCDailyRewardAmplitudeEvent();

  // The next in-house analytics event number, stored at once.
  int32_t getNewGameEventId();
  // Starts the game anew through the "Restart" scene.
  void ReloadGame();
  // Calls back after the delay in game time.
  void Wait(float delay, std::function<void()> callback);
  // --- popups, stories, reward fly-ins and coin grants (GameManagerPopups.cpp)
  using PopupShown = std::function<void(Engine::GameObject* popup)>;
  using BundleCallback = std::function<void(const ArgBundle*)>;
  // Opens the popup of the class through the popup manager; a class already open stays as it is.
  // `onShown` hears the popup's object before it shows.
  void ShowPopup(const std::string& popupClass, const ArgBundle& args, PopupShown onShown = {}) const;
  // The same with the bundle the function makes now; without a function the popup gets none.
  void ShowPopup(const std::string& popupClass, const std::function<ArgBundle()>& makeArgs, PopupShown onShown) const;
  // Opens the story popup of the key when stories are on and the key is unseen (or forced) and
  // the tuning holds its dialogues; else the callback hears (key, false). True when it opened.
  bool CheckStory(const std::string& key, std::function<void(const std::string&, bool)> callback,
                  const ArgBundle* additional = nullptr, bool force = false) const;
  // A fresh toast made from "Prefabs/ToastMessage"; none without the template. The caller takes
  // the toast component from the object.
  static Engine::GameObject* GetToastMessage();
  void ShowRewardVideo(const std::string& /*requestName*/) const {}
  // A new fly-in layer plays the item's fly-in; nothing without the layer.
  void CreateAddingItemsAnimation(const std::string& id, BundleCallback onComplete, int32_t count, int32_t earned,
                                  bool showEarned, bool destroy, std::shared_ptr<const Engine::Sprite> sprite) const;
  void CreateAddingItemsAnimation(const std::string& id, Engine::GameObject* target, BundleCallback onComplete) const;
  // After a real-money purchase: the bought bundle flies in, then a coin coupon shows its reward.
  void PurchaseConfirmed(const std::string& productId);
  void RealMoneyPurchaseAnimatonCompleted(const ArgBundle* args) const;
  // A granted bundle flies in, then the inventory is fetched again.
  void RewardAddSuccess(const Bundle& bundle);
  void PurchaseAnimationComplete(const ArgBundle* args) const;
  // --- the prize wheel inside a level (GameManagerSpin.cpp)
  // One claimed wheel prize: the level's boosters work again, a booster prize is asked of the
  // backend, and the spin is logged.
  void GetSpinReward(MiniGameRewardKind reward, int32_t spinCount, const std::string& spinDescription);
  // The HUD flies in the moves and then each booster won, and the level goes on with them.
  void ContinueAfterSpin(int32_t moves, const std::vector<MiniGameRewardKind>& rewards);
  // Fetches the inventory again, forced; the callback hears the reply's arrival.
  void UpdateInventory(BundleCallback callback) const;
  void SendRequest(BundleCallback callback) const { UpdateInventory(std::move(callback)); }
  // After an interstitial advert: every third offers the remove-ads sale until it was offered
  // once, every seventh afterwards.
  void ShowRemoveAdPopup();
  void OnPurchaseSuccess() { showRemoveAdSale = RemoveAdSaleBought; }
  // Asks the backend for the coins; on success the balance (and with showBalance the shown
  // coins) follow and the callback runs. A failure is silent.
  void PurchaseCoins(int32_t coins, BundleCallback callback, bool showBalance) const;

  // A new mail to customer support in the device's mail program, with the ids support needs; the
  // address is the stored setting "support-email".
  void OpenSupport();
  // Asks the store for its review flow and launches it.
  void GoogleInAppReviewRequest();
  // Fills playerSegment from the backend once per run, then calls back; a failed or unanswerable
  // request calls back with no segments and the next call asks again.
  void GetPlayerSegments(std::function<void()> callback);
  // Logs the catalogue's locations of the key with their dependencies and hands them over; an
  // unknown key logs "Failed to load catalog." and calls nothing.
  void LoadResourceLocations(const std::string& key, std::function<void(const std::vector<Engine::ResourceLocation>&)> callback);
  static constexpr const char* SupportEmailKey = "support-email";
  static constexpr const char* DefaultSupportEmail = "support@dwimbles.example";

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

 private:
  void HandleBackKey();
  Engine::Routine RequestReviews();
  Engine::Routine LoadResource(std::string key, std::function<void(const std::vector<Engine::ResourceLocation>&)> callback);

  std::shared_ptr<Vendors::StoreReview> _reviewManager;
  std::optional<Vendors::StoreReview::ReviewInfo> _playReviewInfo;
  // The story helper asks this singleton for its stories and the player's progress.
  static void InstallStoryHooks();

  static inline Engine::Ref<GameManager> _instance;
};
