/*
 * Keeps a block's fields and its pooled tile view in step. A change of kind goes from
 * UpdateBlockType to SpawnTile, which retires the old view, requests another and hooks its release
 * back to OnReleaseAnimation. The piece, number and animation methods then write to whatever view
 * owner holds, and skip the view part when it is null. Effects go through OnTriggerEvent, which
 * picks a row from the owner fields, so those must be up to date before an effect is fired.
 */
#include "matchthree/board/views/BlockAnimationController.h"

#include <vector>

#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "matchthree/board/blocks/WrapPuzzlePiece.h"
#include "platform/engine/Debug.h"
#include "matchthree/board/views/AnimatorHelper.h"
#include "matchthree/board/views/MatchThreeTile.h"
#include "matchthree/mechanics/tilestate/TileStateViews.h"
#include "matchthree/board/views/TileController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Harrowind::TQV::MatchThree {

namespace {
using P = TileController::Parameter;
}  // namespace

// A null view, or one without a sprite, clears the cache, and SetTileShown then does nothing until
// another view is taken. Otherwise the flag starts from the sprite's own enabled state, not from
// what the last view had.
void BlockAnimationController::SetOwner(TileController* view) {
  owner = view;
  Engine::SpriteRenderer* sprite = view != nullptr ? view->tile.get() : nullptr;
  ownerTile_ = sprite;
  hasTile_ = sprite != nullptr;
  tileShown_ = sprite != nullptr && sprite->enabled();
}

void BlockAnimationController::ChangeTileShown(bool shown) {
  Engine::SpriteRenderer* sprite = ownerTile_.get();
  // With the sprite gone, dropping hasTile_ stops SetTileShown from coming here again on each
  // call.
  if (sprite == nullptr) {
    hasTile_ = false;
    return;
  }
  tileShown_ = shown;
  if (sprite->enabled() != shown) sprite->SetEnabled(shown);
}

// A view inactive in the hierarchy carries no tag here, so the three queries below are false for
// it whatever its animator last played.
bool BlockAnimationController::IsOnTag(const char* tag) const {
  TileController* view = owner.get();
  return view != nullptr && view->gameObject()->activeInHierarchy() && AnimatorHelper::IsOnState(view->animator, tag);
}
bool BlockAnimationController::IsDestroying() const { return IsOnTag("destroy"); }
bool BlockAnimationController::IsBlank() const { return IsOnTag("blank"); }
bool BlockAnimationController::IsRelease() const { return IsOnTag("release"); }

float BlockAnimationController::CurrAniNormalizedTime() const {
  TileController* view = owner.get();
  return view != nullptr ? AnimatorHelper::GetNormalizedTime(view->animator) : 0.0f;
}

// Returns whether a new view was requested, not whether one came: without a tile set the result is
// still true and owner ends up null.
bool BlockAnimationController::UpdateBlockType(EBlockType blockType, bool force) {
  // A matching kind is not enough to keep things as they are. SpawnTile records the kind even when
  // it gets no view, so the owner test lets a later call try again.
  if (blockType == ownerBlockType && !force && owner) {
    if (owner->IsReleasing()) owner->SetTrigger(P::ResetBlock);
    return false;
  }
  // SpawnTile still needs the old view in owner to retire it, so SetOwner may only follow it.
  TileController* view = SpawnTile(blockType);
  SetOwner(view);
  if (view != nullptr) view->UpdateLayerSortOrder(gameObject()->layer, MatchBlockHelper::GetSortOrder(layer));
  return true;
}

// ownerProperty decides whether OnTriggerEvent looks for a coloured effect. Calling
// _UpdatePuzzlePiece directly leaves it as it was.
void BlockAnimationController::UpdatePuzzlePiece(const WrapPuzzlePiece& piece) {
  ownerProperty = WrapPuzzlePiece::FindProperty(piece.piece().blockType);
  const PuzzlePiece& p = piece.piece();
  _UpdatePuzzlePiece(p.blockType, p.colorType, p.number);
}

void BlockAnimationController::_UpdatePuzzlePiece(EBlockType blockType, EColorType colorType, int32_t number) {
  // This comes first because releasing the old view clears the colour and number, which would wipe
  // values stored earlier. The number is then stored without ApplyNumber, so no transition effect
  // fires.
  UpdateBlockType(blockType, false);
  ownerColorType = colorType;
  ownerNumber = number;
  if (TileController* view = owner.get()) {
    view->SetPiece(blockType, colorType, number);
    view->ResetTrigger(P::Destroy);
    view->ResetTrigger(P::Idle);
    view->SetTrigger(P::ResetBlock);
  }
}

