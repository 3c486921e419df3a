/*
 * Builds a small running game around one LeaderboardManager for each test, then lets the test
 * steer it through plain fields and helpers. The fake ports are members, so they are bound before
 * the constructor body loads the tuning table, places the hub and creates the managers, in that
 * order. Requests go to `account`, whose replies come from what the test has put there, while
 * analytics, user-data writes, updates and fly-ins are recorded in fields for the test to check.
 * The destructor body clears the process-wide writer, tuning data and account service while the
 * members still exist.
 */
#pragma once
// Test support for the leaderboards: the popup manager, a session hub with player data, the live
// events' manager, the leaderboard manager, a "Leaderboards" table with the weekly and loop
// rewards, and the canned test account. User-data writes are kept in `writes`; published updates
// in `updates`; the loop event is what `loop` says (none at first).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/engine/TQVEventManager.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/MessageBroker.h"
#include "session/account/AccountService.h"
#include "session/account/UserInventoryReloaded.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "session/hub/IRewardFlyIn.h"
#include "session/ports/testing/FakeAnalytics.h"
#include "social/leaderboards/LeaderboardManager.h"
#include "social/leaderboards/LeaderboardPlayer.h"
#include "social/leaderboards/LeaderboardTemplates.h"
#include "store/StoreManager.h"
#include "testing/leaderboards/LeaderboardTestAccount.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/titledata/TuningResources.h"
#include "ui/framework/popups/testing/SessionHubTestSupport.h"
#include "ui/framework/popups/testing/PopupTestSupport.h"
#include "events/kinds/LiveEventsService.h"
#include "session/ports/testing/FakeStore.h"
#include "session/ports/testing/ScopedFake.h"
#include "session/ports/testing/ScopedPort.h"
#include "session/ports/testing/FakeScreens.h"
#include "session/account/testing/OfflineTestAccount.h"

namespace LeaderboardTesting {

using Harrowind::TQV::LeaderboardManager;
using Harrowind::TQV::EventSystem::TQVEventManager;

// Each board lists three rewards, in rank order. An item given to Hold or Catalog stands for one
// of them only if it carries the same id, such as "egl.rank2".
inline const char* kLeaderboardsTable = R"({
  "Countries": ["US", "GB", "DE"],
  "Leaderboards": {
    "DavudAzOvuvudu": {"Title": "id_ui_121", "Rewards": [{"CatalogItemId": "cop.weekly.rank1"}, {"CatalogItemId": "cop.weekly.rank2"}, {"CatalogItemId": "cop.weekly.rank3"}]},
    "Serum": {"Title": "id_ui_122", "Rewards": [{"CatalogItemId": "egl.rank1"}, {"CatalogItemId": "egl.rank2"}, {"CatalogItemId": "egl.rank3"}]}
  }
})";

// The live events as the game has them, with the end-game loop the test says.
class FakeLoopEvents : public Harrowind::TQV::EventSystem::LiveEventsService {
 public:
  // Read afresh at each call, so a test can start, change or end the loop while the managers are
  // running.
  std::optional<LeaderboardManager::EndGameLoop> loop;
  std::optional<LeaderboardManager::EndGameLoop> RunningEndGameLoop() override { return loop; }
};

