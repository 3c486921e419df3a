// The board as match detection sees it and the power tiles made by matches, on a headless board.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/KeyId.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/board/matching/MatchGrid.h"
#include "matchthree/board/matching/MatchKeys.h"
#include "matchthree/board/matching/MatchLogicHandler.h"
#include "matchthree/mechanics/power/PowerTileHandler.h"
#include "matchthree/mechanics/swap/BlockTravelController.h"
#include "platform/engine/Debug.h"
#include "testing/board/BoardDamageTestSupport.h"
#include "testing/board/PowerMoveCases.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using B = EBlockType;
using C = EColorType;

// The level controller's side of the power-tile reports.
class ReportingGame : public FakeGame {
 public:
  // Both event switches start off, so a test has to turn on the event it wants reported.
  bool dailyQuest = false;
  bool collectObjective = false;
  // The default is not 1, so the last-move rule does not apply unless a test sets it.
  int32_t remaining = -1;
  std::vector<std::string> sounds;
  std::vector<EUIObjectiveTypes> questItems;
  std::vector<int32_t> boostersCreated;
  std::vector<std::pair<ParticleEffectType, Vector2Int>> effects;
  // Counts the flights only; which tiles flew is checked on the board.
  int32_t merges = 0;
  std::vector<std::pair<Vector2Int, int32_t>> scoredBlocks;

  void PlayPowerTileCreateSound(std::string_view clip) override { sounds.emplace_back(clip); }
  void ObjectiveItemCreated(EUIObjectiveTypes objective, int32_t count) override {
    // One entry per counted item, so a wrong count shows up as a wrong list length.
    for (int32_t i = 0; i < count; ++i) questItems.push_back(objective);
  }
  void BoosterCreated(int32_t value) override { boostersCreated.push_back(value); }
  void PlayParticleEffect(ParticleEffectType effect, const TileCoordinate& cell, float, bool) override {
    effects.emplace_back(effect, cell.ToVector2Int());
  }
  bool IsValidEventInLevel(EventSystem::TQVEventType type) const override {
    // Each event answers to its own switch and any other event is reported as absent.
    return (type == EventSystem::TQVEventType::DailyQuest && dailyQuest) ||
           (type == EventSystem::TQVEventType::CollectObjective && collectObjective);
  }
  void PlayPowerUpMerge(const TileCoordinate&, const TileCoordinate&, float, EBlockType, EColorType) override {
    ++merges;
  }
  void TryCreateScoredBlock(const TileCoordinate& cell, float, int32_t count) override {
    scoredBlocks.emplace_back(cell.ToVector2Int(), count);
  }
  int32_t RemainingLimit() const override { return remaining; }
};

// A headless board with its own damage queue, wired to the recording level controller.
struct MatchRig {
  BoardTestRig rig;
  ReportingGame* game;
  // Reads the damage queue of the board in rig, so it must be declared after rig.
  QueueView clears{*rig.board};

  explicit MatchRig(int32_t width, int32_t height) : rig(width, height) {
    game = Engine::GameObject::Create("ReportingGame")->AddComponent<ReportingGame>();
    rig.board->matchGame = game;
    // The console switch is global, not part of this board, which is why the destructor turns it
    // back on for the tests that follow.
    Engine::Debug::SetConsoleOutput(false);
  }
  ~MatchRig() { Engine::Debug::SetConsoleOutput(true); }
  MatchThreeBoard& board() const { return *rig.board; }
  // Rows top first, in the test-board notation.
  void Paint(const std::vector<std::string>& rowsTopFirst) {
    // The text is written as it looks on screen, so the last string is row y = 0.
    ForEachTextCell(rowsTopFirst,
                    [&](int32_t x, int32_t y, const TextCell& cell) { rig.At(x, y)->ChangePiece(cell.block, cell.color); });
  }
};

