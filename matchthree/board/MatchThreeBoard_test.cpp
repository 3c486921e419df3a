// The board: its grids and stores, construction from a level, the state request rules and the
// task lists.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "matchthree/board/IMatchThreeGame.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "testing/board/BoardTestRig.h"
#include "matchthree/board/board/BoardPieceSetting.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "testing/board/BoardLogCapture.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/board/views/BlockAnimationController.h"
#include "matchthree/mechanics/damage/BlockDamageHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Templates.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// A size of 0 by 0 is passed as the last two arguments, so pieces made here stand for a single
// cell. Tests that need a group call the PuzzlePiece constructor directly with an extent such as
// 2, 2.
PuzzlePiece Piece(EBlockType type, int32_t number = 1, EColorType color = EColorType::None) {
  return PuzzlePiece(type, number, color, ETagType::None, 0, 0);
}

// A back, cover or child block as far as the board sees one.
class LayerBlock : public MatchBaseBlock {
 public:
  // Read by the cover removal test, which expects taking a cover off the board to reset the block
  // exactly once.
  int resets = 0;
  bool TakeDamage(DamageType, const std::shared_ptr<KeyId>&, float, EBlockType) override { return false; }
  bool IsGridType() const override { return false; }
  void ResetBlock() override { ++resets; }
};


// A state that counts its entries and may make a request of the board while it is entered.
class ProbeState : public Utilities::FiniteStateNode<MatchThreeState> {
 public:
  using FiniteStateNode::FiniteStateNode;
  // Entries are compared as a difference around one request, because a state may already have been
  // entered while the test set its scene up.
  int entered = 0;
  // Rises only when the board passes its own Update on to the state machine, which it does only
  // while the bound game reports a loaded level.
  int updates = 0;
  void OnEnter() override { ++entered; }
  void OnLeave() override {}
  void OnUpdate() override { ++updates; }
  void OnReset() override {}
};

// Gives each test a board bound to a FakeGame, with one ProbeState per registered state. Setup
// does not create a level, so a test that needs cells calls Create or ResizeGrids first.
class BoardFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    auto catalogue = catalogue_;
    // One check on the tile's name guards both registrations, so the two templates have to be
    // registered together. Registering the tile somewhere else under this name would leave the
    // layer template missing.
    if (!Engine::Templates::Has("BoardTest.Tile")) {
      RegisterBoardTileTemplate("BoardTest.Tile", catalogue);
      Engine::Templates::Register("BoardTest.Layer", [] {
        auto* go = Engine::GameObject::Create("LayerBlock");
        go->AddComponent<LayerBlock>();
        return go;
      });
    }
    board = Engine::GameObject::Create("Board")->AddComponent<MatchThreeBoard>();
    board->Setting = std::make_shared<MatchThreeGameSetting>();
    board->BlockSetting = catalogue_;
    board->Res.block = "BoardTest.Tile";
    board->Res.backBlock = board->Res.coverBlock = board->Res.childBlock = "BoardTest.Layer";
    game = Engine::GameObject::Create("Game")->AddComponent<FakeGame>();
    // The factory has to be set before the board registers its states. Registration runs once,
    // while the machine is still empty, and a state without a factory node gets an inert one that
    // counts nothing.
    board->stateFactory = [this](MatchThreeState state) {
      auto node = std::make_shared<ProbeState>(state);
      // Only a raw pointer is kept here. The board's state machine holds the shared node, so a
      // probe may be read as long as the board keeps its states.
      probes[static_cast<int32_t>(state)] = node.get();
      return node;
    };
    // Comes last so that the settings, resource names and factory are all in place when the game
    // is bound.
    board->Initialize(game);
  }

  // The at() call throws if the board has not registered its states yet, so make a first state
  // change before asking for a count.
  int Entered(MatchThreeState state) const { return probes.at(static_cast<int32_t>(state))->entered; }

  // Declared first, so it is built before the other members and destroyed after them. SetUp needs
  // it running before it creates game objects.
  Engine::HeadlessRuntime runtime;
  std::shared_ptr<Levels::PuzzleBlockSettings> catalogue_ = Levels::PuzzleBlockSettings::Default();
  MatchThreeBoard* board = nullptr;
  FakeGame* game = nullptr;
  // Keyed by the integer value of the state and filled by the factory as the board registers its
  // states.
  std::map<int32_t, ProbeState*> probes;
};

using MatchThreeBoardGrids = BoardFixture;

