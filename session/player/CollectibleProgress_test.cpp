/*
 * Runs the sticker-book code against a small two-book table, with a fake account that supplies
 * prepared replies and a fake analytics port that records events. The fixture loads the table,
 * starts the hub and subscribes to the message broker before a test builds its progress from JSON
 * text. Tests then read the books, the recorded events and the session player to see what a reply
 * changed. Account replies must be set before the request, because the results are checked
 * straight after the call.
 */
#include "session/player/CollectibleProgress.h"

#include <gtest/gtest.h>

#include "platform/rx/MessageBroker.h"
#include "session/player/testing/PlayerDataTestSupport.h"
#include "session/ports/testing/FakeAnalytics.h"
#include "tuning/tables/Collectibles.h"

namespace {

namespace Models = TQV::PlayFabService::Api::Models;
using Harrowind::TQV::Collectibles;

// Book "c" has three stickers over two tiers; book "d" two stickers over two tiers.
constexpr const char* kBooks = R"({"Collections": [
    {"id": "c", "userkey": "c", "tiers": [{"weight": 1}, {"weight": 1}], "items": [{"id": "c1"}, {"id": "c2"}, {"id": "c3"}]},
    {"id": "d", "userkey": "d", "tiers": [{"weight": 1}, {"weight": 1}], "items": [{"id": "d1"}, {"id": "d2"}]}]})";

// Gathers the three outputs a reply can have besides the books: logged events, the ids of updated
// books and the size of each published batch of stickers.
class CollectibleProgressTest : public PlayerDataTest {
 protected:
  Ports::Testing::BoundFakeAnalytics analyticsPort;
  CollectibleProgressTest() {
    Harrowind::TQV::TuningData::Instance().Load(Harrowind::TQV::TitleDataMap{{"Collectibles", kBooks}}, false);
    hub = StartHub();
    // Replies hand badges and avatars to the hub's player, so without one here those checks would
    // have no record to look at.
    hub->playerData = std::make_shared<PlayerData>();
    analyticsPort->onEvent = [this](const std::string& name, const std::map<std::string, std::string>& properties) {
      events.push_back({name, properties});
    };
    updated = Rx::MessageBroker::Default().Receive<CollectibleProgress::CollectibleCollectionUpdatedEvent>().Subscribe(
        [this](const auto& e) { updates.push_back(e.collectionId); });
    rewarded = Rx::MessageBroker::Default().Receive<CollectibleProgress::CollectiblesRewardedEvent>().Subscribe(
        [this](const auto& e) { rewardedItems.push_back(e.Items.size()); });
  }
  // The handlers capture this fixture while the broker is shared beyond it, so both subscriptions
  // must end before the vectors they write to are gone.
  ~CollectibleProgressTest() override {
    updated.Dispose();
    rewarded.Dispose();
  }
  // The reference outlives the shared pointer it came from and relies on the store holding on to
  // the table, so do not keep it across another Load.
  const Collectibles& tuning() const { return *Harrowind::TQV::TuningData::Instance().Get<Collectibles>(); }

  // Takes stored text by user-data key, which in this table equals the collection id, and goes
  // through Create just as real stored data would.
  std::shared_ptr<CollectibleProgress> Progress(const std::map<std::string, std::string>& books,
                                                const std::map<std::string, std::string>& readOnly = {}) const {
    const auto payload = Payload(books, readOnly);
    return CollectibleProgress::Create(&tuning(), payload.UserData, payload.UserReadOnlyData);
  }
  static Models::CollectiblesResult Reply(std::map<std::string, std::string> books, std::vector<Models::CollectibleItemResult> items) {
    Models::CollectiblesResult result;
    // The books are an optional part of a reply, so the part has to exist before its values can be
    // set.
    result.UserData.emplace();
    result.UserData->Value = std::move(books);
    result.Items = std::move(items);
    return result;
  }
  size_t Count(const std::string& name) const {
    return static_cast<size_t>(std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.first == name; }));
  }

  GameData* hub = nullptr;
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
  std::vector<std::string> updates;
  std::vector<size_t> rewardedItems;
  Rx::Disposable updated, rewarded;
};

