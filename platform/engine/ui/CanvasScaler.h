#pragma once
// Sets its canvas's scale factor from the screen size: by default it scales the portrait
// reference resolution to the screen, matching width or height (0 = width, 1 = height) on a
// logarithmic blend, as UI layouts authored for one phone expect.
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/ui/UiStyle.h"

namespace Engine {

class CanvasScaler : public Engine::Cloneable<CanvasScaler, Component> {
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution = UiStyle::referenceResolution;
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;
  // The factor in constant pixel size mode.
  float scaleFactor = 1.0f;
  float referencePixelsPerUnit = UiStyle::referencePixelsPerUnit;


  float ComputeScaleFactor(Vector2 screenSize) const;
};

}  // namespace Engine
