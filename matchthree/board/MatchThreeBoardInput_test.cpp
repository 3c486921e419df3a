// The board's touch handling with the real travel chain: picks, drags, taps, double taps, booster
// targets and the power-up drop.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "matchthree/board/IMatchThreeGame.h"
#include "testing/board/BoardTestRig.h"
#include "matchthree/mechanics/swap/BlockTravelController.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using Engine::TouchPhase;

class TouchGame : public Engine::Component, public IMatchThreeGame {
 public:
  MatchThreeBoard* board = nullptr;
  // Left empty, this allows every cell; the tutorial tests fill it to keep some cells back.
  std::function<bool(const TileCoordinate&)> usable;
  BoosterType booster = BoosterType::_Count;
  bool boosterClicked = false;
  bool doubleTouch = false;
  int resolveStarts = 0;
  int movesSpent = 0;
  int chainsCleared = 0;
  std::vector<TileCoordinate> boosterCells;
  std::vector<std::vector<EBlockType>> deployed;
  std::vector<TileCoordinate> deployCells;

  // An empty std::function throws when called, so it is tested first.
  bool CanUseTile(const TileCoordinate& cell) const override { return !usable || usable(cell); }
  int32_t finaleState() const override { return 0; }
  BoosterType boosterClickType() const override { return booster; }
  // As the level controller does: the swap leaves Idle.
  void StartResolveMoves() override {
    ++resolveStarts;
    board->ChangeState(MatchThreeState::ResolveMoves);
  }
  void SpendMoves() override { ++movesSpent; }
  void ClearChainNumber() override { ++chainsCleared; }
  bool DoubleTouchEnabled() const override { return doubleTouch; }
  bool IsBoosterClicked() const override { return boosterClicked; }
  void OnBoosterTouch(const TileCoordinate& cell) override { boosterCells.push_back(cell); }
  // Stores addresses, so the tests can check which tile refused and in which direction.
  void RefuseMove(MatchThreeBlock& from, MatchThreeBlock& towards) override { refused.emplace_back(&from, &towards); }
  std::vector<std::pair<MatchThreeBlock*, MatchThreeBlock*>> refused;
  void DeployGiftPowerups(const std::vector<EBlockType>& powerups, const std::vector<TileCoordinate>& cells) override {
    deployed.push_back(powerups);
    // Holds the cells of the latest drop only, whereas deployed grows with each call.
    deployCells = cells;
  }
};

struct TouchBoard {
  // Must stay the first member: board and travel are initialised from it, and members are built in
  // order of declaration.
  BoardTestRig rig{6, 6};
  MatchThreeBoard& board = *rig.board;
  TouchGame* game = Engine::GameObject::Create("Game")->AddComponent<TouchGame>();
  BlockTravelController* travel = board.travelController.get();

  TouchBoard() {
    // Both directions are linked: the board asks the game for permission, and the game changes the
    // board's state when a swap starts.
    game->board = &board;
    board.matchGame = game;
    // Clicks at the very start of the clock would count as quick second taps.
    rig.runtime.AdvanceTime(1.0);
  }

  void Touch(TouchPhase phase, int32_t x, int32_t y) { board.OnTouchEvent(phase, x, y); }
  // Press and release share one clock time, so the gap between two taps is exactly what the test
  // advances in between.
  void Tap(int32_t x, int32_t y) {
    Touch(TouchPhase::Began, x, y);
    Touch(TouchPhase::Ended, x, y);
  }
  MatchThreeBlock* At(int32_t x, int32_t y) const { return rig.At(x, y); }
};

PuzzlePiece Piece(EBlockType type, EColorType color = EColorType::None) {
  return PuzzlePiece(type, 0, color, ETagType::None, 0, 0);
}

