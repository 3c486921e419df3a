#pragma once
// The session hub: one component singleton that lives for the whole run and holds the session's
// records (level progress, boosters, player data, preferences, wardrobe, social and message-centre
// data), the sound table, the store manager and the loading screen, and the session flags that the
// level screens and menus read and write. It builds the session in a fixed order when it is
// created, starts and ends sessions, follows pause and resume, keeps the lives timer going and
// loads the screen scenes through the loading screen. The parts above the session are reached
// through the ports (session/ports/).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/core/SingletonMono.h"
#include "matchthree/board/cells/BoardEnums.h"
#include "platform/engine/Ref.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/system/DateTime.h"
#include "platform/system/Event.h"
#include "platform/system/Object.h"
#include "session/hub/AudioData.h"
#include "session/hub/BoosterInfo.h"
#include "session/hub/IScaleformUI.h"
#include "session/hub/LoadingScreen.h"
#include "session/hub/MessageCenterData.h"
#include "session/player/DwimbletteData.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "session/player/Preferences.h"
#include "session/player/SocialData.h"
#include "tuning/tables/LevelList.h"

namespace Harrowind::TQV {
class SupportedContent;
class HabitatTuning;
}  // namespace Harrowind::TQV
namespace PlayFab::ClientModels {
struct GetPlayerCombinedInfoResultPayload;
struct GetCatalogItemsResult;
}  // namespace PlayFab::ClientModels
namespace TQV::PlayFabService::Api::Models {
struct LevelCompleteRequest;
struct EGLVersionsUpdateResult;
}  // namespace TQV::PlayFabService::Api::Models
class StoreManager;
class ISocialManager;
class CustomerSupportManager;
class TitleNewsManager;
class UrlConnection;
class CinematicInfo;
class ActStageContainer;
enum class ActStageType : int32_t;

enum class TimedTriggerType : int32_t { starterpacks = 0, Count = 1 };

enum class LastPurchaseUI : int32_t {
  Unknown = 0, PreGame = 1, GameHud = 2, Nag = 3, BoosterShop = 4, CostumeShop = 5, EndGame = 6, StarterPack = 7
};

struct TimedTriggerInfo {
  TimedTriggerType Type = TimedTriggerType::starterpacks;
  System::DateTime Start;
  System::DateTime End;
  int32_t Duration = 0;
  System::DateTime TriggeredTime;
};

class GameData : public Harrowind::Utilities::SingletonMono<GameData> {
 public:
  struct PreLevelBooster {
    BoosterInfo::BoosterType boosterType = BoosterInfo::BoosterType::Eldermoss;
    bool NoCost = false;
  };
  struct WatchAdBooster {
    ::EBlockType boosterType = ::EBlockType::None;
    bool NoCost = false;
  };
  struct CinematicDetail {
    int32_t cinematicId = 0;
    bool skipped = false;
  };

  static constexpr const char* ID_VER = "GameDataVer";
  static constexpr int32_t FileVersion = 100;
  // The address of the older social server, unless the stored setting "social-address" names one.
  static inline std::string SocialServerBaseAddress = "http://127.0.0.1:8080/";
  static constexpr const char* SocialAddressSetting = "social-address";

