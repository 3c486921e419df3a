#pragma once
// A live event's face on the main menu, as the events drive it: its countdown with the step to
// run when the countdown ends, its pop-in and shrink-out, and switching it on and off. The widget
// frames of the main menu implement it.
#include <cstdint>
#include <functional>

#include "platform/engine/Component.h"

namespace Harrowind::TQV::UI {

class IEventUIFrame : public Engine::MonoBehaviour {
 public:
  virtual void SetTimeOverCallback(std::function<void()> callback) = 0;
  virtual void StartTimer(int32_t time, bool isActive) = 0;
  virtual void OpenEventView(std::function<void()> callback = {}) = 0;
  virtual void CloseEventView(std::function<void()> callback = {}) = 0;
  // Shows or hides the frame without its animation.
  virtual void ToggleFrame(bool isVisible) = 0;
};

}  // namespace Harrowind::TQV::UI
