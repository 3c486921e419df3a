#pragma once
// Test support for the player record: a session test with a recording account in place, the
// device and backend clocks fixed at a known time, a booster list in the tuning store, and a
// combined payload built from key-text pairs.
#include <map>
#include <memory>
#include <string>

#include "foundation/data/TimestampHelper.h"
#include "platform/playfab/ClientModels.h"
#include "platform/system/Clock.h"
#include "session/account/AccountService.h"
#include "session/hub/SessionTestSupport.h"
#include "session/player/testing/RecordingAccountService.h"
#include "tuning/titledata/TuningData.h"
#include "session/account/testing/OfflineTestAccount.h"

class PlayerDataTest : public SessionTest {
 protected:
  // The backend clock reads this at the start of each test, and moves with realtime.
  static constexpr int64_t kNow = 1'700'000'000;

  PlayerDataTest() {
    System::Clock::SetSources([this] { return deviceTicks; }, [this] { return realtime; });
    TimestampHelper::SetServerTimeAtLogin(System::DateTime::FromUnixSeconds(kNow));
    UseOfflineTestAccount<RecordingAccountService>(account);
    account->loginServerTime = System::DateTime::FromUnixSeconds(kNow);
    Harrowind::TQV::TuningData::Instance().Load(
        Harrowind::TQV::TitleDataMap{{"BoosterList", R"([{"BoosterType": 4, "ItemClass": "HammerBooster"},
            {"BoosterType": 5, "ItemClass": "SwapBooster"}, {"BoosterType": 6, "ItemClass": "RowBooster"}])"},
                                     {"TitleConstants", R"({"HeartRechargeRate": 48, "CoinCouponDays": 2})"}},
        false);
  }
  ~PlayerDataTest() override {
    Harrowind::TQV::TuningData::Destroy();
    AccountService::Destroy();
    AccountService::SetFactory(AccountService::AccountServiceType::Offline, nullptr);
    TimestampHelper::ClearServerTime();
    System::Clock::SetSources(nullptr, nullptr);
  }

  // Moves both clocks on.
  void Advance(double seconds) {
    realtime += seconds;
    deviceTicks += static_cast<int64_t>(seconds * System::TimeSpan::TicksPerSecond);
  }

  static PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload Payload(
      const std::map<std::string, std::string>& userData, const std::map<std::string, std::string>& readOnly = {}) {
    PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload payload;
    for (const auto& [key, text] : userData) payload.UserData[key].Value = text;
    for (const auto& [key, text] : readOnly) payload.UserReadOnlyData[key].Value = text;
    return payload;
  }

  // The writes sent so far that hold the key.
  std::vector<RecordingAccountService::Write> WritesOf(const std::string& key) const {
    std::vector<RecordingAccountService::Write> found;
    for (const auto& w : account->writes)
      if (w.data.contains(key)) found.push_back(w);
    return found;
  }

  int64_t deviceTicks = System::DateTime::FromUnixSeconds(kNow).Ticks();
  double realtime = 50.0;
  RecordingAccountService* account = nullptr;
};