TEST(BoardTouchInput, ADragPicksTheNeighbourAlongTheMainAxisAndStartsTheSwap) {
  struct Case {
    int32_t toX, toY;
    int32_t pickX, pickY;
  };
  // All drags start at (3,4). Two cells right picks only the next one, (4,4); the diagonal to
  // (4,5) is a tie and goes vertical to (3,5); four cells down picks (3,3).
  for (const Case c : {Case{5, 4, 4, 4}, Case{4, 5, 3, 5}, Case{3, 0, 3, 3}}) {
    TouchBoard t;
    t.Touch(TouchPhase::Began, 3, 4);
    t.Touch(TouchPhase::Moved, c.toX, c.toY);
    SCOPED_TRACE(testing::Message() << "drag to " << c.toX << "," << c.toY);
    ASSERT_EQ(t.travel->dragCount(), 2);
    EXPECT_EQ(t.travel->travelBlock(0), t.At(3, 4));
    EXPECT_EQ(t.travel->travelBlock(1), t.At(c.pickX, c.pickY));
    EXPECT_EQ(t.game->resolveStarts, 1);
    EXPECT_EQ(t.board.Current(), MatchThreeState::ResolveMoves);
    // The board has left Idle: the rest of the touch is ignored.
    t.Touch(TouchPhase::Ended, c.toX, c.toY);
    EXPECT_EQ(t.travel->dragCount(), 2);
    EXPECT_EQ(t.game->resolveStarts, 1);
  }
}

// Column 0 has no left neighbour, so the first move leaves a single pick. The touch stays alive,
// and moving on to (0,-3) picks (0,1), because the direction counts and not whether the finger is
// still over the board.
TEST(BoardTouchInput, DraggingOffTheBoardPicksNothingNew) {
  TouchBoard t;
  t.Touch(TouchPhase::Began, 0, 2);
  t.Touch(TouchPhase::Moved, -1, 2);
  EXPECT_EQ(t.travel->dragCount(), 1);
  EXPECT_EQ(t.game->resolveStarts, 0);
  t.Touch(TouchPhase::Moved, 0, -3);
  EXPECT_EQ(t.travel->travelBlock(1), t.At(0, 1)) << "downward still moves";
}

TEST(BoardTouchInput, ATapPicksThenEndsTheChain) {
  TouchBoard t;
  t.Touch(TouchPhase::Began, 2, 2);
  EXPECT_EQ(t.travel->dragCount(), 1);
  EXPECT_EQ(t.travel->travelBlock(0), t.At(2, 2));
  EXPECT_TRUE(t.At(2, 2)->selected());
  EXPECT_TRUE(t.At(2, 2)->mouseOver);
  // This phase comes between press and release to show that the release is still accepted after
  // it.
  t.Touch(TouchPhase::Stationary, 2, 2);
  EXPECT_EQ(t.board.lastPhase, TouchPhase::Began) << "stationary frames are not remembered";
  t.Touch(TouchPhase::Ended, 2, 2);
  // The release ends the chain without a swap or a spent move, since double touch is off here.
  EXPECT_EQ(t.travel->dragCount(), 0);
  EXPECT_FALSE(t.At(2, 2)->selected());
  EXPECT_FALSE(t.At(2, 2)->mouseOver);
  EXPECT_EQ(t.game->resolveStarts, 0);
  EXPECT_EQ(t.game->movesSpent, 0);
}

