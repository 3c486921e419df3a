/*
 * Picks blocks from the board for the closing phase of a level and queues what happens to them.
 * The const queries scan the grid and tell a caller whether power tiles or delayed changes are
 * still there. PowerBlockClear, PowerBlockGeneration and the firework methods each start at most
 * one change per call and return whether they did, so a caller can repeat them. Both firework
 * methods choose with Qualifies and act through MakeFirework. Sounds and sprites are skipped when
 * the board has no game.
 */
#include "matchthree/mechanics/finale/BoardFinaleSweeps.h"

#include "foundation/data/Facade.h"
#include "matchthree/board/IMatchThreeGame.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/KeyId.h"
#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/blocks/TaskInfo.h"
#include "matchthree/mechanics/damage/BlockDamageHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"

namespace Harrowind::TQV::MatchThree {

namespace {

using PE = ParticleEffectType;

bool IsPowerBlock(const MatchThreeBlock& block) { return block.IsPowerTile() && block.IsDestroyable(); }

// A block in transformation is judged by the type it will become, so a tile turning into a homing
// bomb already counts as homing.
bool IsHoming(const MatchThreeBlock& block) {
  const EBlockType type = block.IsAlterBlock() ? block.TransformBlockType() : block.blockType();
  return type == EBlockType::PowerTileHomingBomb;
}

}  // namespace

// The tilePos test lets callers dereference the position without a further check. Pending
// transformations are not looked at, so PowerBlockGeneration and FireworkAllBlocks test
// IsAlterBlock themselves.
bool BoardFinaleSweeps::Qualifies(const MatchThreeBlock* block) {
  return block != nullptr && block->tilePos() != nullptr && block->blockType() == EBlockType::RegularTile &&
         block->IsDestroyable() && block->ForeType() == EBlockType::None;
}

std::vector<MatchThreeBlock*> BoardFinaleSweeps::FetchPowerBlocks() const {
  std::vector<MatchThreeBlock*> found;
  for (MatchThreeBlock* block : board_.BlockGridAll())
    if (block != nullptr && IsPowerBlock(*block)) found.push_back(block);
  return found;
}

std::vector<MatchThreeBlock*> BoardFinaleSweeps::FetchExplosionBombBlocks() const {
  std::vector<MatchThreeBlock*> found;
  for (MatchThreeBlock* block : FetchPowerBlocks())
    if (!IsHoming(*block)) found.push_back(block);
  return found;
}

bool BoardFinaleSweeps::IsPowerBlocksRemaining() const {
  return board_.clearHandler->PendingCount() > 0 || !FetchPowerBlocks().empty();
}

bool BoardFinaleSweeps::IsDelayedBlock() const {
  for (MatchThreeBlock* block : board_.BlockGridAll()) {
    if (block == nullptr) continue;
    if (block->IsDelayedClear() || block->IsAlterBlock() || block->IsTargetted() || block->TimedTasksCount() > 0)
      return true;
  }
  return false;
}

bool BoardFinaleSweeps::PowerBlockClear() {
  std::vector<MatchThreeBlock*> power = FetchPowerBlocks();
  if (power.empty()) return false;
  // Range has to exclude its upper bound here: with two tiles it must yield 0 or 1. The empty
  // check above keeps an index from being drawn for an empty list.
  MatchThreeBlock* chosen = power[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(power.size())))];
  board_.PendingClearBlock(*chosen->tilePos(), KeyId::NewKey(), 0.0f, chosen->blockType(), EColorType::None,
                           PE::ParticleEffect_Destroyed, false);
  return true;
}

bool BoardFinaleSweeps::PowerBlockGeneration(const std::vector<EBlockType>& eBlockTypes, float timeEndGame) {
  std::vector<MatchThreeBlock*> candidates;
  for (MatchThreeBlock* block : board_.BlockGridAll())
    if (Qualifies(block) && !block->IsAlterBlock()) candidates.push_back(block);
  if (candidates.empty() || eBlockTypes.empty()) return false;
  Utilities::Facade::Shuffle(candidates);
  MatchThreeBlock& chosen = *candidates.front();
  const EBlockType type =
      eBlockTypes[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(eBlockTypes.size())))];
  const EColorType colour = MatchBlockHelper::IsPowerTile(type) ? EColorType::None : chosen.ColorType();
  MatchBaseBlock* altered = chosen.AlterBlock(type, colour, timeEndGame + 0.1f);
  if (altered != nullptr) {
    // The task does nothing when it fires; it just occupies the altered block for timeEndGame, and
    // IsDelayedBlock treats a block with timed tasks as busy.
    auto hold = TaskInfo::Create(timeEndGame, [](TaskInfo&) {});
    hold->type = TaskInfo::Type::General;
    altered->AddTimedTask(hold);
  }
  const TileCoordinate cell = *chosen.tilePos();
  if (IMatchThreeGame* game = board_.Game()) {
    game->PlayTransitionSprite(cell, timeEndGame);
    game->PlayLevelSound(IMatchThreeGame::BoardSound::TileConvert, timeEndGame);
    if (game->FinaleCollectBonus() > 0)
      game->CreateScoredBlock(PuzzlePiece(EBlockType::RegularTile, game->FinaleCollectBonus(), EColorType::Yellow,
                                          ETagType::None, 0, 0),
                              cell, 0.0f);
  }
  return true;
}

