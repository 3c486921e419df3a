#include "app/AppServices.h"
#include "app/MenuPeripheryServices.h"
#include "app/PortBindings.h"

#include <memory>
#include <string>
#include <utility>

#include "tools/leveleditor/LevelDesigner.h"
#include "backend/loader/StartupServices.h"
#include "backend/online/LoginManager.h"
#include "backend/loader/SystemLoader.h"
#include "events/engine/TQVEventServices.h"
#include "foundation/data/TimestampHelper.h"
#include "matchthree/mechanics/history/LevelHistoryManager.h"
#include "matchthree/mechanics/history/DifficultyAssistant.h"
#include "matchthree/mechanics/history/PlayerHistoryHooks.h"
#include "matchthree/mechanics/history/ScoreSystem.h"
#include "matchthree/play/ILevelHud.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/boosters/MatchBoosterHandler.h"
#include "platform/vendors/ProductAnalytics.h"
#include "rewards/CustomerSupportManager.h"
#include "rewards/CustomerSupportPopup.h"
#include "services/AnalyticsServices.h"
#include "session/hub/BoosterAndEventSeams.h"
#include "session/hub/BoosterManager.h"
#include "session/hub/GameData.h"
#include "session/hub/IScaleformUI.h"
#include "session/hub/SessionServices.h"
#include "session/player/InventoryItem.h"
#include "session/player/LevelInfo.h"
#include "session/player/UserInventory.h"
#include "social/SocialServices.h"
#include "store/CoinsCoupon.h"
#include "store/MagicPotHandler.h"
#include "store/SalePopups.h"
#include "store/StoreService.h"
#include "matchthree/play/analytics/LevelAnalytics.h"
#include "services/analytics/AmplitudeWrapper.h"
#include "services/analytics/CindralDataAnalytics.h"
#include "services/analytics/SessionHolder.h"
#include "tutorial/data/TutorialServices.h"
#include "ui/framework/popups/PopupService.h"
#include "ui/legacy/LegacyScreens.h"
#include "ui/level/start/LevelStartPopup.h"
#include "ui/mainmenu/news/TitleNewsManager.h"
#include "ui/mainmenu/schedule/StartupPopupController.h"

namespace Dwimbles {
namespace {

// The level history, the difficulty modes, the skill score and the booster hints.
void InstallPlayerHistory(SessionServices& services) {
  using namespace Harrowind::TQV;
  };

