#include "matchthree/board/matching/MatchLogicHandler.h"

#include <algorithm>

#include "matchthree/board/matching/BlockKinds.h"
#include "matchthree/board/matching/FreeCells.h"
#include "matchthree/board/matching/IMatchBoard.h"
#include "matchthree/board/matching/MatchLogicPuzzle.h"

namespace Harrowind::TQV::MatchThree {

MatchLogicHandler::MatchLogicHandler(IMatchBoard& board) : board_(&board) { Initial(board); }

MatchLogicHandler::~MatchLogicHandler() = default;

void MatchLogicHandler::Initial(IMatchBoard& owner) {
  board_ = &owner;
  // The board registers its swap-combination, delayed power-tile, flower and exit logics beside this one.
  if (!IsRegistered<MatchLogicPuzzle>()) Register(std::make_unique<MatchLogicPuzzle>(owner));
}

BaseMatchLogic* MatchLogicHandler::Find(LogicKey key) const {
  const auto it = std::find_if(logicTable_.begin(), logicTable_.end(), [&](const auto& e) { return e.first == key; });
  return it == logicTable_.end() ? nullptr : it->second.get();
}

BaseMatchLogic& MatchLogicHandler::Get(LogicKey key) const {
  BaseMatchLogic* logic = Find(key);
  if (!logic) throw std::out_of_range("MatchLogicHandler: no logic registered for the class");
  return *logic;
}

void MatchLogicHandler::Reset() {
  for (const auto& [key, logic] : logicTable_) logic->OnReset();
}

bool MatchLogicHandler::CheckMatches() {
  bool any = false;
  for (const auto& [key, logic] : logicTable_) {
    if (logic->CheckMatch()) {
      board_->ExecuteClearBlocks();
      any = true;
    }
  }
  return any;
}

void MatchLogicHandler::RefreshGrid() { board_->ReadMatchGrid(grid_); }

bool MatchLogicHandler::CheckDelayedClearBlocks() {
  RefreshGrid();
  return SweepDelayedClears();
}

bool MatchLogicHandler::SweepDelayedClears() {
  std::shared_ptr<KeyId> key;
  for (int32_t x = 0; x < grid_.gridX; ++x) {
    for (int32_t y = 0; y < grid_.gridY; ++y) {
      MatchCell& cell = grid_.At(x, y);
      if (!cell.present || !cell.delayedClear) continue;
      cell.delayedClear = false;
      const TileCoordinate at(x, y);
      board_->ResetDelayedClear(at);
      // One key serves the whole sweep; it is only made when something is swept.
      if (!key) key = KeyId::NewKey(std::nullopt);
      board_->PendingClearBlock(at, key, 0.0f, EBlockType::RegularTile, EColorType::None,
                                ParticleEffectType::ParticleEffect_Destroyed, false);
    }
  }
  if (!key) return false;
  board_->ExecuteClearBlocks();
  return true;
}

void MatchLogicHandler::PreProcessMatchBoard() {
  RefreshAndScan(true);
  SearchAndAnalyse();
}

void MatchLogicHandler::SearchAndAnalyse() {
  for (MatchChunk& chunk : SearchFreeCells()) chunk.Analysis();
}

MatchLogicHandler::GridScan MatchLogicHandler::FillFreeCells() {
  FreeCellKeys keys(freeCells_, grid_.gridX, grid_.gridY);
  const BlockKinds::Table& kinds = BlockKinds::All();
  for (int32_t x = 0; x < grid_.gridX; ++x) {
    const MatchCell* column = grid_.Column(x);
    for (int32_t y = 0; y < grid_.gridY; ++y)
      if (column[y].present) keys.Add(x, y, column[y], BlockKinds::Of(kinds, column[y].block));
  }
  return keys.Scan();
}

MatchLogicHandler::GridScan MatchLogicHandler::RefreshAndScan(bool cellsNeeded) {
  // A board at rest shows no shape and nothing to sweep in its keys, and then its cells are not
  // read at all; otherwise they are copied as the chunks and the sweep read them.
  if (cellsNeeded || !board_->ReadMatchKeys(grid_) || grid_.freeScan.matchShape || grid_.freeScan.delayedClear)
    RefreshGrid();
  if (!grid_.keysFilled) return FillFreeCells();
  // Taken once: the grid's storage and the search's trade places, both keeping their capacity.
  grid_.keysFilled = false;
  freeCells_.swap(grid_.freeKeys);
  return grid_.freeScan;
}

std::span<MatchChunk> MatchLogicHandler::SearchBlocks() {
  FillFreeCells();
  return SearchFreeCells();
}

std::span<MatchChunk> MatchLogicHandler::SearchFreeCells() {
  chunkCount_ = 0;
  const int32_t stride = grid_.gridY + 2;
  // A cell that may not join starts no chunk: it would stay empty and be dropped.
  for (int32_t x = 0; x < grid_.gridX; ++x) {
    for (int32_t y = 0; y < grid_.gridY; ++y) {
      const uint32_t key = freeCells_[static_cast<size_t>((x + 1) * stride + y + 1)];
      if (key == 0) continue;
      const MatchCell& cell = grid_.At(x, y);
      if (chunkCount_ == searchlist_.size()) ReserveChunks();
      MatchChunk& chunk = searchlist_[chunkCount_++];
      chunk.Reset(cell.block, cell.color);
      RecursiveSearchNode(chunk, key, x, y);
    }
  }
  return matchGroup();
}

void MatchLogicHandler::ReserveChunks() {
  // As many chunks as the board has cells, each with room for the whole board: made once, the
  // search never allocates again on a board of this size.
  const size_t cells = static_cast<size_t>(grid_.gridX) * static_cast<size_t>(grid_.gridY);
  const size_t count = std::max(cells, searchlist_.size() + 1);
  searchlist_.reserve(count);
  while (searchlist_.size() < count)
    searchlist_.emplace_back().Reserve(cells, static_cast<size_t>(grid_.gridX), static_cast<size_t>(grid_.gridY));
}

void MatchLogicHandler::RecursiveSearchNode(MatchChunk& chunk, uint32_t key, int32_t x, int32_t y) {
  // Depth first from the cell: left, up (y + 1), right, down (y - 1), each searched in full
  // before the next. A cell is tested when it is taken from the stack, so the cells join in the
  // same order as by recursion.
  const int32_t stride = grid_.gridY + 2;
  searchStack_.clear();
  searchStack_.push_back((x + 1) * stride + y + 1);
  while (!searchStack_.empty()) {
    const int32_t at = searchStack_.back();
    searchStack_.pop_back();
    uint32_t& slot = freeCells_[static_cast<size_t>(at)];
    if (slot != key) continue;
    slot = 0;
    chunk.AddNode(at / stride - 1, at % stride - 1);
    searchStack_.push_back(at - 1);
    searchStack_.push_back(at + stride);
    searchStack_.push_back(at + 1);
    searchStack_.push_back(at - stride);
  }
}

namespace {

template <class Fn>
bool RunIfPresent(BaseMatchLogic* logic, Fn&& run) {
  return logic ? run(*logic) : false;
}

}  // namespace

bool MatchLogicHandler::RunMatchCycle(const MatchCycleArgs& args) {
  // The board is read once; again only when the sweep changed it. One pass over it finds the free
  // cells, whether anything waits for the sweep and which blocks the later sweeps look for; the
  // cells themselves are copied only when the chunks or the sweep will read them.
  GridScan seen = RefreshAndScan(false);
  const bool delayed = seen.delayedClear && SweepDelayedClears();
  if (delayed) seen = RefreshAndScan(true);
  // A board at rest holds no line of three and no square: no chunk could match, so none is built
  // (after a sweep they are, as the rare case it is).
  if (delayed || seen.matchShape) {
    SearchAndAnalyse();
  } else {
    chunkCount_ = 0;
  }
  const bool followsSwap = grid_.travelFull;

  const bool combo = RunIfPresent(Find(Key<MatchLogicTravelBlocks>()),
                                  [&](BaseMatchLogic& l) { return l.CheckMatch(args.onCombo); });

  bool matched = false;
  if (CheckMatches<MatchLogicPuzzle>(args.onPowerMove)) {
    if (followsSwap) board_->TopUpChargeOnLastMove();
    board_->ExecuteClearBlocks();
    matched = true;
  } else if (delayed || combo || args.successfulMove) {
    board_->ExecuteClearBlocks();
    matched = true;
  }

  const auto plain = [](BaseMatchLogic& l) { return l.CheckMatch(); };
  // Until something clears, the grid read above still shows the board: a sweep is left out when
  // the grid holds none of the blocks it looks for, as on nearly every board at rest.
  bool gridShowsBoard = !matched;
  const bool delayedPowerTiles =
      (!gridShowsBoard || seen.delayedPowerTiles) &&
      RunIfPresent(Find(Key<MatchLogicDelayedPowerTiles>()), plain);
  gridShowsBoard = gridShowsBoard && !delayedPowerTiles;
  const bool pairs = (!gridShowsBoard || (seen.flowers && seen.basket)) &&
                     RunIfPresent(Find(Key<MatchLogicPairOfMusrooms>()), plain);
  bool exits = false;
  if (matched || delayedPowerTiles || pairs || args.afterFalling)
    exits = RunIfPresent(Find(Key<MatchLogicExitTiles>()), plain);
  return matched || delayedPowerTiles || pairs || exits;
}

}  // namespace Harrowind::TQV::MatchThree