// Member order matters here: `loop` is a reference into the fake held by `liveEventsPort`, so that
// port has to stay declared above it.
class LeaderboardTest : public UISystem::Testing::PopupTest {
 protected:
  std::shared_ptr<Ports::Testing::FakeStore> store = std::make_shared<Ports::Testing::FakeStore>();
  Ports::Testing::ScopedPort<Ports::IStore> storePort{store};
  Ports::Testing::BoundFakeAnalytics analyticsPort;
  Ports::Testing::ScopedFakeScreens screensPort;
  Ports::Testing::ScopedFake<FakeLoopEvents, ILiveEvents> liveEventsPort;
  LeaderboardTest() {
    // Fills in `account` before anything below can send a request. The pointer's own nullptr
    // initialiser has already run by then, so it does not undo this.
    UseOfflineTestAccount<LeaderboardTestAccount>(account);
    using Harrowind::TQV::TuningResources::LoadText;
    const auto loaded = Harrowind::TQV::TuningData::Instance().Load(
        Harrowind::TQV::TitleDataMap{{"TitleConstants", *LoadText("Tuning/json/TitleConstants")},
                                     {"Leaderboards", kLeaderboardsTable}},
        false);
    // A failed load fails the test with its key and error, but the constructor carries on.
    EXPECT_TRUE(loaded) << loaded.key << ": " << loaded.error;

    analyticsPort->onEvent = [this](const std::string& name, const std::map<std::string, std::string>& properties) {
      analytics.emplace_back(name, properties);
    };
    // Every spawn hands out the same `flyIn` member, so its `confirmed` list gathers the items of
    // the whole test.
    screensPort->onSpawnRewardFlyIn = [this](bool) -> IRewardFlyIn* { return &flyIn; };
    // The session's inventory follows every reload, as in the game.
    store->subscribeUserInventory = [](Ports::IStore::InventoryHandler handler) {
      // Passes both fields of the message on to the handler and returns the subscription to the
      // caller, which decides how long it lasts.
      return Rx::MessageBroker::Default().Receive<UserInventoryReloaded>().Subscribe(
          [handler](const UserInventoryReloaded& message) { handler(message.result, message.itemCount); });
    };
    Harrowind::TQV::LeaderboardTemplates::Register(*manager->popupPrefabGroup);

    std::tie(hub, app) = UISystem::Testing::PlaceHubAndAppTogether(manager);
    runtime.RunFrames(1);
    hub->playerData = std::make_shared<PlayerData>();
    hub->levelInfo = std::make_shared<LevelInfo>();
    // Each write is recorded and then reported as successful before the writer returns, so code
    // waiting on `done` goes on within the same call.
    Harrowind::TQV::VariantDataSet::SetWriter([this](const std::string& key, const std::string& text, std::function<void(bool)> done) {
      writes.emplace_back(key, text);
      if (done) done(true);
    });
    // Needs the hub placed above, as the store manager is built on the hub's game object.
    hub->StoreManager = std::make_shared<StoreManager>(hub->gameObject());
    events = Engine::GameObject::Create("TQVEventManager")->AddComponent<TQVEventManager>();
    leaderboards = Engine::GameObject::Create("LeaderboardManager")->AddComponent<LeaderboardManager>();
    // Subscribed before the frame below runs, so updates published during that frame already land
    // in `updates`. The subscription is attached to the leaderboard manager, because its handler
    // writes into this fixture.
    Rx::MessageBroker::Default()
        .Receive<LeaderboardManager::UpdateEvent>()
        .Subscribe([this](const LeaderboardManager::UpdateEvent& e) { updates.push_back(e.info); })
        .AddTo(leaderboards);
    runtime.RunFrames(1);
  }
  ~LeaderboardTest() override {
    // The writer captured `this`, so it has to go before the fixture's members do.
    Harrowind::TQV::VariantDataSet::SetWriter(nullptr);
    Harrowind::TQV::TuningData::Destroy();
    AccountService::Destroy();
    // Takes the test account's factory out again, so that a later test does not inherit it.
    AccountService::SetFactory(AccountService::AccountServiceType::Offline, nullptr);
  }

  // A reward item in the inventory.
  InventoryItem& Hold(const std::string& itemId, const std::string& instanceId,
                      std::map<std::string, std::string> custom = {}) {
    InventoryItem item;
    item.ItemId = itemId;
    item.InstanceId = instanceId;
    item.CustomData = std::move(custom);
    // The item goes into two inventories: the hub's, which the game reads, and below it the
    // account's, which answers GetUserInventory. With only the first, a reload would come back
    // without the item.
    hub->playerData->UserInventory.AddItem(item);
    PlayFab::ClientModels::ItemInstance instance;
    instance.ItemId = itemId;
    instance.ItemInstanceId = instanceId;
    // `custom` has been moved from by now, so the data is read back from `item`.
    instance.CustomData = item.CustomData.value_or(std::map<std::string, std::string>{});
    account->inventory.push_back(instance);
    // Relies on AddItem putting the new item last.
    return hub->playerData->UserInventory.Items.back();
  }
  // Undoes Hold in both inventories; an id that the account does not have leaves its list as it
  // was.
  void Drop(const std::string& instanceId) {
    hub->playerData->UserInventory.RemoveInventoryItemByInstanceId(instanceId);
    std::erase_if(account->inventory, [&](const auto& i) { return i.ItemInstanceId == instanceId; });
  }
  // The loop event runs on this statistic.
  void RunLoop(const std::string& id, int32_t seconds = 3600) { loop = LeaderboardManager::EndGameLoop{id, seconds, "id_egl_title"}; }

