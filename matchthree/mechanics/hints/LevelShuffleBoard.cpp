/*
 * Deals the board's shufflable tiles onto each other's cells, working on mock blocks so that the
 * real tiles stay untouched until a dealing is applied. Initialize fills the mock grid and the
 * list of sources, which share the same mock objects; ReshufflePossible counts colours per kind,
 * then scans lines with those counts. ReshuffleBoard only links each source's cell to the mock
 * block it receives and moves nothing in the grid. Preshuffle follows those links to build a
 * second grid for FindHint, and ApplyShuffleBlocksToBoard follows them to write the pieces back.
 */
#include "matchthree/mechanics/hints/LevelShuffleBoard.h"

#include <algorithm>
#include <numeric>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/board/ReshuffleScan.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "platform/engine/Debug.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/board/matching/MatchGridReader.h"
#include "platform/engine/Random.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV::MatchThree {

// The board is held by reference, so it must outlive this object.
LevelShuffleBoard::LevelShuffleBoard(MatchThreeBoard& owner)
    : LevelHintHandler(owner.Setting ? LevelHintHandler(*owner.Setting) : LevelHintHandler()), board(owner) {}

const MockBlock* LevelShuffleBoard::At(int32_t x, int32_t y) const {
  return BlockGrid.Contains(x, y) ? BlockGrid(x, y).get() : nullptr;
}

// Meant to run once per object: the grid is built anew, but sources is only appended to.
void LevelShuffleBoard::Initialize() {
  BlockGrid = Grid2D<std::shared_ptr<MockBlock>>(board.gridX, board.gridY);
  for (int32_t y = 0; y < board.gridY; ++y) {
    for (int32_t x = 0; x < board.gridX; ++x) {
      const MatchThreeBlock* block = board.GetBlock(x, y);
      if (block == nullptr) continue;
      auto mock = std::make_shared<MockBlock>(*block);
      // The grid position replaces the one copied from the tile, because dealing and applying both
      // look cells up by savePos.
      mock->savePos = TileCoordinate(x, y);
      BlockGrid(x, y) = mock;
      if (!mock->IsHold && mock->IsAllowedBeShuffled) sources.push_back(mock);
    }
  }
}

void LevelShuffleBoard::Preshuffle(const LevelShuffleBoard& shuffleBoard) {
  BlockGrid = Grid2D<std::shared_ptr<MockBlock>>(board.gridX, board.gridY);
  for (int32_t x = 0; x < board.gridX; ++x) {
    for (int32_t y = 0; y < board.gridY; ++y) {
      if (!shuffleBoard.BlockGrid.Contains(x, y)) continue;
      const std::shared_ptr<MockBlock>& other = shuffleBoard.BlockGrid(x, y);
      if (!other) continue;
      // A cell outside the dealing, such as a held one, has no link and shows its own mock block.
      // Mock blocks are shared, not copied, so a dealt one keeps its original savePos.
      std::shared_ptr<MockBlock> dealt = other->src();
      BlockGrid(x, y) = dealt ? dealt : other;
    }
  }
  sources.insert(sources.end(), shuffleBoard.sources.begin(), shuffleBoard.sources.end());
}

int32_t LevelShuffleBoard::GetBlockCounts(EBlockType eblocktype, ColourCounts& counts, EColorType& colorType,
                                          bool includeJustGenerated) const {
  colorType = EColorType::None;
  // The caller's array is overwritten, which is how ReshufflePossible fills the map that Scan
  // reads.
  counts.fill(0);
  for (int32_t y = 0; y < BlockGrid.Height(); ++y) {
    for (int32_t x = 0; x < BlockGrid.Width(); ++x) {
      const MockBlock* mock = At(x, y);
      if (mock == nullptr || (!includeJustGenerated && mock->justGenerated) || !mock->IsMatchable ||
          Levels::PuzzleBlockSettings::IsFrontType(mock->ForeType()))
        continue;
      if (eblocktype != EBlockType::None && mock->blockType() != eblocktype) continue;
      // A colour outside the eight counters, a negative one included, gives too large an index and
      // is left out.
      const auto colour = static_cast<size_t>(mock->ColorType());
      if (colour < counts.size()) ++counts[colour];
    }
  }
  int32_t most = 0;
  for (size_t c = 0; c < counts.size(); ++c) {
    if (counts[c] > most) {
      most = counts[c];
      colorType = static_cast<EColorType>(c);
    }
  }
  return most;
}

// Sources run row by row, so the two sides differ: cells at lower x or y count whatever they are,
// while those at higher x or y may still receive another piece and count only when held. Colours
// come from the mock blocks' own pieces, so they are those from before the dealing. In a row of
// three with c = 0, colour k is rejected along the row only if cells 1 and 2 are both held and of
// colour k.
bool LevelShuffleBoard::Rejects(int32_t c, int32_t d, EColorType k) const {
  const auto is = [&](int32_t x, int32_t y) {
    const MockBlock* m = At(x, y);
    return m != nullptr && m->ColorType() == k;
  };
  const auto held = [&](int32_t x, int32_t y) {
    const MockBlock* m = At(x, y);
    return m != nullptr && m->ColorType() == k && m->IsHold;
  };
  const int32_t w = BlockGrid.Width();
  const int32_t h = BlockGrid.Height();
  if (c >= 2 && is(c - 2, d) && is(c - 1, d)) return true;
  if (c >= 1 && c < w - 1 && is(c - 1, d) && held(c + 1, d)) return true;
  if (c < w - 2 && held(c + 1, d) && held(c + 2, d)) return true;
  if (d >= 2 && is(c, d - 2) && is(c, d - 1)) return true;
  if (d >= 1 && d < h - 1 && is(c, d - 1) && held(c, d + 1)) return true;
  if (d < h - 2 && held(c, d + 1) && held(c, d + 2)) return true;
  return false;
}

