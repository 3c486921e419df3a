#pragma once
// The countdown of the live-event widgets and of many other screens: whole seconds counted down
// once a second on engine time, written as a compact duration; at 0 the banner hides and
// `callback` runs once. A countdown given while the panel is hidden starts, in full, once the
// panel is first shown; time spent in the background is taken off on return.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/widgets/CountdownPanel.h"

namespace Harrowind::TQV::UI {

class TimerPanel : public Engine::Cloneable<TimerPanel, KTZ::Framework::UI::CountdownPanel> {
 public:
  Engine::Ref<Engine::GameObject> timerBanner;  // may be absent
  Engine::Ref<Engine::Text> timerText;
  int32_t TimerValue = 0;
  int32_t currentTime = 0;
  float savedTimeStamp = 0.0f;

  void RemapReferences(const Engine::CloneMap& map) override;

  // With 0 or less only the banner hides: a running countdown goes on and nothing is called.
  Engine::GameObject* StartTimer(int64_t totalSeconds, bool isActive) override;
  void SetTimeOverCallback(std::function<void()> onTimeOver) { callback = std::move(onTimeOver); }
  void ToggleBanner(bool flag);
  bool IsCounting() const { return static_cast<bool>(timerRoutine); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

 private:
  Engine::Routine Countdown(int32_t totalSeconds);

  Engine::RoutineHandle timerRoutine;
};

}  // namespace Harrowind::TQV::UI