// Width and height differ on purpose, so a grid built with its axes swapped would fail. The 7 by 8
// level must give 56 tiles, and numBlocksGenerated has one entry per column, hence 7.
TEST_F(MatchThreeBoardGrids, SizedFromTheLevelWithOneTilePerCell) {
  auto level = std::make_shared<LevelData>();
  level->Reset(7, 8);
  ASSERT_TRUE(board->Create(level));
  EXPECT_EQ(board->gridX, 7);
  EXPECT_EQ(board->gridY, 8);
  for (const auto* grid : {&board->BlockGridHitRecord, &board->CollectGrid}) {
    EXPECT_EQ(grid->Width(), 7);
    EXPECT_EQ(grid->Height(), 8);
  }
  EXPECT_EQ(board->BackGrid.Width(), 7);
  EXPECT_EQ(board->HiddenGrid.Height(), 8);
  EXPECT_EQ(board->scoreGrid.Width(), 7);
  EXPECT_EQ(board->numBlocksGenerated.size(), 7u);
  EXPECT_EQ(board->BlockGridAll().size(), 56u);
  for (int32_t x = 0; x < 7; ++x)
    for (int32_t y = 0; y < 8; ++y) {
      MatchThreeBlock* tile = board->GetBlock(x, y);
      ASSERT_NE(tile, nullptr);
      EXPECT_EQ(tile->tilePos()->x(), x);
      EXPECT_EQ(tile->tilePos()->y(), y);
      EXPECT_NE(board->GetHiddenBlock(x, y), nullptr);
    }
  // Coordinates just outside either edge read as null instead of failing. On this board y runs
  // from 0 to 7, so 8 is the first row past the end.
  EXPECT_EQ(board->GetBlock(-1, 0), nullptr);
  EXPECT_EQ(board->GetBlock(0, 8), nullptr);
  // The cast picks the overload that takes a coordinate pointer, since a bare nullptr would not
  // say which one is meant.
  EXPECT_EQ(board->GetBlock(static_cast<const TileCoordinate*>(nullptr)), nullptr);
  EXPECT_EQ(board->inactivityTimer, 15.0f);
}

// Follows the back and cover stores through assignment, refusal and removal. A true result from
// AssignBlockToArray does not prove that the block was stored: two of the calls below return true
// and leave the cell reading null.
TEST_F(MatchThreeBoardGrids, StoresKeepToTheirLayer) {
  board->ResizeGrids(4, 4);
  MatchBaseBlock* back = board->CreateBackBlock(ELayerZ::BackGrid, TileCoordinate(1, 1), Piece(EBlockType::StoneTile));
  MatchBaseBlock* cover = board->CreateCoverBlock(ELayerZ::CoverGrid, TileCoordinate(1, 1), Piece(EBlockType::Rubble));
  ASSERT_NE(back, nullptr);
  ASSERT_NE(cover, nullptr);
  EXPECT_TRUE(board->AssignBlockToArray(EBlockLayer::Back, 1, 1, back));
  EXPECT_EQ(board->GetBackBlock(1, 1), back);
  // A block of another kind empties the cell.
  EXPECT_TRUE(board->AssignBlockToArray(EBlockLayer::Back, 1, 1, cover));
  EXPECT_EQ(board->GetBackBlock(1, 1), nullptr);
  // Layers the store does not serve change nothing.
  EXPECT_TRUE(board->AssignBlockToArray(EBlockLayer::Cover, 1, 1, cover));
  EXPECT_EQ(board->GetCoverBlock(1, 1), nullptr);

  // Starts capturing just before the calls that are expected to log, so the messages checked below
  // come from those calls.
  BoardLogCapture log;
  // Column 4 is one past the last column of a 4 by 4 board, so the assignment is refused with
  // false and a log line. A null coordinate on the next line is refused the same way.
  EXPECT_FALSE(board->AssignBlockToArray(EBlockLayer::Back, 4, 0, back));
  EXPECT_FALSE(board->AssignBlockToArray(EBlockLayer::Back, nullptr, back));
  EXPECT_TRUE(log.Contains("failed to assign the back block to the array"));

  // The cover is written straight into the grids, because AssignBlockToArray has just been shown
  // to leave the cover layer alone.
  board->grids.SetCover(1, 1, cover);
  board->RemoveCoverBlock(TileCoordinate(1, 1));
  EXPECT_EQ(board->GetCoverBlock(1, 1), nullptr);
  EXPECT_EQ(static_cast<LayerBlock*>(cover)->resets, 1);
  board->RemoveCoverBlock(TileCoordinate(9, 9));  // off the grid: only logged
  EXPECT_TRUE(log.Contains("Remove Cover : "));
}

