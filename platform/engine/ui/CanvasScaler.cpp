/*
 * Turns a screen size into a scale factor: a constant, the smaller or larger side ratio, or a
 * blend of both.
 */
#include "platform/engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Mathf.h"

namespace Engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
  // The lower bound keeps the factor above zero, since Canvas divides by it.
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return std::max(scaleFactor, 1e-4f);
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f || screenSize.y <= 0.0f) {
    return 1.0f;
  }
  const float wr = screenSize.x / referenceResolution.x;
  const float hr = screenSize.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(wr, hr);
    case ScreenMatchMode::Shrink:
      return std::max(wr, hr);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Ratios 2 and 0.5 have logarithms 1 and -1; matched at 0.5 they blend to 0, a factor of 1.
  const float blend = Mathf::Lerp(std::log2(wr), std::log2(hr), Mathf::Clamp01(matchWidthOrHeight));
  return std::pow(2.0f, blend);
}

}  // namespace Engine
