/*
 * Answers two separate questions about the board. For area effects, an effect type leads to a
 * shape, the shape to the covered cells inside the grid, and those cells to the blocks standing on
 * them, in the order of the cell walk. For level data, a scan of the middle layer opens a chunk at
 * each unvisited cell and a depth-first search fills it. The two paths share no state; within one
 * scan, the history map ties the searches together and keeps a cell from entering two chunks.
 */
#include "matchthree/board/patterns/MatchBlocksPatternHelper.h"

#include <array>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/level/LevelData.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// Search order from a cell: left, up, right, down.
constexpr std::array<std::array<int32_t, 2>, 4> kNeighbours{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};

// The coordinates are not range-checked here. Neighbours of an edge cell arrive as -1 or the grid
// size, so GetBlock must answer those with a piece that fails one of the tests below.
bool BelongsToChunk(const LevelData& levelData, const PuzzleChunk& chunk, const TileCoordinate& node,
                    const std::map<int32_t, TileCoordinate>& history) {
  if (history.contains(node.GetHashCode())) return false;
  const PuzzlePiece piece = levelData.gridData.GetBlock(EBlockLayer::Mid, node.x(), node.y());
  // A chunk opened on an all-zero cell carries that piece's own type and colour and would match
  // itself; this test is what keeps such cells out.
  if (piece == PuzzlePiece{}) return false;
  return piece.blockType == chunk.block && piece.colorType == chunk.color;
}

// Chunk and history must change together: a node missing from history would be taken again by a
// neighbour. History is keyed by hash code alone, so two cells sharing a code would count as one.
void TakeNode(PuzzleChunk& chunk, const TileCoordinate& node, std::map<int32_t, TileCoordinate>& history) {
  chunk.AddNode(node);
  history.emplace(node.GetHashCode(), node);
}

}  // namespace

// The map is built once, on the first call. Calling the empty function returned for an unlisted
// effect throws std::bad_function_call, so test the result first. A new area effect needs an entry
// here and in FindPattern, or the two disagree.
MatchBlocksPatternHelper::MethodFetchBlock MatchBlocksPatternHelper::FindMethod(EPowerTileEffectType effectType) {
  static const std::map<EPowerTileEffectType, MethodFetchBlock> methodFetchBlocks{
      {EPowerTileEffectType::SBombSolo, &FetchBlocksCircleBombArea},
      {EPowerTileEffectType::SBombSBomCombo, &FetchBlocksBigCircleBombArea},
      {EPowerTileEffectType::BoxSolo, &FetchBlocksBoxArea},
      {EPowerTileEffectType::BoxBoxCombo, &FetchBlocksBigBoxbArea},
      {EPowerTileEffectType::BBombSolo, &FetchBlocksHeartBombArea},
      {EPowerTileEffectType::SBombBBombCombo, &FetchBlocksHeartBombArea},
      {EPowerTileEffectType::BBombBBombCombo, &FetchBlocksBigHeartBombArea},
      {EPowerTileEffectType::HomingBomb, &FetchBlocksCrossShape},
      {EPowerTileEffectType::BigHomingBomb, &FetchBlocksBoxArea},
  };
  const auto it = methodFetchBlocks.find(effectType);
  return it == methodFetchBlocks.end() ? MethodFetchBlock{} : it->second;
}

// The pointers refer to static constants, so they stay valid for the whole run and must not be
// deleted.
const AreaPattern* MatchBlocksPatternHelper::FindPattern(EPowerTileEffectType effectType) {
  switch (effectType) {
    case EPowerTileEffectType::SBombSolo: return &circlePattern;
    case EPowerTileEffectType::SBombSBomCombo: return &bigCirclePattern;
    case EPowerTileEffectType::BoxSolo: return &BoxPattern;
    case EPowerTileEffectType::BoxBoxCombo: return &BigBoxPattern;
    case EPowerTileEffectType::BBombSolo:
    case EPowerTileEffectType::SBombBBombCombo: return &heartPattern;
    case EPowerTileEffectType::BBombBBombCombo: return &bigHeartPattern;
    case EPowerTileEffectType::HomingBomb: return &CrossShapePattern;
    case EPowerTileEffectType::BigHomingBomb: return &BoxPattern;
    default: return nullptr;
  }
}

// Each named fetch only binds a shape, which gives them the common signature that the map in
// FindMethod stores.
std::vector<MatchThreeBlock*> MatchBlocksPatternHelper::FetchBlocksBoxArea(const MatchThreeBoard& board,
                                                                           const TileCoordinate& pos) {
  return FetchBlocksByPattern(board, pos, BoxPattern);
}

std::vector<MatchThreeBlock*> MatchBlocksPatternHelper::FetchBlocksBigBoxbArea(const MatchThreeBoard& board,
                                                                               const TileCoordinate& pos) {
  return FetchBlocksByPattern(board, pos, BigBoxPattern);
}

