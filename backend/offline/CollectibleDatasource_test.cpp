/*
 * Checks the sticker rules at two depths. The first fixture runs the search alone over books built
 * in memory, with the random generator seeded so that draws can be foretold or sampled. The second
 * runs the datasource and the account's own calls against an offline account in a temporary
 * folder, and reads the stored text back to see what was really written. Its runtime can be
 * stopped and started within one test, which is how persistence is proved.
 */
#include "backend/offline/CollectibleDatasource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>

#include <unistd.h>

#include "backend/grants/CollectibleSearch.h"
#include "backend/offline/LocalFileAccountService.h"
#include "session/ports/testing/FakeStore.h"
#include "session/ports/testing/ScopedPort.h"
#include "foundation/core/TestLogCapture.h"
#include "foundation/data/TimestampHelper.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Random.h"
#include "platform/system/RecordJson.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/RewardList.h"
#include "session/account/testing/OfflineTestAccount.h"

namespace {

using Harrowind::LocalFileService::CollectibleDatasource;
using Harrowind::LocalFileService::CollectibleSearch;
using Harrowind::LocalFileService::LocalFileAccountService;
using Harrowind::TQV::Collectibles;
namespace CM = PlayFab::ClientModels;
namespace Models = TQV::PlayFabService::Api::Models;

// "a" and "b" with two stickers each over two tiers (in that order), "c" with three tiers.
constexpr const char* kBooks = R"({
  "Collections": [
    {"id": "a", "userkey": "a", "tiers": [{"weight": 1, "reward": {"CatalogItemId": "Chest_A0"}}, {"weight": 1}],
     "items": [{"id": "a1"}, {"id": "a2"}]},
    {"id": "b", "userkey": "b", "tiers": [{"weight": 1}, {"weight": 1}], "items": [{"id": "b1"}, {"id": "b2"}]},
    {"id": "c", "userkey": "c", "tiers": [{"weight": 1}, {"weight": 1}, {"weight": 1}], "items": [{"id": "c1"}, {"id": "c2"}]}],
  "Order": ["a", "b", "c"],
  "DefaultTiers": [{"weight": 1}, {"weight": 1}]})";

// Builds progress from raw book texts, keyed as in the user data; a book left out has nothing
// collected. The progress is given the address of the tuning, so the tuning has to outlive it.
std::shared_ptr<CollectibleProgress> ProgressOf(const Collectibles& tuning, const std::map<std::string, std::string>& books) {
  CollectibleProgress::UserDataMap data;
  for (const auto& [key, text] : books) data[key].Value = text;
  return CollectibleProgress::Create(&tuning, data, {});
}

class StickerSearch : public ::testing::Test {
 protected:
  std::shared_ptr<Collectibles> tuning = Collectibles::Create(kBooks, 1);
};

TEST_F(StickerSearch, TheDrawnWeightPicksTheTier) {
  const auto progress = ProgressOf(*tuning, {});
  const CollectibleSearch search(*progress, *tuning);
  for (int32_t seed = 1; seed <= 24; ++seed) {
    Engine::Random::InitState(seed);
    // Foretells the draw: the weights 1 and 1 add up to 2, so this takes the same number from the
    // same seed that the search will take first after the seed is set again. A draw of 0.7 means
    // tier 0 and one of 1.3 means tier 1. The test would break if the search drew anything else
    // before the tier.
    const float r = Engine::Random::Range(0.0f, 2.0f);
    Engine::Random::InitState(seed);
    const auto item = search.CollectItem({{1, 1}});
    ASSERT_TRUE(item);
    EXPECT_EQ(item->tier, r <= 1.0f ? 0 : 1) << seed;
    EXPECT_EQ(item->collectionId, "a");
  }
}