TEST_F(CollectibleProgressTest, CountsAndSharesOfABook) {
  const auto progress = Progress({{"c", R"({"li": "c3", "i": {"c1": {"t": 0}, "c2": {"t": 1}, "c3": {"t": 1}}})"}});
  const auto* book = progress->GetBookProgress("c");
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->lastItem, "c3");
  // The tiers 0, 1 and 1 count as 1 + 2 + 2 = 5, out of three stickers times two tiers = 6.
  EXPECT_EQ(book->TotalItemsCollectedAllTiers(), 5);
  EXPECT_FLOAT_EQ(progress->GetBookProgressPercentage("c"), 5.0f / 6.0f);
  const auto& collection = *tuning().GetCollectibleData("c");
  EXPECT_FLOAT_EQ(book->GetPercentCompleteTier(collection, 0), 1.0f);
  // Two of the three stickers stand at tier 1, which gives 0.667.
  EXPECT_NEAR(book->GetPercentCompleteTier(collection, 1), 0.667f, 0.001f);
  // Three different stickers are enough for tier 0, while the sum of 5 falls short of the 6 that
  // tier 1 needs.
  EXPECT_TRUE(book->GetTierComplete(collection, 0));
  EXPECT_FALSE(book->GetTierComplete(collection, 1));
  EXPECT_FALSE(progress->IsCollectionTierComplete(tuning(), "c", 1));  // 2 of 3 at exactly tier 1
  EXPECT_FALSE(progress->IsCollectionTierComplete(tuning(), "c", 0));  // 1 of 3 at exactly tier 0
  EXPECT_FALSE(progress->HasCollectedAllItems(tuning()));
  // An empty book for the other collection; none for a book the tuning lacks, which scores 0.
  EXPECT_EQ(progress->GetUniqueItemsCollected("d"), 0);
  EXPECT_FLOAT_EQ(progress->GetBookProgressPercentage("zz"), 0.0f);
  // Even with a sticker held, a book that the table does not know has no total to be measured
  // against.
  progress->Progress["zz"].items["z"] = {0};
  EXPECT_FLOAT_EQ(progress->GetBookProgressPercentage("zz"), 0.0f);
}

TEST_F(CollectibleProgressTest, AStoredRecordThatDoesNotReadStaysEmptyAndIsLogged) {
  // Book "d" is sound and stands beside the broken "c", which shows that one bad record does not
  // stop the reading of the next.
  const auto progress = Progress({{"c", "{not json"}, {"d", R"({"i": {"d1": {"t": 1}}})"}}, {{"CollectibleRewards", "[1,"}});
  EXPECT_EQ(progress->GetUniqueItemsCollected("c"), 0);
  EXPECT_EQ(progress->GetUniqueItemsCollected("d"), 1);
  EXPECT_TRUE(progress->collectedRewards.rewards.empty());
  EXPECT_TRUE(log.Has("Could not read c", Engine::LogType::Warning));
  EXPECT_TRUE(log.Has("Could not read CollectibleRewards", Engine::LogType::Warning));

  // The login load goes on past them.
  PlayerData player;
  // The tutorial value is a different record in the same payload, so reading it back proves that
  // the load was not cut short by the bad book.
  player.Load(Payload({{"c", "{not json"}, {"TutorialProgress", R"({"t": "1"})"}}));
  EXPECT_EQ(player.GetTutorialVariable("t"), "1");
}

TEST_F(CollectibleProgressTest, BookCompleteIsLoggedOncePerNewlyCompletedTier) {
  // Two stickers finishing book "d" in one reply, and a book "c" that was complete before it.
  const auto progress = Progress({{"c", R"({"i": {"c1": {"t": 0}, "c2": {"t": 0}, "c3": {"t": 0}}})"}});
  // The logged level id counts from one, so index 4 must appear as "5" below.
  hub->levelInfo->selectedLevelIndex = 4;
  // Book "c" already had its three stickers, and raising c1 brings its sum to 4 of 6, so it
  // completes nothing new. Book "d" goes from empty to 2 of 2 at tier 0; both of its stickers see
  // it full, yet only one completion may be logged.
  progress->ProcessCollectiblesResult(
      "daily", Reply({{"c", R"({"i": {"c1": {"t": 1}, "c2": {"t": 0}, "c3": {"t": 0}}})"},
                      {"d", R"({"li": "d2", "i": {"d1": {"t": 0}, "d2": {"t": 0}}})"}},
                     {{"d1", 0, "d"}, {"d2", 0, "d"}, {"c1", 1, "c"}}));
  EXPECT_EQ(Count("Collectible_Collect"), 3u);
  ASSERT_EQ(Count("Collectible_BookComplete"), 1u);
  const auto complete = std::find_if(events.begin(), events.end(), [](const auto& e) { return e.first == "Collectible_BookComplete"; });
  EXPECT_EQ(complete->second.at("collection_id"), "d");
  EXPECT_EQ(complete->second.at("collection_tier"), "0");
  const auto& collect = events.front().second;
  EXPECT_EQ(collect.at("reward_type"), "daily");
  // The first event is for d1 and already says 100, because both stickers of the reply are in the
  // book before any event is logged.
  EXPECT_EQ(collect.at("percent_regular_complete"), "100");
  EXPECT_EQ(collect.at("level_id"), "5");
  // The order is that of the reply's map, sorted by key, and not that of the sticker list.
  EXPECT_EQ(updates, (std::vector<std::string>{"c", "d"}));
  // The three stickers arrive as one published batch.
  EXPECT_EQ(rewardedItems, (std::vector<size_t>{3}));
  EXPECT_EQ(progress->GetBookProgress("d")->lastItem, "d2");
}

