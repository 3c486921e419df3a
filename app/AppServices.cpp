/*
 * Connects the session and menu code to other parts of the game by filling hook tables and calling
 * the install functions of other modules. InstallSessionServices is the entry point and runs the
 * steps in sequence, ports first. The lambdas capture nothing: those that need the hub or the
 * running level look it up on each call, so they can be installed before it exists and give an
 * empty answer while it is missing. The support step and the store step fill different fields of
 * one StartupPopupController table, so neither may replace the whole table.
 */
#include "app/AppServices.h"
#include "app/MenuPeripheryServices.h"
#include "app/PortBindings.h"

#include <memory>
#include <string>
#include <utility>

#include "tools/leveleditor/LevelDesigner.h"
#include "backend/loader/SystemLoader.h"
#include "events/kinds/LiveEventsService.h"
#include "foundation/data/TimestampHelper.h"
#include "matchthree/mechanics/history/LevelHistoryManager.h"
#include "matchthree/mechanics/history/DifficultyAssistant.h"
#include "matchthree/mechanics/history/ScoreSystem.h"
#include "matchthree/play/ILevelHud.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/boosters/MatchBoosterHandler.h"
#include "platform/vendors/ProductAnalytics.h"
#include "rewards/CustomerSupportManager.h"
#include "rewards/CustomerSupportPopup.h"
#include "services/AnalyticsServices.h"
#include "services/notifications/NotificationServices.h"
#include "session/hub/BoosterManager.h"
#include "session/hub/GameData.h"
#include "session/hub/IScaleformUI.h"
#include "session/player/InventoryItem.h"
#include "session/player/LevelInfo.h"
#include "session/player/UserInventory.h"
#include "social/SocialLayerService.h"
#include "store/CoinsCoupon.h"
#include "store/MagicPotHandler.h"
#include "store/SalePopups.h"
#include "store/StoreService.h"
#include "matchthree/play/analytics/LevelAnalytics.h"
#include "services/analytics/AmplitudeWrapper.h"
#include "services/analytics/CindralDataAnalytics.h"
#include "services/analytics/SessionHolder.h"
#include "ui/framework/popups/PopupService.h"
#include "tutorial/data/TutorialService.h"
#include "ui/legacy/LegacyScreens.h"
#include "ui/level/start/LevelStartPopup.h"
#include "ui/mainmenu/news/TitleNewsManager.h"
#include "ui/mainmenu/schedule/StartupPopupController.h"

namespace Dwimbles {
namespace {

// The level history, the difficulty modes, the skill score and the booster hints.
void InstallPlayerHistory() {
  using namespace Harrowind::TQV;
  BoosterManager::Hooks boosters;
  // The game is looked up when a booster is used, not when the hook is set, so a call with no game
  // instance does nothing.
  boosters.boosterUseAmplitudeEvent = [](BoosterType type) {
    if (MatchThree::MatchThreeGame* game = MatchThree::MatchThreeGame::Instance()) game->BoosterUseAmplitudeEvent(type);
  };
  BoosterManager::SetHooks(std::move(boosters));
  ScoreSystem::ListenToTuning();
}

// The support grants: the hub makes their manager, the start-up schedule rebuilds and asks it.
void InstallCustomerSupport() {
  // Held by reference: the assignments must reach the controller's own table, and a copy would be
  // lost when this function returns.
  auto& hooks = Harrowind::TQV::StartupPopupController::Hooks();
  hooks.processPlayerSupportItems = [] {
    const GameData* hub = GameData::Instance();
    if (hub != nullptr && hub->customerSupport) hub->customerSupport->ProcessPlayerSupportItems();
  };
  hooks.hasUnclaimedSupportItems = [] {
    const GameData* hub = GameData::Instance();
    // The tests run left to right, so a missing hub or manager reads as nothing to claim and
    // neither pointer is followed when null.
    return hub != nullptr && hub->customerSupport && hub->customerSupport->HasUnclaimedItems();
  };
  // The popup lists the news the schedule found unseen, with each one's gift while it is unclaimed.
  auto& news = Harrowind::TQV::CustomerSupportPopup::TitleNewsSource();
  news.unseenNews = [] {
    GameData* hub = GameData::Instance();
    // A missing hub and a hub without a news manager both become null here, leaving the return one
    // case to test; either way the popup gets an empty list.
    TitleNewsManager* manager = hub != nullptr ? hub->titleNewsManager.get() : nullptr;
    return manager != nullptr ? manager->GetPlayerUnseenNews() : std::vector<Harrowind::TQV::TitleNews::Data>{};
  };
  // The answer is null without a hub or a news manager, so the caller must test the pointer before
  // it reads a gift from it.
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

}  // namespace

void InstallSessionServices() {
  BindPorts();
  LegacyScreens::RegisterTemplates();
  InstallPlayerHistory();
  InstallCustomerSupport();
  InstallStoreOffers();
  InstallMenuPeriphery();
  StoreService::InstallHooks();
  Harrowind::TQV::TutorialServices::InstallActionNodes();
  SocialLayerService::InstallMenuHooks();
}

}  // namespace Dwimbles