TEST(BoardTouchInput, ADoubleTapFiresAPowerTileOnly) {
  struct Case {
    const char* name;
    EBlockType type;
    double gap;
    bool doubleTouch;
    bool fires;
  };
  // The first case fires and each other case changes one thing: the tile type, the gap or the
  // switch. The gaps of 0.2 and 0.6 lie on either side of the allowed interval.
  for (const Case c : {Case{"power tile", EBlockType::PowerTileHorizontal, 0.2, true, true},
                       Case{"regular tile", EBlockType::RegularTile, 0.2, true, false},
                       Case{"taps too far apart", EBlockType::PowerTileHorizontal, 0.6, true, false},
                       Case{"double touch off", EBlockType::PowerTileHorizontal, 0.2, false, false}}) {
    SCOPED_TRACE(c.name);
    TouchBoard t;
    t.game->doubleTouch = c.doubleTouch;
    MatchThreeBlock* tile = t.At(1, 1);
    // Only the regular tile gets a colour; power tiles are set up without one.
    tile->SetPuzzlePiece(Piece(c.type, c.type == EBlockType::RegularTile ? EColorType::Red : EColorType::None));
    t.Tap(1, 1);
    EXPECT_FALSE(tile->delayedClear) << "a single tap fires nothing";
    t.rig.runtime.AdvanceTime(c.gap);
    t.Tap(1, 1);
    EXPECT_EQ(tile->delayedClear, c.fires);
    // Firing costs one move and clears the chain number once, although the release visits every
    // tile.
    EXPECT_EQ(t.game->movesSpent, c.fires ? 1 : 0);
    EXPECT_EQ(t.game->chainsCleared, c.fires ? 1 : 0);
    EXPECT_EQ(t.board.Current(), c.fires ? MatchThreeState::CheckMatches : MatchThreeState::Idle);
  }
}

// The release is dropped because Falling takes no touches, so the tile stays selected and the pick
// remains. The next press has to clear that old pick, or the chain would hold two tiles.
TEST(BoardTouchInput, AReleaseWhileFallingIsIgnoredAndTheNextPressStartsAfresh) {
  TouchBoard t;
  t.Touch(TouchPhase::Began, 1, 1);
  t.board.ChangeState(MatchThreeState::Falling);
  t.Touch(TouchPhase::Ended, 1, 1);
  EXPECT_TRUE(t.At(1, 1)->selected());
  EXPECT_EQ(t.travel->dragCount(), 1);
  // The dropped release was not remembered either.
  EXPECT_EQ(t.board.lastPhase, TouchPhase::Began);

  t.board.ChangeState(MatchThreeState::Idle, true);
  t.Touch(TouchPhase::Began, 4, 4);
  EXPECT_EQ(t.travel->dragCount(), 1);
  EXPECT_EQ(t.travel->travelBlock(0), t.At(4, 4));
}

TEST(BoardTouchInput, ATutorialLetsOnlyItsCellsBePicked) {
  TouchBoard t;
  // Only (2,2) is allowed: pressing (1,1) picks nothing, pressing (2,2) picks it, and dragging on
  // to (2,3) adds nothing.
  t.game->usable = [](const TileCoordinate& cell) { return cell == TileCoordinate(2, 2); };
  t.Touch(TouchPhase::Began, 1, 1);
  EXPECT_EQ(t.travel->dragCount(), 0);
  t.Touch(TouchPhase::Began, 2, 2);
  EXPECT_EQ(t.travel->dragCount(), 1);
  t.Touch(TouchPhase::Moved, 2, 3);
  EXPECT_EQ(t.travel->dragCount(), 1) << "the drag may not enter a cell the tutorial keeps";
}

