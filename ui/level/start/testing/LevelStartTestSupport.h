#pragma once
// Test support for the level-start screens: a headless popup runtime with the session hub, the
// application singleton, the booster and advert tables, a generated level list, the level-start
// templates and stand-ins for the advert and store layers that the tests steer.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/playfab/CatalogModels.h"
#include "session/account/AccountService.h"
#include "session/ports/testing/FakeStore.h"
#include "session/ports/testing/ScopedPort.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/ports/testing/FakeAnalytics.h"
#include "tuning/titledata/TuningData.h"
#include "session/ports/testing/FakePopups.h"
#include "ui/framework/popups/testing/SessionHubTestSupport.h"
#include "ui/framework/popups/PopupService.h"
#include "ui/framework/popups/testing/PopupTestSupport.h"
#include "session/player/testing/RecordingAccountService.h"
#include "session/ports/testing/FakeAdverts.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/titledata/TitleData.h"
#include "tuning/titledata/TuningResources.h"
#include "tuning/tables/BoosterList.h"
#include "ui/level/start/LevelStartTemplates.h"
#include "ui/level/start/testing/ScreenLevelPlay.h"
#include "session/account/testing/OfflineTestAccount.h"

namespace Harrowind::TQV::Testing {

// The engine log lines written while it lives.
class LogLines {
 public:
  LogLines() {
    token_ = Engine::Application::logMessageReceived.Add(
        [this](const std::string& message, const std::string&, Engine::LogType) { lines.push_back(message); });
  }
  ~LogLines() { Engine::Application::logMessageReceived.Remove(token_); }
  int Count(const std::string& part) const {
    int n = 0;
    for (const auto& line : lines) n += line.find(part) != std::string::npos ? 1 : 0;
    return n;
  }
  std::vector<std::string> lines;

 private:
  System::Event<const std::string&, const std::string&, Engine::LogType>::Token token_{};
};

class LevelStartTest : public UISystem::Testing::PopupTest {
 protected:
  Ports::Testing::BoundFakeAnalytics analyticsPort;
  LevelStartTest();
  ~LevelStartTest() override;

  // The advert stand-in: which placements have an advert, and the adverts asked for.
  std::shared_ptr<Ports::Testing::FakeAdverts> adverts = [] {
    auto fake = std::make_shared<Ports::Testing::FakeAdverts>();
    fake->ready = {{"PreLevelBooster", true}, {"GetMoreBoosters", true}};
    return fake;
  }();
  Ports::Testing::ScopedPort<Ports::IAdverts> advertsPort{adverts};
  std::map<std::string, bool>& adReady = adverts->ready;
  bool& adSucceeds = adverts->rewarded;
  bool& adClosedEarly = adverts->closedEarly;  // a failing advert was shown and closed before its reward
  std::vector<std::string>& adsShown = adverts->placements;
  // The store stand-in: the catalogue by booster type and the purchases sent.
  std::shared_ptr<Ports::Testing::FakeStore> store = std::make_shared<Ports::Testing::FakeStore>();
  Ports::Testing::ScopedPort<Ports::IStore> storePort{store};
  // The screens read the level in play as in the game.
  Ports::Testing::ScopedPort<Ports::ILevelPlay> levelPlayPort{std::make_shared<ScreenLevelPlay>()};
  std::map<int32_t, PlayFab::ClientModels::CatalogItem> catalogue;
  int32_t purchases = 0;
  bool& adLimitReached = adverts->limitReached;
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;

  void SetCoins(int32_t coins);
  // A counted item of the booster's class with that many uses, or a timed one ending then.
  void GiveBooster(BoosterInfo::BoosterType type, int32_t uses);
  void GiveTimedBooster(BoosterInfo::BoosterType type, int64_t endUnixSeconds);
  void UnlockAllBoosters();
  void SelectLevel(int32_t index);
  // Installs the stand-ins in the session's seams.
  void InstallServices();

