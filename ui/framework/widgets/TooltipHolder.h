#pragma once
// A tooltip bubble that shows a text on demand and, when set to auto-hide, stays fully visible for
// autoHideTime seconds and then fades out over `duration` and hides by itself; an auto-hiding
// tooltip ignores hides that are not forced.
#include <memory>
#include <string>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Text.h"

namespace Harrowind::TQV {

class TooltipHolder : public Engine::Cloneable<TooltipHolder, Engine::MonoBehaviour> {
 public:
  // The first text label below the tooltip when not set in the template.
  Engine::Ref<Engine::Text> TooltipText;
  bool isAutoHide = false;
  float autoHideTime = 0.0f;
  float duration = 1.0f;
  Engine::RoutineHandle autoHideRoutine;

  void ShowTooltip();
  // An empty text keeps the one shown before.
  void ShowTooltip(const std::string& text);
  void HideTooltip(bool force);

  void RemapReferences(const Engine::CloneMap& map) override { map.Remap(TooltipText); }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  Engine::Routine AutoHide(float seconds);
};

}  // namespace Harrowind::TQV