// A drag the tutorial does not allow is answered once per touch, whichever end it refuses: from
// a kept cell toward any neighbour, or from an allowed cell into a kept one. Allowed drags and
// drags off the board are not refused.
TEST(BoardTouchInput, ARefusedDragIsAnsweredOncePerTouch) {
  struct Case {
    int32_t fromX, fromY, toX, toY;
    int32_t refusedFromX, refusedFromY, towardsX, towardsY;  // -1: no answer
  };
  // In order: a kept tile dragged toward a neighbour, an allowed tile dragged sideways and then
  // upward into a kept one, and a kept tile dragged off the board, where there is no neighbour to
  // name.
  for (const Case c : {Case{1, 1, 1, 3, 1, 1, 1, 2}, Case{2, 2, 4, 2, 2, 2, 3, 2}, Case{2, 2, 2, 3, 2, 2, 2, 3},
                       Case{0, 2, -1, 2, -1, -1, -1, -1}}) {
    SCOPED_TRACE(testing::Message() << c.fromX << "," << c.fromY << " to " << c.toX << "," << c.toY);
    TouchBoard t;
    t.game->usable = [](const TileCoordinate& cell) { return cell == TileCoordinate(2, 2) || cell == TileCoordinate(2, 1); };
    t.Touch(TouchPhase::Began, c.fromX, c.fromY);
    t.Touch(TouchPhase::Moved, c.toX, c.toY);
    // The repeated move would give a second answer if the refusal were not remembered for the
    // touch.
    t.Touch(TouchPhase::Moved, c.toX, c.toY);
    t.Touch(TouchPhase::Ended, c.toX, c.toY);
    if (c.refusedFromX < 0) {
      EXPECT_TRUE(t.game->refused.empty());
      continue;
    }
    ASSERT_EQ(t.game->refused.size(), 1u);
    EXPECT_EQ(t.game->refused[0].first, t.At(c.refusedFromX, c.refusedFromY));
    EXPECT_EQ(t.game->refused[0].second, t.At(c.towardsX, c.towardsY));
    EXPECT_EQ(t.game->resolveStarts, 0);
    EXPECT_EQ(t.board.Current(), MatchThreeState::Idle);
  }
  // The allowed pair swaps as before, unanswered.
  TouchBoard t;
  t.game->usable = [](const TileCoordinate& cell) { return cell == TileCoordinate(2, 2) || cell == TileCoordinate(2, 1); };
  t.Touch(TouchPhase::Began, 2, 2);
  // The finger goes two cells down to (2,0), but the swap is with (2,1), which is allowed.
  t.Touch(TouchPhase::Moved, 2, 0);
  EXPECT_TRUE(t.game->refused.empty());
  EXPECT_EQ(t.game->resolveStarts, 1);
}

// In SelectBlock the press stores the target and the release reports its cell, then empties the
// slot. The board stays in SelectBlock because this game only records the call, so a second tap
// can be tried at once.
TEST(BoardTouchInput, TheHammerTakesTheTappedDestroyableTile) {
  TouchBoard t;
  t.board.ChangeState(MatchThreeState::SelectBlock);
  ASSERT_EQ(t.board.Current(), MatchThreeState::SelectBlock);
  t.game->booster = BoosterType::Tinkerby;
  t.game->boosterClicked = true;

  t.Touch(TouchPhase::Began, 2, 3);
  EXPECT_EQ(t.travel->travelBlock(0), t.At(2, 3));
  t.Touch(TouchPhase::Ended, 2, 3);
  ASSERT_EQ(t.game->boosterCells.size(), 1u);
  EXPECT_EQ(t.game->boosterCells[0], TileCoordinate(2, 3));
  EXPECT_EQ(t.travel->travelBlock(0), nullptr);

  // A disabled tile is not picked at the press, so the release finds no match in slot 0 and the
  // count of booster cells stays at one.
  t.At(4, 4)->isDisabled = true;
  t.Touch(TouchPhase::Began, 4, 4);
  EXPECT_EQ(t.travel->travelBlock(0), nullptr);
  t.Touch(TouchPhase::Ended, 4, 4);
  EXPECT_EQ(t.game->boosterCells.size(), 1u);
}

TEST(BoardTouchInput, PowerUpsAreThrownOntoShuffledRegularTiles) {
  TouchBoard t;
  // An empty list must stop before the game is called.
  t.board.DeployPowerUps({});
  EXPECT_TRUE(t.game->deployed.empty());

  t.At(0, 0)->SetPuzzlePiece(Piece(EBlockType::PowerTileVertical));
  t.board.DeployPowerUps({EBlockType::PowerTileSmallBomb});
  ASSERT_EQ(t.game->deployed.size(), 1u);
  EXPECT_EQ(t.game->deployed[0], std::vector<EBlockType>{EBlockType::PowerTileSmallBomb});
  // The board has 36 cells and the power tile at (0,0) is not fit, which leaves 35. The order is
  // random, so only the count and the missing cell are checked.
  EXPECT_EQ(t.game->deployCells.size(), 35u);
  for (const TileCoordinate& cell : t.game->deployCells) EXPECT_FALSE(cell == TileCoordinate(0, 0));
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
