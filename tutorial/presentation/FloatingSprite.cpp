/*
 * Moves a finger picture round a closed path taken from a tutorial step. UpdateWithTutorialData
 * makes the finger when none exists, copies points and travel times, and sets it on the first
 * point; Update then slides it from the point at initPositionIndex to the next, wrapping after the
 * last. Update uses one index for both lists, so they must stay equally long. Stop destroys the
 * finger and empties the lists, and a later step makes a new one.
 */
#include "tutorial/presentation/FloatingSprite.h"

#include <algorithm>

#include "matchthree/mechanics/well/SceneObjectHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/scene2d/SpriteRenderer.h"

namespace Harrowind::TQV {

using FingerType = TutorialData::FingerType;

namespace {
// A finger may be reused by a following step; without the reset, a bool such as Tap would stay on
// beside the new one.
void ResetParameters(Engine::Animator& animator) {
  using Kind = Engine::AnimatorControllerParameterType;
  for (const Engine::AnimatorControllerParameter& p : animator.parameters()) {
    switch (p.type) {
      case Kind::Bool: animator.SetBool(p.name, p.defaultBool); break;
      case Kind::Int: animator.SetInteger(p.name, p.defaultInt); break;
      case Kind::Float: animator.SetFloat(p.name, p.defaultFloat); break;
      case Kind::Trigger: animator.ResetTrigger(p.name); break;
    }
  }
}
}  // namespace

void FloatingSprite::Place(const Engine::Vector3& at) {
  if (Engine::GameObject* hand = finger.get()) hand->transform()->SetPosition(at);
}

void FloatingSprite::UpdateWithTutorialData(const TutorialData::Data* step) {
  if (step == nullptr) return;
  initPositionIndex = 0;
  currentTime = 0.0f;
  // Returning here leaves a finger that is already up in place; TutorialDialog stops it before it
  // shows a new step.
  if (step->fingerTravelTime.empty() || step->fingerType == static_cast<int32_t>(FingerType::None)) return;
  // Only whole points: a short position list is cut to the points it holds.
  const size_t count = std::min(step->fingerTravelTime.size(), step->fingerPositions.size() / 3);
  // Three times and seven coordinates give min(3, 7 / 3) = 2 points.
  if (count == 0) return;
  if (!finger) {
    Engine::GameObject* made = Engine::Templates::Has(fingerTemplate) ? Engine::Object::Instantiate(fingerTemplate, transform()) : nullptr;
    if (made == nullptr) {
      Engine::Debug::Log("[ FloatingSprite ] no finger could be made from " + fingerTemplate);
      return;
    }
    finger = made;
    // The scale is noted once, at creation. Scaling the current value instead would compound: 0.5
    // on two steps would give 0.25.
    originalFingerScale = made->transform()->localScale();
    for (Engine::SpriteRenderer* renderer : made->GetComponentsInChildren<Engine::SpriteRenderer>(true))
      MatchThree::SceneObjectHelper::SetSortLayerName(renderer, "ForeEffect");
  }
  Engine::Transform* hand = finger->transform();
  // The board is seen face on: of the three angles only the one about the view axis turns it.
  hand->SetRotation(step->fingerRotation.size() == 3 ? step->fingerRotation[2] : 0.0f);
  positions.clear();
  for (size_t i = 0; i < count; ++i)
    positions.push_back({step->fingerPositions[3 * i], step->fingerPositions[3 * i + 1], step->fingerPositions[3 * i + 2]});
  travelTimeToNextPosition.assign(step->fingerTravelTime.begin(), step->fingerTravelTime.begin() + static_cast<std::ptrdiff_t>(count));
  Place(positions[0]);
  hand->SetLocalScale(originalFingerScale * step->fingerScale);
  if (auto* animator = finger->GetComponentInChildren<Engine::Animator>(true)) {
    ResetParameters(*animator);
    const auto type = static_cast<FingerType>(step->fingerType);
    // The animator parameter must bear the enumerator's name, as "Tap" does. Point sets none and
    // keeps the defaults.
    if (type != FingerType::Point) animator->SetBool(System::Enum::ToString(type), true);
  }
}

void FloatingSprite::Update() {
  const size_t n = positions.size();
  if (n < 2 || !finger) return;
  const size_t i = static_cast<size_t>(initPositionIndex);
  // With three points the index runs 0, 1, 2 and back to 0.
  const size_t next = i < n - 1 ? i + 1 : 0;
  const float limit = travelTimeToNextPosition[i];
  // Checked before time is added, so the frame that reaches the limit still draws the end point;
  // the next one changes the leg and drops any time left over.
  if (currentTime >= limit) {
    currentTime = 0.0f;
    initPositionIndex = static_cast<int32_t>(next);
    Place(positions[next]);
    return;
  }
  currentTime += Engine::Time::deltaTime();
  // A travel time of zero would divide by zero, so the finger goes straight to the next point.
  const float t = limit > 0.0f ? std::clamp(currentTime / limit, 0.0f, 1.0f) : 1.0f;
  Place(positions[i] + (positions[next] - positions[i]) * t);
}

void FloatingSprite::Stop() {
  initPositionIndex = 0;
  currentTime = 0.0f;
  if (Engine::GameObject* hand = finger.get()) Engine::Object::Destroy(hand);
  // Clearing the reference at once makes the next step create a new finger.
  finger = nullptr;
  positions.clear();
  travelTimeToNextPosition.clear();
}

}  // namespace Harrowind::TQV
