/*
 * Builds and starts the game session on one component singleton, and answers through hooks what
 * the tuning tables ask about it. Awake installs the hooks and then builds either the full session
 * or the smaller one for level design; Start follows with the free-lives period and the inventory
 * subscription. OnLogin later swaps in fresh level and player records and fills them from the
 * account's payload. The hooks that read the hub, the account or the game manager look it up at
 * each call and allow for its absence, so they can be installed before those exist.
 */
#include "session/hub/GameData.h"
#include "session/ports/SocialPort.h"
#include "session/hub/GameDataEngagement.h"

#include <exception>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/system/Format.h"
#include "records/events/VariantDataSet.h"
#include "session/account/AccountService.h"
#include "session/hub/CorvaneSaveManager.h"
#include "session/hub/GameManager.h"
#include "session/hub/ISocialManager.h"
#include "session/hub/ResourceManager.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "session/player/RandomData.h"
#include "session/ports/AnalyticsPort.h"
#include "session/ports/ApplicationPort.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/tables/SalesCalendar.h"
#include "tuning/tables/WatchVideoLimit.h"
#include "session/ports/StorePort.h"
#include "session/ports/ScreensPort.h"
#include "session/ports/PopupsPort.h"
#include "session/ports/LevelPlayPort.h"

namespace {

// The tuning's level helper tells bonus and event levels apart by the hub's current level, and
// reads the selected level for the sticker rewards.
void AnswerLevelHelper() {
  // The hub is looked up when the helper asks, not captured here, so the answer follows
  // UpdateActiveLevelData and is null while there is no hub.
  Harrowind::TQV::LevelHelper::SetCurrentActiveLevelHook([]() -> std::shared_ptr<const Harrowind::TQV::LevelList::Data> {
    const GameData* hub = GameData::Instance();
    return hub ? hub->CurrentActiveLevel() : nullptr;
  });
  Harrowind::TQV::LevelHelper::SetSelectedLevelIndexHook([]() -> std::optional<int32_t> {
    const GameData* hub = GameData::Instance();
    if (!hub || !hub->levelInfo) return std::nullopt;
    return hub->levelInfo->selectedLevelIndex;
  });
}

// The player's saved maps (the events' records, "Tracking", "bonusLv") write through the account
// service; done learns whether the write arrived, so a record whose write failed is sent again.
void AnswerRecordWrites() {
  Harrowind::TQV::VariantDataSet::SetWriter([](const std::string& key, const std::string& text,
                                               std::function<void(bool)> done) {
    TQV::PlayFabService::UpdateUserDataRequestArgs args;
    // A failed write raises no retry prompt for the player; the caller learns of it through done
    // and decides whether to send the record again.
    args.ShowRetryRequestPrompt = false;
    args.PlayFabRequest.Data[key] = text;
    try {
      AccountService::Instance().UpdateUserData(args, [done](const auto& response) {
        if (done) done(response.IsSuccess());
      });
    } catch (const std::exception& e) {
      Engine::Debug::LogWarning("[Trace] " + key + " not written: " + e.what());
      // A throw before any reply must still answer done, or the caller would wait for a result
      // that never comes.
      if (done) done(false);
    }
  });
}

// The prize-wheel limits and the sales calendar ask the account, the player and the application.
void AnswerMetaTables() {
  Harrowind::TQV::WatchVideoLimit::Hooks limits;
  limits.isLevelEditorEnabled = [] { return GameData::IsLevelDesignMode(); };
  limits.countryCode = [] {
    const AccountService* account = AccountService::InstanceOrNull();
    return account ? account->PlayerCountryCode() : std::string();
  };
  limits.loginServerTime = []() -> std::optional<System::DateTime> {
    const AccountService* account = AccountService::InstanceOrNull();
    if (!account) return std::nullopt;
    return account->GetLoginServerTime();
  };
  // Empty means the segments have not arrived yet, which is different from a player who is in no
  // segment; that one gets an empty map.
  limits.heldSegments = []() -> std::optional<std::map<std::string, std::string>> {
    const GameManager* app = GameManager::Instance();
    if (!app || !app->playersegmentresult.HasValue()) return std::nullopt;
    return app->playerSegment;
  };
  limits.requestSegments = [](std::function<void(const std::map<std::string, std::string>&)> answer) {
    GameManager* app = GameManager::Instance();
    if (!app) return;
    // The reply may come after the game manager is gone. The Ref is tested before its segments are
    // read, and in that case answer is not called, just as when there is no manager at all.
    const Engine::Ref<GameManager> held(app);
    app->GetPlayerSegments([held, answer = std::move(answer)] {
      if (held) answer(held->playerSegment);
    });
  };
  limits.logEvent = [](const std::string& name, std::map<std::string, std::string>& properties) {
    Ports::Analytics().LogEventWithinSession(name, properties);
  };
  Harrowind::TQV::WatchVideoLimit::SetHooks(std::move(limits));

  Harrowind::TQV::SalesCalendar::Hooks sales;
  // Without an account service the device's UTC clock stands in for the server's.
  sales.serverNow = [] {
    const AccountService* account = AccountService::InstanceOrNull();
    return account ? account->GetCurrentServerTime() : System::DateTime::UtcNow();
  };
  sales.highestLevelNumber = [] {
    const GameData* hub = GameData::Instance();
    // The level after the highest one completed: with 41 complete this gives 42. Without level
    // records it gives 0.
    return hub && hub->levelInfo ? hub->levelInfo->GetHighestLevelComplete() + 1 : 0;
  };
  sales.hasPurchasedAllFeaturedItems = [](const Harrowind::TQV::SaleDetails& sale) {
    const GameData* hub = GameData::Instance();
    return hub && hub->playerData && hub->playerData->SalesTracking.HasPurchasedAllFeaturedItems(sale);
  };
  Harrowind::TQV::SalesCalendar::SetHooks(std::move(sales));
}
}  // namespace

