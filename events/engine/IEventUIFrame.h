#pragma once
// A live event's face on the main menu: a button with the event's picture, an optional countdown
// and an optional group shown with it. The events drive it: its countdown with the step to run
// when the countdown ends, its pop-in and shrink-out, and switching it on and off. Each event
// kind's widget derives from it; `Id` is the event type it stands for, set in the scene.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/ui/Button.h"
#include "events/engine/IStreakBar.h"
#include "platform/engine/Cloneable.h"
#include "tuning/sheets/TQVEventType.h"
#include "ui/framework/widgets/CountdownPanel.h"

namespace Harrowind::TQV::UI {

class IBaseEvent : public Engine::MonoBehaviour {
 public:
  EventSystem::TQVEventType Id = EventSystem::TQVEventType::None;
};

class IEventUIFrame : public Engine::Cloneable<IEventUIFrame, IBaseEvent> {
 public:
  static constexpr float ViewTweenSeconds = 0.3f;

  Engine::Ref<Engine::Button> button;           // may be absent
  Engine::Ref<Engine::GameObject> groupObject;  // may be absent
  // The TimerPanel of the frame's own object when none is set.
  Engine::Ref<KTZ::Framework::UI::CountdownPanel> timerPanel;
  int32_t TimerValue = 0;

  void RemapReferences(const Engine::CloneMap& map) override;

  virtual void SetTimeOverCallback(std::function<void()> callback);
  virtual void StartTimer(int32_t time, bool isActive);
  // Pops a hidden frame in from scale 0; a missing or shown frame calls back at once.
  virtual void OpenEventView(std::function<void()> callback = {});
  // Shrinks a shown frame out and hides it; a missing or hidden frame calls back at once.
  virtual void CloseEventView(std::function<void()> callback = {});
  // Shown: the group too, at the given scale or 1.
  void ToggleFrame(bool isVisible, std::optional<Engine::Vector3> scale = std::nullopt);
  // The streak bar face of a frame that is one; none for the other frames.
  virtual IStreakBar* StreakBar() { return nullptr; }

 protected:
  void Awake() override;
};

}  // namespace Harrowind::TQV::UI
