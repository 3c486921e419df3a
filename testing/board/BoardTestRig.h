/*
 * Builds a real MatchThreeBoard under a headless runtime, fills its grid tile by tile through
 * MakeBlock and leaves it in the Idle state, so a test can act on it as soon as the rig exists.
 * The board and its tiles are given the same FakeGame, whose plain public fields are its answers;
 * a test changes a field and the next query sees it. Paint then turns the uniform board into the
 * layout a test needs. The rig does not attach RecordingHandler, so a test passes one in itself.
 */
#pragma once
// Test support: a headless board of a given size whose cells each hold a mid-layer block with its
// two views, a handler that records the block hooks, and a level controller stand-in.
#include <memory>
#include <string>
#include <vector>

#include "matchthree/board/IMatchThreeGame.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/IBoardHandler.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/board/BoardTileTemplate.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/board/views/BlockAnimationController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "testing/board/TestBoardText.h"

namespace Harrowind::TQV::MatchThree {

struct RecordingHandler : IBoardHandler {
  int detonations = 0;
  int postDestroys = 0;
  std::vector<PuzzlePiece> cleared;
  // The answer OnDetonatAnimation gives; the detonation is counted whichever way this is set.
  bool startFlight = false;

  bool OnDetonatAnimation(const PuzzlePiece&, const BlockObject*, float) override {
    ++detonations;
    return startFlight;
  }
  void OnPostDestroyEffect(const PuzzlePiece&, const BlockObject*, float) override { ++postDestroys; }
  void IncClearBlockCount(const PuzzlePiece& piece, const BlockObject*, bool) override { cleared.push_back(piece); }
};

class FakeGame : public Engine::Component, public IMatchThreeGame {
 public:
  // These answers hold for the whole board: CanUseTile ignores its coordinate, so one cell cannot
  // be blocked alone.
  bool usable = true;
  int32_t finale = 0;
  BoosterType booster = BoosterType::_Count;
  bool loaded = true;
  bool bonus = false;
  bool leaderboard = false;
  bool CanUseTile(const TileCoordinate&) const override { return usable; }
  int32_t finaleState() const override { return finale; }
  BoosterType boosterClickType() const override { return booster; }
  bool IsLevelLoaded() const override { return loaded; }
  bool IsTypeOfBonusLevel() const override { return bonus; }
  bool IsLevelEnabledLeaderboard() const override { return leaderboard; }
};

class BoardTestRig {
 public:
  // Declared first so that it is constructed before the other members and before the constructor
  // body creates any GameObject, and destroyed after the other members.
  Engine::HeadlessRuntime runtime;
  std::shared_ptr<Levels::PuzzleBlockSettings> catalogue = Levels::PuzzleBlockSettings::Default();
  MatchThreeBoard* board = nullptr;
  FakeGame* game = nullptr;

  explicit BoardTestRig(int32_t width = 3, int32_t height = 3) {
    auto* root = Engine::GameObject::Create("Board");
    board = root->AddComponent<MatchThreeBoard>();
    board->Setting = std::make_shared<MatchThreeGameSetting>();
    board->BlockSetting = catalogue;
    // The grids get their size before the loop below stores tiles in them.
    board->ResizeGrids(width, height);
    game = Engine::GameObject::Create("Game")->AddComponent<FakeGame>();
    // The blocks ask the level controller through the board.
    board->matchGame = game;
    for (int32_t x = 0; x < width; ++x)
      for (int32_t y = 0; y < height; ++y) board->grids.SetBlock(x, y, MakeBlock(x, y, root));
    // Idle is entered last, when each cell already has its tile.
    board->ChangeState(MatchThreeState::Idle);
  }

  // The new tile is only returned, not stored: the caller puts it in the grid with SetBlock, as
  // the constructor does.
  MatchThreeBlock* MakeBlock(int32_t x, int32_t y, Engine::GameObject* parent) {
    MatchThreeBlock* block = MakeBoardTile(catalogue, parent->transform());
    auto cell = std::make_shared<BlockObject>(x, y);
    block->Initial(game, board, cell, 0);
    // Each tile starts as the same blue regular tile, so a fresh 3 by 3 board is nine equal
    // pieces. Paint it first when a test depends on which cells match.
    block->Create(PuzzlePiece(EBlockType::RegularTile, 0, EColorType::Blue, ETagType::None, 0, 0), cell);
    block->FixLocation();
    return block;
  }

  MatchThreeBlock* At(int32_t x, int32_t y) const { return board->GetBlock(x, y); }
  // Gives the tiles the pieces of the rows, in the test-board notation (TestBoardText.h).
  void Paint(const std::vector<std::string>& rowsTopFirst) const {
    // Only the pieces of existing tiles change; a position where At gives null is skipped, and
    // tiles the drawing does not cover keep their piece.
    ForEachTextCell(rowsTopFirst, [&](int32_t x, int32_t y, const TextCell& cell) {
      if (MatchThreeBlock* block = At(x, y)) block->SetPuzzlePiece(cell.Piece());
    });
  }
};

}  // namespace Harrowind::TQV::MatchThree