  std::shared_ptr<LevelInfo> levelInfo;
  std::shared_ptr<BoosterInfo> boosterInfo;
  std::shared_ptr<PlayerData> playerData;
  std::shared_ptr<Preferences> preferences;
  std::shared_ptr<DwimbletteData> dwimbletteData;
  Engine::Ref<AudioData> AudioClips;
  System::DateTime lastLifeRewaredDateTime;
  int32_t deviceTimeOffsetFromServer = 0;
  std::shared_ptr<SocialData> socialData;
  std::shared_ptr<MessageCenterData> messageCenterData;
  std::shared_ptr<ISocialManager> socialManager;
  std::shared_ptr<CustomerSupportManager> customerSupport;
  std::shared_ptr<TitleNewsManager> titleNewsManager;
  bool NewSaveFileCreated = false;
  std::shared_ptr<::StoreManager> StoreManager;
  std::vector<PreLevelBooster> SelectedPregameBoosters;
  std::vector<WatchAdBooster> WatchAdBoosters;
  std::shared_ptr<CinematicInfo> cinematicInfo;
  bool cinematicNoLoadScreen = false;
  bool canTriggerCinematics = false;
  bool sessionStarted = false;
  float _sessionStartTime = 0.0f;
  int32_t sessionLevelsPlayed = 0;
  int32_t sessionLevelsCompleted = 0;
  int32_t lastLevelPlayed = -1;
  bool replay = false;
  int32_t delayToNextFreeLife = 30;
  int32_t delayToNextChallenge = 1440;
  bool lifeButtonClicked = false;
  bool iapWarningDisplayed = false;
  bool _levelSkipped = false;
  LastPurchaseUI lastPurchaseUI = LastPurchaseUI::Unknown;
  int32_t ratingVersionNumber = 0;
  int32_t ratingWinNumber = 0;
  bool hasShownRatingPrompt = false;
  bool hasShownFinalLevelPrompt = false;
  int32_t lastLevelShown = -1;
  int32_t returnToPurchaseID = -1;
  bool skipCutscene = false;
  bool _showWhatsNewPopUp = false;
  bool _showWhatsNewButton = false;
  bool JustCompletedLevel = false;
  int32_t MostRecentStarsEarned = 0;
  std::optional<std::string> lastTransactionReceipt;
  std::vector<TimedTriggerInfo> triggers;
  CinematicDetail lastLoadedCinematic;
  std::shared_ptr<UrlConnection> androidUrl;
  System::DateTime lastChallengeDateTime;
  Rx::ReactiveProperty<std::optional<std::string>> UserId{std::nullopt};
  bool gameIsExiting = false;
  std::shared_ptr<ActStageContainer> stageContainer;
  std::shared_ptr<ActStageContainer> eventContainer;
  bool requesting = false;
  // The callbacks waiting for the next inventory request.
  System::Event<const PlayFab::ClientModels::GetUserInventoryResult&> reserved;

  // --- accessors
  std::shared_ptr<LevelInfo> GetLevelInfo() const { return levelInfo; }
  std::shared_ptr<BoosterInfo> GetBoosterInfo() const { return boosterInfo; }
  std::shared_ptr<PlayerData> GetPlayerData() const { return playerData; }
  std::shared_ptr<DwimbletteData> GetDwimbletteData() const { return dwimbletteData; }
  std::shared_ptr<SocialData> GetSocialData() const { return socialData; }
  std::shared_ptr<ISocialManager> GetSocialManager() const { return socialManager; }
  std::shared_ptr<MessageCenterData> GetMessageCenterData() const { return messageCenterData; }
  std::shared_ptr<Preferences> Prefs() const { return preferences; }
  std::shared_ptr<CustomerSupportManager> GetCustomerSupportManager() const { return customerSupport; }
  std::shared_ptr<TitleNewsManager> GetTitleNewsManager() const { return titleNewsManager; }
  LoadingScreen* load() const { return load_.get(); }
  std::shared_ptr<Harrowind::TQV::HabitatTuning> HabitatTuningData() const { return habitatTuningData_; }
  void SetHabitatTuningData(std::shared_ptr<Harrowind::TQV::HabitatTuning> value) { habitatTuningData_ = std::move(value); }
  std::shared_ptr<const Harrowind::TQV::SupportedContent> SupportedContent() const { return supportedContent_; }
  void SetSupportedContent(std::shared_ptr<const Harrowind::TQV::SupportedContent> value) {
    supportedContent_ = std::move(value);
  }
  float sessionStartTime() const { return _sessionStartTime; }
  void SetSessionStartTime(float value) {
    _sessionStartTime = value;
    sessionStarted = true;
  }
  bool IAPWarningDisplayed() const { return iapWarningDisplayed; }
  void SetIAPWarningDisplayed(bool value) { iapWarningDisplayed = value; }
  bool LevelSkipped() const { return _levelSkipped; }
  void SetLevelSkipped(bool value) { _levelSkipped = value; }
  bool ShowWhatsNewPopUps() const { return _showWhatsNewPopUp; }
  void SetShowWhatsNewPopUps(bool value) { _showWhatsNewPopUp = value; }
  bool ShowWhatsNewButton() const { return _showWhatsNewButton; }
  void SetShowWhatsNewButton(bool value) { _showWhatsNewButton = value; }
  Harrowind::TQV::LevelList::Record CurrentActiveLevel() const { return currentActiveLevel_; }
  // Makes the record the session's current level.
  void UpdateActiveLevelData(Harrowind::TQV::LevelList::Record value) { currentActiveLevel_ = std::move(value); }
  int32_t NewPendingPurchase() const { return newPendingPurchase_; }
  void SetNewPendingPurchase(int32_t value) { newPendingPurchase_ = value; }
  int32_t ReturnToPurchaseID() const { return returnToPurchaseID; }
  void SetReturnToPurchaseID(int32_t value) { returnToPurchaseID = value; }
  int32_t PendingPurchaseID() const { return boosterInfo ? boosterInfo->pendingBoosterId : -1; }
  void SetPendingPurchaseID(int32_t value);
  // The legacy screen facade on the hub's object, got or added on first use; none without the
  // legacy layer.
  IScaleformUI* sfUI();

