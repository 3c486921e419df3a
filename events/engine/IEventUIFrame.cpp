/*
 * Shows, hides and animates an event's widget on the main menu. Opening and closing scale the
 * frame between 0 and 1 and run the callback when the tween ends, or at once if there is nothing
 * to animate.
 */
#include "events/engine/IEventUIFrame.h"

#include <utility>

#include "platform/engine/Transform.h"
#include "platform/tween/Shortcuts.h"
#include "ui/framework/rewardpanels/RewardSlots.h"

namespace Harrowind::TQV::UI {

void IEventUIFrame::RemapReferences(const Engine::CloneMap& map) {
  IBaseEvent::RemapReferences(map);
  map.Remap(button, groupObject, timerPanel);
}

void IEventUIFrame::Awake() {
  // A sound component already set up on the button is kept, so clicks do not get a second one.
  if (button && button->GetComponent<ButtonSound>() == nullptr) button->gameObject()->AddComponent<ButtonSound>();
  if (!timerPanel) timerPanel = GetComponent<KTZ::Framework::UI::CountdownPanel>();
}

void IEventUIFrame::SetTimeOverCallback(std::function<void()> callback) {
  if (timerPanel) timerPanel->callback = std::move(callback);
}

void IEventUIFrame::StartTimer(int32_t time, bool isActive) {
  // The time is kept even when the frame has no countdown panel.
  TimerValue = time;
  if (timerPanel) timerPanel->StartTimer(time, isActive);
}

void IEventUIFrame::ToggleFrame(bool isVisible, std::optional<Engine::Vector3> scale) {
  gameObject()->SetActive(isVisible);
  if (!isVisible) return;
  if (groupObject) groupObject->SetActive(true);
  // Setting the scale on each showing also restores a frame that CloseEventView left at 0.
  transform()->SetLocalScale(scale.value_or(Engine::Vector3::one()));
}

void IEventUIFrame::OpenEventView(std::function<void()> callback) {
  if (isActiveAndEnabled()) {
    if (callback) callback();
    return;
  }
  // The frame is switched on at scale 0 first, so it does not flash at full size before the tween.
  ToggleFrame(true, Engine::Vector3::zero());
  Tweening::DOScale(transform(), 1.0f, ViewTweenSeconds)
      .SetEase(Tweening::Ease::OutBack)
      .OnComplete([callback = std::move(callback)] {
        if (callback) callback();
      });
}

void IEventUIFrame::CloseEventView(std::function<void()> callback) {
  if (!isActiveAndEnabled()) {
    if (callback) callback();
    return;
  }
  // The frame may be gone when the tween ends, so it is checked before hiding; the callback runs
  // either way.
  const Engine::Ref<IEventUIFrame> self(this);
  Tweening::DOScale(transform(), 0.0f, ViewTweenSeconds)
      .SetEase(Tweening::Ease::InBack)
      .OnComplete([self, callback = std::move(callback)] {
        if (self) self->ToggleFrame(false);
        if (callback) callback();
      });
}

}  // namespace Harrowind::TQV::UI