// Tries each shape on each kind of spawn cell listed, on a board of a single cell. The expected
// result is either a new type or none, and the two outcomes are checked against opposite sets of
// effects.
TEST(MatchThreeBoardMatches, PowerTileByShapeAndSpawnCell) {
  using Case = Testing::PowerMoveCase;
  // An absent third value means that the shape makes nothing on that cell, as five in a row does
  // on a spell book.
  const auto cases = Testing::PowerMoveCases({
      {PowerMove::FiveOrMorePerRow, B::PowerTileSpellbook, std::nullopt},
      {PowerMove::FiveOrMorePerRow, B::PowerTileGiftbox, B::PowerTileSmallBomb},
      {PowerMove::SixorMoreIntersection, B::RegularTile, B::PowerTileBigBomb},
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(System::Enum::ToString(c.move) + " on " + System::Enum::ToString(c.onCell));
    MatchRig m(1, 1);
    MatchThreeBlock* block = m.rig.At(0, 0);
    // Only a regular tile is given a colour; the assertion below makes sure that the cell really
    // holds the type under test.
    block->ChangePiece(c.onCell, c.onCell == B::RegularTile ? C::Blue : C::None);
    ASSERT_EQ(block->blockType(), c.onCell);

    EXPECT_EQ(m.board().GeneratePowerMove(c.move, TileCoordinate(0, 0), 0.0f), c.made.has_value());
    if (c.made) {
      // The new type is waiting and not yet in place, so it is read from the next type, with the
      // reserved flag as its sign.
      EXPECT_EQ(block->NextBlockType(), *c.made);
      EXPECT_EQ(block->NextColorType(), C::None);
      EXPECT_TRUE(block->isReservedAlter);
      ASSERT_EQ(m.game->effects.size(), 1u);
      EXPECT_EQ(m.game->effects[0].first, ParticleEffectType::ParticleEffect_Transition);
    } else {
      // A refused shape reserves nothing and reports nothing.
      EXPECT_FALSE(block->isReservedAlter);
      EXPECT_TRUE(m.game->effects.empty());
      EXPECT_TRUE(m.game->sounds.empty());
      EXPECT_TRUE(m.game->boostersCreated.empty());
    }
  }
}

TEST(MatchThreeBoardMatches, MadeTileIsReported) {
  {
    MatchRig m(1, 1);
    m.game->dailyQuest = true;
    // Four in a column reports all three things: the rocket sound, the vertical rocket for the
    // quest and the value 2 for the booster count.
    ASSERT_TRUE(m.board().GeneratePowerMove(PowerMove::FourPerColumn, TileCoordinate(0, 0), 0.0f));
    EXPECT_EQ(m.game->sounds, std::vector<std::string>{"rocketCreate"});
    EXPECT_EQ(m.game->questItems, std::vector<EUIObjectiveTypes>{EUIObjectiveTypes::RocketVertical});
    EXPECT_EQ(m.game->boostersCreated, std::vector<int32_t>{2});
  }
  // Without the daily quest in the level nothing is counted for it; a gift box plays no sound.
  MatchRig quiet(1, 1);
  // An intersection has neither a sound nor a booster value, so both lists stay empty.
  ASSERT_TRUE(quiet.board().GeneratePowerMove(PowerMove::Intersection, TileCoordinate(0, 0), 0.0f));
  EXPECT_TRUE(quiet.game->sounds.empty());
  EXPECT_TRUE(quiet.game->questItems.empty());
  EXPECT_TRUE(quiet.game->boostersCreated.empty());
  ASSERT_TRUE(quiet.board().GeneratePowerMove(PowerMove::FourSquare, TileCoordinate(0, 0), 0.0f));
  EXPECT_TRUE(quiet.game->questItems.empty());
  // The list holds only 25, from the four-square, which also shows that the intersection before it
  // added nothing.
  EXPECT_EQ(quiet.game->boostersCreated, std::vector<int32_t>{25});
}

TEST(MatchThreeBoardMatches, NoBlockOrNoGameStillSafe) {
  MatchRig m(1, 1);
  // The board is 1 by 1, so (3,3) has no block and nothing can be made.
  EXPECT_FALSE(m.board().GeneratePowerMove(PowerMove::FourPerRow, TileCoordinate(3, 3), 0.0f));
  // Without a game the tile is still made; only the reports are left out.
  m.board().matchGame = nullptr;
  EXPECT_TRUE(m.board().GeneratePowerMove(PowerMove::FourPerRow, TileCoordinate(0, 0), 0.0f));
}

// Red flowers stand on both sides of a yellow one, so a removal that ignored the colour would give
// three requests instead of two.
TEST(MatchThreeBoardMatches, MushroomPairRemovesFlowersOfItsColourOnly) {
  MatchRig m(3, 1);
  m.rig.At(0, 0)->ChangePiece(B::Flowers, C::Red);
  m.rig.At(1, 0)->ChangePiece(B::Flowers, C::Yellow);
  m.rig.At(2, 0)->ChangePiece(B::Flowers, C::Red);
  // One basket is counted beforehand, to show that the removal adds to the count instead of
  // setting it.
  m.board().refill.CountBasket();
  m.board().RemoveAllMushrooms(C::Red);
  const std::vector<ClearBlockParam> requests = m.clears.Copies();
  // The requests come in order of x, since the board is scanned column by column.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].pos, TileCoordinate(0, 0));
  EXPECT_EQ(requests[1].pos, TileCoordinate(2, 0));
  for (const ClearBlockParam& p : requests) {
    EXPECT_EQ(p.keyId, nullptr);
    EXPECT_EQ(p.destroyerType, B::Flowers);
    EXPECT_EQ(p.affectedColor, C::None);
    EXPECT_EQ(p.effectType, ParticleEffectType::ParticleEffect_Destroyed);
    EXPECT_FLOAT_EQ(p.delayTime, 0.0f);
  }
  // The requests wait for the caller's run of the damage queue.
  EXPECT_EQ(m.clears.size(), 2u);
  // One from before plus one for the whole removal, not one for each of the two flowers.
  EXPECT_EQ(m.board().perMove, 2);
}

// Executing fires at once and leaves the list empty. Pending adds a record on each call, even for
// the same key, so two calls give two records until ExecutePowerTileBlocks empties the list.
TEST(MatchThreeBoardMatches, PowerTileForwardersReachTheHandler) {
  MatchRig m(1, 1);
  const auto key = std::make_shared<KeyIdPowerTile>(TileCoordinate(0, 0), EPowerTileEffectType::Normal, 0.0f);
  const std::vector<PowerTileHandler::Record>& pending = m.board().powrTileHandler->powerTilesRemoval;
  m.board().ExecutePowerTile(key);
  EXPECT_TRUE(pending.empty());  // fired at once, not queued
  m.board().PendingPowerTile(key);
  m.board().PendingPowerTile(key);
  EXPECT_EQ(pending.size(), 2u);
  m.board().ExecutePowerTileBlocks();
  EXPECT_TRUE(pending.empty());
}

// Reads the same grid three times, with no, one and two picked blocks. Only the third read may
// report a swap, and the flag has to be written afresh each time.
TEST(MatchThreeBoardMatches, ReadsTheLastSwapFromTheTravelController) {
  MatchRig m(2, 1);
  m.rig.At(1, 0)->ChangePiece(B::PowerTileVertical, C::Blue);
  MatchGrid grid;
  m.board().ReadMatchGrid(grid);
  EXPECT_FALSE(grid.travelFull);
  EXPECT_EQ(grid.gridX, 2);
  EXPECT_TRUE(grid.At(0, 0).present);
  EXPECT_EQ(grid.At(0, 0).color, C::Blue);

  BlockTravelController* swap = m.board().travelController.get();
  // The tile at (1,0) is picked first, against the grid order, so that the swap cells must follow
  // the picks and not the positions.
  swap->TrySetTravelBlock(0, m.rig.At(1, 0));
  m.board().ReadMatchGrid(grid);
  EXPECT_FALSE(grid.travelFull);  // one block is not a swap
  swap->TrySetTravelBlock(1, m.rig.At(0, 0));
  m.board().ReadMatchGrid(grid);
  ASSERT_TRUE(grid.travelFull);
  EXPECT_EQ(grid.swapFirst, (Vector2Int{1, 0}));
  EXPECT_EQ(grid.swapSecond, (Vector2Int{0, 0}));
  // The power tile is recognised at its own cell although it shares its blue colour with its
  // neighbour.
  EXPECT_TRUE(grid.At(1, 0).powerTile);
  EXPECT_FALSE(grid.At(0, 0).powerTile);
}

// The bottom row holds three equal tiles and the rows above alternate, so there is exactly one
// match. The cycle finds it, clears it and runs the damage queue itself.
TEST(MatchThreeBoardMatches, CycleOnTheLiveBoardClearsARowOfThree) {
  MatchRig m(3, 3);
  m.Paint({"dbd", "bdb", "aaa"});
  MatchLogicHandler& handler = m.board().CreateMatchLogicHandler();
  std::vector<PowerMove> heard;
  MatchCycleArgs args;
  // Records the shape of each match heard during the cycle.
  args.onPowerMove = [&](bool, PowerMove move, const PuzzleChunk&) { heard.push_back(move); };
  EXPECT_TRUE(handler.RunMatchCycle(args));

  // The cycle ran the queue: the row of three was hit, nothing above it.
  EXPECT_TRUE(m.clears.empty());
  for (int32_t x = 0; x < 3; ++x) {
    EXPECT_TRUE(m.clears.Hit(x, 0)) << x;
    EXPECT_FALSE(m.clears.Hit(x, 1)) << x;
    EXPECT_TRUE(m.rig.At(x, 0)->cleared()) << x;
  }
  // A plain row of three is reported once, with no power move, and so reserves no new tile.
  EXPECT_EQ(heard, std::vector<PowerMove>{PowerMove::None});
  for (int32_t x = 0; x < 3; ++x) EXPECT_FALSE(m.rig.At(x, 0)->isReservedAlter);
}

// With no line on the board the cycle still sweeps what the board holds: a basket beside flowers
// of its colour, a delayed power tile; without them it finds nothing.
TEST(MatchThreeBoardMatches, CycleAtRestStillSweepsBasketsAndDelayedPowerTiles) {
  struct Piece {
    int32_t x, y;
    B block;
    C color;
  };
  struct Case {
    const char* name;
    std::vector<Piece> pieces;
    bool found;
  };
  // The first three boards hold something to sweep although no line exists. Flowers alone do not
  // count, and the empty list checks that the painted pattern itself yields nothing.
  const Case cases[] = {
      {"a basket beside its flowers", {{0, 0, B::Basket, C::Red}, {1, 0, B::Flowers, C::Red}}, true},
      {"a delayed gift box", {{1, 1, B::PowerTileGiftboxDelay, C::None}}, true},
      {"a delayed spell book", {{2, 2, B::PowerTileSpellbookDelay, C::None}}, true},
      {"flowers without a basket", {{0, 0, B::Flowers, C::Red}}, false},
      {"nothing to sweep", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new board, since a cycle changes the one it runs on.
    MatchRig m(3, 3);
    m.Paint({"dbd", "bdb", "dbd"});
    for (const Piece& p : c.pieces) m.rig.At(p.x, p.y)->ChangePiece(p.block, p.color);
    MatchCycleArgs args;
    EXPECT_EQ(m.board().CreateMatchLogicHandler().RunMatchCycle(args), c.found);
  }
}

// Follows a match of four from detection to the fade tasks. The middle cells are x = 1 and x = 2,
// and the later one, x = 2, becomes the rocket while 0, 1 and 3 merge into it.
TEST(MatchThreeBoardMatches, CycleOnTheLiveBoardMergesFourIntoARocket) {
  MatchRig m(4, 3);
  m.game->collectObjective = true;
  m.Paint({"dbdb", "bdbd", "aaaa"});
  MatchCycleArgs args;
  EXPECT_TRUE(m.board().CreateMatchLogicHandler().RunMatchCycle(args));

  // The spawn cell (the later middle cell) clears plainly; the other three fly into it.
  EXPECT_TRUE(m.clears.empty());
  // All four cells are hit, the spawn cell included, although only three of them fly.
  for (int32_t x = 0; x < 4; ++x) EXPECT_TRUE(m.clears.Hit(x, 0)) << x;
  const float mergeTime = m.board().PowerUpMergeTime();
  EXPECT_GT(mergeTime, 0.0f);
  for (const int32_t x : {0, 1, 3}) {
    const MatchThreeBlock* block = m.rig.At(x, 0);
    // The merging tiles are invisible at once, but wait a tenth of a second longer than the flight
    // lasts.
    EXPECT_FLOAT_EQ(block->fadeLevel, 0.0f) << x;
    EXPECT_FLOAT_EQ(block->waitFadeTime, mergeTime + 0.1f) << x;
  }
  EXPECT_EQ(m.game->merges, 3);
  // The score is given once, at the spawn cell, for all four tiles.
  EXPECT_EQ(m.game->scoredBlocks, (std::vector<std::pair<Vector2Int, int32_t>>{{{2, 0}, 4}}));

  MatchThreeBlock* spawn = m.rig.At(2, 0);
  // Four in a row makes the vertical rocket here.
  EXPECT_EQ(spawn->NextBlockType(), B::PowerTileVertical);
  // Hidden now, shown again when the merging tiles arrive.
  EXPECT_EQ(spawn->GetCountTimedTasks(TaskInfo::Type::General), 2);
  // No time passes in this step, so only the hiding task with delay 0 is due. The next step moves
  // on by the merge time and brings the tile back.
  spawn->UpdateTasks(0.0f);
  EXPECT_FLOAT_EQ(spawn->fadeLevel, 0.0f);
  spawn->UpdateTasks(mergeTime);
  EXPECT_FLOAT_EQ(spawn->fadeLevel, 1.0f);
}

// Only the middle tile is flagged, and no two neighbours match, so a hit on it can come from the
// flag alone. The flag must be gone afterwards, or the next sweep would clear the cell again.
TEST(MatchThreeBoardMatches, DelayedClearFlagIsResetBySweep) {
  MatchRig m(3, 1);
  m.Paint({"abd"});
  m.rig.At(1, 0)->delayedClear = true;
  EXPECT_TRUE(m.board().CreateMatchLogicHandler().CheckDelayedClearBlocks());
  EXPECT_FALSE(m.rig.At(1, 0)->delayedClear);
  // The sweep queued the flagged cell's clear and ran the queue.
  EXPECT_TRUE(m.clears.empty());
  EXPECT_TRUE(m.clears.Hit(1, 0));
  EXPECT_FALSE(m.clears.Hit(0, 0));
  EXPECT_FALSE(m.clears.Hit(2, 0));
}

TEST(MatchThreeBoardMatches, LastMoveTopsUpTheChargeFromThreeQuarters) {
  struct Case {
    ELimitType limit;
    int32_t remaining;
    float charge;  // share of the full charge
    bool toppedUp;
  };
  // The first two cases meet all conditions, with 0.75 testing that the lower bound is included.
  // The others fail one each: too little charge, two moves left, a time limit, and a charge that
  // is already full.
  const Case cases[] = {
      {ELimitType::MoveLimit, 1, 0.75f, true}, {ELimitType::MoveLimit, 1, 0.9f, true},
      {ELimitType::MoveLimit, 1, 0.7f, false}, {ELimitType::MoveLimit, 2, 0.9f, false},
      {ELimitType::TimeLimit, 1, 0.9f, false}, {ELimitType::MoveLimit, 1, 1.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.remaining) + " left at " + std::to_string(c.charge));
    MatchRig m(1, 1);
    m.board().activeLevel = std::make_shared<LevelData>();
    m.board().activeLevel->setting.limitType = c.limit;
    m.game->remaining = c.remaining;
    // The full value is taken from the board, so the cases do not depend on a particular number.
    const int32_t full = m.board().PowerTileChargeFullValue();
    ASSERT_GT(full, 0);
    // Half a point is added to round to the nearest whole number. With a full value of 30, a share
    // of 0.75 gives 22.5 and becomes 23; cutting it to 22 would fall below three quarters and miss
    // the bound.
    const auto start = static_cast<int32_t>(static_cast<float>(full) * c.charge + 0.5f);
    m.board().turn.SetChargePoints(start);
    m.board().TopUpChargeOnLastMove();
    // Where no top-up is due, the points must be exactly those set before.
    EXPECT_EQ(m.board().PowerTileChargePoints, c.toppedUp ? full : start);
  }
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
