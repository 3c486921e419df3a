#pragma once
// The obstacles' spawns while a level runs: notes thrown by trumpets, bees by beehives and paint by
// palettes land on a free regular tile; honey, red rubble and spread back blocks go into the back
// layer; roots grow by one cell. Each spawn picks its cell, times the new piece to show when the
// flying effect lands, and retries from the board's idle schedule when no cell is free.
#include <functional>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/PuzzlePiece.h"
#include "matchthree/board/cells/TileCoordinate.h"
#include "tuning/sheets/ParticleEffectType.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBlock;
class MatchThreeBoard;

class BoardSpawner {
 public:
  using BlockTest = std::function<bool(const MatchThreeBlock&)>;

  explicit BoardSpawner(MatchThreeBoard& board) : board_(board) {}

  // The tutorial's placement: the mid block at the cell turns into (btype, ctype) after the delay;
  // false (logged) when the cell has no block a power tile could break or its block is turning
  // into something already.
  bool SpawnBlock(const TileCoordinate& cell, EBlockType btype, EColorType ctype, float delayTime);

  // src is the cell of the block that throws; delays are seconds.
  void SpawnMusicalNoteBlock(const TileCoordinate& src, float delayTime);
  void SpawnBeesBlock(const TileCoordinate& src, float delayTime);
  void SpawnColorTiles(const TileCoordinate& src, EColorType targetColor, float delayTime);

  // With a delay a Spawn task holds the cell until the piece is placed; isWIP marks the placing
  // of such a task, which is not counted again.
  void SpawnBackBlock(const TileCoordinate& cell, const PuzzlePiece& piece, float delayTime,
                      std::function<void()> callback, bool isWIP);
  // The same for the cover layer; nobody is told of the new cover.
  void SpawnCoverBlock(const TileCoordinate& cell, const PuzzlePiece& piece, float delayTime,
                       std::function<void()> callback, bool isWIP);
  void SpawnBackBlockRandom(const TileCoordinate& src, const PuzzlePiece& piece, const BlockTest& targetFilter,
                            ParticleEffectType deployEffect, float delayTime);
  void SpawnRedRubbleBlockRandom(const TileCoordinate& src, float delayTime);
  void SpawnHoneyTile(const TileCoordinate& src, float delayTime);
  void SpawnCloud(const TileCoordinate& src, float delayTime);
  // A free tile for a random back spawn: no back block, nothing pending, not aimed at.
  bool IsDefaultBackTarget(const MatchThreeBlock& block) const;

  // Grows the roots of the type by one cell; a spawner cell only when nothing else can take it.
  void RootsSpread(EBlockType rootBlockType, bool ignoreSpawners);
  // Whether any root of either kind stands on the board to grow from: without one, RootsSpread
  // changes nothing for either.
  bool AnyRootSource() const;
  int32_t AdjacentWithBlockTypeCount(int32_t x, int32_t y, EBlockType blockType) const;

 private:
  using LayerSpawn = void (BoardSpawner::*)(const TileCoordinate&, const PuzzlePiece&, float, std::function<void()>,
                                            bool);
  // Counts the spawn (unless isWIP) and, with a delay, leaves a Spawn task that holds the cell and
  // places the piece through spawn when it expires; false when the piece is to be placed now.
  bool DelayLayerSpawn(LayerSpawn spawn, const TileCoordinate& cell, const PuzzlePiece& piece, float delayTime,
                       const std::function<void()>& callback, bool isWIP);
  enum class Thrown { Note, Bee, Paint };
  void SpawnThrown(Thrown kind, const TileCoordinate& src, EColorType color, float delayTime);
  void SpawnThrownRandom(Thrown kind, const TileCoordinate& src, EColorType color, float delayTime);
  // Start delay and flight time of the effect row from a to b.
  float EffectDelay(ParticleEffectType effect) const;
  float TravelTime(ParticleEffectType effect, const TileCoordinate& a, const TileCoordinate& b) const;

  MatchThreeBoard& board_;
};

}  // namespace Harrowind::TQV::MatchThree
