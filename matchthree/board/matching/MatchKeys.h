#pragma once
// The damage keys that carry more than a number: the relevant cells that one effect sweeps (each
// once, with its delay) and the record of one power-tile execution. Both take their number from
// the shared key counter, so every key of the run is told apart from the last 9999 before it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "matchthree/board/blocks/KeyId.h"
#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/TileCoordinate.h"
#include "tuning/sheets/EPowerTileEffectType.h"
#include "tuning/sheets/ParticleEffectType.h"

namespace Harrowind::TQV::MatchThree {

class WrapPuzzlePiece;

// A cell with the delay at which an effect reaches it.
class TimedEvent : public TileCoordinate {
 public:
  float delayTime = 0.0f;

  TimedEvent(const TileCoordinate& cell, float delay) : TileCoordinate(cell.x(), cell.y()), delayTime(delay) {}
};

class KeyIdRelevantBlocks : public KeyId {
 public:
  // The piece of a second block taking part in the effect (a combination partner, a carried back
  // piece), or none.
  std::shared_ptr<WrapPuzzlePiece> SecondaryPiece;
  // The cells the effect reaches, each once; empty until the first addition.
  std::vector<TimedEvent> linked;
  bool IsSpreadType = false;

  // A key at cell (0, 0).
  KeyIdRelevantBlocks();
  // A key at the cell (none allowed), with every given cell recorded at delay 0.
  explicit KeyIdRelevantBlocks(std::optional<TileCoordinate> cell, const std::vector<TileCoordinate>* cells = nullptr);

  // Records the cell with the delay; false, and nothing changed, when the cell is already held.
  bool AddRelevant(const TileCoordinate& cell, float delay);
  void AddSpreadRelevant(const TileCoordinate& cell);

  static std::shared_ptr<KeyIdRelevantBlocks> NewKey(const std::vector<TileCoordinate>& cells,
                                                     std::optional<TileCoordinate> cell);
};

class KeyIdPowerTile : public KeyIdRelevantBlocks {
 public:
  EPowerTileEffectType effectType = EPowerTileEffectType::None;
  ParticleEffectType particleEffect = ParticleEffectType::ParticleEffect_None;
  EColorType targetColor = EColorType::None;
  EBlockType targetBlock = EBlockType::None;
  EColorType currColor = EColorType::None;
  EBlockType currBlock = EBlockType::None;
  float delayTime = 0.0f;
  bool isNoExtraCharge = false;
  std::function<void()> callback;

  // A key without cell and without relevant cells, carrying the piece.
  explicit KeyIdPowerTile(std::shared_ptr<WrapPuzzlePiece> secondaryPiece);
  KeyIdPowerTile(const TileCoordinate& cell, EPowerTileEffectType effect, float delay);
};

// A new key of class T made with its constructor without arguments.
template <class T>
std::shared_ptr<T> NewKey() {
  return std::make_shared<T>();
}

}  // namespace Harrowind::TQV::MatchThree
