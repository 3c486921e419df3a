// The level end: moves bought with coins and the power tiles that come with them, the out-of-moves
// offer opened once per failure, the failure result once per attempt and the win's coin reward.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "session/ports/ContentReloadPort.h"
#include "session/ports/testing/ScopedPort.h"
#include "matchthree/board/matching/PowerMoveTable.h"
#include "matchthree/play/states/MatchThreeGameStateEnd.h"
#include "matchthree/play/testing/LevelControllerTestSupport.h"
#include "platform/system/EnumNames.h"
#include "tuning/helpers/LevelHelper.h"
#include "session/hub/TQVObjectiveEvents.h"
#include "tuning/tables/BonusLevels.h"
#include "tuning/tables/EventLevels.h"
#include "tuning/tables/TitleConstants.h"

namespace Harrowind::TQV::MatchThree {
namespace {
using PurchaseResult = LevelModels::PurchaseExtraMovesResult;

class MatchThreeGameEnd : public LevelControllerTest {
 protected:
  // Several tests set the global level hooks. Clearing them here also covers a test that stops
  // early at a fatal check.
  ~MatchThreeGameEnd() override { LevelHelper::SetHooks({}); }

  // A base reward of 25 and 2 coins for each move left, the numbers behind the sums below. A fatal
  // check leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
  static void LoadCoinRewards() {
    ASSERT_TRUE(TuningData::Instance().Load(
        TitleDataMap{{"TitleConstants", R"({"BaseLevelCoinReward": 25, "NormalLevelBombCoinReward": 2})"}}, false));
  }
  // The hook holds its own reference to the record, so the level outlives this helper.
  void PlayEndGameLoopLevel() {
    auto level = std::make_shared<EventLevels::Data>();
    level->SetEventType(EventSystem::TQVEventType::EndGameLoop);
    LevelHelper::SetHooks({[level] { return level; }, nullptr, nullptr});
  }
  // The grid can hold null cells, which are passed over.
  int PowerTilesOnBoard(EBlockType type) const {
    int count = 0;
    for (const MatchThreeBlock* block : rig.board->BlockGridAll()) count += block != nullptr && block->blockType() == type ? 1 : 0;
    return count;
  }
  // The popup's coin purchase at the price row, answered by the backend.
  void BuyWithCoins(int32_t priceRow, bool succeeds) {
    ArgBundle bought;
    bought.PutInt("ExtraMoveCost", 900);
    bought.PutInt("ExtraMovesCount", priceRow);
    BundleOf("OutofMovesPopup").GetListner("OnPurchase")(bought);
    ASSERT_EQ(account->purchaseRequests.size(), 1u);
    QueuedAccountService::Answer(account->purchaseRequests,
                                 succeeds ? std::make_optional(PurchaseResult{}) : std::optional<PurchaseResult>());
  }
};

// Rows below 1 bring no tiles. Row 9 gets the same pair as row 4, so rows past the last one keep
// its tiles.
TEST_F(MatchThreeGameEnd, ThePowerTilesOfBoughtMovesFollowThePriceRow) {
  using T = EBlockType;
  const std::vector<std::pair<int32_t, std::vector<T>>> cases{
      {-1, {}},
      {0, {}},
      {1, {T::PowerTileHorizontal, T::PowerTileVertical}},
      {2, {T::PowerTileSmallBomb, T::PowerTileHomingBomb}},
      {3, {T::PowerTileBigBomb, T::PowerTileHomingBomb}},
      {4, {T::PowerTileRainbowBomb, T::PowerTileBigBomb}},
      {9, {T::PowerTileRainbowBomb, T::PowerTileBigBomb}},
  };
  for (const auto& [count, tiles] : cases) EXPECT_EQ(MatchThreeGame::ExtramovesBoosters(count), tiles) << count;
}

// Follows two purchases through one attempt: the limit goes from 20 to 25 to 30, and the event and
// the analytics name tell the first purchase from the repeat.
TEST_F(MatchThreeGameEnd, CoinPurchasesAddFiveMovesAndTellWhichPurchaseItWas) {
  ASSERT_TRUE(LoadBoard());
  rig.game->showFailUI();
  ASSERT_NO_FATAL_FAILURE(BuyWithCoins(0, true));
  EXPECT_EQ(account->levelCompleteRequests.size(), 0u);
  EXPECT_EQ(rig.game->ExtraMovePurchaseCount, 1);
  EXPECT_EQ(rig.game->ExtraMoveAmount, 5);
  EXPECT_EQ(Raised(eGameEvent::extraMoves1), 1);
  ASSERT_EQ(analytics.size(), 1u);
  EXPECT_EQ(analytics.back().first, "buy_5_moves");
  EXPECT_EQ(analytics.back().second["coins_used"], "900");
  // The bought moves land: the per-frame step adds them in the next frame.
  EXPECT_TRUE(facade->shouldContinue);
  // The answer only raises the shouldContinue flag. The limit changes when the next frames run, so
  // reading it before them would still give the old number.
  rig.runtime.RunFrames(2);
  EXPECT_EQ(rig.game->remainingLimit(), 25);
  // Long enough for tiles to land if any had been sent, so the count of zero below is no accident
  // of timing.
  rig.runtime.RunFrames(90);
  ASSERT_TRUE(rig.Settle(Budget));
  EXPECT_EQ(PowerTilesOnBoard(EBlockType::PowerTileHorizontal) + PowerTilesOnBoard(EBlockType::PowerTileVertical), 0);

  // The second purchase pays the second price row and brings two rockets.
  rig.game->showLevelFail = false;
  rig.game->showFailUI();
  // Row 1 is the first that brings tiles, one horizontal and one vertical, which is what the board
  // is checked for after they land.
  ASSERT_NO_FATAL_FAILURE(BuyWithCoins(1, true));
  EXPECT_EQ(rig.game->ExtraMovePurchaseCount, 2);
  EXPECT_EQ(Raised(eGameEvent::extraMoves2), 1);
  EXPECT_EQ(analytics.back().first, "buy_5_moves_repeat");
  rig.runtime.RunFrames(90);  // the tiles land
  ASSERT_TRUE(rig.Settle(Budget));
  EXPECT_EQ(rig.game->remainingLimit(), 30);
  EXPECT_EQ(PowerTilesOnBoard(EBlockType::PowerTileHorizontal), 1);
  EXPECT_EQ(PowerTilesOnBoard(EBlockType::PowerTileVertical), 1);
}

TEST_F(MatchThreeGameEnd, ARefusedPurchaseOpensTheOfferAgainAndAddsNothing) {
  ASSERT_TRUE(LoadBoard());
  rig.game->showFailUI();
  ASSERT_NO_FATAL_FAILURE(BuyWithCoins(0, false));
  // Once from showFailUI and once from the refusal, which puts the player back in front of the
  // offer.
  EXPECT_EQ(Opened("OutofMovesPopup"), 2);
  EXPECT_EQ(rig.game->ExtraMovePurchaseCount, 0);
  EXPECT_FALSE(facade->shouldContinue);
  EXPECT_TRUE(analytics.empty());
}

TEST_F(MatchThreeGameEnd, TheOutOfMovesOfferOpensOncePerFailure) {
  ASSERT_TRUE(LoadBoard());
  rig.game->showFailUI();
  rig.game->showFailUI();
  EXPECT_EQ(Opened("OutofMovesPopup"), 1);
  // Bought moves clear the mark: the next failure offers again.
  rig.game->showLevelFail = false;
  rig.game->showFailUI();
  EXPECT_EQ(Opened("OutofMovesPopup"), 2);
}

// The order matters, as each step lifts one of the conditions that hold the result back: first the
// completed mark, then the missing start, then the win as the reason for leaving.
TEST_F(MatchThreeGameEnd, TheFailureResultGoesOutOncePerAttemptAndNeverAfterAWinOrBeforeTheStart) {
  ASSERT_TRUE(LoadBoard());
  ASSERT_NE(account, nullptr);
  data->JustCompletedLevel = true;
  rig.game->LevelFailure();
  EXPECT_TRUE(account->levelCompleteRequests.empty());
  data->JustCompletedLevel = false;

  // Leaving before the start, or after a win, sends nothing.
  facade->loadingNewScene = true;  // the map scene itself is not loaded here
  MatchThreeGame::ReturnToMap(MatchThreeGame::ExitGame::Fail);
  EXPECT_TRUE(account->levelCompleteRequests.empty());
  // From here on only the reason for leaving can stop the result, and the Win exit does.
  rig.game->IsStartGame = true;
  MatchThreeGame::ReturnToMap(MatchThreeGame::ExitGame::Win);
  EXPECT_TRUE(account->levelCompleteRequests.empty());
  MatchThreeGame::ReturnToMap(MatchThreeGame::ExitGame::Quit);
  // The attempt is asked to report three times, by the Quit exit, by this call and by the Fail
  // exit, and one request is expected in all.
  rig.game->LevelFailure();
  MatchThreeGame::ReturnToMap(MatchThreeGame::ExitGame::Fail);
  // An ASSERT, because the next line reads the front of the list and an empty list has none.
  ASSERT_EQ(account->levelCompleteRequests.size(), 1u);
  const auto& sent = account->levelCompleteRequests.front().request;
  EXPECT_FALSE(sent.LevelCompleted);
  EXPECT_EQ(sent.CoinsEarned, 0);
  EXPECT_EQ(sent.LevelType, "progression");
}

TEST_F(MatchThreeGameEnd, AFailedTuningReloadStillLetsTheMapLoad) {
  // Accepts the reload but keeps its callback, so the test decides when it finishes and with what
  // result.
  struct HeldReload final : Ports::IContentReload {
    bool ReloadTuningAndCatalog(std::function<void(bool)> finished) override {
      done = std::move(finished);
      return true;
    }
    std::function<void(bool)> done;
  };
  auto reload = std::make_shared<HeldReload>();
  std::function<bool()> waiting;
  {
    // The port is replaced only inside this block. The held reload stays alive through the test's
    // own pointer, and the last check of the test runs with the replacement gone.
    Ports::Testing::ScopedPort<Ports::IContentReload> port(reload);
    waiting = MatchThreeGame::StartTuningReload();
  }
  std::function<void(bool)>& done = reload->done;
  ASSERT_TRUE(waiting && done);
  // The returned function answers whether to keep waiting. It is true until the callback comes,
  // and a failed reload ends the wait just as a good one would, or the map would never load.
  EXPECT_TRUE(waiting());
  done(false);
  EXPECT_FALSE(waiting());
  // Without a reload nothing is waited for.
  EXPECT_FALSE(MatchThreeGame::StartTuningReload());
}

TEST_F(MatchThreeGameEnd, AWinWithoutMovesLeftOrFinaleBonusPaysTheBaseReward) {
  ASSERT_NO_FATAL_FAILURE(LoadCoinRewards());
  ASSERT_TRUE(LoadBoard());
  rig.game->SetremainingLimit(0);
  rig.game->ShowRewardsPanel();
  EXPECT_EQ(rig.game->FinalCoinRewards, 25);
  EXPECT_EQ(rig.game->ActiveCoinRewardProperty.Value(), 25);
  // Moves left pay the bomb-coin reward each.
  rig.game->SetremainingLimit(3);
  // The reward is worked out afresh on each call: 25 + 3 * 2 = 31, not 31 on top of the earlier
  // 25.
  rig.game->ShowRewardsPanel();
  EXPECT_EQ(rig.game->FinalCoinRewards, 25 + 3 * 2);
}

TEST_F(MatchThreeGameEnd, AnEndGameLoopLevelPaysHalfTheBaseReward) {
  ASSERT_NO_FATAL_FAILURE(LoadCoinRewards());
  ASSERT_TRUE(LoadBoard());
  EXPECT_EQ(rig.game->GetBaseLevelCoinReward(), 25);
  PlayEndGameLoopLevel();
  // Half of 25 in whole coins, with the fraction dropped.
  EXPECT_EQ(rig.game->GetBaseLevelCoinReward(), 12);
  rig.game->SetremainingLimit(0);
  rig.game->ShowRewardsPanel();
  EXPECT_EQ(rig.game->FinalCoinRewards, 12);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree

namespace Harrowind::TQV::MatchThree {
namespace {

// The rail as level play sees it: blue tiles count, and what it committed last.
class RailCounter : public EventSystem::ITQVObjectiveCounter {
 public:
  int32_t accquired = 0;
  int32_t committed = 0;
  bool AddObjectiveItem(const PuzzlePiece& piece) override {
    // False tells the caller that the piece was not taken, so it must not be counted on the
    // controller's side either.
    if (piece.colorType != EColorType::Blue) return false;
    ++accquired;
    return true;
  }
  bool AddObjectiveCount(int32_t count) override {
    accquired += count;
    return true;
  }
  int32_t CommittedCount() const override { return committed; }
};

class RailInLevel : public MatchThreeGameEnd {
 protected:
  // The registry keeps a pointer to a member of this fixture, so the destructor has to take it out
  // again before the member is gone.
  RailInLevel() { EventSystem::TQVObjectiveEvents::RegisterCounter(EventSystem::TQVEventType::CollectObjective, &rail); }
  ~RailInLevel() override {
    EventSystem::TQVObjectiveEvents::RegisterCounter(EventSystem::TQVEventType::CollectObjective, nullptr, &rail);
  }
  // The second hook calls the objective valid in both cases. The refusal in a bonus level must
  // therefore come from the kind of level, not from the event.
  void RailValid(bool bonusLevel) {
    std::shared_ptr<const LevelList::Data> level;
    if (bonusLevel) level = std::make_shared<BonusLevels::Data>();
    LevelHelper::SetHooks({[level] { return level; }, [](EventSystem::TQVEventType type) {
                             return type == EventSystem::TQVEventType::CollectObjective;
                           }, nullptr});
  }
  static PuzzlePiece Tile(EColorType color) { return PuzzlePiece(EBlockType::RegularTile, 0, color, ETagType::None, 1, 1); }
  RailCounter rail;
};

TEST_F(RailInLevel, ClearedPiecesTheMoveBonusAndTheCommittedCount) {
  ASSERT_NO_FATAL_FAILURE(LoadCoinRewards());
  ASSERT_TRUE(LoadBoard());
  RailValid(false);
  EXPECT_TRUE(rig.game->IsValidEventInLevel(EventSystem::TQVEventType::CollectObjective));
  rig.board->IncClearBlockCount(Tile(EColorType::Blue), nullptr, false);
  rig.board->IncClearBlockCount(Tile(EColorType::Green), nullptr, false);
  EXPECT_EQ(rail.accquired, 1);
  // Of the two cleared tiles only the blue one counts, in the counter and in the controller's own
  // total alike.
  EXPECT_EQ(rig.game->collectedMoons, 1);

  // 7 moves left add 35.
  rig.game->CollectBonusValue = 5;
  // 7 moves at 5 each give 35, which with the blue tile makes 36 on both sides.
  rig.game->SetremainingLimit(7);
  rig.game->ShowRewardsPanel();
  EXPECT_EQ(rail.accquired, 36);
  EXPECT_EQ(rig.game->collectedMoons, 36);

  rail.committed = 36;
  EXPECT_EQ(rig.game->LevelResultBundle().GetInt("ObjectiveCount", -1), 36);
  // Nothing counts, and nothing is reported, in a bonus level.
  RailValid(true);
  rig.board->IncClearBlockCount(Tile(EColorType::Blue), nullptr, false);
  EXPECT_EQ(rail.accquired, 36);
  EXPECT_FALSE(rig.game->IsValidEventInLevel(EventSystem::TQVEventType::CollectObjective));
  EXPECT_EQ(rig.game->LevelResultBundle().GetInt("ObjectiveCount", -1), 0);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree

namespace Harrowind::TQV::MatchThree {
namespace {

// The daily quests as level play sees them: every count in the order it arrives.
class QuestCounts : public EventSystem::ITQVQuestCounter {
 public:
  std::vector<std::string> calls;
  void ObjectiveItemCreated(EUIObjectiveTypes objective, int32_t count) override {
    calls.push_back("created " + System::Enum::ToString(objective) + " " + std::to_string(count));
  }
  void CreatedSpellbook(int32_t count) override { calls.push_back("books " + std::to_string(count)); }
  void levelWon() override { calls.push_back("won"); }
  void EarnCoins(int32_t coins) override { calls.push_back("coins " + std::to_string(coins)); }
  void levelLost() override { calls.push_back("lost"); }
  void Commit() override { calls.push_back("commit"); }
};

class QuestsInLevel : public MatchThreeGameEnd {
 protected:
  // As with the rail, only a pointer is registered, and the destructor removes it before the
  // member goes.
  QuestsInLevel() { EventSystem::TQVObjectiveEvents::RegisterQuests(&quests); }
  ~QuestsInLevel() override { EventSystem::TQVObjectiveEvents::RegisterQuests(nullptr, &quests); }
  // Switches the event off while the counter stays registered, so silence then proves that the
  // level check is respected.
  void QuestsValid(bool valid) {
    LevelHelper::SetHooks({nullptr, [valid](EventSystem::TQVEventType type) {
                             return valid && type == EventSystem::TQVEventType::DailyQuest;
                           }, nullptr});
  }
  QuestCounts quests;
};

TEST_F(QuestsInLevel, MadePowerTilesSpellBooksTheWinAndTheFinalLossReachTheQuests) {
  ASSERT_NO_FATAL_FAILURE(LoadCoinRewards());
  ASSERT_TRUE(LoadBoard());
  QuestsValid(true);
  // A rocket made on the board, and spell books thrown onto it.
  std::optional<TileCoordinate> tile;
  // Stops at the first regular tile, since both loops also test whether one was found. Positions
  // without a block give null and are skipped.
  for (int32_t x = 0; x < 9 && !tile; ++x)
    for (int32_t y = 0; y < 9 && !tile; ++y)
      if (const MatchThreeBlock* block = rig.board->GetBlock(x, y); block != nullptr && block->blockType() == EBlockType::RegularTile)
        tile = TileCoordinate(x, y);
  ASSERT_TRUE(tile);
  ASSERT_TRUE(rig.board->GeneratePowerMove(PowerMove::FourPerRow, *tile, 0.0f));
  // Two rainbow bombs are passed on as themselves and also as two spell books, so one call leaves
  // two entries.
  rig.game->ObjectiveItemCreated(EUIObjectiveTypes::RainbowBomb, 2);
  EXPECT_EQ(quests.calls, (std::vector<std::string>{"created RocketVertical 1", "created RainbowBomb 2", "books 2"}));

  // The win: counted, then the final coins and the commit.
  quests.calls.clear();
  rig.game->SetremainingLimit(0);
  // Comes before the Victory state because it works out the final coins that the win reports: the
  // base 25, with nothing added for 0 moves left.
  rig.game->ShowRewardsPanel();
  rig.board->ChangeState(MatchThreeState::Victory, true);
  EXPECT_EQ(quests.calls, (std::vector<std::string>{"won", "coins 25", "commit"}));

  // Giving up tells them the level was lost; a level where they are not live tells them nothing.
  quests.calls.clear();
  rig.game->SetShouldQuit(true);
  auto* fail = dynamic_cast<MatchThreeGameStateFail*>(rig.board->GetState(MatchThreeState::Fail));
  ASSERT_NE(fail, nullptr);
  // Called directly, because the board has already won and refuses further state changes.
  fail->OnEnter();
  EXPECT_EQ(quests.calls, std::vector<std::string>{"lost"});
  QuestsValid(false);
  quests.calls.clear();
  fail->OnEnter();
  EXPECT_TRUE(quests.calls.empty());
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
