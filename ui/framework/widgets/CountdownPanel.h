#pragma once
// What a small widget asks of its countdown panel: start counting down whole seconds, and call
// `callback` at the end. TimerPanel is the panel.
#include <cstdint>
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace KTZ::Framework::UI {

class CountdownPanel : public Engine::MonoBehaviour {
 public:
  std::function<void()> callback;  // the countdown's end; set directly by its owner

  // Shows the panel's banner only for seconds above 0 and starts counting; returns its object.
  virtual Engine::GameObject* StartTimer(int64_t totalSeconds, bool activate) = 0;
};

}  // namespace KTZ::Framework::UI
