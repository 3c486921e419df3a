/*
 * Runs the offline account's support, welcome-back and promotion claims, and the ledger of
 * answered level attempts, against a small tuning set and catalogue built in the fixture. The
 * fixture loads tuning, fills the catalogue, starts the game and logs in; each test then puts
 * items into the inventory or rewrites the saved login date, sends a claim and reads the result
 * from the player, the log or the reply. The claim helpers read the answer as soon as the service
 * call returns, so they rely on the service answering within the call.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "backend/grants/GrantRules.h"
#include "backend/offline/LocalFileAccountService.h"
#include "backend/offline/OfflineGrantLedger.h"
#include "backend/offline/SaveFile.h"
#include "backend/offline/testing/OfflineAccountTest.h"
#include "session/ports/testing/FakeStore.h"
#include "session/ports/testing/ScopedPort.h"
#include "foundation/core/TestLogCapture.h"
#include "foundation/data/DateUtils.h"
#include "foundation/data/TimestampHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/system/RecordJson.h"
#include "session/hub/GameData.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TitleData.h"
#include "tuning/titledata/TuningData.h"

namespace {

using namespace Harrowind::LocalFileService::Testing::Names;

// The 300 CO deposit is the base of the coin sums below: 300 + 200 = 500 after the support
// container, and 400 at the end of the attempts test.
constexpr const char* kCurrencies =
    R"([{"CurrencyCode": "HE", "InitialDeposit": 5, "RechargeMax": 5, "RechargeRate": 48},
        {"CurrencyCode": "CO", "InitialDeposit": 300}])";
// Three welcome-back tiers and the promotion row.
constexpr const char* kWelcomeBack =
    R"([{"CatalogItemId": "wb.small", "WaitTimeDays": 3}, {"CatalogItemId": "wb.medium", "WaitTimeDays": 7},
        {"CatalogItemId": "wb.large", "WaitTimeDays": 14}, {"CatalogItemId": "wb.promo", "WaitTimeDays": 999}])";
// Only n1 carries an item. n2 can be marked as viewed but has no gift to grant, and n9, asked for
// below, is not listed at all.
constexpr const char* kNews =
    R"({"MaxItems": 3, "News": [{"NewsId": "n1", "Title": "Hello", "Item": "Acorn", "Timestamp": "2026-01-01T00:00:00Z"},
                                {"NewsId": "n2", "Title": "Plain", "Timestamp": "2026-01-01T00:00:00Z"}]})";

// With zero coins no CO entry is made, so the container has no currency contents rather than an
// amount of 0.
CM::CatalogItem Container(const std::string& id, std::vector<std::string> items, uint32_t coins) {
  CM::CatalogItem item;
  item.ItemId = id;
  item.Container.emplace();
  item.Container->ItemContents = std::move(items);
  if (coins > 0) item.Container->VirtualCurrencyContents["CO"] = coins;
  return item;
}

class OfflineSupportClaims : public Harrowind::LocalFileService::Testing::OfflineAccountTest {
 protected:
  OfflineSupportClaims() {
    // The tuning is reached through one shared instance, so it is dropped first; otherwise rows
    // loaded by an earlier test could still be there.
    Harrowind::TQV::TuningData::Destroy();
    const auto loaded = Harrowind::TQV::TuningData::Instance().Load(
        Harrowind::TQV::TitleDataMap{{"VirtualCurrency", kCurrencies}, {"WelcomeBackRewardList", kWelcomeBack}, {"TitleNews", kNews}},
        false);
    EXPECT_TRUE(loaded) << loaded.key << ": " << loaded.error;
    for (const char* id : {"Acorn", "HammerBooster", "wb.small", "wb.medium", "wb.large", "wb.promo"}) catalog[id] = Counted(id, 1);
    catalog["cs.compensation"] = Container("cs.compensation", {"HammerBooster"}, 200);
    catalog["cs.Avatar_fox"] = Container("cs.Avatar_fox", {}, 0);
    catalog["cs.oddsticker"] = Container("cs.oddsticker", {"Acorn"}, 0);
    StartGame();
    service.Login([](const CM::LoginResult&) {});
  }

  // Puts the item straight into the inventory without going through a grant. The counter gives
  // each held item its own instance id, inst-1, inst-2 and so on, which is what a claim names.
  // ItemClass is not set here, and that is the field Count matches on.
  std::string Hold(const std::string& itemId) {
    InventoryItem item;
    item.ItemId = itemId;
    item.InstanceId = "inst-" + std::to_string(++made);
    player().UserInventory.AddItem(item);
    return item.InstanceId;
  }
  // Sums remaining uses over all stacks of the class, so the result is the same whether two grants
  // share one stack or make two. An item without a use count adds 0.
  int32_t Count(const std::string& itemClass) {
    int32_t total = 0;
    for (const InventoryItem& item : player().UserInventory.Items)
      if (item.ItemClass == itemClass) total += item.RemainingUses.value_or(0);
    return total;
  }
  bool Holds(const std::string& instanceId) {
    for (const InventoryItem& item : player().UserInventory.Items)
      if (item.InstanceId == instanceId) return true;
    return false;
  }
  // A failed response ends only the callback, as ASSERT_TRUE returns from the lambda, so the
  // result stays empty. Callers therefore assert on the returned optional before they read it.
  std::optional<Models::ClaimSupportItemsResult> Claim(const Models::ClaimSupportItemsRequest& request) {
    std::optional<Models::ClaimSupportItemsResult> answer;
    service.ClaimSupportItems(request, [&](const PlayFabServiceResponse<Models::ClaimSupportItemsResult>& response) {
      ASSERT_TRUE(response.IsSuccess());
      answer = response.Result;
    });
    return answer;
  }
  void ClaimWelcomeBack(int32_t days, const std::string& code = {}) {
    Models::ClaimWelcomeBackRewardsRequest request;
    request.WaitTimeDays = days;
    request.PromoCode = code;
    bool answered = false;
    service.ClaimWelcomeBackRewards(request, [&](const PlayFabServiceResponse<bool>& response) { answered = response.IsSuccess(); });
    EXPECT_TRUE(answered);
  }
  // Starts the account again as if its previous login lay `days` back.
  void ReturnAfter(double days) {
    // Edits the save on disk and not the running account, so the login has to come after the write
    // for the new date to be picked up. A save must already exist, since the loaded text is
    // dereferenced unchecked.
    SaveData saved = System::FromJsonText<SaveData>(*SaveFile::Load());
    saved.ReadOnlyUserData.Data["PreviousLoginDate"].Value =
        DateUtils::IsoDateString(System::DateTime::UtcNow() - System::TimeSpan::FromDays(days));
    SaveFile::Save(System::ToJsonText(saved));
    service.Login([](const CM::LoginResult&) {});
  }

  int made = 0;
};

TEST_F(OfflineSupportClaims, ASupportContainerOpensOnceAndLeavesTheInventory) {
  const std::string grant = Hold("cs.compensation");
  Models::ClaimSupportItemsRequest request;
  // The unknown id stands first, so the real container is reached only if the claim carries on
  // past it.
  request.ContainerIds = {"inst-unknown", grant};
  ASSERT_TRUE(Claim(request));
  EXPECT_EQ(Count("HammerBooster"), 1) << "an id the account does not hold does not stop the rest";
  EXPECT_EQ(player().Currencies["CO"].Value(), 500);
  EXPECT_FALSE(Holds(grant));
  EXPECT_TRUE(log.Has("Support claim: no support item inst-unknown", Engine::LogType::Warning));

  // The same request again: the container has left the inventory, so now neither id matches a held
  // item.
  ASSERT_TRUE(Claim(request));
  EXPECT_EQ(Count("HammerBooster"), 1) << "a claimed container grants nothing again";
  EXPECT_EQ(player().Currencies["CO"].Value(), 500);

  // An item that is no support container is left alone.
  const std::string plain = Hold("Acorn");
  request.ContainerIds = {plain};
  ASSERT_TRUE(Claim(request));
  EXPECT_TRUE(Holds(plain));
}

TEST_F(OfflineSupportClaims, AvatarsAndNewsAreGrantedOnlyAsTheAccountHoldsThem) {
  const std::string fox = Hold("cs.Avatar_fox");
  const std::string odd = Hold("cs.oddsticker");
  Models::ClaimSupportItemsRequest request;
  request.ContainerIds = {fox, odd};
  // Avatar_fox is backed by the held cs.Avatar_fox container; Avatar_lion has none and must not be
  // unlocked.
  request.Avatars = {"Avatar_fox", "Avatar_lion"};
  request.NewsIds = {"n1", "n2", "n9"};
  request.Collectible.emplace();
  const auto result = Claim(request);
  ASSERT_TRUE(result);
  EXPECT_EQ(player().AvatarsUnlocked, std::vector<std::string>{"Avatar_fox"}) << "only the avatar a claimed container names";
  EXPECT_EQ(Count("Acorn"), 2) << "the odd container's item and news n1's gift";
  EXPECT_FALSE(result->Collectibles) << "a sticker kind no container names";
  EXPECT_TRUE(log.Has("Support claim: cs.oddsticker names no known sticker kind", Engine::LogType::Warning));
  ASSERT_TRUE(result->ReadOnlyUserData);
  const auto gifts = System::FromJsonText<Harrowind::TQV::TitleNewsGifts>(result->ReadOnlyUserData->Value.at("NewsGifts"));
  EXPECT_EQ(gifts.Gifts.size(), 1u);
  ASSERT_TRUE(result->UserData);
  // Viewed and gifted are separate records: n1 and n2 are both marked as viewed, but only n1
  // enters the gifts. The unlisted n9 enters neither.
  const auto viewed = System::FromJsonText<std::map<std::string, std::string>>(result->UserData->Value.at("NewsViewed"));
  EXPECT_TRUE(viewed.count("n1") && viewed.count("n2") && !viewed.count("n9"));

  // The reply applied, a second claim of the same news grants no second gift.
  player().TitleNewsGifts = gifts;
  request.ContainerIds.clear();
  ASSERT_TRUE(Claim(request));
  EXPECT_EQ(Count("Acorn"), 2);
}

TEST_F(OfflineSupportClaims, AWelcomeBackClaimGetsTheRowOfTheAbsenceTheAccountSaw) {
  // The absence is cut to whole days, so 5.5 counts as 5: past the 3-day row and short of the
  // 7-day one. The 20 days asked would otherwise reach the 14-day row.
  ReturnAfter(5.5);
  ClaimWelcomeBack(20);
  EXPECT_EQ(Count("wb.large"), 0) << "twenty days asked, five and a half recorded";
  EXPECT_EQ(Count("wb.small"), 1);

  ReturnAfter(8.0);
  ClaimWelcomeBack(8);
  EXPECT_EQ(Count("wb.medium"), 1);
  // Two days lie below the lowest row of 3, so the count of 1 is still the one from the first
  // claim.
  ClaimWelcomeBack(2);
  EXPECT_EQ(Count("wb.small"), 1) << "fewer days than the first row grant nothing";
}

TEST_F(OfflineSupportClaims, APromotionCodeIsRedeemedOncePerCode) {
  // 999 is the WaitTimeDays of the wb.promo row, which is how a code claim reaches it. The count
  // then follows distinct codes: SPRING twice gives 1, SUMMER after it makes 2.
  ClaimWelcomeBack(999, "SPRING");
  EXPECT_EQ(Count("wb.promo"), 1);
  EXPECT_EQ(player().promoCode.value("SPRING", 0), 1) << "the account records the code";
  ClaimWelcomeBack(999, "SPRING");
  EXPECT_EQ(Count("wb.promo"), 1);
  ClaimWelcomeBack(999, "SUMMER");
  EXPECT_EQ(Count("wb.promo"), 2);
  EXPECT_EQ(Count("wb.large"), 0) << "a code claim never takes a welcome-back tier";
}

// A result's attempt id is answered once by each account's own record of answered attempts: one
// account's record never stands for another's, and a record changed since it was written is read
// as it now stands.
TEST_F(OfflineSupportClaims, AnsweredAttemptsAreReadFromEachAccountsOwnRecord) {
  using Harrowind::LocalFileService::OfflineGrantLedger;
  SaveData first, second;
  // Both ledgers pay into the same player but write to separate saves, so the coins add up in one
  // purse while the attempt records stay apart.
  OfflineGrantLedger a(&player(), game->levelInfo.get(), first, 0), b(&player(), game->levelInfo.get(), second, 0);
  const auto tuning = OfflineGrantLedger::Tuning();
  // Runs the level result through the grant rules and returns the CO change from the answer, or -1
  // when there is none. The level is marked as not completed, and the change is expected to equal
  // the coins sent for a new id.
  const auto complete = [&](OfflineGrantLedger& ledger, const std::string& id, int32_t coins) {
    const System::Json result{{"Level", 1}, {"LevelName", "Level0001"}, {"LevelCompleted", false}, {"CoinsEarned", coins}, {"AttemptId", id}};
    const auto answer = Harrowind::Grants::GrantRules::Run("LevelComplete", result, ledger, tuning);
    EXPECT_TRUE(answer && !answer->error) << id;
    return answer ? answer->data["Currencies"]["CO"]["BalanceChange"].get<int32_t>() : -1;
  };
  const auto answered = [](const SaveData& save) {
    return System::Json::parse(save.ReadOnlyUserData.Data.at("LevelAttempts").Value).size();
  };
  EXPECT_EQ(complete(a, "one", 10), 10);
  EXPECT_EQ(complete(a, "two", 20), 20);
  EXPECT_EQ(complete(a, "one", 99), 10);  // answered as before
  EXPECT_EQ(answered(first), 2u);
  EXPECT_EQ(complete(b, "one", 30), 30);  // the other account has not seen it
  EXPECT_EQ(answered(second), 1u);
  EXPECT_EQ(complete(a, "two", 99), 20);
  // Empties the record behind the live ledger. Had the ledger kept its own copy, id "one" would
  // still be answered with 10; read afresh it is new again and pays 40.
  first.ReadOnlyUserData.Data["LevelAttempts"].Value = "[]";
  EXPECT_EQ(complete(a, "one", 40), 40);
  EXPECT_EQ(answered(first), 1u);
  // Only first answers pay: 10, 20, 30 and 40 on top of 300 make 400. The two repeats sent with 99
  // coins add nothing.
  EXPECT_EQ(player().Currencies["CO"].Value(), 300 + 10 + 20 + 30 + 40);
}

}  // namespace
