/*
 * Places booster power tiles on the board and plays their landing. Pre-level and advert boosters
 * share one path: the deployable tiles are collected and shuffled, NextCell picks a cell, and
 * DeployDroppingEffect starts the tile's alteration together with the animation. Extra-move
 * boosters take a second path, drawing random tiles from their own list and changing the block
 * type only once the animation has ended. Both paths end in PlayLanding, whose callbacks hold Refs
 * and test them, since the board or block may be gone by then.
 */
#include "matchthree/mechanics/boosters/BoardBoosterDrops.h"

#include <string>

#include "foundation/data/Facade.h"
#include "matchthree/board/IMatchThreeGame.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/tween/UiShortcuts.h"

namespace Harrowind::TQV::MatchThree {

namespace {

constexpr int kLandingOrder = 900;

// A sprite of the block type at the block's place, ten times its size and clear, that fades in
// and shrinks to its size; done runs when it has shrunk.
void PlayLanding(MatchThreeBoard& board, const MatchThreeBlock& block, EBlockType type, std::function<void()> done) {
  Engine::GameObject* drop = Engine::GameObject::Create("BoosterDrop", board.transform());
  drop->transform()->SetPosition(block.transform()->position());
  drop->transform()->SetLocalScale({10.0f, 10.0f, 1.0f});
  auto* sprite = drop->AddComponent<Engine::SpriteRenderer>();
  // Without BlockSetting the drop has no picture, but the tweens still run, so done is still
  // called.
  if (board.BlockSetting) sprite->sprite = board.BlockSetting->GetSprite(type, {1, 1}, EColorType::None, ETagType::None, 0, true);
  sprite->sortingOrder = kLandingOrder;
  sprite->color.a = 0.0f;
  Tweening::DOFade(sprite, 1.0f, BoardBoosterDrops::LandingTime);
  Engine::Ref<Engine::GameObject> kept(drop);
  // InCubic starts slowly: halfway through the time only an eighth of the shrink is done, a scale
  // of 10 - 9 * 0.125 = 8.875, and most of the fall comes at the end.
  Tweening::DOScale(drop->transform(), 1.0f, BoardBoosterDrops::LandingTime)
      .SetEase(Tweening::Ease::InCubic)
      .OnComplete([kept, done = std::move(done)] {
        // Runs before the drop is looked up, so the booster takes effect even if the drop object
        // has been destroyed meanwhile.
        if (done) done();
        if (Engine::GameObject* shown = kept.get()) {
          shown->SetActive(false);
          Engine::Object::Destroy(shown, 1.0f);
        }
      });
}

}  // namespace

// Returns the tiles in BlockGridAll order; callers that want a random spread shuffle the list
// themselves.
std::vector<MatchThreeBlock*> BoardBoosterDrops::FetchBlocksForDeploy() const {
  const IMatchThreeGame* game = board_.Game();
  std::vector<MatchThreeBlock*> blocks;
  for (MatchThreeBlock* block : board_.BlockGridAll()) {
    if (block == nullptr || block->tilePos() == nullptr) continue;
    if (block->blockType() != EBlockType::RegularTile || block->IsAlterBlock() || !block->IsDestroyable()) continue;
    if (block->ForeType() != EBlockType::None || board_.GetCoverBlock(*block->tilePos()) != nullptr) continue;
    if (game != nullptr && game->IsTutorialReservedPos(*block->tilePos())) continue;
    blocks.push_back(block);
  }
  return blocks;
}

// The index is the caller's round, not a count of tiles used. With one reserved cell, three
// rockets land on that cell, then on deployable[1] and deployable[2]. On false, x and y are left
// as they were.
bool BoardBoosterDrops::NextCell(const std::vector<MatchThreeBlock*>& deployable, size_t index, int32_t& x, int32_t& y) {
  std::pair<int32_t, int32_t> reserved;
  if (board_.TryGetReservedPos(reserved)) {
    x = reserved.first;
    y = reserved.second;
    return true;
  }
  if (index >= deployable.size()) return false;
  x = deployable[index]->tilePos()->x();
  y = deployable[index]->tilePos()->y();
  return true;
}

// Tillrow drops nothing: it sets the number of the crop blocks to 3 and reports true even when
// there are none.
bool BoardBoosterDrops::PregameBoosters(BoosterType inputBoosterType) {
  if (inputBoosterType == BoosterType::Tillrow) {
    for (MatchThreeBlock* block : board_.BlockGridAll()) {
      if (block == nullptr) continue;
      switch (block->blockType()) {
        case EBlockType::CropBlueberry:
        case EBlockType::CropStrawberry:
        case EBlockType::CropCarrot:
        case EBlockType::CropPotato:
          block->SetNumber(3);
          break;
        default:
          break;
      }
    }
    return true;
  }
  std::vector<MatchThreeBlock*> deployable = FetchBlocksForDeploy();
  Utilities::Facade::Shuffle(deployable);
  for (size_t i = 0; i < 3; ++i) {
    // False means fewer than three deployable tiles, not that nothing landed: with two tiles,
    // Eldermoss drops both bombs and then ends here with false.
    if (i >= deployable.size()) return deployable.size() >= 3;
    int32_t x = 0, y = 0;
    if (!NextCell(deployable, i, x, y)) return deployable.size() >= 3;
    switch (inputBoosterType) {
      case BoosterType::Eldermoss:
        // Must come before BombList[i], which has two entries; RocketList has three, one for each
        // round.
        if (i == 2) return true;
        EnablePrebooster(x, y, inputBoosterType, BombList[i]);
        break;
      case BoosterType::Fizzlit:
        EnablePrebooster(x, y, inputBoosterType, RocketList[i]);
        break;
      case BoosterType::Delvick:
        EnablePrebooster(x, y, inputBoosterType, EBlockType::PowerTileRainbowBomb);
        // One bomb is the whole booster, so a single deployable tile is enough for true.
        return true;
      default:
        break;
    }
  }
  return deployable.size() >= 3;
}

bool BoardBoosterDrops::WathcAdPregameBoosters(EBlockType inputBoosterType) {
  std::vector<MatchThreeBlock*> deployable = FetchBlocksForDeploy();
  Utilities::Facade::Shuffle(deployable);
  int32_t x = 0, y = 0;
  if (!NextCell(deployable, 0, x, y)) return true;
  switch (inputBoosterType) {
    case EBlockType::PowerTileSmallBomb:
    case EBlockType::PowerTileVertical:
    case EBlockType::PowerTileHorizontal:
      break;
    default:
      return true;
  }
  if (IMatchThreeGame* game = board_.Game()) game->CountAdvertBooster();
  // _Count only fills the parameter, which EnablePrebooster ignores; the block type decides what
  // lands.
  EnablePrebooster(x, y, BoosterType::_Count, inputBoosterType);
  return true;
}

void BoardBoosterDrops::EnablePrebooster(int32_t x, int32_t y, BoosterType /*boosterType*/, EBlockType powerups) {
  DeployDroppingEffect(x, y, powerups);
}

// The click-block count goes up here and down again when the landing completes. A missing block
// returns before the count is touched, so the two stay paired. The alteration is given the same
// LandingTime as the animation.
void BoardBoosterDrops::DeployDroppingEffect(int32_t x, int32_t y, EBlockType eblockType) {
  MatchThreeBlock* block = board_.GetBlock(x, y);
  if (block == nullptr) return;
  IMatchThreeGame* game = board_.Game();
  if (game != nullptr) game->AddClickBlockCount();
  block->AlterBlock(eblockType, EColorType::None, LandingTime);
  Engine::Ref<MatchThreeBoard> on(&board_);
  PlayLanding(board_, *block, eblockType, [on] {
    if (MatchThreeBoard* b = on.get())
      if (IMatchThreeGame* g = b->Game()) g->RemoveClickBlockCount();
  });
}

void BoardBoosterDrops::SetExtramoveBoosters(const std::vector<EBlockType>& inputBoosterTypes) {
  std::vector<MatchThreeBlock*> candidates;
  for (MatchThreeBlock* block : board_.BlockGridAll())
    if (block != nullptr && block->blockType() == EBlockType::RegularTile && block->IsDestroyable() &&
        block->ForeType() == EBlockType::None)
      candidates.push_back(block);
  for (EBlockType type : inputBoosterTypes) {
    if (candidates.empty()) return;
    // The integer Range leaves out its upper bound: with 3 candidates, at is 0, 1 or 2.
    const auto at = static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(candidates.size())));
    MatchThreeBlock* chosen = candidates[at];
    // Removing the chosen tile keeps a later entry from landing on it, so three boosters on two
    // tiles turn two and the third is skipped.
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
    EnableBlockPower(*chosen, type);
  }
}

// The block keeps its old type until the landing ends, unlike in DeployDroppingEffect, where the
// alteration begins at once. Block and board are tested apart, so the camera still shakes if only
// the block has gone.
void BoardBoosterDrops::EnableBlockPower(MatchThreeBlock& block, EBlockType boosterType) {
  Engine::Ref<MatchThreeBlock> target(&block);
  Engine::Ref<MatchThreeBoard> on(&board_);
  PlayLanding(board_, block, boosterType, [target, on, boosterType] {
    if (MatchThreeBlock* turned = target.get()) turned->SetBlockType(boosterType, EColorType::None);
    if (MatchThreeBoard* b = on.get())
      if (IMatchThreeGame* game = b->Game()) game->ShakeBoardCamera(1.0f, 10, 1.0f, 0.0f, 0.0f);
  });
}

}  // namespace Harrowind::TQV::MatchThree
