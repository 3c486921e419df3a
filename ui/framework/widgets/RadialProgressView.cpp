/*
 * Stores the percentage and tweens the radial image's fill to it in 0.1 seconds; calling
 * UpdateFillAmount directly moves the picture but leaves the stored percentage as it was.
 */
#include "ui/framework/widgets/RadialProgressView.h"

#include "platform/engine/CloneMap.h"
#include "platform/tween/UiShortcuts.h"

namespace Harrowind::TQV {

void RadialProgressView::RemapReferences(const Engine::CloneMap& map) { map.Remap(radialImage); }

void RadialProgressView::Awake() {
  if (Engine::Image* image = radialImage.get()) image->SetFillAmount(0.0f);
}

void RadialProgressView::SetPercentage(float value) {
  _percentage = value;
  UpdateFillAmount(value);
}

void RadialProgressView::UpdateFillAmount(float value) {
  if (Engine::Image* image = radialImage.get()) Tweening::DOFillAmount(image, value, 0.1f);
}

}  // namespace Harrowind::TQV
