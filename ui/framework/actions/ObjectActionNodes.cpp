/*
 * Implements action nodes that change objects in the scene: canvas settings, copies and spawns,
 * deletion, parenting, sibling order, position and scale. Each OnUpdate runs ActionNode::OnUpdate
 * first, applies its effect only if Acts accepts the result, and then returns that result. An
 * unset reference therefore skips the effect without failing the node, except in
 * DeleteTransformChildernAction, which returns Fail.
 */
#include "ui/framework/actions/ObjectActionNodes.h"

#include <cmath>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"

namespace Harrowind::TQV {

using ActionBehaviour::ActionState;
using Harrowind::Utilities::SpawnOption;

namespace {

// Running counts as well as Success, so an effect is applied on each update that reports Running,
// not just at the end.
bool Acts(ActionState s) { return s == ActionState::Success || s == ActionState::Running; }

SpawnOption Options(bool localPosZero, bool localScaleOne) {
  SpawnOption options = SpawnOption::None;
  if (localPosZero) options = options | SpawnOption::LocalPosZero;
  if (localScaleOne) options = options | SpawnOption::LocalScaleOne;
  return options;
}

// A point drawn evenly over the unit disc.
Engine::Vector3 InsideUnitCircle() {
  constexpr float kTurn = 6.2831853f;
  const float angle = Engine::Random::Range(0.0f, kTurn);
  // The square root spreads the points evenly by area. A draw of 0.25 gives radius 0.5, and the
  // disc of radius 0.5 holds a quarter of the area; without the root the points would crowd
  // towards the centre.
  const float radius = std::sqrt(Engine::Random::Range(0.0f, 1.0f));
  return {std::cos(angle) * radius, std::sin(angle) * radius, 0.0f};
}

}  // namespace

ActionState CanvasGroupAction::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  if (!Acts(result)) return result;
  if (!canvasGroup) {
    Engine::Debug::LogError("canvasGroup is null : " + name());
    return result;
  }
  canvasGroup->interactable = interactable;
  canvasGroup->blocksRaycasts = blockRaycasts;
  canvasGroup->ignoreParentGroups = ignoreParentGroup;
  return result;
}

ActionState CanvasGroupAlphaAction::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  if (!Acts(result)) return result;
  if (!canvasGroup) {
    Engine::Debug::LogError("canvasGroup is null : " + name());
    return result;
  }
  canvasGroup->alpha = alpha;
  return result;
}

ActionState CanvasOverrideAction::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  if (!Acts(result)) return result;
  if (!canvas) {
    Engine::Debug::LogError("canvas is null : " + name());
    return result;
  }
  canvas->overrideSorting = overrideSorting;
  canvas->sortingOrder = sortingOrder;
  return result;
}

ActionState CloneAction::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  if (!Acts(result) || !target) return result;
  Engine::GameObject* copy = Engine::Object::Instantiate(target.get(), context.get());
  if (copy == nullptr) return result;
  copy->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  const float distance = Engine::Random::Range(spreadMin, spreadMax);
  const Engine::Vector3 at = InsideUnitCircle();
  // The point lies anywhere in the disc, so the offset runs from 0 up to the drawn distance: (0.3,
  // 0.4) with distance 100 lands at (30, 40), 50 units from the parent's origin.
  copy->transform()->SetLocalPosition({at.x * distance, at.y * distance, 0.0f});
  // A copy of an inactive template starts inactive, so it is switched on here, once scale and
  // position are set.
  copy->SetActive(true);
  KeepCloned(copy);
  return result;
}

ActionState InstantiateGameObjectAction::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  Engine::GameObject* original = target();
  if (!Acts(result) || original == nullptr) return result;
  Engine::GameObject* copy = Engine::Object::Instantiate(original, parent.get());
  if (copy == nullptr) return result;
  if (localScaleOne) copy->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  if (localPosZero) copy->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  KeepCloned(copy);
  copy->SetActive(true);
  return result;
}

ActionState SpawnParticleEffect::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  if (!Acts(result) || !prefabGroup) return result;
  KeepCloned(prefabGroup->Spawn(Key, parent.get(), Options(localPosZero, localScaleOne)));
  return result;
}

ActionState SpawnPrefabGroup::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  if (!Acts(result)) return result;
  // A filled variable wins over target and is written into it, so the object stays the target of
  // later runs even if the variable is emptied.
  if (gameObjectVar && gameObjectVar->Value) target = gameObjectVar->Value;
  if (target && group) spawned = group->Spawn(lable, target->transform(), Options(reset_local_pos, reset_local_scale));
  return result;
}

ActionState DeleteTransformChildernAction::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  if (!Acts(result)) return result;
  if (!target) return ActionState::Fail;
  // The loop works on its own copy of the list, since destroying children may change the parent's.
  // Children that are switched off themselves stay in place, so an inactive template under the
  // target survives.
  const std::vector<Engine::Transform*> children = target->children();
  for (Engine::Transform* child : children) {
    if (child->gameObject()->activeSelf()) Engine::Object::Destroy(child->gameObject());
  }
  return result;
}

// Fills in the node's own object only when no target is set; an assigned one is kept.
void OwnTargetAction::OnReset() {
  if (!Target) Target = gameObject();
}

ActionState SetParentAction::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  if (!Acts(result) || !Target) return result;
  Target->transform()->SetParent(Context.get(), isWorldPositionStay);
  // This has to follow SetParent, because local values are relative to the new parent; it replaces
  // the position that isWorldPositionStay would have preserved.
  if (isResetLocal) {
    Target->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    Target->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  return result;
}

ActionState SetAsSiblingAction::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  Engine::GameObject* moved = target();
  if (!Acts(result) || moved == nullptr) return result;
  if (option == Option::First) {
    moved->transform()->SetAsFirstSibling();
  } else if (option == Option::Last) {
    moved->transform()->SetAsLastSibling();
  } else {
    // index matters only here; First and Last ignore it.
    moved->transform()->SetSiblingIndex(index);
  }
  return result;
}

ActionState CopyPositionAction::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  if (!Acts(result)) return result;
  if (SourceVar && SourceVar->Value) Source = SourceVar->Value->transform();
  if (TargetVar && TargetVar->Value) Target = TargetVar->Value;
  // Copies the world position, so the two objects may sit under different parents.
  if (Target && Source) Target->transform()->SetPosition(Source->position());
  return result;
}

ActionState SetLocalPositionAction::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  if (Acts(result) && Target) Target->transform()->SetLocalPosition(value);
  return result;
}

ActionState SetLocalScaleAction::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  if (Acts(result) && Target) Target->transform()->SetLocalScale(value);
  return result;
}

void SetLocalScaleActionVar::OnReset() {
  if (!targetObject) targetObject = gameObject();
}

ActionState SetLocalScaleActionVar::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  // When target() gives no object the scale step is skipped and the node's result stays the same.
  if (Engine::GameObject* scaled = target(); Acts(result) && scaled != nullptr) {
    scaled->transform()->SetLocalScale(value);
  }
  return result;
}

}  // namespace Harrowind::TQV
