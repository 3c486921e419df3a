/*
 * Judges the handler's chunks in two passes and queues what follows from each match. The first
 * pass runs TryMatch on the chunks that qualify; the second decides a move for each chunk with a
 * central node, queues its clears and asks the board for a power tile. Both passes read the grid
 * and chunks the handler prepared beforehand, so a chunk search must come first.
 */
#include "matchthree/board/matching/MatchLogicPuzzle.h"

#include <string>

#include "platform/engine/Debug.h"
#include "matchthree/board/matching/ChunkMatchRule.h"
#include "matchthree/board/matching/IMatchBoard.h"
#include "matchthree/board/matching/MatchKeys.h"
#include "matchthree/board/matching/MatchLogicHandler.h"

namespace Harrowind::TQV::MatchThree {

bool MatchLogicPuzzle::CheckMatch(const CallbackPowerMoveMatch& callback) {
  const MatchGrid& grid = handler->grid();
  bool found = false;
  for (MatchChunk& chunk : handler->matchGroup()) {
    if (!ChunkMatchRule::Qualifies(chunk)) continue;
    chunk.TryMatch(grid);
    found = true;
  }
  if (!found) return false;

  for (MatchChunk& chunk : handler->matchGroup()) {
    // Chunks that did not qualify have no central node and are passed over.
    if (!chunk.centralNode()) continue;
    const PowerMove move = ChunkMatchRule::Decide(chunk, grid, cells_, longer_);
    relevantBlocks = chunk.matchBlocks();
    HandlePowerMove(move, chunk, cells_, callback);
  }
  return true;
}

bool MatchLogicPuzzle::HandlePowerMove(PowerMove pMove, MatchChunk& chunk, const std::vector<TileCoordinate>& cells,
                                       const CallbackPowerMoveMatch& callback) {
  // Only regular tiles make power tiles; other matchable kinds only clear.
  if (chunk.block != EBlockType::RegularTile) pMove = PowerMove::None;
  if (Engine::Debug::IsHeard(Engine::LogType::Log))
    Engine::Debug::Log("[ LogicPuzzle ] PowerMove - " + System::Enum::ToString(pMove) + "," +
                       System::Enum::ToString(chunk.block) + ", " + std::to_string(cells.size()));

  const MatchGrid& grid = handler->grid();
  const float mergeTime = board->PowerUpMergeTime();
  const int32_t spawnIndex = chunk.GetBestNode(grid, true);
  const bool hasSpawn = spawnIndex != MatchChunk::NoNode;
  const TileCoordinate spawn =
      hasSpawn ? TileCoordinate(chunk.nodes[static_cast<size_t>(spawnIndex)].ToVector2Int()) : TileCoordinate();
  // A free kept key is renewed for this match; otherwise a new one is made and kept for later.
  std::shared_ptr<KeyIdRelevantBlocks> key = keys_.TakeFree();
  if (key) {
    key->Renew(std::nullopt, &cells);
  } else {
    key = KeyIdRelevantBlocks::NewKey(cells, std::nullopt);
    keys_.Keep(key);
  }

  int32_t openTiles = 0;
  for (const TileCoordinate& cell : cells) {
    if (!board->IsBlockDestroyable(cell)) continue;
    // Tiles merge only when there is both a move and a spawn cell, and the spawn cell itself
    // clears plainly. In a row of four with spawn (2, 0), x = 0, 1 and 3 merge.
    if (pMove == PowerMove::None || !hasSpawn || cell == spawn) {
      board->PendingClearBlock(cell, key, 0.0f, EBlockType::RegularTile, EColorType::None,
                               ParticleEffectType::ParticleEffect_Destroyed, false);
    } else {
      board->MergeIntoPowerTile(cell, spawn, key, mergeTime);
    }
    board->SetCollectBlock(cell, true);
    if (grid.Contains(cell.x(), cell.y()) && !grid.At(cell.x(), cell.y()).hasFront) ++openTiles;
  }
  if (hasSpawn && openTiles > 0) board->AddCollectScore(spawn, openTiles);

  bool made = false;
  // The clears are queued by now, so a power tile that cannot be made still leaves the match
  // cleared.
  if (hasSpawn && board->GeneratePowerMove(pMove, spawn, 0.0f)) {
    board->HidePowerTileUntilMerged(spawn, mergeTime);
    made = true;
  }
  if (callback) callback(made, pMove, chunk);
  return made;
}

}  // namespace Harrowind::TQV::MatchThree