  Ports::Testing::ScopedFakePopups popups;
  GameData* hub = nullptr;
  GameManager* app = nullptr;
  // Records the player-data writes.
  RecordingAccountService* account = nullptr;
};

namespace detail {
inline std::string ReadData(const std::string& path) {
  auto text = TuningResources::LoadText(path);
  return text ? *text : std::string();
}
}  // namespace detail

// Level i of the generated list is the built-in "Level<i+1>" up to index 21, else "L<i>" (no file),
// with file name "F<i>" and difficulty by index.
inline std::string GeneratedLevelList(int32_t count, const std::map<int32_t, std::string>& difficulties) {
  std::string json = "[";
  for (int32_t i = 0; i < count; ++i) {
    if (i > 0) json += ",";
    const auto it = difficulties.find(i);
    // The first 22 are the built-in level files; the others have no file.
    const std::string number = std::to_string(i + 1);
    const std::string name = i < 22 ? "Level" + std::string(4 - number.size(), '0') + number : "L" + std::to_string(i);
    json += "{\"lvName\":\"" + name + "\",\"lvFileName\":\"F" + std::to_string(i) +
            "\",\"lvType\":\"Collect\",\"lvDiff\":\"" + (it == difficulties.end() ? "Medium" : it->second) +
            "\",\"cat\":0}";
  }
  return json + "]";
}

inline LevelStartTest::LevelStartTest() {
  UseOfflineTestAccount<RecordingAccountService>(account);
  TuningData::Instance().Load(
      TitleDataMap{{"BoosterList", detail::ReadData("Tuning/json/BoosterList")},
                   {"FreeLivesData", detail::ReadData("Tuning/json/FreeLivesData")},
                   {"DwimbleWheelAppear", R"([{"MinLevel":1,"MaxLevel":100000,"MediumMin":2,"EasyMin":2,"HardMin":2}])"},
                   {"DwimbleWheelAppearBuyers", "[]"},
                   {"LevelList", GeneratedLevelList(2460, {{3, "Easy"}, {4, "Hard"}})}},
      false);
  std::tie(hub, app) = UISystem::Testing::PlaceHubAndApp(manager);
  DataTable::Instance();  // reads the sheets
  app->objectiveSprites = LevelStartTemplates::BuildObjectiveSprites();
  LevelStartTemplates::Register(*manager->popupPrefabGroup);
  for (const auto type : {BoosterInfo::BoosterType::Fizzlit, BoosterInfo::BoosterType::Eldermoss,
                          BoosterInfo::BoosterType::Delvick, BoosterInfo::BoosterType::Tinkerby}) {
    PlayFab::ClientModels::CatalogItem item;
    item.ItemId = "Item" + std::to_string(static_cast<int32_t>(type));
    item.Consumable = PlayFab::ClientModels::CatalogItemConsumableInfo{};
    item.Consumable->UsageCount = 3;
    item.VirtualCurrencyPrices["CO"] = 500;
    catalogue[static_cast<int32_t>(type)] = item;
  }
  InstallServices();
  UnlockAllBoosters();
  SelectLevel(0);
  runtime.RunFrames(1);
}

inline LevelStartTest::~LevelStartTest() {
  TuningData::Destroy();
  AccountService::Destroy();
  AccountService::SetFactory(AccountService::AccountServiceType::Offline, nullptr);
}

inline void LevelStartTest::InstallServices() {
  store->boosterCatalogItem = [this](int32_t type) -> const PlayFab::ClientModels::CatalogItem* {
    const auto it = catalogue.find(type);
    return it == catalogue.end() ? nullptr : &it->second;
  };
  store->canAfford = [this](const PlayFab::ClientModels::CatalogItem& item, const std::string& code) {
    return hub->playerData->GetCurrencyValue(code) >= static_cast<int32_t>(item.VirtualCurrencyPrices.at(code));
  };
  store->purchase = [this](const PlayFab::ClientModels::CatalogItem& item, const std::string& code,
                                 std::function<void()> onSuccess) {
    ++purchases;
    hub->playerData->SubtractCurrency(code, static_cast<int32_t>(item.VirtualCurrencyPrices.at(code)));
    for (const auto& [type, entry] : catalogue)
      if (&entry == &item) GiveBooster(static_cast<BoosterInfo::BoosterType>(type), 3);
    onSuccess();
  };
  analyticsPort->onEvent = [this](const std::string& name, const std::map<std::string, std::string>& properties) {
    events.emplace_back(name, properties);
  };
  // The application singleton's popups go through the fixture's popup manager.
  popups->onOpen = [](const std::string& popupClass, const ArgBundle* args, std::function<void(Engine::GameObject*)> shown) {
    UISystem::PopupService().OpenPopup(popupClass, args, std::move(shown));
  };
}

inline void LevelStartTest::SetCoins(int32_t coins) {
  PlayerData& player = *hub->playerData;
  player.SubtractCurrency(PlayerData::CURRENCY_CO, player.GetCurrencyValue(PlayerData::CURRENCY_CO));
  player.AddCurrency(PlayerData::CURRENCY_CO, coins);
}

inline void LevelStartTest::GiveBooster(BoosterInfo::BoosterType type, int32_t uses) {
  const auto row = TuningData::Instance().Get<BoosterList>()->GetData(type);
  InventoryItem item;
  item.ItemId = row->CatalogItemId;
  item.ItemClass = row->ItemClass;
  item.InstanceId = row->ItemClass + std::to_string(hub->playerData->UserInventory.Items.size());
  item.RemainingUses = uses;
  hub->playerData->UserInventory.Items.push_back(item);
}

inline void LevelStartTest::GiveTimedBooster(BoosterInfo::BoosterType type, int64_t endUnixSeconds) {
  const auto row = TuningData::Instance().Get<BoosterList>()->GetData(type);
  InventoryItem item;
  item.ItemId = row->CatalogItemId;
  item.ItemClass = row->ItemClass;
  item.InstanceId = "timed" + row->ItemClass;
  item.Expiration = endUnixSeconds;
  hub->playerData->UserInventory.Items.push_back(item);
}

inline void LevelStartTest::UnlockAllBoosters() {
  for (const auto& [type, row] : TuningData::Instance().Get<BoosterList>()->Items)
    hub->playerData->UserInventory.UnlockItem(row.ItemClass);
}

inline void LevelStartTest::SelectLevel(int32_t index) { hub->levelInfo->SetSelectedLevelIndex(index); }

}  // namespace Harrowind::TQV::Testing