// Fires the transition effect only when the number changes to a positive one on a block that has a
// kind. Starting from 3, a 2 fires, a second 2 does not, and a 0 is just stored. The number is
// stored before firing, so the effect row is looked up for the new one.
PowerMoveEffect* BlockAnimationController::ApplyNumber(int32_t number) {
  if (number > 0 && ownerBlockType != EBlockType::None) {
    const bool changed = number != ownerNumber;
    ownerNumber = number;
    if (changed) return OnTriggerEvent(TileEffectTriggerType::Transition);
    return nullptr;
  }
  ownerNumber = number;
  return nullptr;
}

PowerMoveEffect* BlockAnimationController::UpdateNumber(int32_t number, bool isReset) {
  PowerMoveEffect* effect = ApplyNumber(number);
  if (TileController* view = owner.get()) {
    view->SetInteger(P::Number, number);
    view->ResetTrigger(P::Destroy);
    view->ResetTrigger(P::Idle);
    if (isReset) view->SetTrigger(P::ResetBlock);
  }
  return effect;
}

PowerMoveEffect* BlockAnimationController::UpdateNumber(EBlockType blockType, int32_t number, bool isForce) {
  // Releasing the old view sets ownerNumber to 0, so after that any positive number counts as a
  // change in ApplyNumber, even the one shown before.
  UpdateBlockType(blockType, isForce);
  PowerMoveEffect* effect = ApplyNumber(number);
  if (TileController* view = owner.get()) {
    view->SetInteger(P::BlockType, static_cast<int32_t>(blockType));
    view->SetInteger(P::Number, number);
    view->ResetTrigger(P::Destroy);
    view->ResetTrigger(P::Idle);
    view->SetTrigger(P::ResetBlock);
  }
  return effect;
}

PowerMoveEffect* BlockAnimationController::UpdateAnimation(BlockAniType state) {
  TileController* view = owner.get();
  // Without a view there is neither a trigger nor an effect.
  if (view == nullptr) return nullptr;
  switch (state) {
    case BlockAniType::None:
      return nullptr;
    case BlockAniType::Idle:
      view->SetTrigger(P::Idle);
      return nullptr;
    case BlockAniType::Destroy:
      view->SetTrigger(P::Destroy);
      return OnTriggerEvent(TileEffectTriggerType::Destroy);
    case BlockAniType::DestroyBig:
      view->SetTrigger(P::DestroyBig);
      return OnTriggerEvent(TileEffectTriggerType::Destroy);
    case BlockAniType::DestroyForced:
      view->ResetTrigger(P::Idle);
      view->SetTrigger(P::Destroy);
      return OnTriggerEvent(TileEffectTriggerType::Destroy);
    case BlockAniType::DamageMega:
      view->SetTrigger(P::DamageMega);
      return nullptr;
    case BlockAniType::Execute:
      view->SetTrigger(P::Execute);
      return OnTriggerEvent(TileEffectTriggerType::Execute);
    case BlockAniType::Reset:
      view->ResetTrigger(P::Idle);
      view->SetTrigger(P::Reset);
      return nullptr;
    case BlockAniType::Disabled:
      view->SetTrigger(P::Disabled);
      return nullptr;
  }
  return nullptr;
}

// An unchangeable block plays its destruction when hit; others show the number the piece now has,
// which is not lowered here. The destroy or transition effect fired on the way still reaches
// onTriggerEvent, but only the damage effect is returned.
PowerMoveEffect* BlockAnimationController::UpdateDamageBlock(const WrapPuzzlePiece* piece) {
  if (piece == nullptr || piece->property() == nullptr) return nullptr;
  if (piece->property()->numberType() == ENumberType::Unchangeable) {
    UpdateAnimation(BlockAniType::Destroy);
  } else {
    UpdateNumber(piece->piece().number, false);
  }
  return OnTriggerEvent(TileEffectTriggerType::Damage);
}

PowerMoveEffect* BlockAnimationController::OnTriggerEvent(TileEffectTriggerType triggerType) {
  const TileEffects::Data* row = nullptr;
  // A custom row for the trigger wins over the one looked up by kind, number and colour.
  if (customEffects) {
    const auto it = customEffects->find(triggerType);
    if (it != customEffects->end()) row = it->second.get();
  }
  // Declared outside the branch so that the row stays alive during the callback, which gets a bare
  // pointer.
  std::shared_ptr<const TileEffects::Data> found;
  if (row == nullptr) {
    const bool colored = ownerProperty != nullptr && ownerProperty->IsColored();
    found = MatchBlockHelper::FindBlockEffect(triggerType, colored, ownerBlockType, ownerNumber, ownerColorType);
    row = found.get();
  }
  if (row != nullptr && onTriggerEvent) return onTriggerEvent(row, this);
  return nullptr;
}

void BlockAnimationController::AddCustomEventTrigger(TileEffectTriggerType triggerType,
                                                     std::shared_ptr<const TileEffects::Data> data) {
  if (!customEffects) customEffects.emplace();
  // The first row for a trigger stays; a second one is logged and dropped, as is a null.
  if (data == nullptr || customEffects->contains(triggerType)) {
    Engine::Debug::LogError("already exist effect or null");
    return;
  }
  customEffects->emplace(triggerType, std::move(data));
}

