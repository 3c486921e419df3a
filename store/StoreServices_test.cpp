#include "store/StoreServices.h"

#include <gtest/gtest.h>

#include "backend/offline/StoreCatalogSeam.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "session/hub/GameData.h"
#include "session/hub/SessionServices.h"
#include "store/StoreManager.h"
#include "tuning/store/TuningData.h"

namespace {

using Harrowind::LocalFileService::StoreCatalogSeam;

TEST(StoreServices, TheOfflineAccountFindsItemsInTheSessionsStore) {
  Engine::HeadlessRuntime runtime;
  SessionServices services;
  StoreServices::Install(services);
  ASSERT_TRUE(services.createStoreManager);
  const auto& seam = StoreCatalogSeam::Current();
  ASSERT_TRUE(seam.getCatalogItem && seam.loadLocalCatalogs);
  EXPECT_EQ(seam.getCatalogItem("HammerBooster"), nullptr);  // no session, no store

  // The tuning asks for its catalogue before the session hub has made the store manager.
  seam.loadLocalCatalogs("1", true);
  auto* hub = Engine::GameObject::Create("GameData");
  GameData* game = hub->AddComponent<GameData>();
  game->StoreManager = services.createStoreManager(*hub);
  ASSERT_NE(game->StoreManager->GetCatalog("1"), nullptr);
  const auto* hammer = seam.getCatalogItem("HammerBooster");
  ASSERT_NE(hammer, nullptr);
  EXPECT_EQ(hammer->ItemClass, "HammerBooster");

  // Once it exists, the requests go straight to it.
  seam.loadLocalCatalogs("2", true);
  EXPECT_NE(game->StoreManager->GetCatalog("2"), nullptr);
  StoreCatalogSeam::Set({});
  Harrowind::TQV::TuningData::Destroy();
}

}  // namespace