// Checks where a created back block is placed, what it hangs under and which layer it carries. On
// this 4 by 4 board, cell (2, 3) lands at local position (1, 2).
TEST_F(MatchThreeBoardGrids, BackBlockStandsOnItsDepthLayer) {
  board->ResizeGrids(4, 4);
  MatchBaseBlock* back = board->CreateBackBlock(ELayerZ::HiddenGrid, TileCoordinate(2, 3), Piece(EBlockType::StoneTile));
  ASSERT_NE(back, nullptr);
  const Vector3 at = back->transform()->localPosition();
  EXPECT_FLOAT_EQ(at.x, 1.0f);
  EXPECT_FLOAT_EQ(at.y, 2.0f);
  // The depth is compared with an absolute tolerance of 1e-5, a little wider than the four float
  // steps, about 4e-6 at this size, that EXPECT_FLOAT_EQ would allow.
  EXPECT_NEAR(at.z, 10.2f, 1e-5f);
  EXPECT_EQ(back->transform()->parent()->gameObject()->name, "_Blocks_HiddenGrid");
  EXPECT_EQ(back->tilePos()->x(), 2);
  EXPECT_EQ(back->layer, ELayerZ::HiddenGrid);
  // Created blocks are not stored by the creation.
  EXPECT_EQ(board->GetBackBlock(2, 3), nullptr);
}

// Places three hidden pieces: a 2 by 2 group that fits, a single coloured one, and a 2 by 2 group
// hanging over the corner. All of them have to be in the level data before Create, which builds
// the hidden and back blocks from it.
TEST_F(MatchThreeBoardGrids, HiddenGroupsGatherTheirCellsAndBuryStone) {
  auto level = std::make_shared<LevelData>();
  level->Reset(7, 8);
  // The anchor is the corner with the lowest x and the highest y. From (3, 5) a 2 by 2 group
  // extends to x 4 and down to y 4, giving the four cells checked below.
  level->gridData.PutBlock(EBlockLayer::Hidden, 3, 5, PuzzlePiece(EBlockType::ChestBox, 1, EColorType::None,
                                                                  ETagType::None, 2, 2));
  level->gridData.PutBlock(EBlockLayer::Hidden, 1, 1, Piece(EBlockType::ChestBox, 1, EColorType::Red));
  // From (6, 0) the same extent asks for column 7 and row -1, both outside a 7 by 8 board.
  level->gridData.PutBlock(EBlockLayer::Hidden, 6, 0, PuzzlePiece(EBlockType::ChestBox, 1, EColorType::None,
                                                                  ETagType::None, 2, 2));
  // Has to exist before Create, since the messages checked at the end are logged while the level
  // is being built.
  BoardLogCapture log;
  board->Create(level);
  for (const auto& [x, y] : std::vector<std::pair<int32_t, int32_t>>{{3, 5}, {4, 5}, {3, 4}, {4, 4}}) {
    SCOPED_TRACE(testing::Message() << x << "," << y);
    MatchBaseBlock* stone = board->GetBackBlock(x, y);
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->blockType(), EBlockType::StoneTile);
    EXPECT_EQ(stone->layer, ELayerZ::BackGrid);
  }
  // The anchor cell's entry owns the whole group. Its count of 4 matches the 2 by 2 extent, and
  // its own block lies on the hidden layer while the stone over it lies on the back layer.
  BlockObjectLinked* anchor = board->GetHiddenBlock(3, 5);
  ASSERT_NE(anchor, nullptr);
  EXPECT_EQ(anchor->ReferCount(), 4);
  EXPECT_TRUE(anchor->IsOwner());
  ASSERT_NE(anchor->MatchBlock.get(), nullptr);
  EXPECT_EQ(anchor->MatchBlock->layer, ELayerZ::HiddenGrid);

  // The coloured hidden piece's own block takes its colour and is not stored in the back grid.
  BlockObjectLinked* coloured = board->GetHiddenBlock(1, 1);
  ASSERT_NE(coloured, nullptr);
  ASSERT_NE(coloured->MatchBlock.get(), nullptr);
  EXPECT_EQ(coloured->MatchBlock->ColorType(), EColorType::Red);
  EXPECT_NE(board->GetBackBlock(1, 1), coloured->MatchBlock.get());
  EXPECT_TRUE(log.Contains("[Hiddlen] color block ChestBox,Red"));
  // A group reaching past the edge skips the missing cells.
  EXPECT_TRUE(log.Contains("index Out Of Range [7,0]"));
  EXPECT_TRUE(log.Contains("index Out Of Range [6,-1]"));
}

