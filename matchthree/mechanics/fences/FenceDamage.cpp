/*
 * Gives fence lines their views on the board and takes them away again, either when damage breaks
 * the fence or by a direct release. A line's tile field links the two sides: attaching fills it
 * and skips lines that already have one. When a fence breaks, its effects and the removal of its
 * views share the hit's delay, while the clear is counted at once.
 */
#include "matchthree/mechanics/fences/FenceDamage.h"

#include "matchthree/board/IMatchThreeGame.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/KeyId.h"
#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "matchthree/board/blocks/TaskInfo.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "matchthree/board/views/MatchThreeTile.h"
#include "matchthree/board/views/TileController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV::MatchThree {

void FenceDamage::AttachViews(MatchThreeBoard& board, FenceBlock& fence, Engine::Transform* holder) {
  MatchThreeTile* tiles = board.BlockSetting ? board.BlockSetting->tileSetting.get() : nullptr;
  if (tiles == nullptr) return;
  for (FenceLine& line : fence.list) {
    const PuzzlePiece& piece = line.Item1.piece;
    // Skips lines without an edge tag, lines whose first item is not this fence, and lines already
    // shown, so a repeated call does not request a second view for them.
    if (piece.tagType == ETagType::None || !line.Item1.Equals(&fence) || line.tile) continue;
    TileController* view = tiles->Request(piece.blockType);
    if (view == nullptr) continue;
    view->Initilize(holder, piece.blockType);
    view->gameObject()->name = System::Format("Fence-{0}", line.Item1.ToString());
    view->gameObject()->SetActive(true);
    // Drawn on the edge the piece's tag names, over the cells.
    const Vector3 at = MatchBlockHelper::GetCenterPosition(piece, 0.0f).value_or(Vector3{});
    view->transform()->SetLocalPosition(at);
    view->transform()->SetLocalRotation(MatchBlockHelper::GetCenterRotation(piece));
    // The order falls as y grows: row 0 gets 10, row 8 gets 2.
    view->UpdateSortOrder(10 - line.Item1.y());
    line.tile = view;
  }
}

// Returns false, with no effect played and nothing counted, when the fence reports no broken
// views. A hit without a key is passed on as id -1.
bool FenceDamage::TakeDamage(MatchThreeBoard& board, FenceBlock& fence, const std::shared_ptr<KeyId>& key,
                             float delay) {
  const auto views = fence.TakeDamage(DamageType::Cleared, key ? key->id : -1);
  if (!views) return false;
  const TileCoordinate cell(fence.x(), fence.y());
  IMatchThreeGame* game = board.Game();
  for (const Engine::Ref<TileController>& view : *views) {
    if (game) game->PlayParticleEffect(ParticleEffectType::ParticleEffect_TileDestroy_Fence, cell, delay, false);
    // The view goes when the break shows.
    board.AddTimedTask(TaskInfo::Create(delay, [view](TaskInfo&) {
      // The view is looked up again when the task runs, since it may be gone by the time the delay
      // ends.
      if (TileController* shown = view.get()) shown->ReleaseForce();
    }));
  }
  Engine::Debug::Log(System::Format("Terminate Fence: {0}", cell.ToString()));
  const BlockObject at(fence.x(), fence.y());
  board.OnDetonatAnimation(fence.blockData, &at, delay);
  board.OnPostDestroyEffect(fence.blockData, &at, delay);
  board.IncClearBlockCount(fence.blockData, nullptr, true);
  return true;
}

void FenceDamage::Release(FenceBlock& fence) {
  for (FenceLine& line : fence.list) {
    if (TileController* view = line.tile.get()) view->ReleaseForce();
    // Emptied so that a later AttachViews can give the line a new view.
    line.tile = nullptr;
  }
}

}  // namespace Harrowind::TQV::MatchThree
