#include "store/StoreService.h"

#include <gtest/gtest.h>

#include <cmath>

#include "backend/AccountServiceRegistration.h"
#include "backend/loader/AccountSteps.h"
#include "session/account/AccountService.h"
#include "session/player/PlayerData.h"
#include "session/ports/testing/ScopedPort.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/vendors/TestStore.h"
#include "tuning/titledata/TuningResources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "session/hub/GameData.h"
#include "store/StoreManager.h"
#include "tuning/titledata/TuningData.h"

namespace {

TEST(StoreService, TheOfflineAccountFindsItemsInTheSessionsStore) {
  Engine::HeadlessRuntime runtime;
  auto service = std::make_shared<StoreService>();
  Ports::Testing::ScopedPort<Ports::IStore> port(service);
  Ports::IStore& store = Ports::Store();
  EXPECT_EQ(store.GetCatalogItem("HammerBooster"), nullptr);  // no session, no store

  // The tuning asks for its catalogue before the session hub has made the store manager.
  store.LoadLocalCatalogs("1", true);
  auto* hub = Engine::GameObject::Create("GameData");
  GameData* game = hub->AddComponent<GameData>();
  game->StoreManager = store.CreateStoreManager(*hub);
  ASSERT_NE(game->StoreManager->GetCatalog("1"), nullptr);
  const auto* hammer = store.GetCatalogItem("HammerBooster");
  ASSERT_NE(hammer, nullptr);
  EXPECT_EQ(hammer->ItemClass, "HammerBooster");

  // Once it exists, the requests go straight to it.
  store.LoadLocalCatalogs("2", true);
  EXPECT_NE(game->StoreManager->GetCatalog("2"), nullptr);
  Harrowind::TQV::TuningData::Destroy();
}

// The purchase step of the start-up: the tuning's products start the test store, which knows each
// of them; switched off (--iap none) the step still ends, with the reason, and nothing is for sale.
TEST(StoreService, ThePurchaseStepStartsTheStoreOrReportsWhyNot) {
  Engine::HeadlessRuntime runtime;
  Ports::Testing::ScopedPort<Ports::IStore> port(std::make_shared<StoreService>());
  Ports::IStore& store = Ports::Store();
  using Harrowind::TQV::TuningResources::LoadText;
  Harrowind::TQV::TuningData::Instance().Load(
      Harrowind::TQV::TitleDataMap{{"GooglePlayIAPList", *LoadText("Tuning/json/GooglePlayIAPList")}}, false);
  auto* hub = Engine::GameObject::Create("GameData");
  GameData* game = hub->AddComponent<GameData>();
  game->StoreManager = store.CreateStoreManager(*hub);
  ASSERT_NE(game->StoreManager->IAPManager(), nullptr);
  game->StoreManager->LoadLocalCatalogs("1", true);

  const std::vector<Vendors::TestStore::Mode> modes{Vendors::TestStore::Mode::Normal, Vendors::TestStore::Mode::None};
  for (const auto mode : modes) {
    Vendors::TestStore::SetMode(mode);
    game->StoreManager->iapProducts.clear();
    int succeeded = 0;
    std::vector<std::string> reasons;
    EXPECT_TRUE(store.Initialise([&] { ++succeeded; }, [&](const std::string& reason, bool) { reasons.push_back(reason); }));
    if (mode == Vendors::TestStore::Mode::Normal) {
      EXPECT_EQ(succeeded, 1);
      const auto list = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::IAPList>();
      EXPECT_EQ(game->StoreManager->iapProducts.size(), list->Items.size());
      for (const auto& entry : list->Items) {
        const auto* product = game->StoreManager->GetProductData(entry.StoreProductId);
        ASSERT_NE(product, nullptr) << entry.StoreProductId;
        ASSERT_TRUE(product->CorvaneProduct()) << entry.StoreProductId;
        EXPECT_FALSE(product->CorvaneProduct()->metadata.localizedPriceString.empty());
        // Its catalogue item carries the real-money price in cents.
        const auto* item = game->StoreManager->GetCatalogItem(entry.StoreProductId);
        ASSERT_NE(item, nullptr) << entry.StoreProductId;
        ASSERT_TRUE(item->VirtualCurrencyPrices.count("RM")) << entry.StoreProductId;
        EXPECT_EQ(static_cast<double>(item->VirtualCurrencyPrices.at("RM")),
                  std::round(product->CorvaneProduct()->metadata.localizedPrice * 100.0)) << entry.StoreProductId;
      }
    } else {
      EXPECT_EQ(succeeded, 0);
      EXPECT_EQ(reasons, std::vector<std::string>{"PurchasingUnavailable"});
      EXPECT_TRUE(game->StoreManager->iapProducts.empty());
      EXPECT_FALSE(game->StoreManager->IAPManager()->Initialized());
    }
  }
  Vendors::TestStore::SetMode(Vendors::TestStore::Mode::Normal);
  Vendors::TestStore::Shutdown();
  Harrowind::TQV::TuningData::Destroy();
}

// The offline start: the login, then the post-login call, after which the store sorts the player
// into a segment; the next start finds the first one's time as the previous login.
TEST(StoreService, AfterTheLoginTheStoreSortsThePlayerAndTheNextStartFindsThePreviousLogin) {
  Engine::HeadlessRuntime runtime;
  TQV::PlayFabService::RegisterAccountServices();
  Ports::Testing::ScopedPort<Ports::IStore> port(std::make_shared<StoreService>());
  GameData* hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
  runtime.RunFrames(1);
  // The hub's own start stops at the missing audio template here, before it makes the store.
  if (!hub->StoreManager) hub->StoreManager = Ports::Store().CreateStoreManager(*hub->gameObject());
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    AccountService::Destroy();
    AccountService::Instance().SetAccountServiceType(AccountService::AccountServiceType::Offline);
    auto* step = Engine::GameObject::Create("LocalFileDataLoader")->AddComponent<LocalFileDataLoader>();
    step->Initalize();
    runtime.RunFrames(2);
    ASSERT_TRUE(hub->playerData);
    EXPECT_EQ(hub->playerData->CurrentShopSegment, "nunsp");  // a new player of the built-in shop
    EXPECT_EQ(hub->playerData->previousLogin.has_value(), start == 1);
    runtime.AdvanceTime(60);
  }
  AccountService::Destroy();
  Harrowind::TQV::TuningData::Destroy();
}

}  // namespace
