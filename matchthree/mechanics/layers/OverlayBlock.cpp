/*
 * Keeps the drawing of a layer block in step with its piece. Initialisation finds the view first
 * and then lets the base class set up the piece. Later changes of number, kind, colour or the
 * whole piece arrive through the update handlers, which call the base class first and then refresh
 * the overlay piece or the view. Subclasses apply hits and clears through DropNumber and
 * BecomeNoneAfter.
 */
#include "matchthree/mechanics/layers/OverlayBlock.h"

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "matchthree/board/views/BlockAnimationController.h"
#include "matchthree/board/views/TileController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV::MatchThree {
namespace {
// The sort order depends on the kind, so it must be worked out again when the kind changes. A
// controller without a tile view is left alone.
void SortView(const BlockAnimationController* controller, int32_t objectLayer, EBlockType kind) {
  TileController* view = controller ? controller->Owner() : nullptr;
  if (view != nullptr)
    view->UpdateLayerSortOrder(objectLayer, MatchBlockHelper::GetSortOrder(MatchBlockHelper::FindSortOrder(kind)));
}
}  // namespace

void BindOwnView(MatchBaseBlock& block, const MatchThreeBoard* owner) {
  // A controller wired up by the template is kept; the search runs only when none is set.
  if (!block.blockController) block.blockController = block.GetComponentInChildren<BlockAnimationController>(true);
  BlockAnimationController* view = block.blockController.get();
  if (view != nullptr && !view->tileInfo && owner != nullptr && owner->BlockSetting)
    view->tileInfo = owner->BlockSetting->tileSetting;
}

bool OverlayBlock::Initialize(MatchThreeBoard* owner, std::shared_ptr<BlockObject> pos, const PuzzlePiece& piece) {
  BindOwnView(*this, owner);
  MatchBaseBlock::Initialize(owner, std::move(pos), piece);
  return true;
}

bool OverlayBlock::Initialize(MatchThreeBoard* owner, std::shared_ptr<BlockObject> pos, const PuzzlePiece& piece,
                              ELayerZ layerZ) {
  // The layer is set before the shared initialisation, so code that runs during it already finds
  // the right layer.
  SetLayer(layerZ);
  return Initialize(owner, std::move(pos), piece);
}

void OverlayBlock::UpdateSprite() {
  MatchBaseBlock::UpdateSprite();
  if (BlockAnimationController* view = blockController.get()) view->UpdateMaterial("", "", std::nullopt);
  SortView(blockController.get(), gameObject()->layer, blockType());
  ScaleTo(baseScale);
}

void OverlayBlock::OnUpdateNumber(int32_t value) {
  MatchBaseBlock::OnUpdateNumber(value);
  _pieceOverlay.number = value;
}

void OverlayBlock::OnUpdatedBlock(EBlockType value) {
  MatchBaseBlock::OnUpdatedBlock(value);
  // The order is redone only when the view reports that it took the new kind.
  if (BlockAnimationController* view = blockController.get(); view != nullptr && view->UpdateBlockType(value, false))
    SortView(view, gameObject()->layer, value);
  if (auto* group = dynamic_cast<BlockObjectLinked*>(tilePos())) group->OnUpdatedBlock(value);
}

void OverlayBlock::OnUpdatedColor(EColorType value) {
  MatchBaseBlock::OnUpdatedColor(value);
  if (BlockAnimationController* view = blockController.get(); view != nullptr && PieceBase)
    view->UpdatePuzzlePiece(*PieceBase);
}

void OverlayBlock::OnUpdatedPiece(const PuzzlePiece& value) {
  MatchBaseBlock::OnUpdatedPiece(value);
  // Setting an empty piece counts as a clear, even when SetCleared was not called.
  if (value.blockType == EBlockType::None) SetClearFlag(true);
  _pieceOverlay = value;
  if (!MatchBlockHelper::IsColorType(value.blockType)) _pieceOverlay.colorType = EColorType::None;
  UpdateSprite();
}

bool OverlayBlock::IsWallType() const {
  // A block without a piece, or a kind without tile data, answers false here and in the two
  // questions below.
  const TileData::Data* property = PieceBase ? PieceBase->property() : nullptr;
  return property != nullptr && property->IsWallType();
}

bool OverlayBlock::IsSwapType() const {
  const TileData::Data* property = PieceBase ? PieceBase->property() : nullptr;
  return property != nullptr && property->IsSwapType();
}

bool OverlayBlock::IsAllowedBeShuffled() const {
  const TileData::Data* property = PieceBase ? PieceBase->property() : nullptr;
  return property != nullptr && property->IsCanBeShuffled();
}

void OverlayBlock::ScaleTo(float scale) { transform()->SetLocalScale({scale, scale, scale}); }

std::string OverlayBlock::ToString() const {
  // A block without a cell prints -1 for both coordinates.
  const TileCoordinate* cell = tilePos();
  return System::Format("{0} [{1}, {2}] {3}", System::Enum::ToString(layer), cell ? cell->x() : -1,
                        cell ? cell->y() : -1, System::Enum::ToString(blockType()));
}

// Checks neither for a missing piece nor for a lower bound: callers must first make sure that
// there is a piece and that its number is above 0. A 2 becomes 1 in both places.
void OverlayBlock::DropNumber() {
  const int32_t number = PieceBase->piece().number - 1;
  _pieceOverlay.number = number;
  PieceBase->UpdateNumber(number);
}

void OverlayBlock::BecomeNoneAfter(float delayTime) {
  // With a zero or negative delay the kind is already None when the call returns.
  if (delayTime <= 0.0f) {
    SetBlockType(EBlockType::None);
    return;
  }
  // The block may be gone when the task runs, so the task checks the reference first.
  Engine::Ref<OverlayBlock> self(this);
  AddDelayedDamage(
      delayTime,
      [self](const DamageResult&) {
        if (OverlayBlock* block = self.get()) block->SetBlockType(EBlockType::None);
      },
      DamageResult(), TaskInfo::Type::Damage);
}

}  // namespace Harrowind::TQV::MatchThree