  // Loads catalogue "1" with these bundles (item id, coins; 0 for none).
  void Catalog(const std::vector<std::pair<std::string, uint32_t>>& bundles) {
    PlayFab::ClientModels::GetCatalogItemsResult catalog;
    for (const auto& [id, coins] : bundles) {
      PlayFab::ClientModels::CatalogItem item;
      item.ItemId = id;
      // Every item gets a bundle, even one without coins. For example, {"egl.rank1", 50} yields a
      // bundle with "CO" at 50, while {"egl.rank2", 0} yields a bundle with no "CO" entry at all.
      item.Bundle.emplace();
      if (coins > 0) item.Bundle->BundledVirtualCurrencies["CO"] = coins;
      catalog.Catalog.push_back(item);
    }
    hub->StoreManager->LoadCatalog("1", catalog);
  }
  // A 1080x1920 canvas for the screens, made on first use.
  Engine::Transform* Canvas() {
    // Later calls return the same canvas, so all screens of a test share one parent.
    if (!uiCanvas) {
      uiCanvas = Engine::CreateUiObject("Canvas");
      uiCanvas->gameObject()->AddComponent<Engine::Canvas>();
      uiCanvas->SetSizeDelta({1080.0f, 1920.0f});
    }
    return uiCanvas;
  }
  // Matches the event name alone; the properties have to be checked in `analytics`.
  int32_t Count(const std::string& event) const {
    int32_t n = 0;
    for (const auto& [name, properties] : analytics) n += name == event ? 1 : 0;
    return n;
  }
  // How many requests with that text the account was sent.
  int32_t Requests(const std::string& request) const {
    // The whole text has to match: "EGL Serum" does not count a request recorded as "EGL Serum@2".
    return static_cast<int32_t>(std::count(account->requests.begin(), account->requests.end(), request));
  }
  // A screen's rows in order, leaving out the empty places.
  static std::vector<Harrowind::TQV::LeaderboardPlayer*> Rows(
      const std::vector<Engine::Ref<Harrowind::TQV::LeaderboardPlayer>>& tabs) {
    // The pointers are borrowed from the screen and hold only as long as its rows exist. Since
    // empty places are skipped, an index here can differ from the one in `tabs`.
    std::vector<Harrowind::TQV::LeaderboardPlayer*> rows;
    for (const auto& row : tabs)
      if (row) rows.push_back(row.get());
    return rows;
  }

  // Records the fly-ins and answers at once.
  class FlyIn : public IRewardFlyIn {
   public:
    std::vector<std::string> confirmed;
    // Both PlayAnimation forms drop their completion, so nothing that waits for one goes on. Only
    // PurchasedConfirmed answers.
    void PlayAnimation(const std::string&, Completion, int32_t, int32_t, bool, bool, std::shared_ptr<const Engine::Sprite>) override {}
    void PlayAnimation(const std::string&, Engine::GameObject*, Completion) override {}
    void PurchasedConfirmed(const std::string& itemId, Completion done, float, std::shared_ptr<const Engine::Sprite>) override {
      confirmed.push_back(itemId);
      // Runs inside the call itself, so the caller's completion code is finished before
      // PurchasedConfirmed returns.
      if (done) done(nullptr);
    }
  };

  LeaderboardTestAccount* account = nullptr;
  Engine::RectTransform* uiCanvas = nullptr;
  FlyIn flyIn;
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> analytics;
  GameData* hub = nullptr;
  GameManager* app = nullptr;
  TQVEventManager* events = nullptr;
  LeaderboardManager* leaderboards = nullptr;
  // Assigning to this writes straight into the fake, which is how RunLoop makes the managers see a
  // loop.
  std::optional<LeaderboardManager::EndGameLoop>& loop = liveEventsPort->loop;
  std::vector<std::pair<std::string, std::string>> writes;
  std::vector<std::shared_ptr<const Harrowind::TQV::LeaderboardInfo>> updates;
  Harrowind::Utilities::Testing::TestLogCapture log;
};

}  // namespace LeaderboardTesting
