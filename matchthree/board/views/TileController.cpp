/*
 * Takes a pooled tile view from request to return. Initilize readies it under a block, and the
 * setters keep its sprite and animator in step with kind, colour and number. The Destroy trigger
 * marks it, and Update releases it once its animator reaches the release state; OnRelease then
 * tells the listeners and gives the node back to the pool. Writes by enum use parameter slots
 * cached for the animator's current controller, which saves a search by name each time.
 */
#include "matchthree/board/views/TileController.h"

#include <algorithm>
#include <utility>

#include "foundation/core/CoreObjectPool.h"
#include "platform/engine/Debug.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/system/RunTakenOnce.h"

namespace Harrowind::TQV::MatchThree {

// False without a running animator, so Update does not release such a view by itself.
bool TileController::IsReleasing() const {
  Engine::Animator* a = animator.get();
  if (a == nullptr || !a->isActiveAndEnabled()) return false;
  return a->IsCurrentStateTag(0, "release");
}

void TileController::Initilize(Engine::Transform* parent, EBlockType type) {
  Engine::Transform* t = transform();
  t->SetParent(parent, false);
  t->SetLocalPosition({0.0f, 0.0f, 0.0f});
  t->SetLocalScale({1.0f, 1.0f, 1.0f});
  t->SetLocalRotation(0.0f);
  gameObject()->SetActive(true);
  for (auto& child : children)
    if (child) child->gameObject()->SetActive(false);
  // The flags, the stamp and the listeners belong to the view's last use. A listener left over
  // would report this use's release to an earlier holder, so a new holder adds its own after this
  // call.
  IsDestroying = false;
  IsReleased = false;
  TerminatedTime.reset();
  releaseListeners_.clear();
  blockType = type;
  if (animator) animator->Rebind();
  RefreshSprite();
}

void TileController::AddReleaseListener(ReleaseListener listener) { releaseListeners_.push_back(std::move(listener)); }

void TileController::RunReleaseListeners() { System::RunTakenOnce(releaseListeners_, this); }

void TileController::OnRelease(TileController* view) {
  if (view == nullptr) return;
  // A view that is not pooled has no node to return: it is detached, cleaned up and left inactive.
  if (view->isNotPoolObject) {
    Engine::Debug::Log("non-control tile : " + view->gameObject()->name);
    view->transform()->SetParent(nullptr, true);
    view->Cleanup();
    return;
  }
  // Forgotten first: a listener that releases the view again finds no pool.
  auto pool = view->objectPool.lock();
  view->objectPool.reset();
  // No pool means that the view was already released or that its pool is gone.
  if (!pool) return;
  // The flags change before the listeners run, so they see a released view, and Update will not
  // release it a second time.
  view->IsReleased = true;
  view->IsDestroying = false;
  view->RunReleaseListeners();
  // A listener that gave the view back through the pools took its node with it.
  if (const auto node = std::exchange(view->poolNode, std::nullopt)) pool->ReleaseNode(*node);
}

void TileController::Cleanup() {
  // The listeners run before the flags and colours are reset and the object is switched off.
  RunReleaseListeners();
  IsDestroying = false;
  IsReleased = false;
  TerminatedTime.reset();
  if (tile) tile->color = Engine::Color::white();
  for (auto& child : children)
    if (child) child->color = Engine::Color::white();
  gameObject()->SetActive(false);
}

namespace {
// The string overloads ask this first, so a known name gets the enum path with its side effects:
// SetTrigger("Destroy") also sets IsDestroying. Other names go to the animator by name.
std::optional<TileController::Parameter> KnownParameter(const std::string& name) {
  for (size_t i = 0; i < TileController::ParameterCount; ++i) {
    const auto parameter = static_cast<TileController::Parameter>(i);
    if (TileController::ParameterName(parameter) == name) return parameter;
  }
  return std::nullopt;
}
}  // namespace

const std::string& TileController::ParameterName(Parameter parameter) {
  // Indexed by the enum's value, so a new parameter must take the same place in both. One name too
  // few would leave an empty string at the end.
  static const std::array<std::string, ParameterCount> names = {
      "BlockType", "ColorType", "Number", "Idle",  "Destroy",    "DestroyBig",
      "DamageMega", "Execute",  "Reset",  "ResetBlock", "Disabled",
  };
  return names[static_cast<size_t>(parameter)];
}

// All slots are looked up again when the animator has another controller, since the same parameter
// may stand elsewhere in it. A negative slot means that the controller lacks the parameter.
int32_t TileController::Slot(const Engine::Animator& animator, Parameter parameter) {
  const auto& controller = animator.runtimeAnimatorController();
  if (controller != slotsOf_) {
    slotsOf_ = controller;
    for (size_t i = 0; i < ParameterCount; ++i) slots_[i] = animator.ParameterSlot(ParameterName(static_cast<Parameter>(i)));
  }
  return slots_[static_cast<size_t>(parameter)];
}

void TileController::ResetAnimatorTrigger(Engine::Animator& animator, Parameter parameter) {
  const int32_t slot = Slot(animator, parameter);
  if (slot >= 0) {
    animator.ResetTriggerSlot(slot);
  } else {
    // Without a slot the reset is passed on by name, whereas the public ResetTrigger does nothing
    // in that case.
    animator.ResetTrigger(ParameterName(parameter));
  }
}

void TileController::SetTrigger(const std::string& name) {
  if (const auto parameter = KnownParameter(name)) return SetTrigger(*parameter);
  Engine::Animator* a = animator.get();
  if (a != nullptr && a->HasParameter(name)) a->SetTrigger(name);
}

void TileController::SetTrigger(Parameter parameter) {
  Engine::Animator* a = animator.get();
  if (a == nullptr) return;
  const int32_t slot = Slot(*a, parameter);
  // A controller without the trigger leaves the view untouched, so IsDestroying is not set for a
  // destroy animation that can't play.
  if (slot < 0) return;
  // A destroy or idle still pending would compete with the reset, so both are withdrawn first.
  if (parameter == Parameter::ResetBlock) {
    ResetAnimatorTrigger(*a, Parameter::Destroy);
    ResetAnimatorTrigger(*a, Parameter::Idle);
  }
  a->SetTriggerSlot(slot);
  if (parameter == Parameter::Destroy) {
    // Lets Update release the view when its animation is over, and makes SpawnTile leave it
    // playing if it is replaced before that.
    IsDestroying = true;
    ResetAnimatorTrigger(*a, Parameter::Idle);
    // A reset still pending from the same frame would pull the view out of its destroy state.
    ResetAnimatorTrigger(*a, Parameter::ResetBlock);
  }
}

void TileController::ResetTrigger(const std::string& name) {
  if (const auto parameter = KnownParameter(name)) return ResetTrigger(*parameter);
  if (animator && animator->HasParameter(name)) animator->ResetTrigger(name);
}

void TileController::ResetTrigger(Parameter parameter) {
  Engine::Animator* a = animator.get();
  if (a == nullptr) return;
  const int32_t slot = Slot(*a, parameter);
  if (slot >= 0) a->ResetTriggerSlot(slot);
}

void TileController::SetBool(const std::string& name, bool value) {
  if (animator && animator->HasParameter(name)) animator->SetBool(name, value);
}

void TileController::SetInteger(const std::string& name, int32_t value) {
  if (const auto parameter = KnownParameter(name)) return SetInteger(*parameter, value);
  if (animator && animator->HasParameter(name)) animator->SetInteger(name, value);
}

void TileController::SetInteger(Parameter parameter, int32_t value) {
  // RefreshSprite reads these fields and not the animator, so the sprite follows even when the
  // view has no animator.
  switch (parameter) {
    case Parameter::Number: number_ = value; break;
    case Parameter::BlockType: blockType = static_cast<EBlockType>(value); break;
    case Parameter::ColorType: colorType = static_cast<EColorType>(value); break;
    default: break;
  }
  if (parameter == Parameter::Number || parameter == Parameter::BlockType || parameter == Parameter::ColorType)
    RefreshSprite();
  SetAnimatorInteger(parameter, value);
}

void TileController::SetAnimatorInteger(Parameter parameter, int32_t value) {
  Engine::Animator* a = animator.get();
  if (a == nullptr) return;
  const int32_t slot = Slot(*a, parameter);
  if (slot >= 0) a->SetIntegerSlot(slot, value);
}

// Stores all three values before one sprite lookup. Three SetInteger calls would look it up three
// times, the first two with a mix of old and new values.
void TileController::SetPiece(EBlockType type, EColorType colour, int32_t number) {
  blockType = type;
  colorType = colour;
  number_ = number;
  RefreshSprite();
  SetAnimatorInteger(Parameter::BlockType, static_cast<int32_t>(type));
  SetAnimatorInteger(Parameter::ColorType, static_cast<int32_t>(colour));
  SetAnimatorInteger(Parameter::Number, number);
}

void TileController::UpdateMaterial(const std::string& materialName, const std::string& key,
                                    std::optional<float> value) {
  if (material != materialName) material = materialName;
  // An empty key or a missing value changes the material name only.
  if (!key.empty() && value) materialValues[key] = *value;
}

void TileController::UpdateSortOrder(int32_t order) {
  if (tile) tile->sortingOrder = order;
}

void TileController::UpdateLayerSortOrder(int32_t objectLayer, int32_t order) {
  // Walked without a list: every tile view that moves calls this.
  const auto apply = [objectLayer, order](const auto& self, Engine::Transform* node) -> void {
    if (auto* r = node->gameObject()->GetComponent<Engine::SpriteRenderer>()) {
      r->gameObject()->layer = objectLayer;
      r->sortingOrder = order;
    }
    for (Engine::Transform* child : node->children()) self(self, child);
  };
  apply(apply, transform());
}

void TileController::MatchupChidrenMaterialColor() {
  if (!tile) return;
  for (auto& child : children)
    if (child) child->color = tile->color;
}

// Moves the view by half of the cells beyond the first, right and down: a size of 3 by 2 gives (1,
// -0.5), and 1 by 1 stays at the origin. The max keeps a size of 0 from shifting it the other way.
void TileController::UpdateCenterPosition(Vector2Int size) {
  const float x = static_cast<float>(std::max(size.x - 1, 0)) / 2.0f;
  const float y = -static_cast<float>(std::max(size.y - 1, 0)) / 2.0f;
  transform()->SetLocalPosition({x, y, 0.0f});
}

void TileController::UpdateRotation(float degrees) {
  if (tile) tile->transform()->SetLocalRotation(degrees);
}

void TileController::RefreshSprite() {
  if (!tile) return;
  std::shared_ptr<const Engine::Sprite> sprite;
  if (auto settings = catalogue.lock()) {
    sprite = settings->GetSprite(blockType, {}, colorType, ETagType::None, number_, true);
    // Nothing for this colour and number: falls back to the kind's plain sprite, with no colour
    // and number 0.
    if (!sprite) sprite = settings->GetSprite(blockType, {}, EColorType::None, ETagType::None, 0, true);
  }
  // Kind None shows nothing whatever the lookup gave. The sprite is also cleared when the
  // catalogue is gone or has none for the kind.
  tile->sprite = blockType == EBlockType::None ? nullptr : sprite;
}

void TileController::Update() {
  // The flags are tested first, so a view at rest does not query its animator every frame.
  if (IsDestroying && !IsReleased && IsReleasing()) ReleaseForce();
}

}  // namespace Harrowind::TQV::MatchThree