bool GameData::IsLevelDesignMode() {
  return Ports::Application().IsLevelEditorEnabled();
}

// Naming a pending purchase also clears the new one, even when there is no booster record to hold
// the value; PendingPurchaseID() then keeps answering -1.
void GameData::SetPendingPurchaseID(int32_t value) {
  if (boosterInfo) boosterInfo->pendingBoosterId = value;
  newPendingPurchase_ = -1;
}

// The interface pointer cannot tell when its object is destroyed, so it is kept together with a
// Ref to the same object as a component, and the cached pointer is used only while that Ref holds.
// Otherwise both are cleared and the facade is looked up again, or added through the screens port.
// A facade that is not a component could not be watched this way, so it is not cached and the
// answer is null.
IScaleformUI* GameData::sfUI() {
  if (sfUI_ && sfUIComponent_) return sfUI_;
  sfUI_ = nullptr;
  sfUIComponent_.reset();
  if (!gameObject()) return nullptr;
  IScaleformUI* found = GetComponent<IScaleformUI>();
  if (!found) found = Ports::Screens().AddScaleformUI(*gameObject());
  auto* component = dynamic_cast<Engine::Component*>(found);
  if (!component) return nullptr;
  sfUI_ = found;
  sfUIComponent_ = component;
  return sfUI_;
}

// The map-zone table is never loaded in this build, so every level stands before the first zone.
int32_t GameData::GetEpisode(int32_t /*level*/) const { return 1; }
int32_t GameData::GetEpisode() const { return GetEpisode(levelInfo ? levelInfo->GetHighestLevelComplete() : -1); }
int32_t GameData::GetGateLevel(int32_t /*gate*/) const { return 0; }

System::DateTime GameData::CurrentTime() const {
  return System::DateTime::UtcNow().AddSeconds(deviceTimeOffsetFromServer);
}

std::string GameData::GetCurrentTimeString() const { return CurrentTime().ToString(); }

// A system language without a case of its own answers "EN".
std::string GameData::GetTwoLetterISOSystemLanauge() {
  switch (Engine::Application::systemLanguage()) {
    case Engine::SystemLanguage::ChineseSimplified: return "ZH";
    case Engine::SystemLanguage::French: return "FR";
    case Engine::SystemLanguage::German: return "GE";
    case Engine::SystemLanguage::Italian: return "IT";
    case Engine::SystemLanguage::Portuguese: return "PT";
    case Engine::SystemLanguage::Spanish: return "SP";
    default: return "EN";
  }
}