// Walls and gaps are written into the level before Create. The last step then edits the board's
// live grid, which shows that isUnmaskTile follows the current cell types rather than a result
// kept from construction.
TEST_F(MatchThreeBoardGrids, WellAndUnmaskCellTests) {
  auto level = std::make_shared<LevelData>();
  level->Reset(4, 4);
  // Column 1 and 2 of row 2 are walls; (1, 1) is a spawner.
  level->gridInfo.properties(1, 2).gTypes = {EGridType::Wall};
  level->gridInfo.properties(2, 2).gTypes = {EGridType::Wall};
  level->gridInfo.properties(3, 0).gTypes = {EGridType::Gap};
  board->Create(level);
  // Not being a well tile covers three cases here: a cell off the board, a wall and a gap. The
  // plain cell (0, 0) is the counterexample.
  EXPECT_FALSE(board->isPuzzleWellTile(-1, 0));
  EXPECT_FALSE(board->isPuzzleWellTile(1, 2));
  EXPECT_FALSE(board->isPuzzleWellTile(3, 0));
  EXPECT_TRUE(board->isPuzzleWellTile(0, 0));
  // (2, 2): its right and upper neighbours are open.
  EXPECT_TRUE(board->isUnmaskTile(2, 2));
  // (1, 2): right neighbour is a wall, so only the left corners could hold, and x - 1 >= 1 fails.
  EXPECT_FALSE(board->isUnmaskTile(1, 2));
  // An open cell is not an unmask tile, even with open cells around it.
  EXPECT_FALSE(board->isUnmaskTile(0, 0));
  // A spawner in the cell one row lower, at (2, 1), turns the answer for (2, 2) from true to
  // false, although the right and upper neighbours have not changed.
  board->grids.SetGridTypes(2, 1, {EGridType::Spawner});
  EXPECT_FALSE(board->isUnmaskTile(2, 2));
}

// With 30 points held and no full charge value set, the percentage has to come out as 0 rather
// than as a division by zero.
TEST_F(MatchThreeBoardGrids, ChargePercentWithoutFullValueIsZero) {
  board->turn.SetChargePoints(30);
  EXPECT_EQ(board->PowerTileChargePercent(), 0.0f);
}

// Applies the same level twice, first as an ordinary game and then with the leaderboard flag set.
// The assertions after that see the state left by the second pass.
TEST_F(MatchThreeBoardGrids, ApplyLoadedLevelTakesTheLevelsTuning) {
  auto level = std::make_shared<LevelData>();
  level->Reset(3, 3);
  level->setting.extPowChargeRatio = 0.5f;
  VictoryCondition goal;
  goal.piece = Piece(EBlockType::Rubble);
  level->victoryConditions.push_back(goal);
  board->Create(level);
  // Set after Create and before ApplyLoadedLevel, which is the step that builds the well, unmask
  // and grid prop parents checked below.
  board->Res.boardSetting = std::make_shared<BoardPieceSetting>();
  int applied = 0;
  std::vector<int32_t> spellbook;
  board->onApplyLoadedLevel += [&] { ++applied; };
  board->SpellbookCollectListener += [&](int32_t v) { spellbook.push_back(v); };
  board->ApplyLoadedLevel();
  game->leaderboard = true;
  board->ApplyLoadedLevel();
  EXPECT_EQ(applied, 2);
  // The listener gets -1 from the ordinary pass and 0 from the leaderboard pass, so each
  // application notifies once and in order.
  EXPECT_EQ(spellbook, (std::vector<int32_t>{-1, 0}));
  // Read after the leaderboard pass, where the multiplier stands at 1 although the level sets a
  // ratio of 0.5.
  EXPECT_EQ(board->PowerTileChargeMultiplier, 1.0f);
  // Two applications still leave one drop piece, so the list is rebuilt each time and not appended
  // to.
  ASSERT_EQ(board->victoryDropPieces.size(), 1u);
  EXPECT_EQ(board->victoryDropPieces[0].blockType, EBlockType::Rubble);
  ASSERT_NE(board->puzzleWellParent.get(), nullptr);
  // Nine fills and the rim around them.
  EXPECT_GT(board->puzzleWellParent->transform()->childCount(), 9);
  ASSERT_NE(board->unmaskParent.get(), nullptr);
  EXPECT_EQ(board->unmaskParent->name, "Unmask");
  EXPECT_NE(board->gridPropParent.get(), nullptr);
  // A second binding changes nothing.
  auto* other = Engine::GameObject::Create("Other")->AddComponent<FakeGame>();
  board->Initialize(other);
  EXPECT_EQ(board->matchGame.get(), game);
}