TEST_F(StickerSearch, TheWalkStopsAtTheFirstBookWithAStickerNotFound) {
  // "a" is found at tier 0: its stickers stand at tier 1 only, and "b" is the last book walked.
  const auto progress = ProgressOf(*tuning, {{"a", R"({"i": {"a1": {"t": 0}, "a2": {"t": 0}}})"}});
  const CollectibleSearch search(*progress, *tuning);
  std::set<std::string> regular, premium;
  for (int32_t seed = 1; seed <= 40; ++seed) {
    Engine::Random::InitState(seed);
    // Weights 1, 0 ask for tier 0, where "a" has nothing left, so only "b" can supply a sticker.
    // Weights 0, 1 ask for tier 1, where the stickers of "a" held at tier 0 still count, so both
    // books appear. Over forty seeds "c" must not turn up, because the walk has ended at "b".
    regular.insert(search.CollectItem({{1, 0}})->collectionId);
    premium.insert(search.CollectItem({{0, 1}})->collectionId);
  }
  EXPECT_EQ(regular, (std::set<std::string>{"b"}));
  EXPECT_EQ(premium, (std::set<std::string>{"a", "b"}));
}

TEST_F(StickerSearch, NothingLeftOrNoWeightsGivesNone) {
  // Finished means held at the book's last tier, which is 1 for "a" and "b" but 2 for the
  // three-tier "c".
  const auto done = ProgressOf(*tuning, {{"a", R"({"i": {"a1": {"t": 1}, "a2": {"t": 1}}})"},
                                         {"b", R"({"i": {"b1": {"t": 1}, "b2": {"t": 1}}})"},
                                         {"c", R"({"i": {"c1": {"t": 2}, "c2": {"t": 2}}})"}});
  EXPECT_FALSE(CollectibleSearch(*done, *tuning).CollectItem({}));
  // This book has no tiers of its own and the tuning has no default ones, so there are no weights
  // to draw a tier from.
  const auto none = Collectibles::Create(R"({"Collections": [{"id": "a", "items": [{"id": "a1"}]}], "Order": ["a"]})", 1);
  const auto fresh = ProgressOf(*none, {});
  EXPECT_FALSE(CollectibleSearch(*fresh, *none).CollectItem({}));
  // Weights alone are not enough: with an empty list of candidates nothing is picked.
  EXPECT_FALSE(CollectibleSearch::GetRandomItem({}, {1, 1}));
}

// --- the datasource on the offline account

