#pragma once
// The board's match detection: it keeps the match logics, runs the match-check cycle that follows
// every swap and fall, and cuts the board into chunks of same-coloured cells for the shape rules.
// The board is copied once per cycle; chunks and working lists are reused from cycle to cycle so
// that a check of a settled board allocates nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "matchthree/board/matching/BaseMatchLogic.h"
#include "matchthree/board/matching/MatchChunk.h"
#include "matchthree/board/matching/MatchGrid.h"

namespace Harrowind::TQV::MatchThree {

class IMatchBoard;
class MatchLogicPuzzle;
class MatchLogicTravelBlocks;
class MatchLogicDelayedPowerTiles;
class MatchLogicPairOfMusrooms;
class MatchLogicExitTiles;

// What the level controller hands one match-check cycle.
struct MatchCycleArgs {
  // The move that led here already counts as successful (a booster, for instance).
  bool successfulMove = false;
  // The board's previous state was Falling.
  bool afterFalling = false;
  std::function<void()> onCombo;
  CallbackPowerMoveMatch onPowerMove;
};

class MatchLogicHandler {
 public:
  explicit MatchLogicHandler(IMatchBoard& board);
  MatchLogicHandler(const MatchLogicHandler&) = delete;
  MatchLogicHandler& operator=(const MatchLogicHandler&) = delete;
  ~MatchLogicHandler();

  // Keeps the board and registers the logics.
  void Initial(IMatchBoard& owner);

  // Adds the logic under its class; a second logic of one class is refused.
  template <class T>
  T& Register(std::unique_ptr<T> logic) {
    if (Find(Key<T>())) throw std::invalid_argument("MatchLogicHandler: logic already registered");
    T& added = *logic;
    added.SetHandler(this);
    logicTable_.emplace_back(Key<T>(), std::move(logic));
    return added;
  }
  template <class T>
  bool IsRegistered() const {
    return Find(Key<T>()) != nullptr;
  }

  void Reset();

  // The logic registered under T, run in the given form; an unregistered class throws.
  template <class T>
  bool CheckMatches() {
    return Get(Key<T>()).CheckMatch();
  }
  template <class T>
  bool CheckMatches(const std::function<void()>& callback) {
    return Get(Key<T>()).CheckMatch(callback);
  }
  template <class T>
  bool CheckMatches(const CallbackPowerMoveMatch& callback) {
    return Get(Key<T>()).CheckMatch(callback);
  }
  // Every logic in registration order, performing the clears after each that found something.
  bool CheckMatches();

  // The match-check cycle after a swap or fall, from the delayed-clear sweep to the exit cells;
  // true when it matched or a later logic found something.
  bool RunMatchCycle(const MatchCycleArgs& args);

  bool CheckDelayedClearBlocks();
  // Copies the board, then searches and analyses its chunks.
  void PreProcessMatchBoard();
  std::span<MatchChunk> SearchBlocks();

  int32_t GetConsecutiveHoriCount(EBlockType tileType, EColorType tileColor, int32_t centerX, int32_t centerY,
                                  std::vector<TileCoordinate>* relevantBlocks) const {
    return grid_.GetConsecutiveHoriCount(tileType, tileColor, centerX, centerY, relevantBlocks);
  }
  int32_t GetConsecutiveVertCount(EBlockType tileType, EColorType tileColor, int32_t centerX, int32_t centerY,
                                  std::vector<TileCoordinate>* relevantBlocks) const {
    return grid_.GetConsecutiveVertCount(tileType, tileColor, centerX, centerY, relevantBlocks);
  }

  // The chunks of the current cycle, in search order.
  std::span<MatchChunk> matchGroup() { return {searchlist_.data(), chunkCount_}; }
  // The board as copied for the current cycle; blank cells after a cycle that found no shape
  // and nothing to sweep in the board's keys.
  const MatchGrid& grid() const { return grid_; }
  IMatchBoard& board() const { return *board_; }

 private:
  using LogicKey = const void*;
  // One address per class, usable before the class is complete.
  template <class T>
  static LogicKey Key() {
    static const char tag = 0;
    return &tag;
  }
  BaseMatchLogic* Find(LogicKey key) const;
  BaseMatchLogic& Get(LogicKey key) const;
  void RefreshGrid();
  // The sweep and the chunk search on the grid as last copied.
  bool SweepDelayedClears();
  // Chunks of the free cells as last filled, analysed.
  void SearchAndAnalyse();
  using GridScan = FreeCellScan;
  // The free cells of the grid as it stands, found by a pass over it.
  GridScan FillFreeCells();
  // The board read again and its free cells, the reader's own when it filled them. Unless they
  // are needed, the cells are copied only when the keys show a shape or a sweep
  // (IMatchBoard::ReadMatchKeys).
  GridScan RefreshAndScan(bool cellsNeeded);
  std::span<MatchChunk> SearchFreeCells();
  void ReserveChunks();
  void RecursiveSearchNode(MatchChunk& chunk, uint32_t key, int32_t x, int32_t y);

  IMatchBoard* board_;
  MatchGrid grid_;
  std::vector<std::pair<LogicKey, std::unique_ptr<BaseMatchLogic>>> logicTable_;
  // For each cell still free to join a chunk in this search, its key (FreeCells.h); 0 for cells
  // in a chunk already, cells that may not join and the border.
  std::vector<uint32_t> freeCells_;
  std::vector<int32_t> searchStack_;
  std::vector<MatchChunk> searchlist_;
  size_t chunkCount_ = 0;
};

}  // namespace Harrowind::TQV::MatchThree
