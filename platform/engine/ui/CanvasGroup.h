#pragma once
// Fades, disables or lets clicks through a whole branch of UI: its alpha multiplies the drawing of
// everything below it, interactable=false makes the controls below non-interactable, and
// blocksRaycasts=false lets pointer events pass through the branch. Groups nest (their values
// combine) unless one ignores its parent groups.
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"

namespace Engine {

class Transform;

class CanvasGroup : public Engine::Cloneable<CanvasGroup, Component> {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;


  // The combined values of the enabled groups on `transform` and above it.
  static float CombinedAlpha(const Transform* transform);
  static bool AllowsInteraction(const Transform* transform);
  static bool AllowsRaycasts(const Transform* transform);
};

}  // namespace Engine
