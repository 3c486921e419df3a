/*
 * Tracks which colours of a palette blocker are still open and paints a slot out when one is hit.
 * OpenSlots fills two parallel lists from the piece's child colours, one of colours and one of
 * slots; FindColor and RemoveRandomColor take an entry from both, and PaintSlot plays the visible
 * part. Ensure attaches a palette to a tile view that has none, while a palette already on a view
 * fills itself in Start.
 */
#include "matchthree/play/effects/MagicalPallete.h"

#include <algorithm>
#include <array>

#include "matchthree/board/blocks/MatchBaseBlock.h"
#include "matchthree/board/views/BlockAnimationController.h"
#include "matchthree/board/views/TileController.h"
#include "matchthree/play/effects/ColorSplash.h"
#include "platform/engine/Transform.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/system/EnumNames.h"
#include "platform/tween/UiShortcuts.h"

namespace Harrowind::TQV::MatchThree {

// Goes from the block to its view and on to the tile that owns it; a gap anywhere on the way gives
// null.
MagicalPallete* MagicalPallete::Of(const MatchBaseBlock& owner) {
  const BlockAnimationController* view = owner.blockController.get();
  const TileController* tile = view != nullptr ? view->Owner() : nullptr;
  return tile != nullptr ? tile->gameObject()->GetComponent<MagicalPallete>() : nullptr;
}

MagicalPallete* MagicalPallete::Ensure(MatchBaseBlock& owner) {
  if (MagicalPallete* found = Of(owner)) return found;
  const BlockAnimationController* view = owner.blockController.get();
  TileController* tile = view != nullptr ? view->Owner() : nullptr;
  if (tile == nullptr || !owner.PieceBase) return nullptr;
  auto* palette = tile->gameObject()->AddComponent<MagicalPallete>();
  palette->block = &owner;
  palette->OpenSlots(owner.PieceBase->piece());
  // Keeps Start from opening the slots a second time, which would bring back colours painted out
  // in the meantime.
  palette->opened_ = true;
  return palette;
}

void MagicalPallete::Start() {
  if (opened_) return;
  // A block assigned beforehand is kept; otherwise the palette looks for one among its parents.
  if (!block) block = GetComponentInParent<MatchBaseBlock>();
  const MatchBaseBlock* owner = block.get();
  if (owner == nullptr || !owner->PieceBase) return;
  OpenSlots(owner->PieceBase->piece());
}

void MagicalPallete::OpenSlots(const PuzzlePiece& piece) {
  // Emptied first, so opening again starts from the piece and does not add to what was left.
  availableColors.clear();
  availableSlots.clear();
  const std::array<EColorType, 4> children{piece.childColor1, piece.childColor2, piece.childColor3, piece.childColor4};
  for (size_t i = 0; i < children.size(); ++i) {
    if (children[i] == EColorType::None) continue;
    // Slots go by child position. A missing slot is still listed as null, so its colour has to be
    // cleared even though there is nothing to paint. That is the case for a palette Ensure has
    // just added, whose colorSlots are empty.
    Engine::GameObject* slot = i < colorSlots.size() ? colorSlots[i].get() : nullptr;
    if (slot != nullptr) {
      const std::string name = System::Enum::ToString(children[i]);
      const auto found = std::find_if(palletColors.begin(), palletColors.end(),
                                      [&](const PalletColor& entry) { return entry.label == name; });
      if (auto* sprite = slot->GetComponent<Engine::SpriteRenderer>(); sprite && found != palletColors.end())
        sprite->SetSprite(found->sprite);
      slot->SetActive(true);
    }
    // Both lists grow together, so one index serves both. Red, Green, None, Blue gives three
    // colours, paired with slots 0, 1 and 3.
    availableColors.push_back(children[i]);
    availableSlots.emplace_back(slot);
  }
}

// Takes out one entry per call, so a colour the piece holds twice needs two hits. A colour that is
// not open leaves finalColor and the count as they were.
int32_t MagicalPallete::FindColor(EColorType color) {
  const auto at = std::find(availableColors.begin(), availableColors.end(), color);
  if (at != availableColors.end()) {
    // The index and the slot are read before erasing, because the erase invalidates the iterator.
    const auto index = at - availableColors.begin();
    Engine::GameObject* slot = availableSlots[static_cast<size_t>(index)].get();
    availableColors.erase(at);
    availableSlots.erase(availableSlots.begin() + index);
    finalColor = color;
    PaintSlot(slot, color);
  }
  return static_cast<int32_t>(availableColors.size());
}

// Takes the front entry, so the order is that of the piece's child colours and nothing is random.
// It also returns 0 after painting the last colour, so 0 means none is left, not that nothing was
// painted.
int32_t MagicalPallete::RemoveRandomColor() {
  if (availableColors.empty()) return 0;
  finalColor = availableColors.front();
  Engine::GameObject* slot = availableSlots.front().get();
  availableColors.erase(availableColors.begin());
  availableSlots.erase(availableSlots.begin());
  PaintSlot(slot, finalColor);
  return static_cast<int32_t>(availableColors.size());
}

void MagicalPallete::PaintSlot(Engine::GameObject* slot, EColorType color) {
  if (slot == nullptr) return;
  // Copies a local position, so brush and slot line up when both hang under the same parent.
  if (Engine::GameObject* brush = brushObject.get()) brush->transform()->SetLocalPosition(slot->transform()->localPosition());
  if (Engine::Animator* animator = brushAnimator.get()) animator->SetTrigger("PlayBrush");
  const Engine::Ref<ColorSplash> splash(slot->GetComponentInChildren<ColorSplash>(true));
  if (ColorSplash* shown = splash.get()) shown->PlayColorSplash(color);
  auto* sprite = slot->GetComponent<Engine::SpriteRenderer>();
  if (sprite == nullptr) return;
  const Engine::Ref<Engine::SpriteRenderer> painted(sprite);
  // The fade lasts 2.5 s and the slot may be gone by then, so the completion checks both
  // references. The colour has already left the lists, so the count does not wait for the fade.
  Tweening::DOFade(sprite, 0.0f, 2.5f).SetTarget(slot).OnComplete([painted, splash, color] {
    if (Engine::SpriteRenderer* done = painted.get()) done->SetEnabled(false);
    if (ColorSplash* shown = splash.get()) shown->StopColorSplash(color);
  });
}

}  // namespace Harrowind::TQV::MatchThree
