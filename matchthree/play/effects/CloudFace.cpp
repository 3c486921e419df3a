/*
 * Switches the faces at once and tweens the mask over FadeTime. The four moving directions fade
 * the mask out without looking at the target; None reads the target cell from the board to decide
 * whether the mask comes back. The board must therefore be set before None is passed, or the mask
 * keeps its colour. Unset faces, renderers and masks are skipped one by one.
 */
#include "matchthree/play/effects/CloudFace.h"

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/blocks/WrapPuzzlePiece.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Format.h"
#include "platform/tween/UiShortcuts.h"
#include "tuning/sheets/TileData.h"

namespace Harrowind::TQV::MatchThree {

void CloudFace::ShowFace(bool side, bool mirrored) {
  if (Engine::GameObject* front = CloudFrontFace.get()) front->SetActive(!side);
  if (Engine::GameObject* face = CludSideFace.get()) {
    face->SetActive(side);
    if (auto* renderer = face->GetComponent<Engine::SpriteRenderer>()) renderer->flipX = mirrored;
  }
  // Left and Right share one side picture, told apart by the flip; the front is never mirrored
  // here.
  if (Engine::SpriteRenderer* renderer = cloudFaceRender.get()) renderer->flipX = side && mirrored;
}

void CloudFace::SetCloudFaceDirection(CloudFaceDirection direction, const TileCoordinate& target) {
  switch (direction) {
    case CloudFaceDirection::None:
      ShowFace(false, false);
      FadeIn(target);
      return;
    case CloudFaceDirection::Left: ShowFace(true, false); break;
    case CloudFaceDirection::Right: ShowFace(true, true); break;
    case CloudFaceDirection::Top:
    case CloudFaceDirection::Down: ShowFace(false, false); break;
    default: return;
  }
  if (Engine::SpriteRenderer* mask = bluetileMask.get()) Tweening::DOColor(mask, fadeOutColor, FadeTime);
}

// The mask returns only over a cell that has a block, is not Invisible, is not of a group type and
// has no back block. A block without a piece or property counts as not grouped.
void CloudFace::FadeIn(const TileCoordinate& target) {
  const MatchThreeBoard* owner = board.get();
  const MatchThreeBlock* block = owner != nullptr ? owner->GetBlock(target) : nullptr;
  if (block == nullptr) return;
  Engine::Debug::Log(System::Format("BlockType {0}", System::Enum::ToString(block->blockType())));
  if (block->blockType() == EBlockType::Invisible) return;
  const TileData::Data* property = block->PieceBase ? block->PieceBase->property() : nullptr;
  const bool grouped = property != nullptr && property->IsGroupType();
  if (grouped || owner->GetBackBlock(target) != nullptr) return;
  if (Engine::SpriteRenderer* mask = bluetileMask.get()) Tweening::DOColor(mask, fadeInColor, FadeTime);
}

}  // namespace Harrowind::TQV::MatchThree
