#pragma once
// Test support for the store manager: a session hub with a player, a level list, an account whose
// first login and backend clock the test sets, and the tables the test gives. The user-data writes
// and the session's analytics events are kept for the test to read.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Time.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "session/player/testing/RecordingAccountService.h"
#include "session/ports/testing/FakeAnalytics.h"
#include "store/StoreManager.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/titledata/TuningResources.h"
#include "session/account/testing/OfflineTestAccount.h"

namespace StoreTesting {

class ClockAccount : public RecordingAccountService {
 public:
  System::DateTime firstLogin;
  float stamp = 0.0f;
  System::DateTime playerFirstLoginTime() const override { return firstLogin; }
  float LoginTimeStamp() const override { return stamp; }
};

// A fresh player of 1000 coins and a level info in the hub; the account (a clock account that
// keeps a player) answers for that player, first logged in at `firstLogin`.
template <typename Account>
void GiveCoinPlayer(GameData& hub, Account& account, const System::DateTime& firstLogin) {
  hub.playerData = std::make_shared<PlayerData>();
  hub.levelInfo = std::make_shared<LevelInfo>();
  hub.playerData->Currencies["CO"] = CurrencyData("CO", 1000, 0, 0, int64_t{0});
  account.player = hub.playerData.get();
  account.firstLogin = firstLogin;
}

class StoreTest : public ::testing::Test {
 protected:
  Ports::Testing::BoundFakeAnalytics analyticsPort;
  static inline const System::DateTime Start{2027, 3, 1, 12, 0, 0};

  StoreTest() {
    UseOfflineTestAccount<ClockAccount>(account);
    analyticsPort->onEvent = [this](const std::string& name, const std::map<std::string, std::string>& properties) {
      events.emplace_back(name, properties);
    };
    hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    runtime.RunFrames(1);
    hub->playerData = std::make_shared<PlayerData>();
    hub->levelInfo = std::make_shared<LevelInfo>();
    account->firstLogin = Start;
    SetNow(Start);
  }
  ~StoreTest() override {
    Harrowind::TQV::TuningData::Destroy();
    AccountService::Destroy();
    AccountService::SetFactory(AccountService::AccountServiceType::Offline, nullptr);
  }

  // The built-in title constants and level list, and these tables.
  void Load(Harrowind::TQV::TitleDataMap tables) {
    using Harrowind::TQV::TuningResources::LoadText;
    tables.emplace("TitleConstants", *LoadText("Tuning/json/TitleConstants"));
    tables.emplace("LevelList", *LoadText("Tuning/json/LevelList"));
    Harrowind::TQV::TuningData::Destroy();
    const auto result = Harrowind::TQV::TuningData::Instance().Load(tables, false);
    EXPECT_TRUE(result) << result.key << ": " << result.error;
  }
  void SetNow(const System::DateTime& now) {
    account->loginServerTime = now;
    account->stamp = Engine::Time::realtimeSinceStartup();
  }
  void SetNowMinutes(double minutesAfterStart) { SetNow(Start.AddMinutes(minutesAfterStart)); }
  // Levels 0 to lastIndex completed.
  void CompleteUpTo(int32_t lastIndex) {
    for (int32_t i = 0; i <= lastIndex; ++i) hub->levelInfo->IncrementLevelNumOfTimesCompleted(i);
  }
  PlayerData& player() { return *hub->playerData; }
  // The last value written under the key, or nothing.
  std::optional<std::string> Written(const std::string& key) const {
    std::optional<std::string> last;
    for (const auto& write : account->writes)
      if (const auto it = write.data.find(key); it != write.data.end()) last = it->second;
    return last;
  }

  Engine::HeadlessRuntime runtime;
  ClockAccount* account = nullptr;
  GameData* hub = nullptr;
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
};

}  // namespace StoreTesting