  PlayerHistoryHooks hooks;
  hooks.selectedLevelIndex = []() -> std::optional<int32_t> {
    const GameData* hub = GameData::Instance();
    if (!hub || !hub->levelInfo) return std::nullopt;
    return hub->levelInfo->selectedLevelIndex;
  };
  hooks.isLevelDesigner = [] { return GameData::IsLevelDesignMode(); };
  hooks.liveEvent = EventSystem::TQVEventServices::LiveEvent;
  hooks.serverTime = [] { return TimestampHelper::CurrentServerTime(); };
  hooks.isQuitRequested = [] {
    GameData* hub = GameData::Instance();
    const IScaleformUI* facade = hub != nullptr ? hub->sfUI() : nullptr;
    return facade != nullptr && facade->IsQuitRequested();
  };
  hooks.hasRunningTimedItem = [](BoosterType type) {
    UserInventory* inventory = BoosterManager::pUserInventory();
    const InventoryItem* item = inventory != nullptr ? inventory->GetHighestPriorityInventoryItem(type) : nullptr;
    return item != nullptr && item->Expiration && item->RemainingTime() > 0;
  };
  hooks.remainingUses = [](BoosterType type) {
    const UserInventory* inventory = BoosterManager::pUserInventory();
    return inventory != nullptr ? inventory->GetRemainingUses(type) : -1;
  };
  hooks.isPregameBoosterSelected = [](BoosterType type) { return LevelStartPopup::IsBoosterSelectedForLevel(type); };
  hooks.consumedCount = [](BoosterType type) {
    const BoosterManager* manager = BoosterManager::Instance();
    return manager != nullptr ? manager->GetCountConsumedByType(type) : 0;
  };
  hooks.setUserProperty = [](const std::string& name, int32_t value) { Vendors::ProductAnalytics::SetUserProperty(name, value); };
  BoosterManager::Hooks boosters;
  boosters.boosterUseAmplitudeEvent = [](BoosterType type) {
    if (MatchThree::MatchThreeGame* game = MatchThree::MatchThreeGame::Instance()) game->BoosterUseAmplitudeEvent(type);
  };
  BoosterManager::SetHooks(std::move(boosters));
  MatchThree::MatchThreeGame::InstallPlayerHistoryHooks(hooks);
  PlayerHistoryHooks::Set(std::move(hooks));
  ScoreSystem::ListenToTuning();
}

// The support grants: the hub makes their manager, the start-up schedule rebuilds and asks it.
void InstallCustomerSupport(SessionServices& services) {
  services.createCustomerSupportManager = [] { return std::make_shared<CustomerSupportManager>(); };
  auto& hooks = Harrowind::TQV::StartupPopupController::Hooks();
  hooks.processPlayerSupportItems = [] {
    const GameData* hub = GameData::Instance();
    if (hub != nullptr && hub->customerSupport) hub->customerSupport->ProcessPlayerSupportItems();
  };
  hooks.hasUnclaimedSupportItems = [] {
    const GameData* hub = GameData::Instance();
    return hub != nullptr && hub->customerSupport && hub->customerSupport->HasUnclaimedItems();
  };
  // The popup lists the news the schedule found unseen, with each one's gift while it is unclaimed.
  auto& news = Harrowind::TQV::CustomerSupportPopup::TitleNewsSource();
  news.unseenNews = [] {
    GameData* hub = GameData::Instance();
    TitleNewsManager* manager = hub != nullptr ? hub->titleNewsManager.get() : nullptr;
    return manager != nullptr ? manager->GetPlayerUnseenNews() : std::vector<Harrowind::TQV::TitleNews::Data>{};
  };
  news.unclaimedBundle = [](const Harrowind::TQV::TitleNews::Data& item) -> const ::Bundle* {
    const GameData* hub = GameData::Instance();
    return hub != nullptr && hub->titleNewsManager ? hub->titleNewsManager->GetUnclaimedBundle(item) : nullptr;
  };
}

// The store's offers around the menu: the coupon's and the featured sale's start-up steps, the
// pot's lose-panel answers.
void InstallStoreOffers() {
  auto& hooks = Harrowind::TQV::StartupPopupController::Hooks();
  hooks.checkCoinsCouponhint = [] { CoinsCoupon::CheckCoinsCouponhint(); };
  hooks.checkFeaturedSale = [] { Harrowind::TQV::FeatureSalePopup::ScheduleFeatureSalePopup(); };
  KTZ::TQV::MagicPot::MagicPotLoseAnswers::Install();
}

// The games sign-in: start-up signs in when the player has before, and the backend login sends
// the code it got. A failed sign-in answers with no code, so the step goes on to the device login.
void InstallSignIn(StartupServices& services) {
  services.isGPGSLoggedIn = [] { return LoginManager::IsGPGSLoggedIn(); };
  services.initializeLogin = [](std::function<void(const std::string&)> done) {
    LoginManager& manager = LoginManager::Instance();
    auto tokens = std::make_shared<std::pair<System::Event<const std::string&>::Token, System::Event<>::Token>>();
    const auto finish = [tokens, done](const std::string& code) {
      LoginManager& self = LoginManager::Instance();
      self.onGPSInitialize.Remove(tokens->first);
      self.onGPSInitializeFailed.Remove(tokens->second);
      if (done) done(code);
    };
    tokens->first = manager.onGPSInitialize.Add([finish](const std::string& code) { finish(code); });
    tokens->second = manager.onGPSInitializeFailed.Add([finish] { finish(""); });
    manager.InitializeLogin();
  };
  services.serverAuthCode = [] { return LoginManager::Instance().ServerAuthCode; };
  services.appleIdToken = [] { return LoginManager::Instance().idToken; };
}

// The start-up steps' entries, one set from every part that has some.
void InstallStartupServices() {
  StartupServices services;
  Harrowind::TQV::EventSystem::TQVEventServices::Install(services);
  Harrowind::TQV::TutorialServices::Install(services);
  SocialServices::Install(services);
  InstallSignIn(services);
  StartupServices::Set(std::move(services));
}

// The prize wheel's grants reach the running level and its HUD.
void InstallLevelSpinSeams(BoosterAndEventSeams& seams) {
  using namespace Harrowind::TQV;
  using Harrowind::TQV::MatchThree::ILevelHud;
  using Harrowind::TQV::MatchThree::MatchThreeGame;
  seams.enableLevelBoosters = [] {
    if (MatchThreeGame* game = MatchThreeGame::Instance(); game != nullptr && game->boosterHandler)
      game->boosterHandler->EnableBoosters(true);
  };
  seams.toggleHudDim = [](bool top, bool bottom) {
    if (ILevelHud* hud = ILevelHud::Current()) hud->ToggleDim(top, bottom);
  };
  seams.createMovesAdding = [](int32_t count, const std::string& id, std::function<void()> landed) {
    ILevelHud* hud = ILevelHud::Current();
    if (hud == nullptr) {
      landed();
      return;
    }
    hud->CreateMovesAddingAnimation(count, [landed](const ArgBundle*) { landed(); }, id);
  };
  seams.addSpinMoves = [](int32_t moves) {
    MatchThreeGame* game = MatchThreeGame::Instance();
    if (game == nullptr) return;
    game->AddMovesRemain(moves, Harrowind::TQV::MatchThree::ADD_MOVES::Spin);
    game->movesAddedOnWatchVideo += moves;
    game->RequestedExtraMovesVideo = true;
  };
  seams.wheelBoosterAdded = [](int32_t, const std::string& name, int32_t uses) {
    if (MatchThreeGame* game = MatchThreeGame::Instance()) ++game->watch_video_dodididu_wheel_boosters;
    if (ILevelHud* hud = ILevelHud::Current()) hud->UpdateBoosterInfo(name, uses);
  };
  seams.currentSkillMode = [] { return System::Enum::ToString(ScoreSystem::Instance().GetCurrentMode()); };
}

}  // namespace

void InstallSessionServices() {
  BindPorts();
  SessionServices services;
  LegacyScreens::RegisterTemplates();
  InstallPlayerHistory(services);
  InstallCustomerSupport(services);
  InstallStoreOffers();
  InstallMenuPeriphery(services);
  StoreService::InstallHooks();
  AnalyticsServices::Install(services);
  SocialServices::Install(services);
  Harrowind::TQV::TutorialServices::Install(services);
  Harrowind::TQV::TutorialServices::InstallActionNodes();
  services.isSystemLoaderCompleted = [] { return SystemLoader::IsCompleted(); };
  services.isLevelEditorEnabled = [] { return Harrowind::TQV::LevelDesigner::IsEnabled(); };
  SessionServices::Set(std::move(services));
  BoosterAndEventSeams seams;
  seams.currentEvent = Harrowind::TQV::EventSystem::TQVEventServices::CurrentEvent;
  InstallLevelSpinSeams(seams);
  BoosterAndEventSeams::Set(std::move(seams));
  InstallStartupServices();
}

}  // namespace Dwimbles