bool LevelShuffleBoard::ReshuffleBoard(int32_t tryCnt) {
  Engine::Debug::Log(System::Format("[ LevelShuffleBoard ] ReshuffleBoard tryCnt:{0}", tryCnt));
  const auto n = static_cast<int32_t>(sources.size());
  std::vector<int32_t> order(static_cast<size_t>(n));
  for (int32_t attempt = 0; attempt < maxTryCount; ++attempt) {
    std::iota(order.begin(), order.end(), 0);
    for (int32_t k = 0; k < n; ++k) {
      const int32_t r = Engine::Random::Range(0, n);
      if (r != k) std::swap(order[static_cast<size_t>(k)], order[static_cast<size_t>(r)]);
    }
    bool dealt = true;
    // Each cell takes the first unused source in the random order that passes, with no going back;
    // if none fits, the attempt ends and a new order is drawn. Without sources the dealing
    // succeeds at once.
    for (int32_t t = 0; t < n && dealt; ++t) {
      const TileCoordinate& cell = sources[static_cast<size_t>(t)]->savePos;
      int32_t taken = -1;
      for (int32_t i = 0; i < n; ++i) {
        const int32_t s = order[static_cast<size_t>(i)];
        if (s < 0) continue;
        const MockBlock& candidate = *sources[static_cast<size_t>(s)];
        // A power tile going back to its own cell skips the colour rule.
        if ((s == t && candidate.IsPowerTile) || !Rejects(cell.x(), cell.y(), candidate.ColorType())) {
          taken = i;
          break;
        }
      }
      if (taken < 0) {
        dealt = false;
        break;
      }
      if (const std::shared_ptr<MockBlock>& target = BlockGrid(cell.x(), cell.y()))
        target->SetSource(sources[static_cast<size_t>(order[static_cast<size_t>(taken)])]);
      // Marks the source as used, so that no piece is dealt to two cells.
      order[static_cast<size_t>(taken)] = -1;
    }
    if (dealt) return true;
  }
  return false;
}

void LevelShuffleBoard::ApplyShuffleBlocksToBoard() {
  for (const std::shared_ptr<MockBlock>& mock : sources) {
    const std::shared_ptr<MockBlock> dealt = mock->src();
    MatchThreeBlock* block = board.GetBlock(mock->savePos);
    // Only a successful dealing links every source.
    if (!dealt || block == nullptr) continue;
    // Pieces are read from the mock copies, not the real tiles, so when two cells trade pieces the
    // first write does not spoil the second.
    block->OnUpdatedPiece(dealt->piece);
    block->SetForePiece(dealt->ForePiece);
  }
}

bool LevelShuffleBoard::ReshufflePossible() {
  std::vector<EBlockType> kinds;
  for (int32_t y = 0; y < BlockGrid.Height(); ++y)
    for (int32_t x = 0; x < BlockGrid.Width(); ++x)
      if (const MockBlock* mock = At(x, y); mock && mock->IsAllowedBeShuffled &&
                                            std::find(kinds.begin(), kinds.end(), mock->blockType()) == kinds.end())
        kinds.push_back(mock->blockType());
  bool enough = false;
  for (const EBlockType kind : kinds) {
    ColourCounts& counts = dicColorCounts.try_emplace(kind, ColourCounts{}).first->second;
    EColorType colour = EColorType::None;
    // There is no early exit at the first kind with three, since Scan needs the other kinds'
    // counts too.
    if (GetBlockCounts(kind, counts, colour, true) >= 3) enough = true;
  }
  if (!enough) {
    Engine::Debug::LogError(System::Format("---- not enough tiles to make a match : {0}, {1}", 0, 8));
    return false;
  }
  if (Scan(true) || Scan(false)) return true;
  Engine::Debug::LogError("[ ReshufflePossible ] not found to make a match");
  return false;
}

// The reshuffler's runs start over where the kind changes.
bool LevelShuffleBoard::Scan(bool byRows) {
  const auto cellAt = [&](int32_t x, int32_t y) -> std::optional<ReshuffleCell> {
    const MockBlock* m = At(x, y);
    if (m == nullptr) return std::nullopt;
    return ReshuffleCell{m->blockType(), m->ColorType(), m->IsAllowedBeShuffled,
                         m->ForeType() != EBlockType::None && !m->IsNotAllowedUseToMatch};
  };
  const auto countOf = [&](const ReshuffleCell& cell) {
    const ColourCounts& counts = dicColorCounts.try_emplace(cell.type, ColourCounts{}).first->second;
    const auto colour = static_cast<size_t>(cell.color);
    return colour < counts.size() ? counts[colour] : 0;
  };
  return ReshuffleScanLines(BlockGrid.Width(), BlockGrid.Height(), byRows, true, cellAt, countOf);
}

bool LevelShuffleBoard::FindHint(HintData& worstHint) {
  hintGrid_.Reset(BlockGrid.Width(), BlockGrid.Height());
  for (int32_t x = 0; x < hintGrid_.gridX; ++x)
    for (int32_t y = 0; y < hintGrid_.gridY; ++y)
      if (const MockBlock* mock = At(x, y)) mock->FillHintCell(hintGrid_.At(x, y));
  // Mock blocks hold no fences, so the lines are read from the real board.
  MatchGridReader::ReadFences(board, hintGrid_);
  return LevelHintHandler::FindHint(hintGrid_, worstHint);
}

}  // namespace Harrowind::TQV::MatchThree
