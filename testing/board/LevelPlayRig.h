#pragma once
// Test support: a level played headless on a real board with its game states and mechanics, the
// board's tiles made from a test template, and the checks a settled board must pass.
#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/board/SwapLine.h"
#include "matchthree/mechanics/swap/BlockTravelController.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/board/BoardTileTemplate.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/board/views/BlockAnimationController.h"
#include "matchthree/mechanics/layers/LayerBlockTemplates.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Random.h"
#include "platform/engine/Templates.h"
#include "platform/engine/input/Touch.h"

namespace Harrowind::TQV::MatchThree {

class LevelPlayRig {
 public:
  static constexpr const char* TileTemplate = "LevelPlayRig.Tile";

  Engine::HeadlessRuntime runtime;
  std::shared_ptr<Levels::PuzzleBlockSettings> catalogue = Levels::PuzzleBlockSettings::Default();
  MatchThreeBoard* board = nullptr;
  MatchThreeGame* game = nullptr;

  explicit LevelPlayRig(int32_t seed, double frameTime = 1.0 / 60.0) : runtime(frameTime) {
    Engine::Random::InitState(seed);
    RegisterBoardTileTemplate(TileTemplate, catalogue);
    RegisterLayerBlockTemplates();
    board = Engine::GameObject::Create("MatchThreeBoard")->AddComponent<MatchThreeBoard>();
    board->Setting = std::make_shared<MatchThreeGameSetting>();
    board->BlockSetting = catalogue;
    board->Res.block = TileTemplate;
    board->Res.backBlock = LayerBlockTemplates::Back;
    board->Res.coverBlock = LayerBlockTemplates::Cover;
    board->Res.childBlock = LayerBlockTemplates::Child;
    game = Engine::GameObject::Create("MatchThreeGame")->AddComponent<MatchThreeGame>();
  }

  // Loads a shipped level ("Episodes/Level0001"); false when it cannot be read.
  bool LoadShipped(const std::string& name) {
    auto level = std::make_shared<LevelData>();
    bool loaded = false;
    level->LoadLevelAsync(name, [&](bool ok, LevelData&) { loaded = ok; });
    if (!loaded) return false;
    game->LoadLevel(*board, std::move(level));
    return true;
  }
  void Load(LevelData level) { game->LoadLevel(*board, std::make_shared<LevelData>(std::move(level))); }

  // The frames one move may take to swap, clear, refill and settle: ten seconds of play, and never
  // fewer than 600, since every step of a cascade takes at least a frame however long frames are.
  static int MoveFrames(double frameTime) { return std::max(600, static_cast<int>(10.0 / frameTime)); }

  // Runs frames until the board has stayed idle for a few frames in a row; false when the budget
  // runs out first.
  bool Settle(int maxFrames) {
    int idleFrames = 0;
    return runtime.RunUntil(
        [&] {
          idleFrames = board->Current() == MatchThreeState::Idle && board->TimedTasksCount() == 0 &&
                               board->DynamicObjects() == 0
                           ? idleFrames + 1
                           : 0;
          return idleFrames >= 3;
        },
        maxFrames);
  }

  // The player drags a onto its neighbour b.
  bool Swap(MatchThreeBlock* a, MatchThreeBlock* b) {
    board->travelController->TrySetTravelBlock(0, a);
    board->travelController->TrySetTravelBlock(1, b);
    game->StartResolveMoves();
    return true;
  }

  // The player's finger: pressed on one cell, dragged to another, lifted there.
  void Drag(const TileCoordinate& from, const TileCoordinate& to) {
    board->OnTouchEvent(Engine::TouchPhase::Began, from.x(), from.y());
    board->OnTouchEvent(Engine::TouchPhase::Moved, to.x(), to.y());
    board->OnTouchEvent(Engine::TouchPhase::Ended, to.x(), to.y());
  }
  // Two quick taps on the cell.
  void DoubleTap(const TileCoordinate& cell) {
    board->OnTouchEvent(Engine::TouchPhase::Began, cell.x(), cell.y());
    board->OnTouchEvent(Engine::TouchPhase::Ended, cell.x(), cell.y());
    runtime.RunFrames(2);
    board->OnTouchEvent(Engine::TouchPhase::Began, cell.x(), cell.y());
    board->OnTouchEvent(Engine::TouchPhase::Ended, cell.x(), cell.y());
  }