// Needs a block that passed Qualifies, since the position is read unchecked. Transformation and
// clear get the same delay, and a new key keeps each firework a blast of its own.
void BoardFinaleSweeps::MakeFirework(MatchThreeBlock& block, float timeEndGame) {
  const TileCoordinate cell = *block.tilePos();
  block.AlterBlock(EBlockType::Firework, block.ColorType(), timeEndGame);
  board_.PendingClearBlock(cell, KeyId::NewKey(), timeEndGame, block.blockType(), EColorType::None,
                           PE::ParticleEffect_Destroyed, false);
  if (IMatchThreeGame* game = board_.Game()) {
    game->PlayLevelSound(IMatchThreeGame::BoardSound::BloomAppear, 0.5f);
    game->PlayTransitionSprite(cell, 0.5f);
  }
}

bool BoardFinaleSweeps::FireworkNumBlocks(int32_t num, float timeEndGame) {
  // With num 2 this gives 17 draws, with 0 or less a single one. False means that the draws
  // missed, not that the board has no regular tile left.
  const int32_t tries = num < 1 ? 1 : num * 8 + 1;
  lastTries_ = 0;
  for (int32_t i = 0; i < tries; ++i) {
    ++lastTries_;
    const int32_t x = Engine::Random::Range(0, board_.gridX);
    const int32_t y = Engine::Random::Range(0, board_.gridY);
    MatchThreeBlock* block = board_.GetBlock(x, y);
    if (!Qualifies(block)) continue;
    MakeFirework(*block, timeEndGame);
    return true;
  }
  return false;
}

bool BoardFinaleSweeps::FireworkAllBlocks(float timeEndGame) {
  bool any = false;
  // This scan uses the same condition as the loop below, which has no try limit and would spin
  // forever on a board without a candidate. Keep the two conditions alike.
  for (MatchThreeBlock* block : board_.BlockGridAll())
    if (Qualifies(block) && !block->IsAlterBlock()) any = true;
  if (!any) return false;
  while (true) {
    MatchThreeBlock* block = board_.GetBlock(Engine::Random::Range(0, board_.gridX), Engine::Random::Range(0, board_.gridY));
    if (!Qualifies(block) || block->IsAlterBlock()) continue;
    MakeFirework(*block, timeEndGame);
    return true;
  }
}

void BoardFinaleSweeps::DisableAllSpawners() {
  for (int32_t x = 0; x < board_.gridX; ++x) {
    for (int32_t y = 0; y < board_.gridY; ++y) {
      // Edits a copy and writes it back through SetGridTypes, so the cell's other types stay; a
      // cell without a spawner gets the same list back.
      std::vector<EGridType> types = board_.propertiesGrid(x, y).gTypes;
      std::erase(types, EGridType::Spawner);
      board_.grids.SetGridTypes(x, y, std::move(types));
    }
  }
}

void BoardFinaleSweeps::HideBoardObjects() {
  for (MatchThreeBlock* block : board_.BlockGridAll())
    if (block != nullptr) block->HideGameObject();
  for (int32_t x = 0; x < board_.gridX; ++x)
    for (int32_t y = 0; y < board_.gridY; ++y)
      if (MatchBaseBlock* back = board_.GetBackBlock(x, y)) back->HideGameObject();
  // Parents and layer roots may be null and are skipped. They are deactivated here, not destroyed.
  for (Engine::GameObject* parent : {board_.puzzleWellParent.get(), board_.middleParent.get(), board_.gridPropParent.get(),
                                     board_.unmaskParent.get()})
    if (parent != nullptr) parent->SetActive(false);
  for (const auto& [layer, root] : board_.LayerRoots)
    if (Engine::GameObject* object = root.get()) object->SetActive(false);
}

}  // namespace Harrowind::TQV::MatchThree
