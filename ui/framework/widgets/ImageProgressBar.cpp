/*
 * Turns a value and a maximum into either a masked image's fill amount or a negative size delta on
 * the inner bar. Immediate settings write the result directly, while animated ones run a coroutine
 * that recomputes it frame by frame, reports progress and then completes. Both coroutines share
 * the handle fill_, so an animated call stops the old routine before it starts its own.
 */
#include "ui/framework/widgets/ImageProgressBar.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV {

void ImageProgressBar::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(frameArea, indicateBar, textNumber);
}

void ImageProgressBar::Awake() {
  if (!frameArea) frameArea = dynamic_cast<Engine::RectTransform*>(transform());
}

Engine::Image* ImageProgressBar::MaskedImage() const {
  if (!isBarMask || !frameArea) return nullptr;
  return frameArea->GetComponent<Engine::Image>();
}

void ImageProgressBar::ShowText(int32_t value, int32_t max, const std::optional<std::string>& format) const {
  if (!textNumber) return;
  textNumber->text = format ? System::Format(*format, value, max) : std::string();
}

void ImageProgressBar::StopFill() {
  if (fill_) StopRoutine(fill_);
  fill_ = {};
}

// Empties the member before calling, so the callback can set a new onCompleted for a following
// fill without it being wiped afterwards.
void ImageProgressBar::Complete() {
  std::function<void()> done = std::move(onCompleted);
  onCompleted = nullptr;
  if (done) done();
}

void ImageProgressBar::SetFillAmount(float value) {
  _fillAmount = std::clamp(value, 0.0f, 1.0f);
  if (Engine::Image* image = MaskedImage()) {
    image->SetFillAmount(_fillAmount);
    return;
  }
  // Resizing works in whole units of bar_max, cut down: 0.5 of 100 becomes 50. The missing format
  // empties the text.
  const auto v = static_cast<int32_t>(_fillAmount * static_cast<float>(bar_max));
  SetResizeBar(v, v, bar_max, 0.0f, std::nullopt);
}

void ImageProgressBar::SetResizeBar(int32_t last, int32_t curr, int32_t max, float time,
                                    std::optional<std::string> format) {
  StopFill();
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow. A
  // value of 7 out of 5 becomes 5.
  last = std::clamp(last, 0, std::max(max, 0));
  curr = std::clamp(curr, 0, std::max(max, 0));
  bar_max = max;
  if (time == 0.0f) {
    const float r = max == 0 ? 0.0f : static_cast<float>(last) / static_cast<float>(max);
    if (Engine::Image* image = MaskedImage()) {
      image->SetFillAmount(max == 0 ? 0.0f : static_cast<float>(curr) / static_cast<float>(max));
    } else if (indicateBar && frameArea) {
      const float w = frameArea->rect().width;
      // With anchors that fill the frame, a size delta of 0 is full width. Frame 400, head 20 and
      // 1 of 4 give -420 * 0.75 = -315.
      indicateBar->SetSizeDelta({-(w + widthHeader) * (1.0f - r), indicateBar->sizeDelta().y});
    }
    ShowText(last, max, format);
    return;
  }
  if (!isActiveAndEnabled()) return;
  fill_ = StartRoutine(CountFill(last, curr, max, time, std::move(format)));
}

void ImageProgressBar::SetFillAmountBar(float from, float to, float time, std::optional<std::string> format) {
  StopFill();
  if (!isBarMask) {
    SetResizeBar(static_cast<int32_t>(from * 100.0f), static_cast<int32_t>(to * 100.0f), 100, time, std::move(format));
    return;
  }
  if (!isActiveAndEnabled()) return;
  fill_ = StartRoutine(FractionFill(from, to, time));
}

Engine::Routine ImageProgressBar::CountFill(int32_t last, int32_t curr, int32_t max, float time,
                                            std::optional<std::string> format) {
  const float w = frameArea ? frameArea->rect().width : 0.0f;
  const float share = max == 0 ? 0.0f : static_cast<float>(curr) / static_cast<float>(max);
  // The minimum stops the head from pushing a full bar past the frame: 400 + 20 is cut to 400.
  const float targetWidth = std::min(w, w * share + widthHeader);
  Engine::Vector2 size = indicateBar ? indicateBar->sizeDelta() : Engine::Vector2{};
  float elapsed = 0.0f;
  if (time > 0.0f) co_await Engine::Wait::EndOfFrame();
  while (true) {
    elapsed += Engine::Time::deltaTime();
    const float t = elapsed / time;
    const float tc = std::clamp(t, 0.0f, 1.0f);
    const float v = static_cast<float>(last) + static_cast<float>(curr - last) * tc;
    if (Engine::Image* image = MaskedImage()) {
      image->SetFillAmount(max == 0 ? 0.0f : v / static_cast<float>(max));
    } else if (indicateBar) {
      // Moves on from the current size, not the starting one, so the steps compound and the bar
      // eases towards its target; at tc = 1 it lands there.
      size.x = size.x + tc * (-(w - targetWidth) - size.x);
      indicateBar->SetSizeDelta(size);
    }
    ShowText(static_cast<int32_t>(v), max, format);
    if (onUpdated) onUpdated(t);
    if (elapsed >= time) {
      // Cleared before the callback, which may start another fill; otherwise StopFill would try to
      // stop the routine that is still running this code.
      fill_ = {};
      Complete();
      co_return;
    }
    co_await Engine::Wait::EndOfFrame();
  }
}

Engine::Routine ImageProgressBar::FractionFill(float from, float to, float time) {
  float elapsed = 0.0f;
  if (time > 0.0f) co_await Engine::Wait::NextFrame();
  while (true) {
    elapsed += Engine::Time::deltaTime();
    const float t = elapsed / time;
    const float tc = std::clamp(t, 0.0f, 1.0f);
    if (Engine::Image* image = MaskedImage()) image->SetFillAmount(from + tc * (to - from));
    if (onUpdated) onUpdated(t);
    if (elapsed >= time) {
      fill_ = {};
      Complete();
      co_return;
    }
    co_await Engine::Wait::NextFrame();
  }
}

}  // namespace Harrowind::TQV
