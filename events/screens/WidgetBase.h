#pragma once
// The frame of an event kind's own widget: the event frame with an action-node container for its
// marks and its activated look.
#include <memory>

#include "events/engine/IEventUIFrame.h"
#include "platform/engine/Ref.h"
#include "ui/framework/actions/ActionNodeContainer.h"

namespace Harrowind::TQV::UI {

class WidgetBase : public IEventUIFrame {
 public:
  Engine::Ref<ActionNodeContainer> container;  // may be absent
  bool isActivated = false;

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<WidgetBase>(*this); }
  void RemapReferences(const Engine::CloneMap& map) override;

  // Runs "active mark" or "inactive mark".
  virtual void ToggleNewMark(bool flag);
  virtual void SetInactivated();
  // Restarts the countdown from TimerValue and runs "Activated Event".
  virtual void SetActivated();
};

}  // namespace Harrowind::TQV::UI