  static bool IsLevelDesignMode();
  // The game's debug mode: the board's debug taps and the in-level debug menu (set by --debug or
  // the console's "debug on").
  static inline bool IsDebugMode = false;
  // When set, a won level does not move the player on to the next one.
  static inline bool IsNoNextLevelMode = false;

  // --- queries
  // The map zones passed by the level; 1 when none was passed.
  int32_t GetEpisode(int32_t level) const;
  int32_t GetEpisode() const;
  int32_t GetGateLevel(int32_t gate) const;
  int32_t GetFirstLockedGate() const { return 0; }
  std::string GetCurrentTimeString() const;
  static std::string GetTwoLetterISOSystemLanauge();
  bool PromoRunning(TimedTriggerType type) const;
  std::shared_ptr<ActStageContainer> GetStageContainer(ActStageType type) const;

  // --- start-up and login
  void OnInitialized();
  void OnInitialForLevelDesignMode();
  void OnLogin(const std::string& userId, const PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload& payload,
               bool newlyCreated);
  void OnCatalogResponse(const std::string& catalogVersion, const PlayFab::ClientModels::GetCatalogItemsResult& result);
  void OnStoreSuccess(const System::Object& /*result*/) {}
  void StartSession();

  // --- running, pause and scene changes
  void EnteredBackground(const std::string& message);
  void EnteredForeground(const std::string& message);
  static void EndSessionFromIosNative();
  void AndroidEndSession();
  void EndSession();
  void Save(bool uploadSave = false, bool serverSync = false, bool async = false);
  void UpdateLives(bool forceUI);
  void ToggleSound(const std::string& tag, bool enabled);
  double GetTimeToNextChallenge() const;
  void LoadSceneFromScaleform(const std::string& scene, bool gameReload = false, bool force = false,
                              Harrowind::TQV::LevelList::Record level = nullptr,
                              std::function<bool()> waitCondition = {});
  void LoadSceneFromScaleform(Harrowind::TQV::LevelList::Record level, bool gameReload, bool force);
  void AddPregameBoostersToSFUI();
  void CleanupPregameBoosters() { SelectedPregameBoosters.clear(); }
  void SetMessageCenterNumMessages(int32_t count);
  void DeletePlayerData();
  static std::string GetJsonDataSavePath();
  void SaveJsonData(const nlohmann::ordered_json& data, const std::string& name) const;

  // --- backend requests: the inventory refresh and level results
  using InventoryCallback = std::function<void(const PlayFab::ClientModels::GetUserInventoryResult&)>;
  // True when a request was sent now. While one is under way a forced request joins the next one
  // (sent when this one succeeds); an unforced one is dropped.
  bool RequestGetUserInventory(InventoryCallback callback, bool force);
  void RequestLevelCompleteWin(const TQV::PlayFabService::Api::Models::LevelCompleteRequest& request);
  void RequestLevelCompleteFail(const TQV::PlayFabService::Api::Models::LevelCompleteRequest& request);
  // Fetches the end-game-loop table when the update is newer than the one held.
  void GetLatestEGLVersion(const std::optional<TQV::PlayFabService::Api::Models::EGLVersionsUpdateResult>& update);

  // --- the local save
  // 100 when a save in the current form was read; -1 when none was (the caller writes one).
  int32_t Load();
  void SaveEncryptedData();
  int32_t LoadEncryptedData();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  // The device's UTC time plus the server offset.
  System::DateTime CurrentTime() const;
  void NewSaveFile();

  Engine::Ref<LoadingScreen> load_;
  std::shared_ptr<Harrowind::TQV::HabitatTuning> habitatTuningData_;
  std::shared_ptr<const Harrowind::TQV::SupportedContent> supportedContent_;
  Harrowind::TQV::LevelList::Record currentActiveLevel_;
  int32_t newPendingPurchase_ = -1;
  Engine::Ref<Engine::Component> sfUIComponent_;
  IScaleformUI* sfUI_ = nullptr;
  Rx::Disposable inventorySubscription_;
};
