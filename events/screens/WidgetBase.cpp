/*
 * Links an event's widget to its event: the container plays the named state changes, the timer
 * runs from TimerValue, and a popup is opened with the event found by Id.
 */
#include "events/screens/WidgetBase.h"

#include <memory>

#include "events/engine/TQVBaseEvent.h"
#include "events/engine/TQVEventManager.h"
#include "platform/engine/Debug.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/Format.h"
#include "session/hub/GameManager.h"
#include "ui/framework/popups/UIPopupManager.h"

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

// An Id without an event is logged and opens nothing.
void WidgetBase::OpenEventPopup(const std::string& popupClass, bool mark) {
  using EventSystem::TQVBaseEvent;
  TQVBaseEvent* event = EventSystem::TQVEventManager::Get(Id);
  if (event == nullptr) {
    Engine::Debug::LogError(System::Format("{0} event id null", TQVBaseEvent::TypeName(Id)));
    return;
  }
  if (mark) event->ToggleMark(true);
  auto args = std::make_shared<ArgBundle>();
  // The popup calls "OnOpen" later, when the event or this widget may be gone, so the listener
  // holds references and tests both before it updates the widget.
  const Engine::Ref<TQVBaseEvent> held(event);
  const Engine::Ref<IEventUIFrame> frame(this);
  args->PutObject("TQVEventObject", held);
  args->AddListner("OnOpen", [held, frame](const ArgBundle&) {
    if (held && frame) held->OnUpdate(frame.get(), TQVBaseEvent::Option::None);
  });
  if (UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current())
    popups->ShowPopup(popupClass, nullptr, std::move(args), false);
}

// AddTo ties the subscription to this widget, so the captured this is not called after the widget
// is destroyed.
void WidgetBase::HideOnDecorationEnter() {
  Rx::MessageBroker::Default()
      .Receive<SeasonalDecorationEnter>()
      .Subscribe([this](const SeasonalDecorationEnter&) { ToggleFrame(false); })
      .AddTo(this);
}

// Call it once per widget: each call adds another click listener and another subscription, so a
// second one would make every click run OnClick twice.
void WidgetBase::StartEventWidget() {
  StartTimer(TimerValue, false);
  HideOnDecorationEnter();
  if (button) button->onClick.AddListener([this] { OnClick(); });
}

}  // namespace Harrowind::TQV::UI