  // Blocks cleared so far, of every kind and colour.
  int32_t ClearedTiles() const {
    int32_t total = 0;
    for (int32_t t = 0; t < static_cast<int32_t>(EBlockType::Count); ++t)
      for (int32_t c = 0; c < static_cast<int32_t>(EColorType::Count); ++c)
        total += board->statistics.GetClearedBlockCount(static_cast<EBlockType>(t), static_cast<EColorType>(c));
    return total;
  }

  // A tile of a colour the level does not drop, described; empty when there is none.
  std::string ForeignColour() const {
    for (int32_t x = 0; x < board->gridX; ++x) {
      for (int32_t y = 0; y < board->gridY; ++y) {
        const auto key = MatchKey(x, y);
        if (!key) continue;
        bool dropped = false;
        for (const PuzzleRate& rate : game->activeLevel->rates) dropped |= rate.piece.colorType == key->second;
        if (!dropped) return Describe("a colour the level does not drop at", x, y);
      }
    }
    return {};
  }

  // The matchable kind and colour at the cell, as one key; nothing for a cell that takes no part.
  // The wall flag is no test: a tile held under ice is walled against falling yet still matches.
  std::optional<std::pair<EBlockType, EColorType>> MatchKey(int32_t x, int32_t y) const {
    return MatchKeyAt(*board, x, y);
  }

  // A line of three that should have been cleared, described; empty when there is none.
  std::string ReadyMadeGroup() const {
    for (int32_t x = 0; x < board->gridX; ++x) {
      for (int32_t y = 0; y < board->gridY; ++y) {
        const auto key = MatchKey(x, y);
        if (!key) continue;
        if (MatchKey(x + 1, y) == key && MatchKey(x + 2, y) == key) return Describe("row of three at", x, y);
        if (MatchKey(x, y + 1) == key && MatchKey(x, y + 2) == key) return Describe("column of three at", x, y);
      }
    }
    return {};
  }

  // A playable cell left without a tile, described; empty when every one is filled.
  std::string EmptyPlayableCell() const {
    for (int32_t x = 0; x < board->gridX; ++x) {
      for (int32_t y = 0; y < board->gridY; ++y) {
        const MatchThreeBlock* block = board->GetBlock(x, y);
        if (block == nullptr) return Describe("no tile object at", x, y);
        if (block->wall || block->gap) continue;
        if (block->cleared() || block->blockType() == EBlockType::None || block->falling)
          return Describe("unfilled cell at", x, y);
      }
    }
    return {};
  }

  // The hint's move (see SwapLine.h).
  using HintMove = MatchThree::HintMove;
  std::optional<HintMove> HintedMove() const { return MatchThree::HintedMove(*board); }
  // Makes the move with the finger: the drag, or the double tap on the power tile.
  void Play(const HintMove& move) {
    if (move.swapWith) Drag(move.cell, *move.swapWith);
    else DoubleTap(move.cell);
  }

  std::string Picture() const {
    std::ostringstream out;
    for (int32_t y = board->gridY - 1; y >= 0; --y) {
      for (int32_t x = 0; x < board->gridX; ++x) {
        const auto key = MatchKey(x, y);
        out << (key ? static_cast<char>('0' + static_cast<int>(key->second)) : '.');
      }
      out << '\n';
    }
    return out.str();
  }

 private:
  std::string Describe(const char* what, int32_t x, int32_t y) const {
    std::ostringstream out;
    out << what << " (" << x << ", " << y << ")\n" << Picture();
    return out.str();
  }
};

}  // namespace Harrowind::TQV::MatchThree
