#pragma once
// The countdown panel of the live-event screens and widgets: a banner with the time left, counted
// down once a second; `callback` runs when it reaches 0.
#include <cstdint>
#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/widgets/CountdownPanel.h"

class TimerPanel : public KTZ::Framework::UI::CountdownPanel {
 public:
  Engine::Ref<Engine::GameObject> banner;
  Engine::Ref<Engine::Text> timerText;

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<TimerPanel>(*this); }

  Engine::GameObject* StartTimer(int64_t totalSeconds, bool activate) override;
  int64_t secondsLeft() const { return seconds_; }

 private:
  Engine::Routine Countdown();
  void ShowTime() const;

  int64_t seconds_ = 0;
  Engine::RoutineHandle countdown_;
};