// Builds levels 1 to 22 from their data, each on its own board, and compares the result with the
// level's own grids. The fixture's board is used only as the source of the settings and resource
// names.
TEST_F(MatchThreeBoardGrids, EveryShippedLevelConstructs) {
  int built = 0;
  for (int n = 1; n <= 22; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "Level%04d", n);
    SCOPED_TRACE(name);
    auto level = std::make_shared<LevelData>();
    bool loaded = false;
    // The flag is a local of this loop pass and is checked on the next line, so the test relies on
    // the callback having run before the call returns.
    level->LoadLevelAsync(std::string("Episodes/") + name, [&](bool ok, LevelData&) { loaded = ok; });
    ASSERT_TRUE(loaded);
    // These boards get no state factory, so their states would be inert nodes and the fixture's
    // probes stay untouched.
    auto* fresh = Engine::GameObject::Create("Board")->AddComponent<MatchThreeBoard>();
    fresh->Setting = board->Setting;
    fresh->BlockSetting = catalogue_;
    fresh->Res = board->Res;
    fresh->Initialize(game);
    ASSERT_TRUE(fresh->Create(level));
    fresh->ApplyLoadedLevel();
    EXPECT_EQ(fresh->gridX, level->gridInfo.properties.Width());
    EXPECT_EQ(fresh->gridY, level->gridInfo.properties.Height());
    EXPECT_EQ(static_cast<int32_t>(fresh->BlockGridAll().size()), fresh->gridX * fresh->gridY);
    for (int32_t x = 0; x < fresh->gridX; ++x)
      for (int32_t y = 0; y < fresh->gridY; ++y)
        if (level->gridData.GetBlockType(EBlockLayer::Back, x, y) != EBlockType::None) {
          // Checks one direction only: each back piece in the level must have a block. Cells
          // without one are not tested, because hidden groups add stone to the back grid by
          // themselves.
          EXPECT_NE(fresh->GetBackBlock(x, y), nullptr);
        }
    for (const CloudsNode& node : level->cloudsData.cloudsBlocks) EXPECT_NE(fresh->GetCoverBlock(node), nullptr);
    fresh->ResetBoard();
    ++built;
  }
  // Runs a frame after every board has been reset, so the per-frame code is exercised once with
  // boards in that condition.
  runtime.RunFrames(1);
  EXPECT_EQ(built, 22);
}

using MatchThreeBoardStates = BoardFixture;

// An unforced request during a cascade state is not performed, and the state asked for is not
// remembered: FadeBlocks is reserved whatever was requested. The forced Idle then enters Idle,
// finds the reservation, takes it and moves straight on to FadeBlocks.
TEST_F(MatchThreeBoardStates, RequestsDuringTheCascadeFoldIntoOneFadePass) {
  board->ChangeState(MatchThreeState::Idle);
  board->ChangeState(MatchThreeState::Falling, true);
  ASSERT_EQ(board->Current(), MatchThreeState::Falling);
  board->ChangeState(MatchThreeState::Idle);
  EXPECT_EQ(board->Current(), MatchThreeState::Falling);
  EXPECT_EQ(board->reservedState, MatchThreeState::FadeBlocks);
  // Taken as a baseline, so the check below counts just the one entry caused by the reservation.
  const int fades = Entered(MatchThreeState::FadeBlocks);
  board->ChangeState(MatchThreeState::Idle, true);
  EXPECT_EQ(board->Current(), MatchThreeState::FadeBlocks);
  EXPECT_EQ(Entered(MatchThreeState::FadeBlocks), fades + 1);
  EXPECT_EQ(board->reservedState, MatchThreeState::None);
}

