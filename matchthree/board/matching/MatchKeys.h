#pragma once
// The damage keys that carry more than a number: the relevant cells that one effect sweeps (each
// once, with its delay) and the record of one power-tile execution. Both take their number from
// the shared key counter, so every key of the run is told apart from the last 9999 before it.
#include <cstddef>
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

  // Makes this key what the constructor with these arguments makes, with the next number, keeping
  // the storage of its cell list.
  void Renew(std::optional<TileCoordinate> cell, const std::vector<TileCoordinate>* cells = nullptr);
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

  // As the constructor with these arguments, keeping the cell list's storage.
  void Renew(const TileCoordinate& cell, EPowerTileEffectType effect, float delay);
};

// Keys handed out again once only the keeper holds them. A cascade makes a key for every match and
// blast; a key taken again keeps its cell list's storage. A key waiting here still holds its
// secondary piece until it is renewed.
template <class T>
class KeptKeys {
 public:
  // A kept key that no one else holds, to renew; null when every kept key is in use.
  std::shared_ptr<T> TakeFree() {
    const size_t count = keys_.size();
    for (size_t i = 0; i < count; ++i) {
      next_ = next_ + 1 < count ? next_ + 1 : 0;
      if (keys_[next_].use_count() == 1) return keys_[next_];
    }
    return nullptr;
  }
  void Keep(const std::shared_ptr<T>& key) { keys_.push_back(key); }
  size_t size() const { return keys_.size(); }

 private:
  std::vector<std::shared_ptr<T>> keys_;
  size_t next_ = 0;
};

// A new key of class T made with its constructor without arguments.
template <class T>
std::shared_ptr<T> NewKey() {
  return std::make_shared<T>();
}

}  // namespace Harrowind::TQV::MatchThree
