// The swap of special tiles: spell books aimed by their partner, combinations from the sheet, the
// pair of homing bombs, pairs without a row, and the swap booster that silences the logic.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "matchthree/board/matching/MatchLogicHandler.h"
#include "matchthree/mechanics/power/MatchLogicTravelBlocks.h"
#include "matchthree/mechanics/swap/BlockTravelController.h"
#include "matchthree/mechanics/power/testing/PowerBoardRig.h"
#include "matchthree/mechanics/power/testing/PowerTestGame.h"
#include "tuning/sheets/ComboMatchLogic.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using T = EBlockType;
using E = EPowerTileEffectType;
using C = EColorType;

// Runs the logic directly on a rig's board with a test game installed. Swap fills the two travel
// slots and calls CheckMatch, and Pending then shows what the handler has queued, so a test can
// check effects before the power tiles fire.
class MatchLogicTravelBlocksTest : public ::testing::Test {
 protected:
  MatchLogicTravelBlocksTest() : game(PowerTestGame::InstallOn(rig.board())) {}

  // The player swaps start onto arrive; true when the logic found something.
  bool Swap(MatchThreeBlock* start, MatchThreeBlock* arrive) {
    // The previous pair is dropped first, since some tests swap more than once.
    auto& travel = *rig.board().travelController;
    travel.ClearTravelBlocks();
    travel.TrySetTravelBlock(0, start);
    travel.TrySetTravelBlock(1, arrive);
    return logic.CheckMatch(std::function<void()>([this] { ++combos; }));
  }
  // The pointer is borrowed from the handler's queue and is null when no record has these
  // coordinates. Fetch it again after the queue has been executed rather than keeping it.
  const KeyIdPowerTile* Pending(int32_t x, int32_t y) const {
    for (const auto& r : rig.handler->powerTilesRemoval)
      if (r->coords && *r->coords == TileCoordinate(x, y)) return r.get();
    return nullptr;
  }

  // The rig is declared first because the constructor installs the game on its board and the logic
  // is bound to that board; members are built in this order and destroyed in reverse.
  PowerBoardRig rig;
  PowerTestGame* game;
  MatchLogicTravelBlocks logic{rig.board()};
  int combos = 0;
};

// The book has no colour of its own here, so the purple in the record can only come from the tile
// it was swapped with.
TEST_F(MatchLogicTravelBlocksTest, ASpellBookWithARegularTileClearsOnlyItselfAimedAtTheTile) {
  MatchThreeBlock* book = rig.Put(3, 3, T::PowerTileSpellbook, C::None);
  MatchThreeBlock* tile = rig.Put(3, 4, T::RegularTile, C::Purple);
  EXPECT_TRUE(Swap(book, tile));
  EXPECT_TRUE(book->cleared());
  EXPECT_FALSE(tile->cleared());
  const KeyIdPowerTile* record = Pending(3, 3);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->targetBlock, T::RegularTile);
  EXPECT_EQ(record->targetColor, C::Purple);
  // Aiming at a plain tile leaves the effect alone, so the book fires with Normal.
  EXPECT_EQ(record->effectType, E::Normal);
  // One record means that SetRainbowTargetEffect returned false and the partner was not queued.
  EXPECT_EQ(rig.handler->powerTilesRemoval.size(), 1u);
  EXPECT_EQ(combos, 0);
}

TEST(MatchLogicTravelBlocks, ASpellBookOrRainbowBombWithAPowerTileCarriesTheCombination) {
  struct Case {
    const char* name;
    T start;
    T arrive;
    TileCoordinate carrier;
    E effect;
  };
  // Dragging the partner onto the bomb puts the effect on the bomb; dragging a rainbow bomb onto the
  // partner puts it on the partner.
  const Case cases[] = {
      {"book onto rocket", T::PowerTileSpellbook, T::PowerTileHorizontal, {3, 3}, E::RainbowPowersCombo},
      {"rocket onto book", T::PowerTileHorizontal, T::PowerTileSpellbook, {3, 4}, E::RainbowPowersCombo},
      {"rainbow onto rocket", T::PowerTileRainbowBomb, T::PowerTileHorizontal, {3, 4}, E::RainbowPowersCombo},
      {"book onto rainbow", T::PowerTileSpellbook, T::PowerTileRainbowBomb, {3, 3}, E::FullBlastBoard},
  };
  // A new rig for each case keeps the queue from adding up, so the two records counted below
  // belong to this swap.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PowerBoardRig fresh;
    MatchLogicTravelBlocks swap(fresh.board());
    MatchThreeBlock* start = fresh.Put(3, 3, c.start, C::Red);
    MatchThreeBlock* arrive = fresh.Put(3, 4, c.arrive, C::Red);
    fresh.board().travelController->TrySetTravelBlock(0, start);
    fresh.board().travelController->TrySetTravelBlock(1, arrive);
    EXPECT_TRUE(swap.CheckMatch(std::function<void()>{}));
    EXPECT_TRUE(start->cleared());
    EXPECT_TRUE(arrive->cleared());
    ASSERT_EQ(fresh.handler->powerTilesRemoval.size(), 2u);
    for (const auto& record : fresh.handler->powerTilesRemoval) {
      // The tile that does not carry the combination must be None. In the third case the rainbow
      // bomb starts at (3,3), so the rocket at (3,4) carries the effect and the bomb is the one
      // left with None.
      const bool isCarrier = *record->coords == c.carrier;
      EXPECT_EQ(record->effectType, isCarrier ? c.effect : E::None) << record->coords->x() << "," << record->coords->y();
      // FullBlastBoard stores no target, which leaves nothing to compare in the last case.
      if (isCarrier && c.effect == E::RainbowPowersCombo) {
        EXPECT_EQ(record->targetBlock, T::PowerTileHorizontal);
      }
    }
  }
}