TEST_F(CollectibleProgressTest, AReplyWithoutItemsStillUpdatesEachBook) {
  const auto progress = Progress({});
  auto reply = Reply({{"c", R"({"i": {"c1": {"t": 0}}})"}, {"d", "{broken"}}, {});
  // Badges travel beside the books and must be taken even when the reply lists no stickers.
  reply.Badges = System::Json::parse(R"({"items": [{"id": "b", "type": "collectibles", "data": {"collectionId": "c"}}]})");
  progress->ProcessCollectiblesResult(std::nullopt, reply);
  EXPECT_TRUE(rewardedItems.empty());
  EXPECT_EQ(updates, (std::vector<std::string>{"c"}));  // the book that does not read is skipped
  EXPECT_EQ(progress->GetUniqueItemsCollected("c"), 1);
  // Collecting events are logged per sticker, so a reply that lists none logs nothing although a
  // book changed.
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(hub->playerData->Badges().items.size(), 1u);
}

TEST_F(CollectibleProgressTest, GrantAppliesASuccessfulReplyAndAlwaysCallsBack) {
  const auto progress = Progress({});
  account->grantCollectibleReply.Result.emplace();
  // The reply names both the new book and the sticker, so the call updates the book and logs one
  // collecting event.
  account->grantCollectibleReply.Result->Collectibles = Reply({{"c", R"({"i": {"c2": {"t": 0}}})"}}, {{"c2", 0, "c"}});
  int calls = 0;
  progress->CollectItem(Models::DefaultRewardCollectible{}, [&](const Models::GrantCollectibleRewardResult* result) {
    ++calls;
    EXPECT_NE(result, nullptr);
  });
  EXPECT_EQ(progress->GetUniqueItemsCollected("c"), 1);
  // The reward type comes from the request itself; the reply does not carry it.
  EXPECT_EQ(events.front().second.at("reward_type"), "default");

  // Clears the earlier result first, so the second call meets an error and nothing else.
  account->grantCollectibleReply = {};
  account->grantCollectibleReply.error.emplace();
  progress->CollectItem(Models::DefaultRewardCollectible{}, [&](const Models::GrantCollectibleRewardResult* result) {
    ++calls;
    EXPECT_EQ(result, nullptr);
  });
  // One call for the success and one for the failure: the callback also runs when there is no
  // result to give.
  EXPECT_EQ(calls, 2);
}

TEST_F(CollectibleProgressTest, AClaimedTierIsListedOnceAndAFailedClaimChangesNothing) {
  const auto progress = Progress({});
  account->claimCollectiblesReply.Result.emplace();
  account->claimCollectiblesReply.Result->CollectibleCompleteResult.emplace();
  account->claimCollectiblesReply.Result->CollectibleCompleteResult->UserData.emplace();
  account->claimCollectiblesReply.Result->CollectibleCompleteResult->UserData->Value["AvatarsUnlocked"] = R"(["avatar_4"])";
  // Claiming twice with a null callback covers two things: the tier is listed once, and a caller
  // may leave the callback out.
  progress->ClaimCollectiblesCompleteReward("c", 0, "avatar_4", nullptr);
  progress->ClaimCollectiblesCompleteReward("c", 0, "avatar_4", nullptr);
  EXPECT_EQ(progress->collectedRewards.rewards.at("c").tiers, (std::vector<int32_t>{0}));
  EXPECT_TRUE(progress->collectedRewards.CollectedReward("c", 0));
  EXPECT_EQ(hub->playerData->AvatarsUnlocked, (std::vector<std::string>{"avatar_4"}));
  // Only the list of tiers drops the repeat; each successful claim is logged.
  EXPECT_EQ(Count("Collectible_ClaimReward"), 2u);

  account->claimCollectiblesReply = {};
  account->claimCollectiblesReply.error.emplace();
  bool called = false;
  // No failure handler is given, so the failed claim has to end quietly, without the success
  // callback.
  progress->ClaimCollectiblesCompleteReward("d", 1, "", [&](const auto&) { called = true; });
  EXPECT_FALSE(progress->collectedRewards.CollectedReward("d", 1));
  EXPECT_FALSE(called);
  // The request did reach the account, so the unchanged state comes from the failed reply and not
  // from a claim that was never sent.
  EXPECT_EQ(account->claimCollectiblesRequests.back().collectionId, "d");
}

}  // namespace
