/*
 * Turns clicks and pointer enter and exit events into show and unforced hide calls on the linked
 * tooltip; without a linked tooltip the events do nothing.
 */
#include "ui/framework/widgets/TooltipTrigger.h"

namespace Harrowind::TQV {

void TooltipTrigger::StartHover() {
  if (tooltip) tooltip->ShowTooltip(text);
}

void TooltipTrigger::StopHover() {
  if (tooltip) tooltip->HideTooltip(false);
}

void TooltipTrigger::OnPointerClick(Engine::PointerEventData& eventData) {
  (void)eventData;
  StartHover();
}

void TooltipTrigger::OnPointerEnter(Engine::PointerEventData& eventData) {
  (void)eventData;
  StartHover();
}

void TooltipTrigger::OnPointerExit(Engine::PointerEventData& eventData) {
  (void)eventData;
  StopHover();
}

}  // namespace Harrowind::TQV
