/*
 * Runs one task icon by turning calls into animator triggers and flags, and by sliding the icon to
 * a target position. The build view decides when an icon opens, expands or moves; the animator's
 * state then feeds back here, through its tag on each update and through clip events. The label is
 * looked up again from TaskId on expanding, on collapsing and on a change of language. Missing
 * references are tolerated: the matching call then does nothing.
 */
#include "habitats/views/DecorationView.h"

#include <algorithm>

#include "habitats/display/HabitatMapController.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/rx/MessageBroker.h"
#include "tuning/localization/LanguageChange.h"
#include "session/hub/ITutorialManager.h"

namespace Harrowind::TQV {

void DecorationView::Awake() {
  if (!rectTransform) rectTransform = dynamic_cast<Engine::RectTransform*>(transform());
  // The task's name follows a change of language at once, not only when it is shown again.
  Rx::MessageBroker::Default()
      .Receive<LanguageChange::LanguageChanged>()
      .Subscribe([this](const LanguageChange::LanguageChanged&) {
        // An icon without a task id has no name to look up, so it is left alone.
        if (!TaskId.empty()) SetLocalizedTitle();
      })
      .AddTo(this);
}

void DecorationView::SetCost(int32_t value) {
  _cost = value;
  if (costText) costText->text = std::to_string(value);
}

void DecorationView::SetTitle(const std::string& value) {
  if (titleText) titleText->text = value;
}

Engine::Vector2 DecorationView::AnchoredPosition() const {
  return rectTransform ? rectTransform->anchoredPosition() : Engine::Vector2{};
}

void DecorationView::SetAnchoredPosition(Engine::Vector2 value) {
  if (rectTransform) rectTransform->SetAnchoredPosition(value);
}

void DecorationView::Fire(const char* trigger) {
  if (animator) animator->SetTrigger(trigger);
}

void DecorationView::ClearOpen() {
  // A trigger stays set until a transition uses it, so a leftover "Open" could show the icon again
  // later.
  if (animator) animator->ResetTrigger("Open");
}

void DecorationView::Expand() {
  if (animator) animator->SetBool("Expanded", true);
  SetLocalizedTitle();
}

// The animator's flag is the only record of this state, so an icon without an animator reads as
// collapsed even after Expand.
bool DecorationView::IsExpanded() const { return animator && animator->GetBool("Expanded"); }

void DecorationView::SetIsExpanded(bool value) {
  if (animator) animator->SetBool("Expanded", value);
  SetLocalizedTitle();
}

void DecorationView::SetLocalizedTitle() {
  const HabitatMapController* map = HabitatMapController::Instance();
  const auto name = map ? map->GetLocalizedActionName(TaskId) : std::nullopt;
  SetTitle(name.value_or("Missing Loc"));
}

void DecorationView::Move(Engine::Vector2 target) {
  // An earlier move must end first, or two routines would pull the icon towards different targets.
  StopAllRoutines();
  StartRoutine(MoveRoutine(target));
}

// Each frame covers the fraction t of the distance still left, not of the whole path, so the icon
// eases in. With frames of 0.25 seconds and 100 units to go, 75, 37.5, 9.375 and then 0 remain.
// The tutorial is told a frame later, when the distance is found to be gone.
Engine::Routine DecorationView::MoveRoutine(Engine::Vector2 target) {
  float elapsed = 0.0f;
  while (true) {
    const Engine::Vector2 now = AnchoredPosition();
    const Engine::Vector2 left = target - now;
    if (left.x * left.x + left.y * left.y < 1e-10f) {
      UpdateTutorialArea();
      co_return;
    }
    elapsed += Engine::Time::deltaTime();
    const float t = std::clamp(elapsed / kMoveSeconds, 0.0f, 1.0f);
    SetAnchoredPosition(now + left * t);
    co_await Engine::Wait::NextFrame();
  }
}

void DecorationView::UpdateTutorialArea() {
  if (ITutorialManager* tutorial = ITutorialManager::Current()) tutorial->Trigger(TutorialTriggerType::buildExpanded, TaskId);
}

void DecorationView::Update() {
  if (!animator) return;
  const std::string tag = animator->GetCurrentAnimatorStateInfo(0).tag;
  // Reacts to entering a state, not to staying in it, so the tutorial is not triggered on every
  // frame; going from "Idle" to "Pressed" counts as a new entry.
  if (tag != lastTag_ && (tag == "Idle" || tag == "Pressed")) UpdateTutorialArea();
  lastTag_ = tag;
}

void DecorationView::OnAnimationEvent(const Engine::AnimationEvent& animationEvent) {
  // The bought icon is no longer tracked by the build view: it goes when its purchase clip ends.
  if (animationEvent.functionName == "OnBuilt") Engine::Object::Destroy(gameObject());
}

// Clone copies the fields as they are, so these references must be redirected to the copy's own
// objects; otherwise a cloned icon would drive its template's.
void DecorationView::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(animator, costText, titleText, expandButton, buyButton, exclamation, rectTransform);
}

}  // namespace Harrowind::TQV
