/*
 * Tests the answers an offline account service gives for level results, lives, spending, rewards,
 * adverts and store purchases. Each test starts from one fixture, which loads tuning, fills a
 * small catalogue, starts a game and logs in. A request then goes to the service, a callback may
 * keep the response, and the test compares it with the player's state in memory and, in many
 * cases, with the save file read back. The calls differ in who applies a balance change: some
 * alter the player themselves, others report the change and leave it to the caller. Tuning and the
 * test store are shared static state, so the fixture rebuilds the first and the store tests shut
 * down and reset the second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include "backend/offline/LocalFileAccountService.h"
#include "backend/offline/SaveFile.h"
#include "backend/offline/testing/OfflineAccountTest.h"
#include "session/ports/testing/FakeStore.h"
#include "session/ports/testing/ScopedPort.h"
#include "foundation/core/TestLogCapture.h"
#include "foundation/data/DateUtils.h"
#include "foundation/data/TimestampHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/playfab/ClientModels.h"
#include "platform/system/Exceptions.h"
#include "platform/system/RecordJson.h"
#include "platform/vendors/TestStore.h"
#include "session/hub/GameData.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "records/store/CoinsCouponData.h"
#include "records/store/MagicPotPlayerData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/RewardList.h"

namespace {

using namespace Harrowind::LocalFileService::Testing::Names;

// The CO deposit of 300 is the starting balance behind most coin sums below, for example 300 + 25
// = 325 after a level that pays 25.
constexpr const char* kCurrencies =
    R"([{"CurrencyCode": "HE", "InitialDeposit": 5, "RechargeMax": 5, "RechargeRate": 48},
        {"CurrencyCode": "ST", "InitialDeposit": 0},
        {"CurrencyCode": "CO", "InitialDeposit": 300}])";
// Three levels make 1 to 3 the valid range, which the clamping test relies on; adding a level here
// changes its expected numbers.
constexpr const char* kLevels =
    R"([{"lvName": "Level0001"}, {"lvName": "Level0002"}, {"lvName": "Level0003"}])";
// Completing level 2 unlocks both; the swap has no reward.
constexpr const char* kBoosters =
    R"([{"BoosterType": 4, "ItemClass": "HammerBooster", "UnlockLevel": 3, "UnlockRewardItemId": "BoosterUnlock_HammerBooster"},
        {"BoosterType": 5, "ItemClass": "SwapBooster", "UnlockLevel": 3, "UnlockRewardItemId": ""}])";

// Shared starting point for the tests: 300 CO, no ST, 3 of 5 lives, an empty inventory and no
// level played. Tests that need other tuning call LoadTuning again, after the login has already
// happened.
class OfflineAnswers : public Harrowind::LocalFileService::Testing::OfflineAccountTest {
 protected:
  // The order matters: tuning and catalogue are in place before StartGame, the balances are set on
  // the player that StartGame leaves behind, and the login comes last, so it sees the finished
  // state.
  OfflineAnswers() {
    LoadTuning({});
    catalog["HammerBooster"] = Counted("HammerBooster", 1);
    catalog["Acorn"] = Counted("Acorn", 2);
    CM::CatalogItem unlock;
    unlock.ItemId = "BoosterUnlock_HammerBooster";
    // Bundle is empty until emplace, so it must be engaged before BundledItems is assigned.
    // Listing the booster three times makes the reward worth three uses, which end up on one
    // inventory item.
    unlock.Bundle.emplace();
    unlock.Bundle->BundledItems = {"HammerBooster", "HammerBooster", "HammerBooster"};
    catalog[unlock.ItemId] = unlock;
    StartGame();
    player().Currencies["ST"] = CurrencyData("ST", 0, 0, 0, int64_t{0});
    // Three lives with a maximum of 5 leave room for two more, so a grant can be tested both below
    // and above the cap. The 48 and 5 match the recharge values in the currency tuning.
    player().Currencies["HE"] = CurrencyData("HE", 3, 48, 5, int64_t{0});
    service.Login([](const CM::LoginResult&) {});
  }

  // Starts from the default tables on every call and lets extra replace whole entries by key.
  // Overrides do not pile up: a second call drops those of the first, and replacing TitleConstants
  // also drops the heart refill price. It is a void function because ASSERT_TRUE returns from the
  // function it stands in, which a constructor does not allow; after a failure the caller still
  // carries on.
  static void LoadTuning(std::map<std::string, std::string> extra) {
    Harrowind::TQV::TitleDataMap map{{"VirtualCurrency", kCurrencies}, {"LevelList", kLevels}, {"BoosterList", kBoosters},
                                     {"ExtraMoves", R"([{"Cost": 10}, {"Cost": 20}, {"Cost": 30}])"},
                                     {"TitleConstants", R"({"HeartRefillCost": 100, "HeartRefillCurrency": "CO"})"},
                                     {"HabitatData", R"({"hd": {"Glade": {"r": "Acorn"}, "Pond": {}}})"}};
    for (auto& [key, text] : extra) map[key] = text;
    // Dropping the singleton first keeps tables from an earlier load or an earlier test from
    // surviving next to the new ones.
    Harrowind::TQV::TuningData::Destroy();
    const auto result = Harrowind::TQV::TuningData::Instance().Load(map, false);
    ASSERT_TRUE(result) << result.key << ": " << result.error;
  }

  // Parses the stored file anew on every call, so it shows what was really saved and not what the
  // service holds in memory. The load result is dereferenced unchecked, so a save must exist by
  // then.
  static SaveData Saved() { return System::FromJsonText<SaveData>(*SaveFile::Load()); }
  // Reads the service's memory, not the file, and keeps just the text of each record, so two
  // snapshots compare equal when the values match, whatever else the records carry. Read-only data
  // is not included.
  std::map<std::string, std::string> UserData() const {
    std::map<std::string, std::string> out;
    for (const auto& [key, record] : service.saveData().userData.Data) out[key] = record.Value;
    return out;
  }

  void Complete(const Models::LevelCompleteRequest& request) { service.LevelComplete(request, nullptr); }

};

TEST_F(OfflineAnswers, LevelStartAndPostLoginAnswerSuccessAndChangeNothing) {
  // UserData returns a copy, so this snapshot stays as it was while the service works.
  const auto before = UserData();
  bool started = false, posted = false;
  service.LevelStart({}, [&](const auto& r) { started = r.IsSuccess(); });
  service.PostLogin({}, [&](const auto& r) { posted = r.IsSuccess(); });
  EXPECT_TRUE(started);
  EXPECT_TRUE(posted);
  EXPECT_EQ(player().Lives(), 3);
  EXPECT_EQ(UserData(), before);
}

TEST_F(OfflineAnswers, FailedProgressionLevelCountsAPlayOnly) {
  // The arguments are level, completed and coins. The coins of a lost level are still paid: 300 +
  // 25 = 325.
  Complete(LevelResult(2, false, 25));
  const auto& record = game->levelInfo->levels.at("Level0002");
  EXPECT_EQ(record.NumTimesPlayed, 1);
  EXPECT_EQ(record.NumTimesComplete, 0);
  const auto data = UserData();
  // Exactly two records, the two checked next, which also proves that no LevelNumberCompleted is
  // written for a loss.
  EXPECT_EQ(data.size(), 2u);
  EXPECT_TRUE(data.count("LevelProgress"));
  EXPECT_EQ(data.at("LevelNumberPlayed"), "2");
  EXPECT_EQ(player().GetCurrencyValue("CO"), 325);
  EXPECT_EQ(player().GetCurrencyValue("ST"), 0);  // a lost level earns no star
  EXPECT_TRUE(player().UserInventory.Items.empty());
  EXPECT_TRUE(player().UserInventory.ItemsUnlocked.empty());
  EXPECT_EQ(Saved().VirtualCurrency.at("CO"), 325);
}

TEST_F(OfflineAnswers, CompletingALevelUnlocksTheNextLevelsBoostersOnce) {
  // Completing level 2 makes level 3 the next one, and both boosters have UnlockLevel 3.
  Complete(LevelResult(2, true, 10));
  auto data = UserData();
  EXPECT_EQ(data.at("LevelNumberCompleted"), "2");
  EXPECT_EQ(data.at("ItemsUnlocked"), R"(["HammerBooster","SwapBooster"])");
  EXPECT_EQ(game->levelInfo->levels.at("Level0002").NumTimesComplete, 1);
  EXPECT_EQ(player().GetCurrencyValue("ST"), 1);
  ASSERT_EQ(player().UserInventory.Items.size(), 1u);
  // The unlock reward is a bundle naming HammerBooster three times, so one item with three uses
  // arrives rather than three items.
  EXPECT_EQ(player().UserInventory.Items[0].RemainingUses, 3);

  // The replay still counts as a completion, but the stored unlock list already names both
  // boosters. Without that check the uses would rise to 6 and the list to four entries.
  Complete(LevelResult(2, true));
  EXPECT_EQ(player().UserInventory.Items[0].RemainingUses, 3);  // no second reward
  EXPECT_EQ(player().UserInventory.ItemsUnlocked.size(), 2u);
  EXPECT_EQ(game->levelInfo->levels.at("Level0002").NumTimesComplete, 2);
  EXPECT_EQ(Saved().UserInventory.size(), 1u);
}

TEST_F(OfflineAnswers, ItemsUnlockedIsWrittenOnlyWhenABoosterQualifies) {
  // After level 1 the next level is 2, below the boosters' unlock level 3. The key must then be
  // absent, not stored as an empty list.
  Complete(LevelResult(1, true));
  const auto data = UserData();
  EXPECT_EQ(data.at("LevelNumberCompleted"), "1");
  EXPECT_FALSE(data.count("ItemsUnlocked"));
  EXPECT_TRUE(player().UserInventory.Items.empty());
}

TEST_F(OfflineAnswers, LevelNumbersAreClampedIntoTheLevelList) {
  // Anything below 1 is stored as 1 and anything above the three listed levels as 3, so 99 becomes
  // "3". The rows share one account, and each overwrites the number stored by the row before.
  const std::vector<std::pair<int32_t, std::string>> cases{{0, "1"}, {-4, "1"}, {3, "3"}, {4, "3"}, {99, "3"}};
  for (const auto& [level, stored] : cases) {
    auto request = LevelResult(1, false);
    // The raw number is put in after the request is built, so the service has to do the clamping
    // and not the helper.
    request.Level = level;
    Complete(request);
    EXPECT_EQ(UserData().at("LevelNumberPlayed"), stored) << level;
  }
}

TEST_F(OfflineAnswers, NonProgressionResultChangesOnlyTheCoins) {
  const auto before = UserData();
  // As a progression result this request would earn a star and unlock two boosters. The changed
  // LevelType alone keeps that from happening, while the coins are still paid: 300 + 40 = 340.
  auto request = LevelResult(2, true, 40);
  request.LevelType = Models::LevelCompleteRequest::LevelType_Trophy;
  Complete(request);
  EXPECT_EQ(UserData(), before);
  EXPECT_TRUE(game->levelInfo->levels.empty());
  EXPECT_EQ(player().GetCurrencyValue("CO"), 340);
  EXPECT_EQ(player().GetCurrencyValue("ST"), 0);
  EXPECT_TRUE(player().UserInventory.ItemsUnlocked.empty());
}

TEST_F(OfflineAnswers, LevelCompleteAnswersBeforeItSaves) {
  // Both optionals start empty, so if the callback never ran, the comparisons after the call would
  // fail instead of passing on a default value.
  std::optional<bool> savedBeforeAnswer;
  std::optional<int32_t> playsSeenBySave;
  service.LevelComplete(LevelResult(2, false, 5), [&](const PlayFabServiceResponse<Models::LevelCompleteResult>& r) {
    ASSERT_TRUE(r.IsSuccess());
    // Reads the file from inside the callback. The new progress is in memory by now but not yet on
    // disk, so the key must not be found.
    savedBeforeAnswer = Saved().userData.Data.count("LevelProgress") > 0;
    service.Save();  // the caller's own save
    // LevelProgress is itself JSON text inside the record: a map from level name to that level's
    // counters. It therefore needs a second parse after the save file's own.
    const auto progress = System::FromJsonText<std::map<std::string, LevelInfo::UserLevelData>>(
        Saved().userData.Data.at("LevelProgress").Value);
    playsSeenBySave = progress.at("Level0002").NumTimesPlayed;
  });
  EXPECT_EQ(savedBeforeAnswer, false);
  EXPECT_EQ(playsSeenBySave, 1);
  // Once the call has returned the service has saved too, with the coins included: 300 + 5 = 305.
  EXPECT_EQ(Saved().VirtualCurrency.at("CO"), 305);
}

TEST_F(OfflineAnswers, AddLivesFillsUpToTheMaximum) {
  struct Case {
    int32_t lives, amount;
    // Empty values mean that the answer must carry no currency entry at all.
    std::optional<int32_t> balance, change;
  };
  // From 3 lives, adding 5 would give 8, so it is cut to the maximum of 5 and the reported change
  // is 2, not 5. At or above the maximum, or for an amount of zero or less, nothing changes; 6
  // lives are left at 6 and not cut down to 5.
  const std::vector<Case> cases{{3, 5, 5, 2}, {3, 1, 4, 1}, {5, 1, {}, {}}, {6, 1, {}, {}}, {3, 0, {}, {}}, {3, -2, {}, {}}};
  for (const auto& c : cases) {
    player().Currencies["HE"].SetValue(c.lives);
    std::optional<Models::AddLivesResult> answer;
    service.AddLives(c.amount, [&](const auto& r) { answer = r.Result; });
    ASSERT_TRUE(answer);
    if (!c.balance) {
      EXPECT_TRUE(answer->Currencies.empty()) << c.lives << " + " << c.amount;
      EXPECT_EQ(player().Lives(), c.lives);
      continue;
    }
    const auto& entry = answer->Currencies.at("HE");
    EXPECT_EQ(entry.Balance, *c.balance);
    EXPECT_EQ(entry.BalanceChange, *c.change);
    // Here the service changes the player's lives itself, so a caller that added BalanceChange on
    // top would count the lives twice.
    EXPECT_EQ(player().Lives(), *c.balance);
  }
}

TEST_F(OfflineAnswers, RefillLivesNeedsThePriceAndRefusesOneCoinShort) {
  const struct {
    int32_t coins;
    bool refilled;
    int32_t left;
  } cases[] = {{99, false, 99}, {100, true, 0}, {250, true, 150}};
  for (const auto& c : cases) {
    player().Currencies["CO"].SetValue(c.coins);
    // Lives go back to 1 for every row, so a refill in an earlier row cannot make a later one look
    // successful.
    player().Currencies["HE"].SetValue(1);
    std::optional<::TQV::PlayFabService::PlayFabServiceResponse<Models::RefillLivesResult>> answer;
    service.RefillLives(1, "ST", [&](const auto& r) { answer = r; });  // the tuning prices it
    ASSERT_TRUE(answer) << c.coins;
    EXPECT_EQ(answer->IsSuccess(), c.refilled) << c.coins;
    EXPECT_EQ(player().GetCurrencyValue("CO"), c.left) << c.coins;
    EXPECT_EQ(player().Lives(), c.refilled ? 5 : 1) << c.coins;
    if (!c.refilled) continue;
    // The coins have already been taken from the player, yet the answer lists lives alone. A
    // caller that wants the new coin balance must read it from the player.
    EXPECT_EQ(answer->Result->Currencies.size(), 1u);
    EXPECT_EQ(answer->Result->Currencies.at("HE").Balance, 5);
    // The change is given as the full 5, not as the difference from the single life held before.
    EXPECT_EQ(answer->Result->Currencies.at("HE").BalanceChange, 5);
  }
}

TEST_F(OfflineAnswers, SpendCurrencyAnswersTheBalanceAndRefusesASpendAboveIt) {
  struct Case {
    int32_t amount;
    std::string code;
    bool refused;
    std::optional<int32_t> balance, change;
  };
  player().Currencies["CO"].SetValue(30);
  // With 30 coins, a spend of 50 is refused and a spend of all 30 is allowed, leaving 0. A zero
  // amount, an empty code and an unknown code count as successes with nothing in the answer, so
  // success alone does not mean that something was spent.
  const std::vector<Case> cases{{50, "CO", true, {}, {}}, {30, "CO", false, 0, -30}, {10, "CO", false, 20, -10},
                                {0, "CO", false, {}, {}}, {10, "", false, {}, {}}, {10, "XX", false, {}, {}}};
  for (const auto& c : cases) {
    std::optional<::TQV::PlayFabService::PlayFabServiceResponse<Models::SpendCurrencyResult>> answer;
    service.SpendCurrency(c.amount, c.code, [&](const auto& r) { answer = r; });
    ASSERT_TRUE(answer);
    // The service works out the new balance but leaves the player untouched; the caller has to
    // apply it. That is also why every row can start from 30 without a reset.
    EXPECT_EQ(player().GetCurrencyValue("CO"), 30);
    EXPECT_EQ(!answer->IsSuccess(), c.refused) << c.amount << " " << c.code;
    if (c.refused) continue;
    if (!c.balance) {
      EXPECT_TRUE(answer->Result->Currencies.empty()) << c.amount << " " << c.code;
      continue;
    }
    EXPECT_EQ(answer->Result->Currencies.at(c.code).Balance, *c.balance);
    EXPECT_EQ(answer->Result->Currencies.at(c.code).BalanceChange, *c.change);
  }
}

TEST_F(OfflineAnswers, ExtraMovesArePricedByTheLadder) {
  // The count picks a step of the 10, 20, 30 ladder, starting at 1 and held within it: 0 is
  // treated as 1 and costs 10, while 4 is past the end and costs 30 like 3.
  const std::vector<std::pair<int32_t, int32_t>> cases{{0, 10}, {1, 10}, {2, 20}, {3, 30}, {4, 30}};
  for (const auto& [count, price] : cases) {
    std::optional<Models::PurchaseExtraMovesResult> answer;
    // The price of 999 and the currency "ST" are passed to show that they are ignored; the answer
    // is in CO at the ladder's price.
    service.PurchaseExtraMoves(count, 999, "ST", [&](const auto& r) { answer = r.Result; });
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Currencies.at("CO").BalanceChange, -price) << count;
    EXPECT_EQ(answer->Currencies.at("CO").Balance, 300 - price) << count;
    // Nothing is charged here, so each row is priced against the same 300 coins.
    EXPECT_EQ(player().GetCurrencyValue("CO"), 300);
  }
}

TEST_F(OfflineAnswers, ExtraMovesSaveAfterTheCallerTookTheCoins) {
  // The callback applies the answer to the player, and the service saves afterwards. Were the save
  // to come before the answer, the file would hold 300 instead of 300 - 10 = 290.
  service.PurchaseExtraMoves(1, 0, "CO", [&](const PlayFabServiceResponse<Models::PurchaseExtraMovesResult>& r) {
    player().LoadBalance(r.Result->Currencies);
  });
  EXPECT_EQ(player().GetCurrencyValue("CO"), 290);
  EXPECT_EQ(Saved().VirtualCurrency.at("CO"), 290);
}

TEST_F(OfflineAnswers, ExtraMovesAtNoPriceOrWithoutALadder) {
  LoadTuning({{"ExtraMoves", R"([{"Cost": 0}])"}});
  std::optional<Models::PurchaseExtraMovesResult> answer;
  service.PurchaseExtraMoves(1, 0, "CO", [&](const auto& r) { answer = r.Result; });
  ASSERT_TRUE(answer);
  // A step that costs 0 is still a success, but there is no currency entry to apply, so callers
  // must not expect CO to be in the map.
  EXPECT_TRUE(answer->Currencies.empty());
  LoadTuning({{"ExtraMoves", "[]"}});
  // With an empty ladder there is no step to fall back on, so the call throws instead of
  // answering, even when no callback is given.
  EXPECT_THROW(service.PurchaseExtraMoves(1, 0, "CO", nullptr), System::InvalidOperationException);
}

TEST_F(OfflineAnswers, CheatAddCurrencyReportsTheChangeForTheCaller) {
  std::optional<Models::CheatAddCurrencyResult> answer;
  Models::CheatAddCurrencyRequest request;
  request.CurrencyCode = "CO";
  request.Amount = 50;
  service.CheatAddCurrency(request, [&](const auto& r) { answer = r.Result; });
  ASSERT_TRUE(answer);
  // Balance is still the old 300 and the 50 stands beside it as the change. This differs from
  // SpendCurrency, where Balance already has the change worked in, so the two answers cannot be
  // applied the same way.
  EXPECT_EQ(answer->Currencies.at("CO").Balance, 300);
  EXPECT_EQ(answer->Currencies.at("CO").BalanceChange, 50);
  request.CurrencyCode = "XX";
  // An unknown currency throws here, while SpendCurrency answers it with an empty success.
  EXPECT_THROW(service.CheatAddCurrency(request, nullptr), System::ArgumentException);
}

TEST_F(OfflineAnswers, ClearBadges) {
  std::optional<Models::ClearBadgesResult> answer;
  Models::ClearBadgesRequest request;
  request.Clear = true;
  service.ClearBadges(request, [&](const auto& r) { answer = r.Result; });  // nothing stored: nothing written
  ASSERT_TRUE(answer);
  EXPECT_FALSE(UserData().count("Badges"));

  TQV::PlayFabService::UpdateUserDataRequestArgs args;
  // The badges are stored as JSON text in one user data record, which the calls below read back.
  args.PlayFabRequest.Data["Badges"] = R"({"items": [{"id": "b1", "type": "avatars"}]})";
  service.UpdateUserData(args, nullptr);

  request.Clear = false;  // another type changes nothing
  request.Type = "avatars";
  service.ClearBadges(request, [&](const auto& r) { answer = r.Result; });
  ASSERT_TRUE(UserData().count("Badges"));
  // With Clear false the call acts as a read: the record stays and its one item is returned.
  EXPECT_EQ(answer->Badges["items"].size(), 1u);

  request.Clear = true;
  service.ClearBadges(request, [&](const auto& r) { answer = r.Result; });
  EXPECT_FALSE(UserData().count("Badges"));
  // Clearing removes the key from the file as well as from memory, so the badges do not come back
  // at the next load. The answer then holds a null value and not an empty list.
  EXPECT_FALSE(Saved().userData.Data.count("Badges"));
  EXPECT_TRUE(answer->Badges.is_null());
}

TEST_F(OfflineAnswers, HabitatRewardsAreGrantedOnceAndSavedBeforeTheAnswer) {
  Models::SaveHabitatProgressRequest request;
  // Both habitats are listed as completed, but the tuning gives a reward to Glade alone. One Acorn
  // item is expected, and Pond must pass without a reward and without an error.
  request.Progress = System::Json::parse(R"({"Habitats": {"Glade": {"sc": 2}}, "HabitatsCompleted": ["Glade", "Pond"],
                                             "CurrentHabitat": "Pond"})");
  std::optional<size_t> savedItems;
  service.SaveHabitatProgress(request, [&](const auto& r) {
    EXPECT_TRUE(r.IsSuccess());
    // Counted inside the callback, so a save that came after the answer would show 0 here.
    savedItems = Saved().UserInventory.size();
  });
  EXPECT_EQ(savedItems, 1u);  // the reward reached the file before the answer
  ASSERT_EQ(player().UserInventory.Items.size(), 1u);
  EXPECT_EQ(player().UserInventory.Items[0].ItemId, "Acorn");
  const auto readOnly = service.GetUserReadOnlyData({"HabitatsCompleted", "CurrentHabitat", "HabitatProgress"});
  // The list is kept as compact JSON text, while CurrentHabitat is kept as the bare name without
  // quotes.
  EXPECT_EQ(readOnly.Data.at("HabitatsCompleted").Value, R"(["Glade","Pond"])");
  EXPECT_EQ(readOnly.Data.at("CurrentHabitat").Value, "Pond");
  EXPECT_TRUE(readOnly.Data.count("HabitatProgress"));

  // listed again: no second reward
  service.SaveHabitatProgress(request, nullptr);
  // One grant of Acorn is worth two uses; a second grant would have made it four.
  EXPECT_EQ(player().UserInventory.Items[0].RemainingUses, 2);

  // A stored list that does not read is logged, as the login logs it, and the save goes on.
  TQV::PlayFabService::UpdateUserDataRequestArgs broken;
  // The text breaks off inside the array, so parsing the list of habitats already completed must
  // fail.
  broken.PlayFabRequest.Data["HabitatsCompleted"] = "[\"Glade\",";
  service.UpdateUserReadOnlyData(broken);
  bool saved = false;
  service.SaveHabitatProgress(request, [&](const auto& r) { saved = r.IsSuccess(); });
  EXPECT_TRUE(saved);
  EXPECT_TRUE(log.Has("Could not read HabitatsCompleted", Engine::LogType::Warning));
  // The rest of the progress is still stored although the completed list could not be read.
  EXPECT_EQ(service.GetUserReadOnlyData({"CurrentHabitat"}).Data.at("CurrentHabitat").Value, "Pond");
}

TEST_F(OfflineAnswers, SingleItemClaimsGrantTheirItemAndAnswerTrue) {
  Models::ClaimSurveyRewardRequest survey;
  survey.RewardId = "Acorn";
  std::optional<bool> flag;
  // The reward id names a catalogue item directly, so this claim brings one Acorn item with two
  // uses.
  service.ClaimSurveyRewards(survey, [&](const auto& r) { flag = r.Result; });
  EXPECT_EQ(flag, true);
  Models::ClaimMiniGameRewardRequest miniGame;
  miniGame.RewardId = "Unknown";  // nothing to grant, still true
  ::TQV::PlayFabService::UpdateUserDataRequestArgs played;
  // One mini-game play is put on record before the claim is made.
  played.PlayFabRequest.Data = {{"MiniGameProgress", R"({"TotalPlays": 1})"}};
  service.UpdateUserData(played, {});
  // Without the reset, the true left by the survey claim would pass for the mini-game's answer.
  flag.reset();
  service.ClaimMiniGameRewards(miniGame, [&](const auto& r) { flag = r.Result; });
  EXPECT_EQ(flag, true);
  // The single item with two uses comes from the survey, which shows that the unknown mini-game
  // reward added nothing.
  ASSERT_EQ(player().UserInventory.Items.size(), 1u);
  EXPECT_EQ(player().UserInventory.Items[0].RemainingUses, 2);
  EXPECT_EQ(Saved().UserInventory.size(), 1u);
}

TEST_F(OfflineAnswers, ClaimEventRewardsWithoutItsTableGrantsNothing) {
  Models::ClaimEventRewardRequest request;
  // The default tuning has no list for this key. That counts as nothing to grant and is answered
  // with success, unlike an index outside a list that is loaded, which is refused.
  request.RewardKey = Models::ClaimEventRewardRequest::RewardKey_TrophyRoom;
  request.RewardIndices = {0};
  bool answered = false;
  service.ClaimEventRewards(request, [&](const auto& r) { answered = r.IsSuccess(); });
  EXPECT_TRUE(answered);
  EXPECT_TRUE(player().UserInventory.Items.empty());
}

TEST_F(OfflineAnswers, ClaimEventRewardsGrantsTheRewardsAtTheIndices) {
  using namespace Harrowind::TQV;
  // Registers the table by hand before the load that fills it. The next test leaves this out and
  // relies on the registrations already there.
  TuningData::Instance().Register(TuningTable<RewardList>("TrophyRoomRewardList", &RewardList::Create));
  ASSERT_TRUE(TuningData::Instance().Load(
      TitleDataMap{{"TrophyRoomRewardList", R"([{"RewardId": "Acorn"}, {"AvatarId": "fox"}, {"RewardId": "HammerBooster"}])"}},
      false));
  Models::ClaimEventRewardRequest request;
  request.RewardKey = Models::ClaimEventRewardRequest::RewardKey_TrophyRoom;
  // Valid indices are 0 to 2, so 3 is out of range and the claim fails as a whole; the valid index
  // 1 beside it does not rescue it.
  request.RewardIndices = {1, 3};
  bool failed = false;
  service.ClaimEventRewards(request, [&](const auto& r) { failed = !r.IsSuccess(); });
  EXPECT_TRUE(failed);
  EXPECT_TRUE(player().UserInventory.Items.empty());

  request.RewardIndices = {0, 1, 2};
  service.ClaimEventRewards(request, nullptr);
  // Three rows are claimed but two items arrive, because the avatar row adds nothing to the
  // inventory.
  ASSERT_EQ(player().UserInventory.Items.size(), 2u);
  EXPECT_EQ(player().UserInventory.Items[0].ItemId, "Acorn");
  EXPECT_EQ(player().UserInventory.Items[1].ItemId, "HammerBooster");
  EXPECT_EQ(Saved().UserInventory.size(), 2u);
}

// The store's own registrations: each event table answers under the key the claim sends.
TEST_F(OfflineAnswers, ClaimEventRewardsReadsTheRegisteredEventTables) {
  using namespace Harrowind::TQV;
  // One text serves all six tables, so a row carries more fields than reward lookup alone needs.
  const std::string rows = R"([{"RewardId": "Acorn", "idx": 0, "step": 1, "group": "G"},
                               {"RewardId": "HammerBooster", "idx": 1, "step": 2, "group": "G"}])";
  ASSERT_TRUE(TuningData::Instance().Load(
      TitleDataMap{{"TrophyRoomRewardList", rows}, {"EndGameLoopRewardList", rows}, {"TreasureHuntRewardList", rows},
                   {"HalloweenRewardList", rows}, {"ChristmasRewardList", rows}, {"DecorationRewardList", rows}},
      false));
  using Request = Models::ClaimEventRewardRequest;
  for (const char* key : {Request::RewardKey_TrophyRoom, Request::RewardKey_EndGameLoop, Request::RewardKey_TreasureHunt,
                          Request::RewardKey_Halloween, Request::RewardKey_Christmas, Request::RewardKey_Decoration}) {
    Request request;
    request.RewardKey = key;
    // Indices count from 0, so 1 means HammerBooster. Finding an Acorn would mean that the index
    // was taken as counting from 1 or that the whole list was granted.
    request.RewardIndices = {1};
    bool answered = false;
    service.ClaimEventRewards(request, [&](const auto& r) { answered = r.IsSuccess(); });
    EXPECT_TRUE(answered) << key;
    const auto saved = Saved().UserInventory;
    EXPECT_TRUE(std::any_of(saved.begin(), saved.end(), [](const auto& item) { return item.ItemId == "HammerBooster"; })) << key;
    EXPECT_FALSE(std::any_of(saved.begin(), saved.end(), [](const auto& item) { return item.ItemId == "Acorn"; })) << key;
  }
}

TEST_F(OfflineAnswers, DebugCheats) {
  std::optional<Models::CheatSetCurrencyResult> set;
  service.CheatSetCurrency(120, "CO", [&](const auto& r) { set = r.Result; });
  ASSERT_TRUE(set);
  EXPECT_EQ(set->Currencies.at("CO").Balance, 120);
  // The change is 120 - 300 = -180. As with spending, it is reported and not applied, so the
  // player still has 300.
  EXPECT_EQ(set->Currencies.at("CO").BalanceChange, -180);
  EXPECT_EQ(player().GetCurrencyValue("CO"), 300);

  // GetTimestamp gives seconds and the cheat takes milliseconds, hence the factor of 1000.
  const auto nowMs = TimestampHelper::GetTimestamp(System::DateTime::UtcNow()) * 1000;
  bool answered = false;
  service.CheatQASalesTime(nowMs + 86400000, [&](const auto& r) { answered = r.IsSuccess(); });
  EXPECT_TRUE(answered);
  auto readOnly = service.GetUserReadOnlyData({"QASalesTimeOffsetMS"});
  // What is stored is the distance from now, not the requested time: one day is 86400000 ms. The
  // tolerance of 2000 ms covers the rounding to seconds and the time that passes between the two
  // clock readings.
  EXPECT_NEAR(std::stod(readOnly.Data.at("QASalesTimeOffsetMS").Value), 86400000.0, 2000.0);
  service.CheatQASalesTime(999, nullptr);
  // After this call neither key is present in the read-only data, so the offset stored above is
  // gone.
  EXPECT_TRUE(service.GetUserReadOnlyData({"QASalesTimeOffsetMS", "PreviousLoginDate"}).Data.empty());

  // HammerBooster is in the catalogue but not in this list, so being a known item is not enough
  // for the cheat to grant it.
  LoadTuning({{"GooglePlayIAPList", R"([{"StoreProductId": "Acorn"}])"}});
  service.CheatBuyIAPItem("HammerBooster", "1", nullptr);  // not a store product
  service.CheatBuyIAPItem("Acorn", "1", nullptr);
  ASSERT_EQ(player().UserInventory.Items.size(), 1u);
  EXPECT_EQ(player().UserInventory.Items[0].ItemId, "Acorn");
}


// Keeps the receipts the test store delivers; every delivery stays pending.
class Deliveries : public Vendors::TestStore::IStoreListener {
 public:
  // One entry per delivery, in the order bought, so the newest receipt is at the back.
  std::vector<std::pair<std::string, std::string>> receipts;  // product id, receipt
  void OnInitialized() override {}
  void OnInitializeFailed(Vendors::TestStore::InitializationFailureReason, const std::string&) override {}
  Vendors::TestStore::PurchaseProcessingResult ProcessPurchase(const Vendors::TestStore::Product& bought) override {
    receipts.emplace_back(bought.definition.id, bought.receipt);
    // Pending leaves the delivery unconfirmed; the tests take the receipt and redeem it themselves
    // through the account service.
    return Vendors::TestStore::PurchaseProcessingResult::Pending;
  }
  void OnPurchaseFailed(const Vendors::TestStore::Product&, Vendors::TestStore::PurchaseFailureReason) override {}
};

TEST_F(OfflineAnswers, AStorePurchaseIsGrantedOnlyForItsOwnUnredeemedReceipt) {
  // Listing the 1200 product as a starter pack is what makes its redemption report SPPurchaseDate;
  // the 500 product is in neither list.
  LoadTuning({{"StarterPackList", R"({"ItemIds": ["dwimbles.coins.1200"]})"}, {"GoldCartList", R"({"ItemIds": []})"}});
  catalog["dwimbles.coins.500"] = Counted("dwimbles.coins.500", 1);
  catalog["dwimbles.coins.1200"] = Counted("dwimbles.coins.1200", 1);
  Deliveries store;
  // The store's account is set to the service's own user before anything is bought, so the
  // receipts are made out for the account that redeems them.
  Vendors::TestStore::SetAccount(service.UserId());
  Vendors::TestStore::SetAnswer([](const std::string&) { return std::nullopt; });
  Vendors::TestStore::Initialize({{"dwimbles.coins.500", "dwimbles.coins.500", {}}, {"dwimbles.coins.1200", "dwimbles.coins.1200", {}}},
                                 &store);
  Vendors::TestStore::InitiatePurchase("dwimbles.coins.500");
  Vendors::TestStore::InitiatePurchase("dwimbles.coins.1200");
  ASSERT_EQ(store.receipts.size(), 2u);
  const std::string coins = store.receipts[0].second, pack = store.receipts[1].second;

  const auto redeem = [&](const std::string& product, const std::string& receipt) {
    std::optional<PlayFabServiceResponse<Models::RedeemStorePurchaseResult>> answer;
    Models::RedeemStorePurchaseRequest request;
    request.ProductId = product;
    request.Receipt = receipt;
    service.RedeemStorePurchase(request, [&](const auto& r) { answer = r; });
    // The result stays empty if the callback is never called, which the tests keep apart from a
    // refusal.
    return answer;
  };
  const auto items = [&] { return player().UserInventory.Items.size(); };

  struct Refused {
    const char* name;
    std::string product, receipt;
  };
  // These run before any valid redemption, so the unchanged item count is zero. The first row
  // offers a real receipt for the wrong product, and that receipt is redeemed properly further
  // down, which shows that a refusal does not use it up.
  for (const Refused& c : std::vector<Refused>{
           {"another product's receipt", "dwimbles.coins.500", pack},
           {"no record", "dwimbles.coins.500", R"({"Store":"TestStore","TransactionID":"TS-made-up","Payload":"{}"})"},
           {"not a receipt", "dwimbles.coins.500", "{not json"},
           {"an empty receipt", "dwimbles.coins.500", ""}}) {
    SCOPED_TRACE(c.name);
    const auto answer = redeem(c.product, c.receipt);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->IsSuccess());
    EXPECT_EQ(items(), 0u);
  }

  const auto first = redeem("dwimbles.coins.500", coins);
  ASSERT_TRUE(first && first->IsSuccess());
  EXPECT_TRUE(first->Result->Granted);
  EXPECT_EQ(items(), 1u);
  // Any store purchase sets the general date, while the starter pack date must be missing because
  // this product is not in StarterPackList.
  EXPECT_EQ(first->Result->PurchaseDates.count("LastIAPPurchaseDate"), 1u);
  EXPECT_EQ(first->Result->PurchaseDates.count("SPPurchaseDate"), 0u);
  // Grant, transaction and dates are in the file together.
  const SaveData saved = Saved();
  EXPECT_EQ(saved.UserInventory.size(), 1u);
  EXPECT_EQ(saved.ReadOnlyUserData.Data.count("LastIAPPurchaseDate"), 1u);
  // The redeemed transaction is stored with the grant. If the items were saved without it, the
  // same receipt could be granted again after a restart.
  EXPECT_NE(saved.ReadOnlyUserData.Data.at(LocalFileAccountService::RedeemedTransactionsKey).Value.find("TS-"), std::string::npos);

  const auto again = redeem("dwimbles.coins.500", coins);
  ASSERT_TRUE(again && again->IsSuccess());
  // Redeeming the same receipt again is a success with Granted false, so callers must look at
  // Granted, not just at IsSuccess, before they show a reward.
  EXPECT_FALSE(again->Result->Granted);
  EXPECT_EQ(items(), 1u);

  const auto starter = redeem("dwimbles.coins.1200", pack);
  ASSERT_TRUE(starter && starter->IsSuccess());
  EXPECT_EQ(starter->Result->PurchaseDates.count("SPPurchaseDate"), 1u);

  // The store was given a pointer to the local listener, so it is shut down before that listener
  // goes out of scope. Answer and account are static settings and are cleared for the next test.
  Vendors::TestStore::Shutdown();
  Vendors::TestStore::SetAnswer(nullptr);
  Vendors::TestStore::SetAccount("");
}

// The pot's coins are paid when its purchase is redeemed, from the account's own pot and capped;
// the coupon's second grant pays the last purchase's coins once while the stored coupon is active.
// Neither takes an amount from the caller.
TEST_F(OfflineAnswers, ThePotAndTheCouponPayOnlyWhatTheAccountHoldsOncePerTransaction) {
  // MaxCapacity 160 caps what the pot can pay, and the shop entry of type magicpot ties the
  // product to the pot.
  LoadTuning({{"MagicPotData", R"({"MaxCapacity": 160})"},
              {"SegmentShopDetails", R"({"ShopItems": {"magicpot": {"ItemId": "dwimbles.magicpot", "Type": "magicpot"}}})"}});
  catalog["dwimbles.magicpot"] = Counted("dwimbles.magicpot", 1);
  // Takes away the use count that Counted sets up, so the pot is not a consumable item.
  catalog["dwimbles.magicpot"].Consumable.reset();
  CM::CatalogItem pack;
  pack.ItemId = "dwimbles.coins.500";
  pack.Bundle.emplace();
  pack.Bundle->BundledVirtualCurrencies["CO"] = 1000;
  catalog[pack.ItemId] = pack;
  // A bundle without coins, used at the end to show that a newer purchase replaces the coin pack
  // as the last one.
  CM::CatalogItem noCoins;
  noCoins.ItemId = "dwimbles.removeads";
  noCoins.Bundle.emplace();
  catalog[noCoins.ItemId] = noCoins;
  Deliveries store;
  Vendors::TestStore::SetAccount(service.UserId());
  Vendors::TestStore::SetAnswer([](const std::string&) { return std::nullopt; });
  Vendors::TestStore::Initialize({{"dwimbles.magicpot", "dwimbles.magicpot", {}},
                                  {"dwimbles.coins.500", "dwimbles.coins.500", {}},
                                  {"dwimbles.removeads", "dwimbles.removeads", {}}},
                                 &store);
  const auto buy = [&](const std::string& product) {
    Vendors::TestStore::InitiatePurchase(product);
    return store.receipts.back().second;
  };
  const auto redeem = [&](const std::string& product, const std::string& receipt) {
    Models::RedeemStorePurchaseRequest request;
    request.ProductId = product;
    request.Receipt = receipt;
    bool ok = false;
    // Success alone is not enough here, since a repeated receipt also succeeds; the helper asks
    // for a new grant.
    service.RedeemStorePurchase(request, [&](const auto& r) { ok = r.IsSuccess() && r.Result->Granted; });
    return ok;
  };
  const auto grant = [&](const char* rewardId, int32_t quantity) {
    Models::GrantRewardRequest request;
    request.RewardId = rewardId;
    request.Quantity = quantity;
    // Stays empty when the grant is refused or carries no currency, so EXPECT_FALSE on the result
    // means no payment was reported, not a payment of 0.
    std::optional<int32_t> change;
    service.GrantReward(request, [&](const auto& r) {
      if (r.IsSuccess() && r.Result->AddCurrency) change = r.Result->AddCurrency->BalanceChange;
    });
    return change;
  };
  const auto store_user_data = [&](const std::string& key, const std::string& value) {
    TQV::PlayFabService::UpdateUserDataRequestArgs args;
    args.PlayFabRequest.Data[key] = value;
    service.UpdateUserData(args, nullptr);
  };
  // Unix seconds, the unit in which the pot's and the coupon's end times are written below.
  const int64_t now =
      (System::DateTime::UtcNow().Ticks() - System::DateTime::UnixEpoch.Ticks()) / System::TimeSpan::TicksPerSecond;
  const auto pot = [&](int32_t coins, int64_t expiry) {
    return R"({"CurrentCoins":)" + std::to_string(coins) + R"(,"LastPurchaseDateSecs":null,"WinStreak":2,"ExpirySecs":)" +
           std::to_string(expiry) + "}";
  };

  // An active pot holding 130 pays 130 once; the request's quantity counts for nothing.
  store_user_data("MagicPot", pot(130, now + 3600));
  const std::string potReceipt = buy("dwimbles.magicpot");
  ASSERT_TRUE(redeem("dwimbles.magicpot", potReceipt));
  // The redemption itself pays the pot: 300 + 130 = 430.
  EXPECT_EQ(player().TotalCoins(), 430);
  // The later grant call reports the 130 already paid, not the 5000 asked for, and adds nothing to
  // the balance. A caller must not add this change a second time.
  EXPECT_EQ(grant(LocalFileAccountService::MagicPotRewardId, 5000), 130);
  EXPECT_EQ(player().TotalCoins(), 430);
  EXPECT_FALSE(redeem("dwimbles.magicpot", potReceipt));
  EXPECT_EQ(player().TotalCoins(), 430);
  // The stored pot is bought: a new transaction pays nothing until it activates again.
  EXPECT_EQ(System::FromJsonText<KTZ::TQV::Playfab::MagicPotPlayerData>(UserData().at("MagicPot")).ExpirySecs, std::nullopt);
  // The purchase is valid and granted, but redeeming the first one cleared the pot's expiry, so
  // there are no coins to pay.
  ASSERT_TRUE(redeem("dwimbles.magicpot", buy("dwimbles.magicpot")));
  EXPECT_EQ(player().TotalCoins(), 430);
  // A pot stored above the capacity pays the capacity; an expired one pays nothing.
  store_user_data("MagicPot", pot(99999, now + 3600));
  ASSERT_TRUE(redeem("dwimbles.magicpot", buy("dwimbles.magicpot")));
  // 430 + 160 = 590: the stored 99999 is cut to the capacity.
  EXPECT_EQ(player().TotalCoins(), 590);
  store_user_data("MagicPot", pot(100, now - 1));
  ASSERT_TRUE(redeem("dwimbles.magicpot", buy("dwimbles.magicpot")));
  EXPECT_EQ(player().TotalCoins(), 590);

  // The coupon: nothing outside an active coupon, the bought coins once inside one.
  ASSERT_TRUE(redeem("dwimbles.coins.500", buy("dwimbles.coins.500")));
  // Taken as a baseline after the pack, so the coupon checks measure what the coupon adds and
  // nothing else.
  const int32_t afterPack = player().TotalCoins();
  EXPECT_FALSE(grant(LocalFileAccountService::CoinsCouponRewardId, 1000));
  const auto coupon = [&](bool enable, int64_t end) {
    CoinsCouponData record;
    record.CoinCouponEnable = enable;
    record.CoinsCouponEndDate = end;
    return System::ToJsonText(record);
  };
  store_user_data("CoinsCoupon", coupon(true, now - 1));
  // An end time one second in the past already counts as over; the next case has time left but is
  // switched off. Both conditions must hold.
  EXPECT_FALSE(grant(LocalFileAccountService::CoinsCouponRewardId, 1000));
  store_user_data("CoinsCoupon", coupon(false, now + 3600));
  EXPECT_FALSE(grant(LocalFileAccountService::CoinsCouponRewardId, 1000));
  EXPECT_EQ(player().TotalCoins(), afterPack);
  store_user_data("CoinsCoupon", coupon(true, now + 3600));
  // The request asks for 1 and gets 1000, the coins in the last purchase's bundle.
  EXPECT_EQ(grant(LocalFileAccountService::CoinsCouponRewardId, 1), 1000);
  EXPECT_EQ(player().TotalCoins(), afterPack + 1000);
  // The coupon is still active, but this purchase has already been paid a second time, so nothing
  // more is given.
  EXPECT_FALSE(grant(LocalFileAccountService::CoinsCouponRewardId, 1000));
  EXPECT_EQ(player().TotalCoins(), afterPack + 1000);
  // A purchase without coins, the coupon still active: nothing more, whatever is asked.
  ASSERT_TRUE(redeem("dwimbles.removeads", buy("dwimbles.removeads")));
  // The last purchase is now the one without coins, so the earlier pack can no longer be used for
  // the coupon.
  EXPECT_FALSE(grant(LocalFileAccountService::CoinsCouponRewardId, 1000));
  EXPECT_EQ(player().TotalCoins(), afterPack + 1000);
  EXPECT_FALSE(grant("SomethingElse", 10));

  Vendors::TestStore::Shutdown();
  Vendors::TestStore::SetAnswer(nullptr);
  Vendors::TestStore::SetAccount("");
}

}  // namespace

// The account grants a daily claim only when its stored record makes that day due, once a day.
TEST_F(OfflineAnswers, ADailyClaimIsGrantedOnlyWhenDueAndOnceADay) {
  // One week of two days. The first day also has medium and bad rewards, so the quality sent with
  // a claim decides which of its items is given.
  LoadTuning({{"DailyLoginReward", R"({"DailyBonus": [{"Days": [{"CatalogItemId": "HammerBooster", "MediumReward": "Acorn",
      "BadReward": "Acorn"}, {"CatalogItemId": "HammerBooster"}]}]})"}});
  const int64_t now = DateUtils::ToUnixTime(System::DateTime::UtcNow());
  // Writes the game's own daily record: the day that is due and the time from which it may be
  // claimed, stored as text.
  const auto store = [&](int32_t day, int64_t next) {
    TQV::PlayFabService::UpdateUserDataRequestArgs args;
    args.PlayFabRequest.Data["DailyBonus"] =
        R"({"Day": )" + std::to_string(day) + R"(, "Week": "1", "NextDayTime": ")" + std::to_string(next) + R"("})";
    service.UpdateUserData(args, nullptr);
  };
  const auto claim = [&](int32_t day, const std::string& quality = "good") {
    Models::ClaimDailyRewardsRequest request;
    request.WeekIndex = 0;
    // The record counts days from 1 and the request from 0, so claim(1) sends index 0 for a record
    // with Day 1.
    request.DayIndex = day - 1;
    request.Quality = quality;
    bool granted = false;
    service.ClaimDailyRewards(request, [&](const auto& r) { granted = r.IsSuccess(); });
    return granted;
  };
  const auto held = [&] { return player().UserInventory.Items.size(); };

  store(1, now + 3600);
  EXPECT_FALSE(claim(1)) << "the next day has not begun";
  store(1, now - 10);
  EXPECT_FALSE(claim(2)) << "a day the record does not name";
  EXPECT_EQ(held(), 0u);
  EXPECT_TRUE(claim(1));
  EXPECT_EQ(held(), 1u);
  // Quality "good" picks CatalogItemId; Acorn would mean that one of the lesser rewards was used.
  EXPECT_EQ(player().UserInventory.Items[0].ItemId, "HammerBooster");
  EXPECT_FALSE(claim(1)) << "a second claim the same day";
  store(2, now - 10);  // the game advanced its record, but a day has not passed since the grant
  EXPECT_FALSE(claim(2));
  EXPECT_EQ(held(), 1u);
  // The account notes its own grant in read-only data, apart from the DailyBonus record that
  // store() rewrites. Rewriting that record therefore does not clear the note.
  EXPECT_TRUE(service.saveData().ReadOnlyUserData.Data.count("DailyBonusClaimed"));

  TQV::PlayFabService::UpdateUserDataRequestArgs broken;
  broken.PlayFabRequest.Data["DailyBonus"] = "not json";
  service.UpdateUserData(broken, nullptr);
  // A record that cannot be parsed is answered with a refusal and does not throw.
  EXPECT_FALSE(claim(1));
}

TEST_F(OfflineAnswers, AnAdvertPaysOneWheelBoosterAndNothingElse) {
  catalog["RowBooster"] = Counted("RowBooster", 1);
  catalog["Acorn"] = Counted("Acorn", 2);
  const auto ask = [&](const std::string& id) {
    Models::WatchAdRewardRequest request;
    request.RewardId = id;
    std::optional<bool> flag;
    // True needs both a successful response and a true result. If no callback came, the flag would
    // stay empty and equal neither true nor false.
    service.GetWatchAdReward(request, [&](const auto& r) { flag = r.IsSuccess() && r.Result.value_or(false); });
    return flag;
  };
  EXPECT_EQ(ask("RowBooster"), true);
  EXPECT_EQ(ask("HammerBooster"), true);
  // Acorn is in the catalogue but is not one of the boosters an advert may pay, so it is refused
  // like an empty id.
  EXPECT_EQ(ask("Acorn"), false);
  EXPECT_EQ(ask(""), false);
  ASSERT_EQ(player().UserInventory.Items.size(), 2u);
  for (const auto& item : player().UserInventory.Items) EXPECT_EQ(item.RemainingUses, 1) << item.ItemId;
}

TEST_F(OfflineAnswers, AdvertCoinsDoubleTheLastResultOnce) {
  const auto ask = [&](int32_t amount, const std::string& code = "CO") {
    Models::WatchAdRewardRequest request;
    request.CurrencyCode = code;
    request.Amount = amount;
    std::optional<bool> flag;
    service.GetWatchAdReward(request, [&](const auto& r) { flag = r.IsSuccess() && r.Result.value_or(false); });
    return flag;
  };
  EXPECT_EQ(ask(10), false);  // no result recorded yet
  Complete(LevelResult(1, true, 40));
  ASSERT_EQ(player().TotalCoins(), 340);
  // One coin more than the last result is refused outright and not cut down to 40. Neither this
  // refusal nor the one for another currency uses up the offer, since the correct request
  // afterwards still pays.
  EXPECT_EQ(ask(41), false);
  EXPECT_EQ(ask(40, "ST"), false);
  EXPECT_EQ(player().TotalCoins(), 340);
  EXPECT_EQ(ask(40), true);
  // 300 + 40 from the level + 40 from the advert = 380.
  EXPECT_EQ(player().TotalCoins(), 380);
  EXPECT_EQ(ask(40), false);
  EXPECT_EQ(player().TotalCoins(), 380);
}

namespace {

// The account pays the cart's coins itself: the instant ones once per redeemed transaction, the
// daily ones at most once a day while its own purchase record runs.
TEST_F(OfflineAnswers, TheGoldCartPaysInstantCoinsOncePerTransactionAndDailyCoinsOnceADay) {
  // These tables set 500 coins at purchase and 100 a day for 30 days.
  LoadTuning({{"GoldCartList", R"({"ItemIds": ["dwimbles.goldcart"]})"},
              {"TitleConstants", R"({"GoldCartInstantReward": 500, "GoldCartDailyReward": 100, "GoldCartActiveDays": 30})"}});
  catalog["dwimbles.goldcart"] = Counted("dwimbles.goldcart", 1);
  Deliveries store;
  Vendors::TestStore::SetAccount(service.UserId());
  Vendors::TestStore::SetAnswer([](const std::string&) { return std::nullopt; });
  Vendors::TestStore::Initialize({{"dwimbles.goldcart", "dwimbles.goldcart", {}}}, &store);
  const auto coins = [&] { return player().Currencies.at("CO").Value(); };
  const auto daily = [&] {
    std::optional<PlayFabServiceResponse<Models::GrantRewardResult>> answer;
    Models::GrantRewardRequest request;
    request.RewardId = "GoldCartDailyReward";
    service.GrantReward(request, [&](const auto& r) { answer = r; });
    return answer && answer->IsSuccess();
  };
  EXPECT_FALSE(daily());  // nothing bought
  EXPECT_EQ(coins(), 300);

  Vendors::TestStore::InitiatePurchase("dwimbles.goldcart");
  ASSERT_EQ(store.receipts.size(), 1u);
  Models::RedeemStorePurchaseRequest request;
  request.ProductId = "dwimbles.goldcart";
  request.Receipt = store.receipts[0].second;
  // The same receipt is redeemed twice, but the instant coins come once: 300 + 500 = 800, not
  // 1300.
  for (int i = 0; i < 2; ++i) service.RedeemStorePurchase(request, nullptr);
  EXPECT_EQ(coins(), 800);

  // The device clock moved, not the frames run: a month of frames would take hours.
  const int64_t bought = System::DateTime::UtcNow().Ticks();
  // Sets the clock to a time counted from bought, not from the previous call, so the steps below
  // do not add up.
  const auto at = [&](int64_t seconds) { runtime.SetUtcNow(bought + seconds * System::TimeSpan::TicksPerSecond); };
  at(1);
  EXPECT_TRUE(daily());
  EXPECT_FALSE(daily());  // the same day
  EXPECT_EQ(coins(), 900);
  // Exactly one day after the first claim, the next one is allowed: 900 + 100 = 1000.
  at(1 + 86400);
  EXPECT_TRUE(daily());
  EXPECT_EQ(coins(), 1000);
  // Day 31 is past the 30 active days. The last claim was 30 days earlier, so the refusal comes
  // from the cart running out and not from the daily limit.
  at(1 + 31 * 86400);
  EXPECT_FALSE(daily());  // the purchase has run out
  EXPECT_EQ(coins(), 1000);
  EXPECT_EQ(Saved().ReadOnlyUserData.Data.count("GoldCartDailyClaimDate"), 1u);

  Vendors::TestStore::Shutdown();
  Vendors::TestStore::SetAnswer(nullptr);
  Vendors::TestStore::SetAccount("");
}

// A cart whose catalogue bundle holds coins pays no more at purchase than the instant reward.
TEST_F(OfflineAnswers, AGoldCartBundleWithCoinsCountsTowardsTheInstantReward) {
  LoadTuning({{"GoldCartList", R"({"ItemIds": ["dwimbles.goldcart"]})"},
              {"TitleConstants", R"({"GoldCartInstantReward": 500, "GoldCartDailyReward": 100, "GoldCartActiveDays": 30})"}});
  // A bundle of 500 already covers the instant reward and needs nothing on top, while one of 200
  // leaves 300 to add. Both must end at 500 in total.
  for (const uint32_t inBundle : {500u, 200u}) {
    CM::CatalogItem cart;
    cart.ItemId = "dwimbles.goldcart";
    cart.ItemClass = "GoldCart";
    cart.Bundle.emplace();
    cart.Bundle->BundledVirtualCurrencies["CO"] = inBundle;
    catalog["dwimbles.goldcart"] = cart;
    Deliveries store;
    Vendors::TestStore::SetAccount(service.UserId());
    Vendors::TestStore::SetAnswer([](const std::string&) { return std::nullopt; });
    Vendors::TestStore::Initialize({{"dwimbles.goldcart", "dwimbles.goldcart", {}}}, &store);
    // The account is shared by both rounds, so the second starts with the coins of the first, and
    // the test compares the gain instead of a fixed balance.
    const int64_t before = player().Currencies.at("CO").Value();
    Vendors::TestStore::InitiatePurchase("dwimbles.goldcart");
    ASSERT_FALSE(store.receipts.empty());
    Models::RedeemStorePurchaseRequest request;
    request.ProductId = "dwimbles.goldcart";
    request.Receipt = store.receipts.back().second;
    service.RedeemStorePurchase(request, nullptr);
    EXPECT_EQ(player().Currencies.at("CO").Value() - before, 500) << inBundle << " coins in the bundle";
    // Shut down inside the loop, because the listener lives for one round and the next round hands
    // the store a new one.
    Vendors::TestStore::Shutdown();
  }
  Vendors::TestStore::SetAnswer(nullptr);
  Vendors::TestStore::SetAccount("");
}

}  // namespace
