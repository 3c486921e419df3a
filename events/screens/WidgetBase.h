#pragma once
// The frame of an event kind's own widget: the event frame with an action-node container for its
// marks and its activated look.
#include <memory>
#include <string>

#include "events/engine/IEventUIFrame.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "ui/framework/actions/ActionNodeContainer.h"

namespace Harrowind::TQV::UI {

class WidgetBase : public Engine::Cloneable<WidgetBase, IEventUIFrame> {
 public:
  Engine::Ref<ActionNodeContainer> container;  // may be absent
  bool isActivated = false;

  void RemapReferences(const Engine::CloneMap& map) override;

  // Runs "active mark" or "inactive mark".
  virtual void ToggleNewMark(bool flag);
  virtual void SetInactivated();
  // Restarts the countdown from TimerValue and runs "Activated Event".
  virtual void SetActivated();

 protected:
  // The tap of the kinds that open a popup with their event: the event of `Id` under
  // "TQVEventObject" and an "OnOpen" that updates this frame, duplicates refused; a missing event
  // logs "{0} event id null" and opens nothing. `mark` sets the event's seen mark first.
  void OpenEventPopup(const std::string& popupClass, bool mark);
  // The start of the plain kinds: their countdown, hidden while the player is inside a decoration
  // habitat, and the tap.
  void StartEventWidget();
  virtual void OnClick() {}
  // Hides the frame on the seasonal-decoration-enter message while the component lives.
  void HideOnDecorationEnter();
};

}  // namespace Harrowind::TQV::UI