std::vector<MatchThreeBlock*> MatchBlocksPatternHelper::FetchBlocksCircleBombArea(const MatchThreeBoard& board,
                                                                                  const TileCoordinate& pos) {
  return FetchBlocksByPattern(board, pos, circlePattern);
}

std::vector<MatchThreeBlock*> MatchBlocksPatternHelper::FetchBlocksBigCircleBombArea(const MatchThreeBoard& board,
                                                                                     const TileCoordinate& pos) {
  return FetchBlocksByPattern(board, pos, bigCirclePattern);
}

std::vector<MatchThreeBlock*> MatchBlocksPatternHelper::FetchBlocksHeartBombArea(const MatchThreeBoard& board,
                                                                                 const TileCoordinate& pos) {
  return FetchBlocksByPattern(board, pos, heartPattern);
}

std::vector<MatchThreeBlock*> MatchBlocksPatternHelper::FetchBlocksBigHeartBombArea(const MatchThreeBoard& board,
                                                                                    const TileCoordinate& pos) {
  return FetchBlocksByPattern(board, pos, bigHeartPattern);
}

std::vector<MatchThreeBlock*> MatchBlocksPatternHelper::FetchBlocksCrossShape(const MatchThreeBoard& board,
                                                                              const TileCoordinate& pos) {
  return FetchBlocksByPattern(board, pos, CrossShapePattern);
}

std::vector<TileCoordinate> MatchBlocksPatternHelper::CoveredCells(const TileCoordinate& pos,
                                                                   const AreaPattern& pattern, int32_t gridX,
                                                                   int32_t gridY) {
  std::vector<TileCoordinate> cells;
  ForEachCoveredCell(pos, pattern, gridX, gridY, [&](const TileCoordinate& cell) { cells.push_back(cell); });
  return cells;
}

std::vector<MatchThreeBlock*> MatchBlocksPatternHelper::FetchBlocksByPattern(const MatchThreeBoard& board,
                                                                             const TileCoordinate& pos,
                                                                             const AreaPattern& pattern) {
  // Skipped cells leave no gap, so an index into the result does not identify a pattern cell. The
  // pointers are the ones the board hands out; no ownership passes.
  std::vector<MatchThreeBlock*> blocks;
  for (const TileCoordinate& cell : CoveredCells(pos, pattern, board.gridX, board.gridY))
    if (MatchThreeBlock* block = board.GetBlock(cell)) blocks.push_back(block);
  return blocks;
}

std::vector<PuzzleChunk> MatchBlocksPatternHelper::AnalysisChunk(const LevelData& levelData) {
  std::map<int32_t, TileCoordinate> history;
  std::vector<PuzzleChunk> chunks;
  for (int32_t x = 0; x < levelData.gridX(); ++x) {
    for (int32_t y = 0; y < levelData.gridY(); ++y) {
      const TileCoordinate cell(x, y);
      // Spares building a chunk that the search would refuse anyway.
      if (history.contains(cell.GetHashCode())) continue;
      const PuzzlePiece piece = levelData.gridData.GetBlock(EBlockLayer::Mid, x, y);
      // A start cell that yields nothing leaves no chunk behind.
      PuzzleChunk chunk(piece.blockType, piece.colorType);
      if (RecursiveSearchNode(levelData, chunk, cell, history)) chunks.push_back(std::move(chunk));
    }
  }
  return chunks;
}

bool MatchBlocksPatternHelper::RecursiveSearchNode(const LevelData& levelData, PuzzleChunk& chunk,
                                                   const TileCoordinate& node,
                                                   std::map<int32_t, TileCoordinate>& history) {
  // On refusal neither chunk nor history has been touched, so the caller can drop the chunk.
  if (!BelongsToChunk(levelData, chunk, node, history)) return false;
  TakeNode(chunk, node, history);
  // Depth first on an explicit stack rather than the call stack: a level file may give a grid far
  // larger than 9 x 9, and one chunk spanning it would recurse once per cell.
  struct Frame {
    TileCoordinate cell;
    size_t next = 0;
  };
  std::vector<Frame> stack{{node, 0}};
  while (!stack.empty()) {
    Frame& top = stack.back();
    // All four neighbours have been tried; popping resumes the parent at the index it had reached.
    if (top.next == kNeighbours.size()) {
      stack.pop_back();
      continue;
    }
    // The index advances before any push, so a parent never retries a neighbour. On a 2 x 2 grid
    // of one colour the order from (0, 0) is (0, 1), (1, 1), (1, 0).
    const auto [dx, dy] = kNeighbours[top.next++];
    const TileCoordinate neighbour(top.cell.x() + dx, top.cell.y() + dy);
    if (!BelongsToChunk(levelData, chunk, neighbour, history)) continue;
    TakeNode(chunk, neighbour, history);
    // The push may reallocate the stack and leave top dangling, so top must not be used after it.
    stack.push_back({neighbour, 0});
  }
  return true;
}

}  // namespace Harrowind::TQV::MatchThree