// A trigger counts by being in the list; its Start, End and Duration are not looked at here.
bool GameData::PromoRunning(TimedTriggerType type) const {
  for (const TimedTriggerInfo& trigger : triggers) {
    if (trigger.Type == type) return true;
  }
  return false;
}

std::shared_ptr<ActStageContainer> GameData::GetStageContainer(ActStageType type) const {
  // The hub's header declares the enum without its enumerators, so the cases go by number. The
  // container returned may itself be null if none was set.
  switch (static_cast<int32_t>(type)) {
    case 0: return stageContainer;  // Episode
    case 1: return eventContainer;  // Event
    default: return nullptr;
  }
}

void GameData::Awake() {
  SingletonMono<GameData>::Awake();
  // A second hub stops here. Going on, it would empty the engagement fields the live hub is using
  // and build another session beside it.
  if (Instance() != this) return;
  // These fields live in a function static that outlasts the hub, so a new hub has to empty them
  // itself.
  GameDataEngagement::Session() = {};
  AnswerLevelHelper();
  AnswerRecordWrites();
  AnswerMetaTables();
  if (IsLevelDesignMode()) {
    OnInitialForLevelDesignMode();
  } else {
    OnInitialized();
  }
}

// The order matters: the records are created before Load, and StartSession comes last because it
// counts the session on playerData. In level design mode this method does not run.
void GameData::OnInitialized() {
  Engine::Debug::Log("GameData Initializing");
  load_ = GetComponent<LoadingScreen>();
  if (!load_) load_ = gameObject()->AddComponent<LoadingScreen>();
  lastLoadedCinematic.cinematicId = 0;
  androidUrl = Ports::Application().CreateUrlConnection();

  // A throw skips the rest of this block but not the start-up. If the sound prefab fails, the
  // search path is not added and StoreManager stays null, which is why OnLogin and
  // OnCatalogResponse test it.
  try {
    Engine::GameObject* clips = Engine::Object::Instantiate("Prefabs/AudioClips", transform());
    AudioClips = clips ? clips->GetComponent<AudioData>() : nullptr;
    ResourceManager::AddSearchPath("data");
    StoreManager = Ports::Store().CreateStoreManager(*gameObject());
  } catch (const std::exception& e) {
    Engine::Debug::Log(std::string("Error loading data: ") + e.what());
  }

  CorvaneSaveManager::InitializeSaveManager();

  levelInfo = std::make_shared<LevelInfo>();
  boosterInfo = std::make_shared<BoosterInfo>();
  playerData = std::make_shared<PlayerData>();
  customerSupport = Ports::Application().CreateCustomerSupportManager();
  titleNewsManager = Ports::Application().CreateTitleNewsManager();
  dwimbletteData = std::make_shared<DwimbletteData>();
  preferences = std::make_shared<Preferences>();
  socialData = std::make_shared<SocialData>();
  messageCenterData = std::make_shared<MessageCenterData>();

  Ports::LevelPlay().AddLevelHistoryManager(*gameObject());
  Ports::Popups().AddBackbuttonController(*gameObject());

  const std::string address = Engine::PlayerPrefs::GetString(SocialAddressSetting, SocialServerBaseAddress);
  socialManager = Ports::Social().CreateSocialManager(address, RandomData::randomData());
  deviceTimeOffsetFromServer = 0;
  cinematicInfo = Ports::Application().CreateCinematicInfo();

  // A negative result means no save was read, so one is written at once from the records built
  // above.
  if (Load() < 0) SaveEncryptedData();
  StartSession();
}

