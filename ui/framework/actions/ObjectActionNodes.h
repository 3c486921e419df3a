#pragma once
// Small action nodes that change objects of the scene in one update: canvas and canvas-group
// settings, clones and spawned templates, parents, sibling order, positions and scales. Each acts
// when its state is None, Success or Running and reports that state (see each for exceptions).
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/actions/ActionNode.h"
#include "foundation/actions/VarTargetNodes.h"
#include "foundation/actions/Vars.h"
#include "foundation/core/PrefabGroup.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace Harrowind::TQV {

class CanvasGroupAction : public Engine::Cloneable<CanvasGroupAction, ActionBehaviour::ActionNode> {
 public:
  Engine::Ref<Engine::CanvasGroup> canvasGroup;
  bool interactable = false;
  bool blockRaycasts = false;
  bool ignoreParentGroup = false;

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
};

class CanvasGroupAlphaAction : public Engine::Cloneable<CanvasGroupAlphaAction, ActionBehaviour::ActionNode> {
 public:
  Engine::Ref<Engine::CanvasGroup> canvasGroup;
  float alpha = 0.0f;

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
};

class CanvasOverrideAction : public Engine::Cloneable<CanvasOverrideAction, ActionBehaviour::ActionNode> {
 public:
  Engine::Ref<Engine::Canvas> canvas;
  bool overrideSorting = false;
  int32_t sortingOrder = 0;

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
};

// A node that makes an object and keeps it, handing it to `clonedObjectVar` too when setAsValue is set.
template <typename Node>
class ClonedObjectNode : public Node {
 public:
  bool setAsValue = false;
  Engine::Ref<ActionBehaviour::GameObjectVar> clonedObjectVar;
  Engine::GameObject* cloned() const { return cloned_.get(); }

 protected:
  void KeepCloned(Engine::GameObject* made) {
    cloned_ = made;
    if (setAsValue && clonedObjectVar) clonedObjectVar->Value = made;
  }

 private:
  Engine::Ref<Engine::GameObject> cloned_;
};

// Clones `target` under `context` at a random point of a ring around the parent's origin.
class CloneAction : public Engine::Cloneable<CloneAction, ClonedObjectNode<ActionBehaviour::ActionNode>> {
 public:
  Engine::Ref<Engine::GameObject> target;
  float spreadMin = 0.0f;
  float spreadMax = 1.0f;
  Engine::Ref<Engine::Transform> context;

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
};

class InstantiateGameObjectAction : public ClonedObjectNode<ActionBehaviour::ActionNodeVarTarget> {
 public:
  Engine::Ref<Engine::Transform> parent;
  bool localScaleOne = false;
  bool localPosZero = false;
  std::unique_ptr<Engine::Component> Clone() const override {
    return std::make_unique<InstantiateGameObjectAction>(*this);
  }

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
};

class SpawnParticleEffect
    : public Engine::Cloneable<SpawnParticleEffect, ClonedObjectNode<ActionBehaviour::ActionNode>> {
 public:
  std::shared_ptr<PrefabGroup> prefabGroup;
  std::string Key;
  Engine::Ref<Engine::Transform> parent;
  bool localScaleOne = false;
  bool localPosZero = false;

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
};

class SpawnPrefabGroup : public Engine::Cloneable<SpawnPrefabGroup, ActionBehaviour::ActionNode> {
 public:
  std::string lable;
  std::shared_ptr<PrefabGroup> group;
  Engine::Ref<Engine::GameObject> target;
  Engine::Ref<ActionBehaviour::GameObjectVar> gameObjectVar;
  bool reset_local_pos = true;
  bool reset_local_scale = true;
  Engine::Ref<Engine::GameObject> spawned;

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
};

// Destroys the active children of its target; inactive ones stay. Fails without a target.
class DeleteTransformChildernAction : public ActionBehaviour::ActionNode {
 public:
  Engine::Ref<Engine::Transform> target;
  std::unique_ptr<Engine::Component> Clone() const override {
    return std::make_unique<DeleteTransformChildernAction>(*this);
  }

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
};

// A node that acts on `Target`, which is its own object when empty at reset.
class OwnTargetAction : public ActionBehaviour::ActionNode {
 public:
  Engine::Ref<Engine::GameObject> Target;

 protected:
  void OnReset() override;
};

class SetParentAction : public Engine::Cloneable<SetParentAction, OwnTargetAction> {
 public:
  Engine::Ref<Engine::Transform> Context;  // none: the top level of the scene
  bool isResetLocal = false;
  bool isWorldPositionStay = false;

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
};

class SetAsSiblingAction : public Engine::Cloneable<SetAsSiblingAction, ActionBehaviour::ActionNodeVarTarget> {
 public:
  enum class Option : int32_t { First = 0, Last = 1, Custum = 2 };
  Option option = Option::First;
  int32_t index = 0;

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
};

class CopyPositionAction : public Engine::Cloneable<CopyPositionAction, OwnTargetAction> {
 public:
  bool useObjectVar = false;  // not read
  Engine::Ref<ActionBehaviour::GameObjectVar> TargetVar;
  Engine::Ref<ActionBehaviour::GameObjectVar> SourceVar;
  Engine::Ref<Engine::Transform> Source;

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
};

class SetLocalPositionAction : public Engine::Cloneable<SetLocalPositionAction, OwnTargetAction> {
 public:
  Engine::Vector3 value{0.0f, 0.0f, 0.0f};

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
};

class SetLocalScaleAction : public Engine::Cloneable<SetLocalScaleAction, OwnTargetAction> {
 public:
  Engine::Vector3 value{1.0f, 1.0f, 1.0f};

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
};

class SetLocalScaleActionVar : public Engine::Cloneable<SetLocalScaleActionVar, ActionBehaviour::ActionNodeVarTarget> {
 public:
  Engine::Vector3 value{1.0f, 1.0f, 1.0f};

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
  void OnReset() override;
};

}  // namespace Harrowind::TQV
