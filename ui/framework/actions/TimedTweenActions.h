#pragma once
// Action nodes that animate one object over a fixed time and answer Running until it has
// passed: a move along a Bezier path (in 3D or on the screen plane), a scale along a path of 2D
// values, fades of a canvas group or of sprite renderers, and a whole-number counter. Each poll
// takes t from the game time since its first poll; a node that is not polled does not advance.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/actions/ActionNode.h"
#include "foundation/actions/Tween.h"
#include "foundation/actions/Vars.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "platform/system/Event.h"

namespace Harrowind::TQV {

class UIBaseAction : public ActionBehaviour::ActionNode {
 public:
  bool useObjectVar = false;  // kept with the template; the target rule does not read it
  Engine::Ref<Engine::GameObject> targetObject;
  Engine::Ref<ActionBehaviour::GameObjectVar> gameObjectVar;
  float time = 1.0f;
  EasingType tweenType = EasingType::None;
  float speed = 1.0f;
  float lastTime = 0.0f;

  void RemapReferences(const Engine::CloneMap& map) override;

  // The variable's object when it holds one, else targetObject.
  Engine::GameObject* target() const;
  void SetTargetObject(Engine::GameObject* value);

  // Shows progress t (0..1); false ends the action at once.
  virtual bool DoUpdateFrame(float t) = 0;

 protected:
  void OnReset() override;
  ActionBehaviour::ActionState OnUpdate() override;
  // t eased by tweenType (t itself for None).
  float Eased(float t) const;
};

class BezierCurveAction : public Engine::Cloneable<BezierCurveAction, UIBaseAction> {
 public:
  bool isUpdatePoints = false;
  bool isLocalPosition = false;
  std::vector<Engine::Ref<Engine::GameObject>> Nodes;
  std::vector<Engine::Vector3> controlPoints;

  bool DoUpdateFrame(float t) override;

 protected:
  void OnReset() override;

 private:
  void BuildPoints();
};

class UIBezierCurveAction : public Engine::Cloneable<UIBezierCurveAction, UIBaseAction> {
 public:
  bool isUpdatePoints = false;
  std::vector<Engine::Ref<Engine::GameObject>> Nodes;
  std::vector<Engine::Vector2> controlPoints;

  bool DoUpdateFrame(float t) override;

 protected:
  void OnReset() override;

 private:
  void BuildPoints();
};

class UIScaleAction : public Engine::Cloneable<UIScaleAction, UIBaseAction> {
 public:
  std::vector<Engine::Vector2> Nodes;
  std::vector<Engine::Vector2> controlPoints;

  bool DoUpdateFrame(float t) override;

 protected:
  void OnReset() override;
};

// Fades every sprite renderer and text below the target from 0 to 1 ("Fade in") or from 1 to 0
// ("Fade out", reverse), whatever their alpha was.
class DissolveSpriteRenderer : public Engine::Cloneable<DissolveSpriteRenderer, UIBaseAction> {
 public:
  bool reverse = false;
  std::vector<Engine::Ref<Engine::SpriteRenderer>> renderers;
  std::vector<Engine::Ref<Engine::Text>> textRenderers;

  bool DoUpdateFrame(float t) override;

 protected:
  void OnReset() override;
};

// Fades a canvas group from its alpha at reset to 1, or to 0 with reverse.
class UIDissolve : public Engine::Cloneable<UIDissolve, UIBaseAction> {
 public:
  bool reverse = false;
  Engine::Ref<Engine::CanvasGroup> canvasGroup;
  float begin = 0.0f;

  bool DoUpdateFrame(float t) override;

 protected:
  void OnReset() override;
};

// Counts from start up to end, reporting each value it passes; counting down is not supported
// (it ends at once).
class UINumberTweenAction : public Engine::Cloneable<UINumberTweenAction, UIBaseAction> {
 public:
  int32_t start = 1;
  int32_t end = 10;
  System::Event<int32_t> onNotify;

  int32_t Current() const { return current_; }

  bool DoUpdateFrame(float t) override;

 protected:
  void OnReset() override;

 private:
  int32_t current_ = 0;
};

}  // namespace Harrowind::TQV
