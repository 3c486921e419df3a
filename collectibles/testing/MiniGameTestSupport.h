/*
 * Lets a test play the server for the mini-game. MiniGameAccount keeps each spend and claim
 * together with its callback, so the request stays pending until the test answers the spend
 * through Succeed or Fail, or runs the claim's callback itself. MiniGameTest puts that account in
 * place, then loads the tables, player data and popup templates, and its helpers tell which popup
 * is on top. The mini-game session outlives a single case, so the fixture resets it both before
 * and after.
 */
#pragma once
// Test support for the mini-game: the level-start runtime with an account whose coin spends,
// chest claims and advert rewards wait for the test's answer, the mini-game tuning and reward
// tables, the mini-game templates, and a fresh session for each case.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "collectibles/MemoryGame.h"
#include "collectibles/MiniGameSession.h"
#include "collectibles/MiniGameTemplates.h"
#include "platform/engine/GameObject.h"
#include "session/player/PlayerData.h"
#include "session/player/testing/RecordingAccountService.h"
#include "tuning/titledata/TuningData.h"
#include "ui/level/start/testing/LevelStartTestSupport.h"
#include "session/account/testing/OfflineTestAccount.h"

namespace Harrowind::TQV::Testing {

namespace M = ::TQV::PlayFabService::Api::Models;
namespace S = ::TQV::PlayFabService;

class MiniGameAccount : public RecordingAccountService {
 public:
  struct Spend {
    int32_t amount = 0;
    Callback<M::SpendCurrencyResult> answer;
  };
  // Kept in call order and not removed once answered, so spends[0] is still the first spend after
  // later ones arrive.
  std::vector<Spend> spends;
  std::vector<std::pair<M::ClaimMiniGameRewardRequest, FlagCallback>> claims;
  std::vector<M::WatchAdRewardRequest> adRewards;

  void SpendCurrency(int32_t amount, const std::string&, Callback<M::SpendCurrencyResult> onResponse) override {
    spends.push_back({amount, std::move(onResponse)});
  }
  void ClaimMiniGameRewards(const M::ClaimMiniGameRewardRequest& request, FlagCallback onResponse) override {
    claims.emplace_back(request, std::move(onResponse));
  }
  // The inventory refresh answers at once, with nothing new.
  void GetUserInventory(Callback<PlayFab::ClientModels::GetUserInventoryResult> onResponse) override {
    // The callback runs inside this call, so whatever the caller does on the answer is finished
    // before GetUserInventory returns.
    if (onResponse) onResponse(S::PlayFabServiceResponse<PlayFab::ClientModels::GetUserInventoryResult>{std::nullopt, PlayFab::ClientModels::GetUserInventoryResult{}});
  }
  // Only the request is recorded; the callback is dropped, so a test can check what was asked for
  // but cannot answer it.
  void GetWatchAdReward(const M::WatchAdRewardRequest& request, FlagCallback) override { adRewards.push_back(request); }

  // The balance is reported as given and is not worked out from the spend: for 100 spent out of
  // 250 the test passes 150.
  static void Succeed(const Spend& spend, int32_t balance) {
    M::SpendCurrencyResult result;
    result.Currencies["CO"].VirtualCurrency = "CO";
    result.Currencies["CO"].Balance = balance;
    spend.answer(S::PlayFabServiceResponse<M::SpendCurrencyResult>{std::nullopt, result});
  }
  static void Fail(const Spend& spend) {
    spend.answer(S::PlayFabServiceResponse<M::SpendCurrencyResult>{S::PlayFabServiceError{}, std::nullopt});
  }
};

// In each row Goal is half the number in the board's name, and the chest figures fall from bronze
// through silver to gold.
inline constexpr const char* kMiniGameTuning = R"({"UnlockLevel": 20, "EndTime": 24, "CoolDownTime": 48, "RetryCoins": 100,
  "Boards": [
    {"BoardType": "Board_12", "DefaultMoves": 14, "BronzeChest": 20, "SilverChest": 14, "GoldChest": 13, "Goal": 6},
    {"BoardType": "Board_16", "DefaultMoves": 18, "BronzeChest": 16, "SilverChest": 12, "GoldChest": 11, "Goal": 8},
    {"BoardType": "Board_20", "DefaultMoves": 22, "BronzeChest": 20, "SilverChest": 15, "GoldChest": 14, "Goal": 10},
    {"BoardType": "Board_24", "DefaultMoves": 26, "BronzeChest": 24, "SilverChest": 18, "GoldChest": 17, "Goal": 12}]})";

class MiniGameTest : public LevelStartTest {
 protected:
  // The standing account service is destroyed before MiniGameAccount is installed. The player
  // starts with a zero "CO" entry.
  MiniGameTest() {
    AccountService::Destroy();
    UseOfflineTestAccount<MiniGameAccount>(games, account);
    LoadTables({});
    hub->playerData = std::make_shared<PlayerData>();
    hub->playerData->Currencies["CO"] = CurrencyData("CO", 0, 0, 0, int64_t{0});
    MiniGameSession::Reset();
    MiniGameTemplates::Register(*manager->popupPrefabGroup);
    for (const char* name : {"OutofCoinsPopup", "NoAdAvailablePopup", "LevelSettingsPopup"})
      UISystem::PopupTemplates::Add(*manager->popupPrefabGroup, name,
                                    [name] { return UISystem::Testing::BuildCountingPopup<UISystem::Testing::CountingPopup>(name); });
  }
  ~MiniGameTest() override { MiniGameSession::Reset(); }

  // An entry in extra replaces the whole table of that name and is not merged into it. A failed
  // load ends only this function, so the constructor carries on after it.
  void LoadTables(std::map<std::string, std::string> extra) {
    TitleDataMap map{{"MiniGameTuning", kMiniGameTuning},
                     {"MiniGameReward", R"({"Bronze": [{"CatalogItemId": "ChestB"}], "Silver": [{"CatalogItemId": "ChestS"}],
                                           "Gold": [{"CatalogItemId": "ChestG", "Collectible": {"weights": [90, 10]}}]})"},
                     {"TitleConstants", R"({"SpinAgainCost": 50, "SpinAgainCount": 2})"}};
    for (auto& [key, text] : extra) map[key] = text;
    // As built-in data, so that the title constants are taken again.
    ASSERT_TRUE(TuningData::Instance().Load(map, true));
  }

  // The name of the top-most popup's template, empty when none is open.
  std::string TopPopup() {
    UISystem::UIBasePopup* top = manager->getTopMostPopup(false);
    // The name is cut at the first bracket, so "LevelSettingsPopup(Clone)" gives
    // "LevelSettingsPopup"; a name without one comes back whole.
    return top != nullptr ? top->gameObject()->name.substr(0, top->gameObject()->name.find('(')) : std::string();
  }
  template <typename T>
  T* Top() {
    // Null means either that no popup is open or that the top one has no T.
    UISystem::UIBasePopup* top = manager->getTopMostPopup(false);
    return top != nullptr ? top->gameObject()->GetComponent<T>() : nullptr;
  }

  MiniGameAccount* games = nullptr;
};

}  // namespace Harrowind::TQV::Testing
