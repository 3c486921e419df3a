#include "events/screens/WidgetBase.h"

namespace Harrowind::TQV::UI {

void WidgetBase::RemapReferences(const Engine::CloneMap& map) {
  IEventUIFrame::RemapReferences(map);
  map.Remap(container);
}

void WidgetBase::ToggleNewMark(bool flag) {
  if (container) container->ExecuteInvoke(flag ? "active mark" : "inactive mark");
}

void WidgetBase::SetInactivated() {
  if (container) container->ExecuteInvoke("Inactivated Event");
}

void WidgetBase::SetActivated() {
  isActivated = true;
  StartTimer(TimerValue, false);
  if (container) container->ExecuteInvoke("Activated Event");
}

}  // namespace Harrowind::TQV::UI