class OfflineStickers : public ::testing::Test {
 protected:
  std::shared_ptr<Ports::Testing::FakeStore> store = std::make_shared<Ports::Testing::FakeStore>();
  // Bound for the life of the fixture, so the same fake store serves both sides of a restart. It
  // is declared after store, so it is unbound before the fixture lets go of the store.
  Ports::Testing::ScopedPort<Ports::IStore> storePort{store};
  OfflineStickers() {
    // The process id keeps test processes that run side by side out of each other's folder. The
    // folder is also cleared first, in case an earlier run left one of the same name.
    folder = (std::filesystem::temp_directory_path() / ("dw_stickers_" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(folder);
    StartRuntime();
  }
  ~OfflineStickers() override {
    Stop();
    std::filesystem::remove_all(folder);
  }

  // A runtime on the test's data folder with the tuning, a catalogue, a session hub and a logged-in
  // offline account; again after Stop, it is a restart on the same folder.
  void StartRuntime() {
    runtime.emplace();
    // The account file is kept under this folder, so the path is set before the account is made
    // and logs in; a restart then finds what the previous run wrote.
    Engine::Application::SetPersistentDataPath(folder);
    // The tuning is a singleton, so tables loaded by an earlier test are thrown away before this
    // one registers its own.
    Harrowind::TQV::TuningData::Destroy();
    auto& tuning = Harrowind::TQV::TuningData::Instance();
    tuning.Register(
        Harrowind::TQV::TuningTable<Harrowind::TQV::RewardList>("TrophyRoomRewardList", &Harrowind::TQV::RewardList::Create));
    ASSERT_TRUE(tuning.Load(
        Harrowind::TQV::TitleDataMap{{"Collectibles", kBooks},
                                     {"TrophyRoomRewardList", R"([{"RewardId": "Acorn", "Collectible": {"weights": [0, 1]}}])"}},
        false));
    // Only Chest_A0 is in the catalogue; other ids get null. The returned pointer refers to a
    // member of the fixture that each lookup rewrites, so it is good for one item at a time.
    store->catalogItem = [this](const std::string& id) -> const CM::CatalogItem* {
      chest.ItemId = chest.ItemClass = id;
      chest.Consumable.emplace();
      chest.Consumable->UsageCount = 1;
      return id == "Chest_A0" ? &chest : nullptr;
    };
    game = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    game->playerData = std::make_shared<PlayerData>();
    game->levelInfo = std::make_shared<LevelInfo>();
    UseOfflineTestAccount<LocalFileAccountService>(service);
    // Loads the player data from the login answer, as a session would, so after a restart what the
    // tests see in it comes from the stored account.
    service->Login([this](const CM::LoginResult& result) {
      if (result.InfoResultPayload) game->playerData->Load(*result.InfoResultPayload);
    });
  }
  void Stop() {
    // The account goes first, while the tuning and the runtime still exist, and the runtime goes
    // last. The variable game is not cleared, so it must not be used until StartRuntime has set it
    // again.
    ReleaseOfflineTestAccount();
    service = nullptr;
    store->catalogItem = nullptr;
    Harrowind::TQV::TuningData::Destroy();
    TimestampHelper::ClearServerTime();
    runtime.reset();
  }
  // The account keeps two maps: books and badges are in the writable user data, the record of paid
  // tier rewards is in the read-only one.
  std::map<std::string, std::string> Stored(bool readOnly = false) const {
    std::map<std::string, std::string> out;
    const auto& data = readOnly ? service->saveData().ReadOnlyUserData.Data : service->saveData().userData.Data;
    for (const auto& [key, record] : data) out[key] = record.Value;
    return out;
  }
  CollectibleDatasource Datasource() const {
    // Fetched anew for each datasource, so a test that restarts does not go on with the tables of
    // the stopped run.
    return CollectibleDatasource(Harrowind::TQV::TuningData::Instance().Get<Collectibles>());
  }
  int32_t Chests() const {
    int32_t n = 0;
    // Counts uses, not entries, because several chests may be stacked in one item; an item without
    // a use count stands for one.
    for (const auto& item : game->playerData->UserInventory.Items)
      if (item.ItemId == "Chest_A0") n += item.RemainingUses.value_or(1);
    return n;
  }

  std::string folder;
  std::optional<Engine::HeadlessRuntime> runtime;
  Harrowind::Utilities::Testing::TestLogCapture log;
  CM::CatalogItem chest;
  GameData* game = nullptr;
  LocalFileAccountService* service = nullptr;
};

TEST_F(OfflineStickers, ThePickIsStoredWithItsBadgeAndTheResultLeavesTheBadgesOut) {
  // An empty query means no weights of its own, so the tiers of the tuning decide. On a fresh
  // account the walk ends at "a", the first book in the order, which fixes the book but not the
  // sticker.
  const auto result = Datasource().CollectItem({}, *service);
  ASSERT_TRUE(result);
  ASSERT_EQ(result->Items.size(), 1u);
  const auto& item = result->Items[0];
  EXPECT_EQ(item.collectionId, "a");
  ASSERT_TRUE(result->UserData);
  EXPECT_TRUE(result->UserData->Value.contains("a"));
  // The stored data holds the badges beside the book, but the result hands them back in a field of
  // their own, so a caller must not look for them in UserData.
  EXPECT_FALSE(result->UserData->Value.contains("Badges"));
  EXPECT_EQ(result->Badges["items"].size(), 1u);
  EXPECT_TRUE(result->Complete.empty());
  const auto stored = Stored();
  ASSERT_TRUE(stored.contains("a") && stored.contains("Badges"));
  const auto book = System::FromJsonText<CollectibleProgress::BookProgress>(stored.at("a"));
  EXPECT_EQ(book.lastItem, item.id);
  EXPECT_EQ(book.items.at(item.id).tier, item.tier);
}

TEST_F(OfflineStickers, ATierTwoPickOverAHeldTierZeroStoresTwo) {
  // "a" and "b" are done at every tier a query of three tiers can ask; "c1" is held at tier 0.
  ::TQV::PlayFabService::UpdateUserDataRequestArgs held;
  held.PlayFabRequest.Data = {{"a", R"({"i": {"a1": {"t": 2}, "a2": {"t": 2}}})"},
                              {"b", R"({"i": {"b1": {"t": 2}, "b2": {"t": 2}}})"},
                              {"c", R"({"i": {"c1": {"t": 0}}})"}};
  service->UpdateUserData(held, {});
  // Weights 0, 0, 1 force tier 2, and only the two stickers of "c" are not yet there. The first
  // draw takes one of them and the second is left with the other, so both end at 2 whatever the
  // random order. "c1" goes straight from 0 to 2 without stopping at 1.
  for (int i = 0; i < 2; ++i) {
    const auto result = Datasource().CollectItem({{0, 0, 1}}, *service);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Items[0].collectionId, "c");
    EXPECT_EQ(result->Items[0].tier, 2);
  }
  const auto book = System::FromJsonText<CollectibleProgress::BookProgress>(Stored().at("c"));
  EXPECT_EQ(book.items.at("c1").tier, 2);
  EXPECT_EQ(book.items.at("c2").tier, 2);
  // Every sticker at its last tier: nothing more is given and nothing is written.
  const auto before = Stored();
  EXPECT_FALSE(Datasource().CollectItem({}, *service));
  // Asked both with the default weights and for the top tier alone, since a sticker already at its
  // last tier must be refused on either road.
  EXPECT_FALSE(Datasource().CollectItem({{0, 0, 1}}, *service));
  EXPECT_EQ(Stored(), before);
}

TEST_F(OfflineStickers, ATierRewardPaysOnce) {
  Datasource().RewardCollectionReward("a", 0, *service);
  // The second call finds tier 0 already in the stored record and pays nothing, so one chest and
  // one recorded tier are expected.
  Datasource().RewardCollectionReward("a", 0, *service);
  EXPECT_EQ(Chests(), 1);
  const auto rewards = System::FromJsonText<CollectibleProgress::CollectedRewards>(Stored(true).at("CollectibleRewards"));
  EXPECT_EQ(rewards.rewards.at("a").tiers, (std::vector<int32_t>{0}));
  // A tier without a reward or out of range writes and grants nothing.
  Datasource().RewardCollectionReward("a", 1, *service);
  // "a" has only tiers 0 and 1, so 5 is past the end. Tier 1, asked for just before, exists but
  // has no reward. Neither may be added to the record.
  Datasource().RewardCollectionReward("a", 5, *service);
  EXPECT_EQ(Chests(), 1);
  EXPECT_EQ(System::FromJsonText<CollectibleProgress::CollectedRewards>(Stored(true).at("CollectibleRewards")).rewards.at("a").tiers,
            (std::vector<int32_t>{0}));
}

TEST_F(OfflineStickers, CompletingABookRecordsTheTiersBelow) {
  // Completing "c" at tier 2 lifts its stickers to 2 and records tiers 0 and 1 as paid. Tier 2
  // itself stays unrecorded, so its reward is still open. No single sticker was drawn, hence no
  // items and no last item.
  const auto at2 = Datasource().CompleteCollection("c", 2, *service);
  ASSERT_TRUE(at2);
  EXPECT_TRUE(at2->Items.empty());
  EXPECT_EQ(at2->UserData->Value.size(), 1u);
  auto rewards = System::FromJsonText<CollectibleProgress::CollectedRewards>(Stored(true).at("CollectibleRewards"));
  EXPECT_EQ(rewards.rewards.at("c").tiers, (std::vector<int32_t>{0, 1}));
  const auto book = System::FromJsonText<CollectibleProgress::BookProgress>(Stored().at("c"));
  EXPECT_EQ(book.items.at("c1").tier, 2);
  EXPECT_TRUE(book.lastItem.empty());

  // Completing at tier 0 leaves no lower tier to record, and the entry for "c" disappears: the
  // record is set to fit the new tier, not added to the old one.
  ASSERT_TRUE(Datasource().CompleteCollection("c", 0, *service));
  rewards = System::FromJsonText<CollectibleProgress::CollectedRewards>(Stored(true).at("CollectibleRewards"));
  EXPECT_FALSE(rewards.rewards.contains("c"));
  // The tiers of "c" run from 0 to 2, so 3 is just out of range; the next call names a book that
  // does not exist. Both give an empty result.
  EXPECT_FALSE(Datasource().CompleteCollection("c", 3, *service));
  EXPECT_FALSE(Datasource().CompleteCollection("zz", 0, *service));
}

TEST_F(OfflineStickers, ClaimingACompletedTierThroughTheAccount) {
  bool answered = false;
  Models::ClaimCollectiblesCompleteRewardRequest claim;
  // The tier is left at the request's default. Tier 0 of "a" is the only one in these books with a
  // reward, so the single chest shows which tier was paid.
  claim.collectionId = "a";
  service->ClaimCollectiblesCompleteReward(claim, [&](const auto& r) { answered = r.IsSuccess(); });
  // Checked without running a frame, so the offline account has to answer before the call returns.
  EXPECT_TRUE(answered);
  EXPECT_EQ(Chests(), 1);
}

TEST_F(OfflineStickers, AnEventRewardDrawsByItsOverride) {
  Models::EventRewardCollectible request;
  request.rewardKey = "TrophyRoomRewardList";
  std::optional<Models::GrantCollectibleRewardResult> answer;
  service->GrantCollectibleReward(request, [&](const auto& r) { answer = r.Result; });
  ASSERT_TRUE(answer && answer->Collectibles);
  // The reward row's weights replace the book's own: with 0 for the first tier and 1 for the
  // second, tier 1 is the only possible draw.
  EXPECT_EQ(answer->Collectibles->Items.at(0).tier, 1);  // weights 0, 1
  // An unknown reward row or type grants nothing and still answers.
  request.rewardIndex = 7;
  service->GrantCollectibleReward(request, [&](const auto& r) { answer = r.Result; });
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->Collectibles);
  service->GrantCollectibleReward(Models::SupportRewardCollectible{}, [&](const auto& r) { answer = r.Result; });
  EXPECT_FALSE(answer->Collectibles);
}