// The win is recorded at once, before the cascade check turns the request into a FadeBlocks
// reservation. On the first Idle the reservation goes ahead of the result. On the second nothing
// is reserved, so the recorded win leads to Victory.
TEST_F(MatchThreeBoardStates, VictoryDuringTheCascadeWaitsForTheSecondIdle) {
  board->ChangeState(MatchThreeState::Idle);
  board->ChangeState(MatchThreeState::CheckMatches, true);
  board->ChangeState(MatchThreeState::Victory);
  EXPECT_EQ(board->gameResult, GameResult::Win);
  EXPECT_EQ(board->reservedState, MatchThreeState::FadeBlocks);
  EXPECT_EQ(board->Current(), MatchThreeState::CheckMatches);
  board->ChangeState(MatchThreeState::Idle, true);
  EXPECT_EQ(board->Current(), MatchThreeState::FadeBlocks);
  board->ChangeState(MatchThreeState::Idle, true);
  EXPECT_EQ(board->Current(), MatchThreeState::Victory);
  // Once won, nothing leaves Victory, forced or not.
  BoardLogCapture log;
  // Force skips the cascade and stalemate rules but not the check on Victory, which logs an error
  // and returns.
  board->ChangeState(MatchThreeState::Idle, true);
  EXPECT_EQ(board->Current(), MatchThreeState::Victory);
  EXPECT_TRUE(log.Contains("[ board ] ChangeState failed : Idle"));
}