TileController* BlockAnimationController::SpawnTile(EBlockType blockType) {
  if (TileController* old = owner.get()) {
    // The stamp lets CheckTerminatedObjects tell the age of a view left playing.
    old->TerminatedTime = Engine::Time::time();
    // A view that is not being destroyed goes back at once, and so does one already in its release
    // state. One still in its destroy animation stays under this block, to be released by its own
    // Update or by the timeout check.
    if (!old->IsDestroying) {
      OnReleaseAnimation(old);
    } else if (!old->IsReleased && old->IsReleasing()) {
      OnReleaseAnimation(old);
    }
  }
  // Set after the release above, which resets it to None.
  ownerBlockType = blockType;
  if (!tileInfo) return nullptr;
  TileController* view = tileInfo->Request(blockType);
  if (view == nullptr) return nullptr;
  // Initilize empties the view's release listeners, so the listener below has to be added after
  // it.
  view->Initilize(transform(), blockType);
  AttachTileState(*view, blockType);
  // The view may outlive this controller.
  view->AddReleaseListener([self = Engine::Ref<BlockAnimationController>(this)](TileController* released) {
    if (BlockAnimationController* controller = self.get()) controller->OnReleaseAnimation(released);
  });
  return view;
}

// Only the current view's release clears the block's fields; a replaced view released late leaves
// its successor alone. Owner is cleared before ReleaseForce, so when the release listener comes
// back here with the same view it no longer matches.
void BlockAnimationController::OnReleaseAnimation(TileController* view) {
  if (view != nullptr && view == owner.get()) {
    SetOwner(nullptr);
    ownerBlockType = EBlockType::None;
    ownerColorType = EColorType::None;
    ownerNumber = 0;
  }
  if (view != nullptr) view->ReleaseForce();
}

namespace {
// One list for every controller's check, kept: a release that checked again from inside would
// take an empty one.
std::vector<TileController*>& CheckedViews() {
  static std::vector<TileController*> views;
  return views;
}
}  // namespace

void BlockAnimationController::CheckTerminatedObjects(bool isForce) {
  const float now = Engine::Time::time();
  // SpawnTile stamps a view when replacing it, so an unforced check passes over the current one.
  // With a Timeout of 5, a view replaced at 10 is kept at 15 and due at 15.5. A forced check takes
  // the current view too.
  const auto due = [&](const TileController& view) {
    return isForce || (view.TerminatedTime && now - *view.TerminatedTime > Timeout);
  };
  std::vector<TileController*> views = std::move(CheckedViews());
  views.clear();
  // Collected before any release, because reparenting changes the child list being walked.
  for (Engine::Transform* child : transform()->children())
    if (auto* view = child->gameObject()->GetComponent<TileController>()) views.push_back(view);
  for (TileController* view : views) {
    if (due(*view)) {
      // Moved up to the block's parent first, so later walks over the children don't meet it
      // again.
      view->transform()->SetParent(transform()->parent(), true);
      OnReleaseAnimation(view);
    }
  }
  views.clear();
  CheckedViews() = std::move(views);
}

// Has the effect of a forced check, with a list of its own: the block's direct child views are
// released, the current one and those still playing alike.
void BlockAnimationController::TerminateTiles() {
  std::vector<TileController*> views;
  for (Engine::Transform* child : transform()->children())
    if (auto* view = child->gameObject()->GetComponent<TileController>()) views.push_back(view);
  for (TileController* view : views) {
    view->transform()->SetParent(transform()->parent(), true);
    OnReleaseAnimation(view);
  }
}

void BlockAnimationController::SetMaterialValue(const std::string& key, float value) {
  // The value goes to the current view only and is not kept here for a later one.
  if (TileController* view = owner.get()) view->materialValues[key] = value;
}

void BlockAnimationController::UpdateSprite(std::shared_ptr<const Engine::Sprite> sprite) {
  // Lasts until the view's next RefreshSprite, which chooses again from kind, colour and number.
  if (Engine::SpriteRenderer* r = tile()) r->sprite = std::move(sprite);
}

void BlockAnimationController::UpdateMaterial(const std::string& material, const std::string& key,
                                              std::optional<float> value) {
  // Called for every tile at each match check, nearly always with the name it has: that one is
  // kept without a copy.
  const std::string& name = material.empty() && tileInfo ? tileInfo->DefaultMat : material;
  // The argument may be currentDefaultMat itself; it then compares equal and is not assigned.
  if (currentDefaultMat != name) currentDefaultMat = name;
  if (TileController* view = owner.get()) view->UpdateMaterial(currentDefaultMat, key, value);
}

}  // namespace Harrowind::TQV::MatchThree