// The expected effects come from the combination sheet, so an edit to the row of the two rockets
// changes this result. The start tile takes the combined effect and the other gets None.
TEST_F(MatchLogicTravelBlocksTest, TwoPowerTilesTakeTheirRowsEffects) {
  rig.Put(3, 3, T::PowerTileHorizontal);
  rig.Put(3, 4, T::PowerTileVertical);
  EXPECT_TRUE(Swap(rig.At(3, 3), rig.At(3, 4)));
  // The callback fires once for a pair of power tiles; the swap of a book with a plain tile above
  // leaves the count at 0.
  EXPECT_EQ(combos, 1);
  ASSERT_NE(Pending(3, 3), nullptr);
  EXPECT_EQ(Pending(3, 3)->effectType, E::RocketRocketCombo);
  EXPECT_EQ(Pending(3, 4)->effectType, E::None);
}

// The gift box is the start tile, but the row names the homing bomb as its source. FireCombination
// therefore swaps its pointers, and the effect lands on (3,4) instead of (3,3).
TEST_F(MatchLogicTravelBlocksTest, AHomingBombAimsAtThePartnersKind) {
  rig.Put(3, 3, T::PowerTileGiftbox);
  rig.Put(3, 4, T::PowerTileHomingBomb);
  EXPECT_TRUE(Swap(rig.At(3, 3), rig.At(3, 4)));
  // The row's source is the homing bomb whichever tile moved.
  EXPECT_EQ(Pending(3, 4)->effectType, E::HomingBomb);
  EXPECT_EQ(Pending(3, 4)->targetBlock, T::PowerTileGiftbox);
  EXPECT_EQ(Pending(3, 3)->effectType, E::None);
}

TEST_F(MatchLogicTravelBlocksTest, TwoHomingBombsTurnTheOtherIntoABigHomingBomb) {
  rig.Put(3, 3, T::PowerTileHomingBomb);
  rig.Put(4, 3, T::PowerTileHomingBomb);
  EXPECT_TRUE(Swap(rig.At(3, 3), rig.At(4, 3)));
  // These are the effects FireCombination sets after its loop, not the ones it took from the row.
  EXPECT_EQ(Pending(3, 3)->effectType, E::None);
  EXPECT_EQ(Pending(4, 3)->effectType, E::BigHomingBomb);
  // Two bombs leave the start tile at once; the big one sends the third when it fires.
  ASSERT_EQ(game->homingBombs.size(), 2u);
  for (const auto& bomb : game->homingBombs) EXPECT_EQ(bomb.from, TileCoordinate(3, 3));
  rig.handler->ExecutePendingPowerTiles();
  ASSERT_EQ(game->homingBombs.size(), 3u);
  EXPECT_EQ(game->homingBombs[2].from, TileCoordinate(4, 3));
  // The blast is centred on the arriving tile at (4,3), so it covers x from 3 to 5 and y from 2 to
  // 4. The start tile at (3,3) lies inside it.
  for (int32_t x = 3; x <= 5; ++x)
    for (int32_t y = 2; y <= 4; ++y) EXPECT_TRUE(rig.At(x, y)->cleared()) << x << "," << y;
}

