/*
 * Shows a share in two ways at once: the mask's fill amount jumps to it, while the bar's width
 * tweens there in 0.3 seconds. SetLoadingPercentage can also be called alone with another
 * duration, which moves the bar but leaves the fill and the stored percentage as they were.
 */
#include "ui/framework/widgets/ProgressBarView.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/UiShortcuts.h"

namespace Harrowind::TQV {

void ProgressBarView::Awake() {
  if (info) info->gameObject()->SetActive(false);
}

void ProgressBarView::SetPercentage(float value) {
  if (mask) mask->SetFillAmount(value);
  _percentage = value;
  SetLoadingPercentage(value, 0.3f);
}

void ProgressBarView::SetLoadingPercentage(float percentage, float tweenTime) {
  auto* area = mask ? dynamic_cast<Engine::RectTransform*>(mask->transform()) : nullptr;
  if (!area || area->childCount() == 0) return;
  auto* bar = dynamic_cast<Engine::RectTransform*>(area->GetChild(0));
  if (!bar) return;
  const Engine::Rect rect = area->rect();
  // With a mask 400 wide and a border size of 100, 0.5 gives 200, while 0.1 gives 40 and is raised
  // to 100.
  const Engine::Vector2 size{std::max(barBorderSize, rect.width * percentage), rect.height};
  if (percentage <= 0.0f) {
    bar->SetSizeDelta(size);
    return;
  }
  // A tween left from an earlier call would go on writing the same size and fight the new one.
  Tweening::DOKill(bar);
  Tweening::DOSizeDelta(bar, size, tweenTime);
}

void ProgressBarView::InfoText(const std::string& text) {
  if (!info) return;
  info->gameObject()->SetActive(true);
  info->text = text;
}

}  // namespace Harrowind::TQV
