/*
 * Turns game time into a progress value t and lets each node show it on its target. UIBaseAction
 * does the timing: OnReset prepares it, the first OnUpdate fixes the start, and each poll calls
 * DoUpdateFrame until t reaches 1 or the node returns false. The subclasses gather points,
 * renderers or start values in their own OnReset, after calling the base one, and apply the eased
 * t to them.
 */
#include "ui/framework/actions/TimedTweenActions.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/BezierCurve.h"

namespace Harrowind::TQV {

using ActionBehaviour::ActionState;

void UIBaseAction::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(targetObject, gameObjectVar);
}

Engine::GameObject* UIBaseAction::target() const {
  if (gameObjectVar && gameObjectVar->Value) return gameObjectVar->Value.get();
  return targetObject.get();
}

void UIBaseAction::SetTargetObject(Engine::GameObject* value) {
  if (gameObjectVar) {
    // Written to the place target() reads first. Storing null in the variable makes target() fall
    // back to targetObject.
    gameObjectVar->Value = value;
  } else {
    targetObject = value;
  }
}

void UIBaseAction::OnReset() {
  lastTime = 0.0f;
  // Zero is kept out of the division; OnUpdate does not use speed for such a time.
  speed = time == 0.0f ? 0.0f : 1.0f / time;
}

float UIBaseAction::Eased(float t) const { return tweenType == EasingType::None ? t : Tween::Ease(t, 1.0f, tweenType); }

ActionState UIBaseAction::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  if (result != ActionState::Success && result != ActionState::Running) return result;
  const float now = Engine::Time::time();
  // Zero marks a start not yet taken, so the time counts from the first poll and not from the
  // reset. With time 2 speed is 0.5: first polled at 10 s, t is 0.5 at 11 s and 1 at 12 s.
  if (lastTime == 0.0f) lastTime = now;
  // Without a duration there is nothing to wait for: the end shows at once.
  const float t = time <= 0.0f ? 1.0f : std::clamp((now - lastTime) * speed, 0.0f, 1.0f);
  const bool keepRunning = DoUpdateFrame(t);
  // The exact comparison works because the clamp returns precisely 1 at the end, and that last
  // frame has been shown by then.
  return keepRunning && t != 1.0f ? ActionState::Running : ActionState::Success;
}

void BezierCurveAction::BuildPoints() {
  controlPoints.clear();
  for (const auto& node : Nodes) {
    if (!node) continue;
    // Points are read in the same space that DoUpdateFrame writes to; mixing the two would shift
    // the path by the parent's transform.
    controlPoints.push_back(isLocalPosition ? node->transform()->localPosition() : node->transform()->position());
  }
}

void BezierCurveAction::OnReset() {
  UIBaseAction::OnReset();
  BuildPoints();
}

bool BezierCurveAction::DoUpdateFrame(float t) {
  if (isUpdatePoints) BuildPoints();
  Engine::GameObject* moved = target();
  // With fewer than two points or no target nothing moves, but the action still runs out its time.
  if (controlPoints.size() < 2 || moved == nullptr) return true;
  const Engine::Vector3 point = BezierCurve::Point(controlPoints, Eased(t));
  if (isLocalPosition) {
    moved->transform()->SetLocalPosition(point);
  } else {
    moved->transform()->SetPosition(point);
  }
  return true;
}

void UIBezierCurveAction::BuildPoints() {
  controlPoints.clear();
  for (const auto& node : Nodes) {
    if (!node) continue;
    const Engine::Vector3 p = node->transform()->position();
    controlPoints.push_back({p.x, p.y});
  }
}

void UIBezierCurveAction::OnReset() {
  UIBaseAction::OnReset();
  BuildPoints();
}

bool UIBezierCurveAction::DoUpdateFrame(float t) {
  if (isUpdatePoints) BuildPoints();
  Engine::GameObject* moved = target();
  if (controlPoints.size() < 2 || moved == nullptr) return true;
  const Engine::Vector2 point = BezierCurve::Point(controlPoints, Eased(t));
  // The path is flat, so the object keeps its own depth.
  moved->transform()->SetPosition({point.x, point.y, moved->transform()->position().z});
  return true;
}

void UIScaleAction::OnReset() {
  UIBaseAction::OnReset();
  // A copy taken at reset: later changes to Nodes show only after the next one.
  controlPoints = Nodes;
}

bool UIScaleAction::DoUpdateFrame(float t) {
  Engine::GameObject* scaled = target();
  if (controlPoints.size() < 2 || scaled == nullptr) return true;
  const Engine::Vector2 point = BezierCurve::Point(controlPoints, Eased(t));
  scaled->transform()->SetLocalScale({point.x, point.y, 0.0f});
  return true;
}

void DissolveSpriteRenderer::OnReset() {
  UIBaseAction::OnReset();
  renderers.clear();
  textRenderers.clear();
  Engine::GameObject* root = target();
  if (root == nullptr) return;
  for (auto* renderer : root->GetComponentsInChildren<Engine::SpriteRenderer>(false)) renderers.emplace_back(renderer);
  for (auto* text : root->GetComponentsInChildren<Engine::Text>(false)) textRenderers.emplace_back(text);
}

bool DissolveSpriteRenderer::DoUpdateFrame(float t) {
  // Reverse mirrors t before the easing, so a fade-out retraces the fade-in curve backwards.
  // Unclear easing aside, with None and t 0.25 the alpha is 0.75.
  const float alpha = Eased(reverse ? 1.0f - t : t);
  for (const auto& renderer : renderers) {
    if (renderer) renderer->color.a = alpha;
  }
  for (const auto& text : textRenderers) {
    if (text) text->color.a = alpha;
  }
  return true;
}

void UIDissolve::OnReset() {
  UIBaseAction::OnReset();
  // An assigned group wins over the target's own, and a group found here is kept for later resets.
  if (!canvasGroup) {
    if (Engine::GameObject* root = target()) canvasGroup = root->GetComponent<Engine::CanvasGroup>();
  }
  if (canvasGroup) begin = canvasGroup->alpha;
  if (tweenType == EasingType::None) tweenType = EasingType::Linear;
}

bool UIDissolve::DoUpdateFrame(float t) {
  if (!canvasGroup) return true;
  // Easing curves may overshoot; the clamp keeps the alpha between begin and goal.
  const float e = std::clamp(Eased(t), 0.0f, 1.0f);
  const float goal = reverse ? 0.0f : 1.0f;
  // From 0.4 with reverse, e 0.5 gives 0.4 + 0.5 * (0 - 0.4) = 0.2.
  canvasGroup->alpha = begin + e * (goal - begin);
  return true;
}

void UINumberTweenAction::OnReset() {
  UIBaseAction::OnReset();
  current_ = start;
}

bool UINumberTweenAction::DoUpdateFrame(float t) {
  // Returning false ends the action at the first poll, with no notification and current_ still at
  // start.
  if (start >= end) return false;
  const float e = Eased(t);
  // Truncation holds each number until the next is fully reached: from 1 to 10, e 0.5 gives 1 +
  // trunc(4.5) = 5, and 10 appears only once e reaches 1.
  current_ = start + static_cast<int32_t>(std::trunc(e * static_cast<float>(end - start)));
  // Sent at every poll, so listeners can get the same number several times, and a fast count can
  // skip some.
  onNotify.Invoke(current_);
  return true;
}

}  // namespace Harrowind::TQV