// The reduced build leaves load_, socialManager, customerSupport, titleNewsManager, cinematicInfo
// and androidUrl unset and starts no session, so code that also runs in the level editor must
// allow for null there. Only the sound prefab is inside the try: when it fails, the search path
// and the store manager are still set up. The result of the load is not used, and no new save is
// written here.
void GameData::OnInitialForLevelDesignMode() {
  try {
    Engine::GameObject* clips = Engine::Object::Instantiate("Prefabs/AudioClips", transform());
    AudioClips = clips ? clips->GetComponent<AudioData>() : nullptr;
  } catch (const std::exception& e) {
    Engine::Debug::Log(std::string("Error loading data: ") + e.what());
  }
  ResourceManager::AddSearchPath("data");
  StoreManager = Ports::Store().CreateStoreManager(*gameObject());
  levelInfo = std::make_shared<LevelInfo>();
  boosterInfo = std::make_shared<BoosterInfo>();
  playerData = std::make_shared<PlayerData>();
  dwimbletteData = std::make_shared<DwimbletteData>();
  preferences = std::make_shared<Preferences>();
  socialData = std::make_shared<SocialData>();
  messageCenterData = std::make_shared<MessageCenterData>();
  deviceTimeOffsetFromServer = 0;
  LoadEncryptedData();
}

void GameData::Start() {
  if (IsLevelDesignMode() || Instance() != this) return;

  System::DateTime period = preferences->FreeLivePeriodLocalTime();
  Engine::Debug::Log("Time Interval" + period.ToString());
  const System::DateTime now = System::DateTime::Now();
  // The free-lives period is renewed for 24 hours, and its counter reset, once two seconds or less
  // remain. At 12:00:00 a period ending at 12:00:02 gives 0 and is renewed until noon the next
  // day, while one ending at 12:00:03 gives 1 and is kept. Both sides are local time, so the
  // period must not be compared with UtcNow().
  if ((period - now.AddSeconds(2)).TotalSeconds() <= 0.0) {
    period = now.AddHours(24);
    preferences->SetFreeLivePeriodLocalTime(period);
    preferences->SetFreeLiveCounter(0);
    Engine::Debug::Log("Time Interval" + period.ToString());
  }

  inventorySubscription_ = Ports::Store().SubscribeUserInventory(
      [this](const PlayFab::ClientModels::GetUserInventoryResult* result, int32_t itemCount) {
        Engine::Debug::Log("[TRACE] GameData UserInventory Reloaded Received (1)");
        if (!result) return;
        Engine::Debug::Log(System::Format("[TRACE] GameData UserInventory Reloaded {0}", itemCount));
        // playerData is read at each delivery, so after OnLogin has replaced the record the
        // inventory goes into the new one.
        if (playerData) playerData->Load(result);
      });
  // The callback holds a bare this, so the subscription is tied to the component's lifetime and
  // must not outlive it.
  if (inventorySubscription_) inventorySubscription_.AddTo(this);
}

// Level and player records are replaced, not refilled, so nothing of an earlier account stays in
// them; whoever kept the old shared pointers still holds the old records. UserId changes before
// the loads, so an observer run by SetValue finds the new records still unfilled. Analytics hears
// of the player last, when the payload has been read.
void GameData::OnLogin(const std::string& userId,
                       const PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload& payload, bool newlyCreated) {
  levelInfo = std::make_shared<LevelInfo>();
  playerData = std::make_shared<PlayerData>();
  playerData->SetIsFirstInstall(newlyCreated);
  UserId.SetValue(userId);
  levelInfo->Load(payload);
  playerData->Load(payload);
  if (StoreManager) Ports::Store().LoadStore(*StoreManager, payload);
  Ports::Analytics().PlayerLoaded();
}

void GameData::OnCatalogResponse(const std::string& catalogVersion,
                                 const PlayFab::ClientModels::GetCatalogItemsResult& result) {
  if (StoreManager) Ports::Store().LoadCatalog(*StoreManager, catalogVersion, result);
}

// Can run again while a session is on: the per-session counters restart each time, and the flag
// only keeps the log line from repeating. The player's own count goes up with every call, for
// example from 7 to 8, so call this once per real session.
void GameData::StartSession() {
  if (!sessionStarted) Engine::Debug::Log("--- Session Started ---");
  _sessionStartTime = Engine::Time::time();
  replay = false;
  sessionLevelsPlayed = 0;
  sessionLevelsCompleted = 0;
  sessionStarted = true;
  // -1 stands for no level and, below, for no pending purchase.
  lastLevelPlayed = -1;
  newPendingPurchase_ = -1;
  if (playerData) {
    playerData->SessionStart();
    playerData->numSessions += 1;
  }
}