TEST(MatchLogicTravelBlocks, PowerTilesWithoutARowBothFireOnTheirOwn) {
  // Two TNTs have no row: the sheet's row for them named no operation, and they vanished unfired.
  for (const auto& [a, b] : {std::pair{T::TNT, T::TNT}, {T::PowerTileGiftbox, T::PowerTileSmallBomb}}) {
    SCOPED_TRACE(System::Enum::ToString(a) + "+" + System::Enum::ToString(b));
    // The filter looks both ways, as FireCombination does. Should the sheet gain a row for one of
    // these pairs, the check below fails and shows that the pair no longer fits this test.
    const auto rows = DataTable::Fetch<ComboMatchLogic::Data>([&](const ComboMatchLogic::Data& r) {
      return (r.sourceType == a && std::find(r.targetTypes.begin(), r.targetTypes.end(), b) != r.targetTypes.end()) ||
             (r.sourceType == b && std::find(r.targetTypes.begin(), r.targetTypes.end(), a) != r.targetTypes.end());
    });
    EXPECT_TRUE(rows.empty());
    PowerBoardRig fresh;
    MatchLogicTravelBlocks swap(fresh.board());
    fresh.Put(3, 3, a);
    fresh.Put(3, 4, b);
    fresh.board().travelController->TrySetTravelBlock(0, fresh.At(3, 3));
    fresh.board().travelController->TrySetTravelBlock(1, fresh.At(3, 4));
    EXPECT_TRUE(swap.CheckMatch(std::function<void()>{}));
    // Both tiles are queued although no row was found, and neither was given another effect.
    ASSERT_EQ(fresh.handler->powerTilesRemoval.size(), 2u);
    EXPECT_EQ(fresh.handler->powerTilesRemoval[0]->effectType, E::Normal);
    EXPECT_EQ(fresh.handler->powerTilesRemoval[1]->effectType, E::Normal);
    // Queued records do not fire by themselves; this call sets them off so that the block types
    // can be checked afterwards.
    fresh.handler->ExecutePendingPowerTiles();
    // Both fired as themselves; a partner marked None would have vanished as None.
    EXPECT_EQ(fresh.At(3, 3)->blockType(), a);
    EXPECT_EQ(fresh.At(3, 4)->blockType(), b);
  }
}

TEST_F(MatchLogicTravelBlocksTest, OnePowerTileSwappedWithATileGoesOffAlone) {
  rig.Put(3, 3, T::PowerTileVertical);
  // The plain tile is the one dragged here, which shows that the rocket goes off from the arriving
  // side too.
  EXPECT_TRUE(Swap(rig.At(3, 4), rig.At(3, 3)));
  ASSERT_EQ(rig.handler->powerTilesRemoval.size(), 1u);
  EXPECT_EQ(rig.handler->powerTilesRemoval[0]->effectType, E::Normal);
  EXPECT_FALSE(rig.At(3, 4)->cleared());
  // Two plain tiles are no business of this logic, so it reports nothing found.
  EXPECT_FALSE(Swap(rig.At(5, 5), rig.At(5, 6)));
}

// Goes through the board's own handler instead of the fixture's logic, to check the split between
// queueing and firing.
TEST_F(MatchLogicTravelBlocksTest, TheMatchCycleQueuesASwappedRocketAndTheTaskUpdateFiresIt) {
  rig.board().CreateMatchLogicHandler();
  rig.Put(3, 3, T::PowerTileHorizontal);
  rig.board().travelController->TrySetTravelBlock(0, rig.At(3, 3));
  rig.board().travelController->TrySetTravelBlock(1, rig.At(3, 4));
  EXPECT_TRUE(rig.board().matchLogicHandler->RunMatchCycle(MatchCycleArgs{}));
  ASSERT_EQ(rig.handler->powerTilesRemoval.size(), 1u);
  // The cycle has only queued the rocket: the far end of its row is still standing.
  EXPECT_FALSE(rig.At(0, 3)->cleared());
  // An update of zero seconds is enough to fire the queue.
  rig.board().UpdateTasks(0.0f);
  EXPECT_TRUE(rig.handler->powerTilesRemoval.empty());
  // The rocket clears all nine columns of row 3, while its swap partner in row 4 stays.
  for (int32_t x = 0; x < 9; ++x) EXPECT_TRUE(rig.At(x, 3)->cleared()) << x;
  EXPECT_FALSE(rig.At(3, 4)->cleared());
}

TEST_F(MatchLogicTravelBlocksTest, TheSwapBoosterSilencesTheLogic) {
  // CheckMatch asks for the booster before it looks at the pair, so both the pair of rockets and
  // the book below are ignored, and the combo callback is not called.
  game->swapBooster = true;
  rig.Put(3, 3, T::PowerTileHorizontal);
  rig.Put(3, 4, T::PowerTileVertical);
  EXPECT_FALSE(Swap(rig.At(3, 3), rig.At(3, 4)));
  rig.Put(5, 5, T::PowerTileSpellbook);
  EXPECT_FALSE(Swap(rig.At(5, 5), rig.At(5, 6)));
  EXPECT_TRUE(rig.handler->powerTilesRemoval.empty());
  EXPECT_EQ(combos, 0);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
