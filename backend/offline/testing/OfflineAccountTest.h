#pragma once
// Test support: the offline account over a headless run, a stand-in store whose catalog a test
// fills, and a session game with an empty player record.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "backend/offline/LocalFileAccountService.h"
#include "backend/offline/SaveFile.h"
#include "foundation/core/TestLogCapture.h"
#include "foundation/data/TimestampHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/playfab/ClientModels.h"
#include "session/hub/GameData.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "session/ports/testing/FakeStore.h"
#include "session/ports/testing/ScopedPort.h"
#include "tuning/titledata/TuningData.h"

namespace Harrowind::LocalFileService::Testing {

// A catalog item used `uses` times a grant.
inline PlayFab::ClientModels::CatalogItem Counted(const std::string& id, uint32_t uses) {
  PlayFab::ClientModels::CatalogItem item;
  item.ItemId = item.ItemClass = id;
  item.Consumable.emplace();
  item.Consumable->UsageCount = uses;
  return item;
}

// The session's game with a player who starts as the backend's new accounts do: the offline
// account's record, to be compared with an online account's.
inline GameData* NewAccountGame() {
  GameData* game = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
  game->playerData = std::make_shared<PlayerData>();
  game->levelInfo = std::make_shared<LevelInfo>();
  game->playerData->Currencies["CO"] = CurrencyData("CO", 500, 0, 0, int64_t{0});
  game->playerData->Currencies["HE"] = CurrencyData("HE", 5, 48, 5, int64_t{0});
  game->playerData->Currencies["ST"] = CurrencyData("ST", 0, 0, 0, int64_t{0});
  return game;
}

class OfflineAccountTest : public ::testing::Test {
 protected:
  std::shared_ptr<Ports::Testing::FakeStore> store = std::make_shared<Ports::Testing::FakeStore>();
  Ports::Testing::ScopedPort<Ports::IStore> storePort{store};

  ~OfflineAccountTest() override {
    store->catalogItem = nullptr;
    Harrowind::TQV::TuningData::Destroy();
    TimestampHelper::ClearServerTime();
  }

  // The store answers from `catalog`; the session's game holds a player with 300 coins.
  void StartGame() {
    store->catalogItem = [this](const std::string& id) -> const PlayFab::ClientModels::CatalogItem* {
      const auto it = catalog.find(id);
      return it == catalog.end() ? nullptr : &it->second;
    };
    game = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    game->playerData = std::make_shared<PlayerData>();
    game->levelInfo = std::make_shared<LevelInfo>();
    player().Currencies["CO"] = CurrencyData("CO", 300, 0, 0, int64_t{0});
  }

  PlayerData& player() { return *game->playerData; }

  Engine::HeadlessRuntime runtime;
  Harrowind::Utilities::Testing::TestLogCapture log;
  std::map<std::string, PlayFab::ClientModels::CatalogItem> catalog;
  GameData* game = nullptr;
  LocalFileAccountService service;
};

// A level's result as the level end sends it for "Level000<level>": won or lost, with the coins
// earned.
inline TQV::PlayFabService::Api::Models::LevelCompleteRequest LevelResult(int32_t level, bool completed,
                                                                         int32_t coins = 0) {
  TQV::PlayFabService::Api::Models::LevelCompleteRequest request;
  request.Level = level;
  request.LevelName = "Level000" + std::to_string(level);
  request.LevelCompleted = completed;
  request.CoinsEarned = coins;
  return request;
}

// The names the offline account's tests speak in, for a `using namespace`.
namespace Names {
using Harrowind::LocalFileService::LocalFileAccountService;
using Harrowind::LocalFileService::SaveData;
using Harrowind::LocalFileService::SaveFile;
using Harrowind::LocalFileService::Testing::Counted;
using Harrowind::LocalFileService::Testing::LevelResult;
using TQV::PlayFabService::PlayFabServiceResponse;
namespace CM = PlayFab::ClientModels;
namespace Models = TQV::PlayFabService::Api::Models;
}  // namespace Names

}  // namespace Harrowind::LocalFileService::Testing
