/*
 * Sizes a bar by writing its size delta as the shortfall from the frame's length, so 0 stands for
 * a full bar. SetResizeBar writes the size at once when the time is 0, and otherwise starts the
 * Fill routine and keeps its handle in fill_, so that the next call can stop it. Both ways report
 * through OnUpdated, but just the routine ends in OnCompleted.
 */
#include "ui/framework/widgets/ProgressFillBar.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV {

void ProgressFillBar::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(frameArea, indicateBar, textNumber);
}

void ProgressFillBar::Awake() {
  if (!frameArea) frameArea = dynamic_cast<Engine::RectTransform*>(transform());
}

void ProgressFillBar::OnEnable() {
  // lateUpdate starts at -1, which skips this; once SetResizeBar has set a size at once, that
  // progress is announced again on enabling.
  if (lateUpdate > -1.0f) OnUpdated(lateUpdate);
}

void ProgressFillBar::OnUpdated(float progress) {
  if (onUpdated) onUpdated(progress);
  onEventUpdated.Invoke();
}

void ProgressFillBar::OnCompleted(float progress) {
  if (onCompleted) onCompleted(progress);
  onEventCompleted.Invoke();
}

float ProgressFillBar::Length() const {
  if (!frameArea) return 0.0f;
  if (axis == Axis::Vertical) return frameArea->rect().height;
  if (axis == Axis::Horizontal) return frameArea->rect().width;
  return 0.0f;
}

float ProgressFillBar::AxisSize() const {
  if (!indicateBar) return 0.0f;
  return axis == Axis::Vertical ? indicateBar->sizeDelta().y : indicateBar->sizeDelta().x;
}

void ProgressFillBar::SetAxisSize(float sizeDifference) const {
  if (!indicateBar) return;
  Engine::Vector2 size = indicateBar->sizeDelta();
  if (axis == Axis::Vertical) {
    size.y = sizeDifference;
  } else if (axis == Axis::Horizontal) {
    size.x = sizeDifference;
  } else {
    return;
  }
  indicateBar->SetSizeDelta(size);
}

void ProgressFillBar::ShowText(int32_t value, int32_t max, const std::optional<std::string>& format) const {
  if (!textNumber) return;
  textNumber->text = format ? System::Format(*format, value, max) : std::string();
}

void ProgressFillBar::SetResizeBar(int32_t last, int32_t curr, int32_t max, float time,
                                   std::optional<std::string> format) {
  if (fill_) StopRoutine(fill_);
  fill_ = {};
  // std::clamp needs a high bound that is not below the low one, so a negative max counts as 0
  // here.
  last = std::clamp(last, 0, std::max(max, 0));
  bar_max = max;
  if (time == 0.0f) {
    const bool known = axis == Axis::Vertical || axis == Axis::Horizontal;
    const float length = known ? Length() + headBoder : 0.0f;
    const float r = max == 0 ? 0.0f : static_cast<float>(last) / static_cast<float>(max);
    const float progress = length * r;
    // With a length of 200 and 30 of 100, the filled length is 60 and the size delta becomes -140.
    if (known) SetAxisSize(-(length - progress));
    lateUpdate = progress;
    ShowText(last, max, format);
    OnUpdated(progress);
    return;
  }
  // Routines need an active object. On an inactive one the earlier fill is already stopped and the
  // bar keeps its present size.
  if (!isActiveAndEnabled()) return;
  curr = std::clamp(curr, 0, std::max(max, 0));
  fill_ = StartRoutine(Fill(last, curr, max, time, std::move(format)));
}

Engine::Routine ProgressFillBar::Fill(int32_t last, int32_t curr, int32_t max, float time,
                                      std::optional<std::string> format) {
  const float d = Length();
  const float share = max == 0 ? 0.0f : static_cast<float>(curr) / static_cast<float>(max);
  // The head border is added but cannot push the bar past the frame: with a frame of 200 and a
  // border of 10, 50 of 100 aims at 110, while 98 of 100 gives 206 and is cut to 200.
  const float target = std::min(d, d * share + headBoder);
  float a = AxisSize();
  OnUpdated(static_cast<float>(last));
  float elapsed = 0.0f;
  if (time > 0.0f) co_await Engine::Wait::NextFrame();
  while (true) {
    elapsed += Engine::Time::deltaTime();
    const float tc = std::clamp(elapsed / time, 0.0f, 1.0f);
    const float progress = static_cast<float>(last) + static_cast<float>(curr - last) * tc;
    // Each frame closes the share tc of the gap still left, starting from the bar's present size.
    // From -200 towards -90, tc 0.1 gives -189 and then tc 0.2 gives -169.2; at tc 1 the bar lands
    // on the target.
    a = a + tc * (-(d - target) - a);
    SetAxisSize(a);
    ShowText(static_cast<int32_t>(progress), max, format);
    OnUpdated(progress);
    if (elapsed >= time) {
      // Cleared before the callback, because a listener may start the next fill from there and its
      // new handle must not be wiped.
      fill_ = {};
      OnCompleted(progress);
      co_return;
    }
    co_await Engine::Wait::NextFrame();
  }
}

}  // namespace Harrowind::TQV
