/*
 * Numbers, fills and renews the damage keys. Constructors and Renew alike draw a fresh number, and
 * every cell goes through AddRelevant, which keeps the list free of duplicates. A renewed
 * power-tile key first resets its base part and then its own fields, so nothing of its last use
 * remains.
 */
#include "matchthree/board/matching/MatchKeys.h"

#include <algorithm>
#include <utility>

namespace Harrowind::TQV::MatchThree {

KeyIdRelevantBlocks::KeyIdRelevantBlocks() {
  id = NextId();
  coords = TileCoordinate(0, 0);
}

KeyIdRelevantBlocks::KeyIdRelevantBlocks(std::optional<TileCoordinate> cell, const std::vector<TileCoordinate>* cells) {
  id = NextId();
  coords = std::move(cell);
  if (cells)
    for (const TileCoordinate& c : *cells) AddRelevant(c, 0.0f);
}

bool KeyIdRelevantBlocks::AddRelevant(const TileCoordinate& cell, float delay) {
  // Only the coordinates are compared, as the cell given has no delay. A cell that is added again
  // therefore keeps its first delay.
  const bool held = std::any_of(linked.begin(), linked.end(), [&](const TimedEvent& e) { return e == cell; });
  if (held) return false;
  linked.emplace_back(cell, delay);
  return true;
}

void KeyIdRelevantBlocks::AddSpreadRelevant(const TileCoordinate& cell) {
  if (IsSpreadType) AddRelevant(cell, 0.0f);
}

std::shared_ptr<KeyIdRelevantBlocks> KeyIdRelevantBlocks::NewKey(const std::vector<TileCoordinate>& cells,
                                                                 std::optional<TileCoordinate> cell) {
  return std::make_shared<KeyIdRelevantBlocks>(std::move(cell), &cells);
}

void KeyIdRelevantBlocks::Renew(std::optional<TileCoordinate> cell, const std::vector<TileCoordinate>* cells) {
  id = NextId();
  coords = std::move(cell);
  SecondaryPiece.reset();
  // Must come before the cells are added below, or old cells would stay and block equal new ones.
  linked.clear();
  IsSpreadType = false;
  if (cells)
    for (const TileCoordinate& c : *cells) AddRelevant(c, 0.0f);
}

KeyIdPowerTile::KeyIdPowerTile(std::shared_ptr<WrapPuzzlePiece> secondaryPiece)
    : KeyIdRelevantBlocks(std::nullopt) {
  SecondaryPiece = std::move(secondaryPiece);
}

KeyIdPowerTile::KeyIdPowerTile(const TileCoordinate& cell, EPowerTileEffectType effect, float delay)
    : KeyIdRelevantBlocks(cell), effectType(effect), delayTime(delay) {}

// The base Renew knows nothing of the fields added by this class, so each is set back here. A
// field added to the class needs its line here too, or a reused key carries the old value.
void KeyIdPowerTile::Renew(const TileCoordinate& cell, EPowerTileEffectType effect, float delay) {
  KeyIdRelevantBlocks::Renew(cell);
  effectType = effect;
  particleEffect = ParticleEffectType::ParticleEffect_None;
  targetColor = EColorType::None;
  targetBlock = EBlockType::None;
  currColor = EColorType::None;
  currBlock = EBlockType::None;
  delayTime = delay;
  isNoExtraCharge = false;
  callback = nullptr;
}

}  // namespace Harrowind::TQV::MatchThree