TEST_F(OfflineStickers, AGrantedStickerAndItsBadgeOutliveARestart) {
  // A habitat completed earns the default sticker.
  Models::SaveHabitatProgressRequest completed;
  // The default sticker has to be earned first, so a completed habitat is saved before the grant
  // is asked for.
  completed.Progress = System::Json{{"HabitatsCompleted", {"Pond"}}};
  service->SaveHabitatProgress(completed, [](const auto&) {});
  // Goes through the session's player data and not the datasource, so this covers the whole road:
  // the request, the stored account and the session's own copy.
  game->playerData->CollectibleProgress->CollectItem(Models::DefaultRewardCollectible{}, nullptr);
  const auto* book = game->playerData->CollectibleProgress->GetBookProgress("a");
  ASSERT_NE(book, nullptr);
  ASSERT_EQ(book->UniqueItemsCollected(), 1);
  // Copied as a string because book points into player data that the restart below replaces.
  const std::string sticker = book->lastItem;
  ASSERT_EQ(game->playerData->Badges().items.size(), 1u);
  EXPECT_TRUE(PlayerData::hasCollectibleBadge());

  Stop();
  // The player data is now a new object filled from the login, so the checks that follow can only
  // pass on what was written to the folder.
  StartRuntime();
  const auto* restored = game->playerData->CollectibleProgress->GetBookProgress("a");
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->lastItem, sticker);
  EXPECT_EQ(restored->UniqueItemsCollected(), 1);
  ASSERT_EQ(game->playerData->Badges().items.size(), 1u);
  EXPECT_EQ(game->playerData->Badges().items[0].data.at("itemId"), sticker);

  // Clearing the book's badges through the account keeps an avatar badge naming the same book.
  NotificationBadgeData badges = game->playerData->Badges();
  // Shares the collection id with the sticker's badge and differs in type alone, so clearing by id
  // without looking at the type would remove it too.
  badges.AddBadge(NotificationBadgeData::TypeAvatars, {{"collectionId", "a"}});
  ::TQV::PlayFabService::UpdateUserDataRequestArgs args;
  args.PlayFabRequest.Data["Badges"] = System::ToJsonText(badges);
  // Stored through the account, so that the clearing below has both badges in front of it.
  service->UpdateUserData(args, {});
  Models::ClearBadgesRequest clear;
  clear.Type = NotificationBadgeData::TypeCollectibles;
  clear.Data["collectionId"] = "a";
  game->playerData->ClearNotificationBadges(clear);
  // One of the two badges is gone, and the next check on the type proves that it was the book's.
  ASSERT_EQ(game->playerData->Badges().items.size(), 1u);
  EXPECT_EQ(game->playerData->Badges().items[0].type, NotificationBadgeData::TypeAvatars);
}

}  // namespace
