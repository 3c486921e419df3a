#pragma once
// Test support: the level controller on a small played board inside the session hub, with a
// recording legacy facade, the popups opened (and their bundles), the game events raised and an
// account that keeps the level's backend calls until the test answers them.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "matchthree/board/levelgen/LevelSource.h"
#include "matchthree/gameevents/GameEventTrigger.h"
#include "platform/engine/Templates.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/SessionTestSupport.h"
#include "session/hub/testing/QueuedAccountService.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "session/ports/testing/FakeAnalytics.h"
#include "testing/board/BoardLogCapture.h"
#include "testing/board/LevelPlayRig.h"
#include "tuning/titledata/TuningData.h"
#include "session/ports/testing/FakePopups.h"
#include "session/ports/testing/FakeScreens.h"
#include "session/ports/testing/ScopedNullPorts.h"
#include "session/account/testing/OfflineTestAccount.h"

namespace Harrowind::TQV::MatchThree {

namespace LevelModels = ::TQV::PlayFabService::Api::Models;

// The queued account, also keeping the level start and the two extra-move purchases.
class LevelAccountService : public QueuedAccountService {
 public:
  struct Purchase {
    int32_t purchaseCount = 0;
    int32_t cost = 0;
    std::string currency;
  };

  std::deque<Pending<LevelModels::LevelStartRequest, LevelModels::LevelStartResult>> levelStartRequests;
  std::deque<Pending<Purchase, LevelModels::PurchaseExtraMovesResult>> purchaseRequests;
  std::deque<Pending<Purchase, LevelModels::SpendCurrencyResult>> spendRequests;

  void LevelStart(const LevelModels::LevelStartRequest& request, Callback<LevelModels::LevelStartResult> onResponse) override {
    levelStartRequests.push_back({request, std::move(onResponse)});
  }
  void PurchaseExtraMoves(int32_t purchaseCount, int32_t cost, const std::string& currency,
                          Callback<LevelModels::PurchaseExtraMovesResult> onResponse) override {
    purchaseRequests.push_back({{purchaseCount, cost, currency}, std::move(onResponse)});
  }
  void SpendCurrency(int32_t amount, const std::string& currency, Callback<LevelModels::SpendCurrencyResult> onResponse) override {
    spendRequests.push_back({{0, amount, currency}, std::move(onResponse)});
  }
};

class LevelControllerTest : public ::testing::Test {
 protected:
  // Every port answers as its null object unless a test binds its own.
  Ports::Testing::ScopedNullPorts ports;
  Ports::Testing::BoundFakeAnalytics analyticsPort;
  Ports::Testing::ScopedFakePopups popupsPort;
  Ports::Testing::ScopedFakeScreens screensPort;
  static constexpr int Budget = 600;

  LevelControllerTest() {
    UseOfflineTestAccount<LevelAccountService>(account);
    screensPort->onAddScaleformUI = [](Engine::GameObject& hub) -> IScaleformUI* { return hub.AddComponent<FakeScaleformUI>(); };
    popupsPort->onShow = [this](const std::string& name, const ArgBundle& args) {
      popups.push_back(name);
      bundles.push_back(args);
    };
    analyticsPort->onEvent = [this](const std::string& name, const std::map<std::string, std::string>& properties) {
      analytics.emplace_back(name, properties);
    };
    Engine::Templates::Register("Prefabs/AudioClips", [] { return Engine::GameObject::Create("AudioClips"); });
    data = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    if (!data->playerData) data->playerData = std::make_shared<PlayerData>();
    if (!data->levelInfo) data->levelInfo = std::make_shared<LevelInfo>();
    facade = dynamic_cast<FakeScaleformUI*>(data->sfUI());
    GameEventTrigger::AddListener(this, &LevelControllerTest::OnGameEvent);
  }
  ~LevelControllerTest() override {
    GameEventTrigger::RemoveListener(this, &LevelControllerTest::OnGameEvent);
    AccountService::SetFactory(AccountService::AccountServiceType::Offline, nullptr);
    AccountService::Instance().SetAccountServiceType(AccountService::AccountServiceType::Offline);
    TuningData::Destroy();
  }

  // A small board of four colours with a move limit of 20.
  static LevelData SmallBoard() {
    return LevelSource::Parse("limit 20\ncolors Red Green Blue Yellow\ngoal Red 10\nboard\n"
                              "Y B G R Y\nG R Y B G\nR G B Y R\nR B R G B\n",
                              "test.txt");
  }
  // Loads the small board and lets it settle; false when it never settles.
  bool LoadBoard() {
    rig.Load(SmallBoard());
    return rig.Settle(Budget);
  }

  int Opened(const std::string& popup) const {
    return static_cast<int>(std::count(popups.begin(), popups.end(), popup));
  }
  // The bundle the popup was last opened with; the test fails without one.
  const ArgBundle& BundleOf(const std::string& popup) const {
    for (size_t i = popups.size(); i-- > 0;)
      if (popups[i] == popup) return bundles[i];
    ADD_FAILURE() << popup << " never opened";
    static const ArgBundle none;
    return none;
  }
  int Raised(eGameEvent event) const { return static_cast<int>(std::count(events.begin(), events.end(), event)); }

  BoardLogCapture log;
  LevelPlayRig rig{5};
  GameData* data = nullptr;
  FakeScaleformUI* facade = nullptr;
  LevelAccountService* account = nullptr;
  std::vector<std::string> popups;
  std::vector<ArgBundle> bundles;
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> analytics;
  std::vector<eGameEvent> events;

 private:
  void OnGameEvent(eGameEvent event) { events.push_back(event); }
};

}  // namespace Harrowind::TQV::MatchThree
