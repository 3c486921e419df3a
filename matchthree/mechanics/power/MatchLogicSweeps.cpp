/*
 * Scans the board for tiles that clear without a match: delayed power tiles, a basket beside
 * flowers of its colour, and exit items standing on exit cells. Each CheckMatch queues its clears
 * with PendingClearBlock under one key, runs them with a single ExecuteClearBlocks after the scan,
 * and returns whether it found any. A scan that finds nothing makes no key and runs nothing.
 */
#include "matchthree/mechanics/power/MatchLogicSweeps.h"

#include <memory>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/IBlockEffects.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "platform/engine/Debug.h"
#include "platform/system/EnumNames.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using T = EBlockType;
constexpr ParticleEffectType kDestroyed = ParticleEffectType::ParticleEffect_Destroyed;

}  // namespace

MatchLogicDelayedPowerTiles::MatchLogicDelayedPowerTiles(MatchThreeBoard& board)
    : BaseMatchLogic(board), owner_(&board) {}

// Each sweep's key is only made when the sweep finds something: a board at rest has none to find.
bool MatchLogicDelayedPowerTiles::CheckMatch() {
  std::shared_ptr<KeyId> key;
  bool queued = false;
  for (int32_t x = 0; x < owner_->gridX; ++x)
    for (int32_t y = 0; y < owner_->gridY; ++y) {
      const MatchThreeBlock* block = owner_->GetBlock(x, y);
      if (block == nullptr) continue;
      const EBlockType type = block->blockType();
      if (type != T::PowerTileGiftboxDelay && type != T::PowerTileSpellbookDelay) continue;
      if (!key) key = KeyId::NewKey();
      owner_->PendingClearBlock(TileCoordinate(x, y), key, 0.0f, T::RegularTile, EColorType::None, kDestroyed, false);
      queued = true;
    }
  // Run after the scan, so that the loops read a board on which these clears have not run yet.
  if (queued) owner_->ExecuteClearBlocks();
  return queued;
}

MatchLogicPairOfMusrooms::MatchLogicPairOfMusrooms(MatchThreeBoard& board) : BaseMatchLogic(board), owner_(&board) {}

// Takes the pair in either order and queues the basket's cell, never the flowers';
// RemoveAllMushrooms is then called with the colour they share. The key is passed by reference so
// that the first pair makes it and later pairs reuse it.
bool MatchLogicPairOfMusrooms::CollectPair(const TileCoordinate& first, const TileCoordinate& second,
                                           std::shared_ptr<KeyId>& key) {
  const MatchThreeBlock* a = owner_->GetBlock(first);
  const MatchThreeBlock* b = owner_->GetBlock(second);
  if (a == nullptr || b == nullptr || a->cleared() || b->cleared()) return false;
  const bool flowerBasket = a->blockType() == T::Flowers && b->blockType() == T::Basket;
  const bool basketFlower = a->blockType() == T::Basket && b->blockType() == T::Flowers;
  if ((!flowerBasket && !basketFlower) || a->ColorType() != b->ColorType()) return false;
  const TileCoordinate basket = basketFlower ? first : second;
  if (!key) key = KeyId::NewKey();
  owner_->PendingClearBlock(basket, key, 0.0f, b->blockType(), EColorType::None, kDestroyed, false);
  owner_->RemoveAllMushrooms(a->ColorType());
  return true;
}

bool MatchLogicPairOfMusrooms::CheckMatch() {
  // Every pair needs a basket, and most boards have none: they are looked for first.
  bool anyBasket = false;
  for (int32_t x = 0; x < owner_->gridX && !anyBasket; ++x)
    for (int32_t y = 0; y < owner_->gridY && !anyBasket; ++y) {
      const MatchThreeBlock* block = owner_->GetBlock(x, y);
      anyBasket = block != nullptr && block->blockType() == T::Basket;
    }
  if (!anyBasket) return false;
  std::shared_ptr<KeyId> key;
  bool found = false;
  // CollectPair stands left of || because it has to run for each pair; with found first, the short
  // circuit would skip the rest after one hit. Looking only one way along each axis meets each
  // neighbouring pair once: a 3 by 3 board has 6 pairs here and 6 in the next loop.
  for (int32_t x = 0; x < owner_->gridX; ++x)
    for (int32_t y = 0; y + 1 < owner_->gridY; ++y)
      found = CollectPair(TileCoordinate(x, y), TileCoordinate(x, y + 1), key) || found;
  for (int32_t y = 0; y < owner_->gridY; ++y)
    for (int32_t x = 0; x + 1 < owner_->gridX; ++x)
      found = CollectPair(TileCoordinate(x, y), TileCoordinate(x + 1, y), key) || found;
  if (found) owner_->ExecuteClearBlocks();
  return found;
}

// The exits are read once, so the properties grid has to be filled before this is built; an exit
// added later is not seen.
MatchLogicExitTiles::MatchLogicExitTiles(MatchThreeBoard& board) : BaseMatchLogic(board), owner_(&board) {
  for (int32_t x = 0; x < board.gridX; ++x)
    for (int32_t y = 0; y < board.gridY; ++y)
      if (board.propertiesGrid.Contains(x, y) && board.propertiesGrid(x, y).Has(EGridType::Exit))
        exitList.emplace_back(x, y);
}

bool MatchLogicExitTiles::CheckMatch() {
  // Made for the first exit that clears: the check runs after every move on boards without any.
  std::shared_ptr<KeyId> key;
  bool queued = false;
  for (const TileCoordinate& cell : exitList) {
    MatchThreeBlock* block = owner_->GetBlock(cell);
    if (block == nullptr || !block->IsAlive() || !Levels::PuzzleBlockSettings::IsExitType(block->blockType())) continue;
    if (!key) key = KeyId::NewKey();
    // Asked first to spare building the message when no one listens.
    if (::Engine::Debug::IsHeard(::Engine::LogType::Log))
      ::Engine::Debug::Log("!!!!!!!!!   BlockType: " + System::Enum::ToString(block->blockType()));
    // Started before the clear is queued; without an effects object the clear goes ahead alone.
    if (IBlockEffects* effects = IBlockEffects::Current())
      effects->AddParticleEffect(ParticleEffectType::ParticleEffect_ExitObstacle, block, 0.0f);
    owner_->PendingClearBlock(cell, key, 0.0f, block->blockType(), EColorType::None, kDestroyed, false);
    queued = true;
  }
  if (queued) owner_->ExecuteClearBlocks();
  return queued;
}

}  // namespace Harrowind::TQV::MatchThree