// Each row forces a new board into one state, makes one request and checks the resulting state and
// reservation. The game result is None throughout, which the stalemate, win animation and select
// rules need in order to apply.
TEST_F(MatchThreeBoardStates, DecisionTable) {
  struct Case {
    const char* name;
    MatchThreeState from;
    MatchThreeState request;
    bool force;
    MatchThreeState expected;
    // None fits both a request that was carried out and one that was dropped; the expected state
    // tells the two apart.
    MatchThreeState reserved;
  };
  using S = MatchThreeState;
  // The win animation row reserves the requested SelectBlock itself, unlike a cascade state, which
  // would reserve FadeBlocks. SelectBlock and Stalemate requested outside Idle are dropped with no
  // reservation, so the caller has to ask again.
  const std::vector<Case> cases = {
      {"stalemate drops", S::Stalemate, S::Idle, false, S::Stalemate, S::None},
      {"win animation keeps", S::PlayingWinAnimation, S::SelectBlock, false, S::PlayingWinAnimation, S::SelectBlock},
      {"select outside idle", S::BoosterAnim, S::SelectBlock, false, S::BoosterAnim, S::None},
      {"stalemate outside idle", S::SelectBlock, S::Stalemate, false, S::SelectBlock, S::None},
      {"stalemate from idle", S::Idle, S::Stalemate, false, S::Stalemate, S::None},
      {"idle from idle", S::Idle, S::Idle, false, S::Idle, S::None},
      {"forced in the cascade", S::PostMatches, S::Falling, true, S::Falling, S::None},
      {"forced leaves stalemate", S::Stalemate, S::Idle, true, S::Idle, S::None},
      {"booster anim to idle", S::BoosterAnim, S::Idle, false, S::Idle, S::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* fresh = Engine::GameObject::Create("Board")->AddComponent<MatchThreeBoard>();
    fresh->Initialize(game);
    // Forced so that the starting state is entered whatever the request rules would say about it.
    fresh->ChangeState(c.from, true);
    ASSERT_EQ(fresh->Current(), c.from);
    fresh->ChangeState(c.request, c.force);
    EXPECT_EQ(fresh->Current(), c.expected);
    EXPECT_EQ(fresh->reservedState, c.reserved);
  }
}

// On a bonus level Fail is replaced by PlayingWinAnimation before the result is recorded, so no
// loss is stored and a later Idle will not lead to Fail.
TEST_F(MatchThreeBoardStates, FailOnABonusLevelPlaysTheWinAnimation) {
  game->bonus = true;
  board->ChangeState(MatchThreeState::Idle);
  board->ChangeState(MatchThreeState::Fail);
  EXPECT_EQ(board->gameResult, GameResult::None);
  EXPECT_EQ(board->Current(), MatchThreeState::PlayingWinAnimation);
}

// Shows the loss branch that runs on entering Idle. The request made while falling records Lose
// and reserves FadeBlocks.
TEST_F(MatchThreeBoardStates, LossDuringTheCascadeEntersFailAtIdle) {
  board->ChangeState(MatchThreeState::Idle);
  board->ChangeState(MatchThreeState::Falling, true);
  board->ChangeState(MatchThreeState::Fail);
  EXPECT_EQ(board->gameResult, GameResult::Lose);
  // Throws the reservation away. If it stayed, the forced Idle would go to FadeBlocks first and
  // the loss would have to wait for another Idle.
  board->turn.TakeReservedState();
  board->ChangeState(MatchThreeState::Idle, true);
  EXPECT_EQ(board->Current(), MatchThreeState::Fail);
  // Idle really was entered on the way: Fail is requested from within the change to Idle, not in
  // place of it.
  EXPECT_EQ(board->Previous(), MatchThreeState::Idle);
}

// Covers two separate duties: every state change runs the queue of pending clears, even with no
// level loaded, while the current state's update waits for the game to report a loaded level.
TEST_F(MatchThreeBoardStates, ChangesRunTheDamageQueueAndTheCurrentStateRunsOnceLoaded) {
  // A request waiting on the board's own queue is performed by the change.
  board->clearHandler->PendingClearBlock(TileCoordinate(0, 0), KeyId::NewKey(), 0.0f, EBlockType::RegularTile,
                                         EColorType::None, ParticleEffectType::ParticleEffect_Destroyed, false);
  // A reference into the fake game, so writing to it changes what the board sees on its next
  // frame.
  bool& loaded = game->loaded;
  loaded = false;
  board->ChangeState(MatchThreeState::Idle);
  EXPECT_EQ(board->clearHandler->PendingCount(), 0);
  runtime.RunFrames(2);
  EXPECT_EQ(probes.at(static_cast<int32_t>(MatchThreeState::Idle))->updates, 0);
  loaded = true;
  runtime.RunFrames(2);
  // Two frames give exactly two updates, so the frames that passed before loading are not made up
  // for.
  EXPECT_EQ(probes.at(static_cast<int32_t>(MatchThreeState::Idle))->updates, 2);
  EXPECT_LT(board->UpdateOrder(), 0);
}

// The handlers exist as soon as the component is added, before Initialize, so board code may use
// them without null checks. ApplyLoadedLevel must leave them present too, even with no game bound.
TEST(MatchThreeBoardUnbound, ABoardAlwaysHasItsMechanics) {
  Engine::HeadlessRuntime runtime;
  auto* board = Engine::GameObject::Create("Board")->AddComponent<MatchThreeBoard>();
  EXPECT_NE(board->clearHandler, nullptr);
  EXPECT_NE(board->powrTileHandler, nullptr);
  EXPECT_NE(board->blockGenerator, nullptr);
  EXPECT_NE(board->travelController, nullptr);
  EXPECT_NE(board->hintHandler, nullptr);
  EXPECT_TRUE(board->swapPool.Items().empty());
  // A level applied gives it fresh ones of the same kinds.
  auto level = std::make_shared<LevelData>();
  level->Reset(2, 2);
  board->Create(level);
  board->ApplyLoadedLevel();
  EXPECT_NE(board->clearHandler, nullptr);
  EXPECT_NE(board->blockGenerator, nullptr);
  EXPECT_NE(board->travelController, nullptr);
  EXPECT_NE(board->hintHandler, nullptr);
}

// With no game bound, the bonus check and the particle dispatch are skipped. The first change
// registers the states itself, and with no factory each gets an inert node, which is still enough
// for Current to move.
TEST(MatchThreeBoardUnbound, StatesWithoutAControllerStillChange) {
  Engine::HeadlessRuntime runtime;
  auto* board = Engine::GameObject::Create("Board")->AddComponent<MatchThreeBoard>();
  board->ChangeState(MatchThreeState::Idle);
  EXPECT_EQ(board->Current(), MatchThreeState::Idle);
  board->ChangeState(MatchThreeState::Falling);
  EXPECT_EQ(board->Current(), MatchThreeState::Falling);
}

using MatchThreeBoardTasks = BoardFixture;

TEST_F(MatchThreeBoardTasks, TimedTasksRunWhenTheirDelayRunsOut) {
  std::vector<std::string> ran;
  board->AddTimedTask(TaskInfo::Create(0.1f, [&](TaskInfo&) { ran.push_back("a"); }));
  board->AddTimedTask(TaskInfo::Create(0.3f, [&](TaskInfo&) { ran.push_back("b"); }));
  board->UpdateTasks(0.2f);
  EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
  // A finished task is removed within the same update that ran it, so the count has already
  // dropped.
  EXPECT_EQ(board->TimedTasksCount(), 1);
  board->UpdateTasks(0.2f);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(board->TimedTasksCount(), 0);
  // A zero delay does not run the task on adding; it waits for the next update. The task is
  // already marked terminated when its callback runs.
  board->AddTimedTask(TaskInfo::Create(0.0f, [&](TaskInfo& t) {
    EXPECT_TRUE(t.isTerminated);
    ran.push_back("zero");
  }));
  board->UpdateTasks(0.016f);
  EXPECT_EQ(ran.back(), "zero");
}

// RunScheduleTasks moves the whole queue aside before running it. Task 3, added while task 1 runs,
// therefore goes into the new queue and waits for the next call instead of following task 2.
TEST_F(MatchThreeBoardTasks, ScheduledWorkRunsInOrderAndLaterWorkWaits) {
  std::vector<int> ran;
  board->AddScheduleTask([&] {
    ran.push_back(1);
    board->AddScheduleTask([&] { ran.push_back(3); });
  }, "first");
  board->AddScheduleTask([&] { ran.push_back(2); });
  board->RunScheduleTasks();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  board->RunScheduleTasks();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

// Cells come out first in, first out. When none is left the call returns false and sets the
// position to (0, 0), so callers must test the result and not the coordinates, as (0, 0) is also a
// real cell.
TEST_F(MatchThreeBoardTasks, ReservedCellsAreHandedOutInOrder) {
  board->turn.ReserveTarget(1, 2);
  board->turn.ReserveTarget(3, 4);
  std::pair<int32_t, int32_t> pos;
  ASSERT_TRUE(board->TryGetReservedPos(pos));
  EXPECT_EQ(pos, std::make_pair(1, 2));
  ASSERT_TRUE(board->TryGetReservedPos(pos));
  EXPECT_EQ(pos, std::make_pair(3, 4));
  EXPECT_FALSE(board->TryGetReservedPos(pos));
  EXPECT_EQ(pos, std::make_pair(0, 0));
  board->ResetBlocks();
  // Nothing was reserved in the meantime, so ResetBlocks makes cells already handed out available
  // again.
  EXPECT_TRUE(board->TryGetReservedPos(pos));
}

// The fade of cleared tiles stops looking at the records once none is positive, so the count
// the setters keep has to follow every way a cell changes.
TEST(BoardGridsRecords, PositiveRecordFollowsEveryWrite) {
  BoardGrids grids;
  grids.Resize(3, 3);
  EXPECT_FALSE(grids.HoldsPositiveRecord());
  // A negative score is stored without counting as positive, so the test is on the sign and not on
  // being non-zero.
  grids.SetScore(1, 1, -5);
  grids.SetCoin(3, 0, 7);  // off the board
  EXPECT_FALSE(grids.HoldsPositiveRecord());
  grids.SetScore(1, 1, 40);
  grids.SetScore(1, 1, 60);  // the same cell again counts once
  grids.SetTime(0, 2, 3);
  // The count has gone 1 for the score, still 1 after the overwrite, 2 with the time, and now back
  // to 1, so the time record alone keeps the answer true.
  grids.SetScore(1, 1, 0);
  EXPECT_TRUE(grids.HoldsPositiveRecord());
  // Adding -3 to a time of 3 gives 0, which must lower the count just as setting 0 does.
  grids.AddTime(0, 2, -3);
  EXPECT_FALSE(grids.HoldsPositiveRecord());
  grids.AddTime(2, 2, 1);
  EXPECT_TRUE(grids.HoldsPositiveRecord());
  grids.SetTime(2, 2, 0);
  grids.SetCoin(2, 0, 1);
  grids.SetScore(0, 0, 9);
  // Clearing the coins must take off only the coin cells' share: the score of 9 at (0, 0) is still
  // positive.
  grids.ClearCoins();
  EXPECT_TRUE(grids.HoldsPositiveRecord());
  grids.ClearScores();
  EXPECT_FALSE(grids.HoldsPositiveRecord());
  grids.SetScore(0, 0, 9);
  // Resizing to the same dimensions still wipes the records, so the count has to restart at zero
  // along with them.
  grids.Resize(3, 3);
  EXPECT_FALSE(grids.HoldsPositiveRecord());
  EXPECT_EQ(grids.scoreGrid()(0, 0), 0);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
