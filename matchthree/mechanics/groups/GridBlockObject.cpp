/*
 * Ties a container to the slot layout in its view and restricts it to one child hit per key.
 * OnAttach finds the layout, sets its offset and clears the placeholders; AddChild then hangs
 * child views into the slots. Hits from beside choose a child by colour in FindTargetInside, while
 * direct hits may be redirected in TakeDamageWithChild, and both spend the same lastKeyId. Once
 * the head's block breaks, DamageOnOwner may queue a power tile on the board. Callbacks given to
 * blocks hold the grid weakly, and ClearTriggerBlock unhooks the one on the grid's own block.
 */
#include "matchthree/mechanics/groups/GridBlockObject.h"

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/blocks/PowerMoveEffect.h"
#include "matchthree/board/blocks/WrapPuzzlePiece.h"
#include "matchthree/board/matching/MatchKeys.h"
#include "matchthree/board/views/BlockAnimationController.h"
#include "matchthree/board/views/TileController.h"
#include "matchthree/board/views/TileGridLayout.h"
#include "matchthree/mechanics/layers/ChildBlock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/system/Format.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/ParticleEffects.h"

namespace Harrowind::TQV::MatchThree {

GridBlockObject::GridBlockObject(int32_t x, int32_t y, const PuzzlePiece& piece) : ContainerBlockObject(x, y, piece) {
  Engine::Debug::Log(System::Format("[ BlockObject ] GridBlockObject {0},{1}", x, y));
}

// Walks from the attached block through its controller to the view and searches there. A gap
// anywhere on that path ends in the logged error and null, so callers must check the result.
TileGridLayout* GridBlockObject::FindLayout() const {
  MatchBaseBlock* block = MatchBlock.get();
  TileController* view = block && block->blockController ? block->blockController->Owner() : nullptr;
  TileGridLayout* layout = view ? view->GetComponentInChildren<TileGridLayout>(true) : nullptr;
  if (layout == nullptr) Engine::Debug::LogError("not found : TileGridLayout");
  return layout;
}

// Runs the group's own attach first, which settles the block's type. The power-tile effect has to
// be set before this call for the listener to be hooked.
void GridBlockObject::OnAttach(MatchBaseBlock* block) {
  GroupBlockObject::OnAttach(block);
  if (block == nullptr) return;
  if (powerTileEffect != EPowerTileEffectType::None) {
    triggerBlock = block;
    // The block outlives the grid once the grid is broken and its cell objects let go: the
    // listener reaches the grid only while it still exists.
    block->triggerEffectListener = [self = weak_from_this()](PowerMoveEffect* effect, const TileEffects::Data& data) {
      if (const auto grid = std::dynamic_pointer_cast<GridBlockObject>(self.lock())) grid->OnTileTriggerEvent(effect, data);
    };
  }
  grid = FindLayout();
  if (!grid) return;
  Engine::Debug::Log("<color=green>Hide Holder Objects</color>");
  // The object's y is its top row, while the layout offset is its lowest one: a 2 x 2 grid at (0,
  // 3) gives (0, 3 - 2 + 1) = (0, 2).
  grid->offSet = Vector2Int{x(), y() - size().y + 1};
  // The slots start empty: the placeholders drawn in the layout go.
  for (TileGridLayout::chunk& element : grid->elements) {
    if (!element.element) continue;
    if (auto* holder = element.element->GetComponent<BlockAnimationController>()) holder->Clear();
  }
}

void GridBlockObject::OnDetatach(MatchBaseBlock*) { ClearTriggerBlock(); }

void GridBlockObject::AddChild(ChildBlock* child) {
  ContainerBlockObject::AddChild(child);
  if (child == nullptr || child->tilePos() == nullptr) return;
  // Searches again while no layout is stored, so a child can be placed even if attaching found
  // none.
  TileGridLayout* layout = grid ? grid.get() : FindLayout();
  if (layout == nullptr) return;
  TileGridLayout::chunk* element = layout->Find(child->tilePos()->x(), child->tilePos()->y());
  if (element == nullptr || !element->element) return;
  if (child->blockController)
    if (TileController* view = child->blockController->Owner()) {
      // The parent is set before the position and scale because those are relative to it; zero and
      // one then put the view exactly on its slot, wherever it was drawn before.
      view->transform()->SetParent(element->element->transform(), false);
      view->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
      view->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
  // The child's callback must not keep the grid alive, so it holds a weak pointer and does nothing
  // after the grid has gone.
  child->callbackTileEffect = [self = weak_from_this()](PowerMoveEffect* effect, BlockAnimationController* aniCtrl) {
    if (const auto grid = std::dynamic_pointer_cast<GridBlockObject>(self.lock()))
      grid->OnChildTriggeredTileEffect(effect, aniCtrl);
  };
}

// Ignores the cell next to the match and takes the first child of src's colour in the order added.
// With blue at (0, 3), then red at (1, 3) and (0, 2), a red match gets (1, 3).
std::optional<TileCoordinate> GridBlockObject::FindTargetInside(const TileCoordinate&, const MatchThreeBlock* src,
                                                                const std::shared_ptr<KeyId>& key) {
  if (src == nullptr) return std::nullopt;
  for (const auto& [cell, child] : children) {
    if (!child || child->ColorType() != src->ColorType()) continue;
    // Tested only after a colour fits, because IsSameKey also records the key: a match of a colour
    // not held here leaves lastKeyId unchanged.
    if (IsSameKey(key)) return std::nullopt;
    return cell;
  }
  return std::nullopt;
}

bool GridBlockObject::TakeDamageWithChild(BlockObjectLinked* child, DamageType, const std::shared_ptr<KeyId>& key,
                                          float delayTime, EBlockType damageType) {
  if (EmptyWithMembers()) return true;
  // The key is spent before a target is chosen, so one blast over several cells of the grid hits a
  // single child. It also refuses a key already used by a match from beside.
  if (IsSameKey(key)) return false;
  // A hit on a cell without a child goes to the first child.
  const BlockObject* target = child;
  // Children are erased as they go, so the front entry is the earliest added one still left. With
  // no children the target stays as passed and DamgeOnChild refuses it.
  if ((target == nullptr || ChildAt(*target) == nullptr) && !children.empty()) {
    if (ChildBlock* first = children.front().second.get()) target = first->tilePos();
  }
  if (!DamgeOnChild(target, DamageType::Cleared, key, delayTime, damageType)) return false;
  DamageOnOwner(DamageType::Cleared, key, delayTime, EBlockType::RegularTile);
  return children.empty();
}

// True tells that the head's block broke, even where no blast follows for want of an effect, a
// board or a destroy row.
bool GridBlockObject::DamageOnOwner(DamageType type, const std::shared_ptr<KeyId>& key, float delayTime,
                                    EBlockType damageType) {
  MatchBaseBlock* block = MatchBlock.get();
  if (block == nullptr || !block->TakeDamage(type, key, delayTime, damageType)) return false;
  if (powerTileEffect == EPowerTileEffectType::None || !block->board) return true;
  const auto effect = MatchBlockHelper::FindBlockEffect(TileEffectTriggerType::Destroy, *block);
  if (!effect) return true;
  const auto row = DataTable::Get<ParticleEffects::Data>(effect->effectType);
  const auto setting = row ? row->setting : nullptr;
  // The settings here carry no advanced time.
  const float delay = (setting ? setting->TotalTime() : 0.0f) + delayTime;
  auto power = std::make_shared<KeyIdPowerTile>(TileCoordinate(x(), y()), powerTileEffect, delay);
  block->board->ExecutePowerTile(power);
  return true;
}

void GridBlockObject::OnTileTriggerEvent(PowerMoveEffect*, const TileEffects::Data& data) {
  Engine::Debug::Log(System::Format("PowerTile OnTileTriggerEvent {0}", data.triggerType));
  // Other triggers leave the listener in place, so it keeps waiting for the destroy one.
  if (data.triggerType == TileEffectTriggerType::Destroy) ClearTriggerBlock();
}

void GridBlockObject::OnChildTriggeredTileEffect(PowerMoveEffect* effect, BlockAnimationController* aniCtrl) {
  if (effect == nullptr || aniCtrl == nullptr) return;
  if (!effect->tilePos) return;
  const TileCoordinate source = *effect->tilePos;
  // Read from pieces rather than children, since the child may already have been erased when its
  // effect starts; pieces still has the colour it was added with.
  const PuzzlePiece* piece = PieceAt(source);
  TileGridLayout::chunk* element = grid && piece ? grid->Find(source.x(), source.y()) : nullptr;
  // Also covers a missing piece, because the element is looked up only when there is one; piece
  // can therefore be used below without another check.
  if (element == nullptr || !element->element) {
    Engine::Debug::LogError("not found!");
    return;
  }
  const Vector3 target = element->element->transform()->position();
  effect->SetFxPos(target.x, target.y);
  effect->eEndPos = PowerMoveEffect::EArgs::ValueWithCustom;
  effect->colorType = piece->colorType;
  effect->eColor = PowerMoveEffect::EArgs::None;
}

// Clears the listener only on the block this grid hooked. With none stored it does nothing, so
// detaching and cleaning may both call it.
void GridBlockObject::ClearTriggerBlock() {
  if (MatchBaseBlock* block = triggerBlock.get()) block->triggerEffectListener = nullptr;
  triggerBlock = nullptr;
}

// The group's Clean resets the last key; the listener and the layout go here, after which AddChild
// has to search for a layout again.
void GridBlockObject::Clean(bool root) {
  GroupBlockObject::Clean(root);
  ClearTriggerBlock();
  grid = nullptr;
}

}  // namespace Harrowind::TQV::MatchThree
