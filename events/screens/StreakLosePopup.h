#pragma once
// The panel of the try-again popup that plays a lost streak: the total counts down, the bar drains
// and the gift slots close one by one, then the panel fades out and hides. It reads what the
// streak event kept of the lost streak and clears the event's lose flag when it ends.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "events/engine/TQVStreakEvent.h"
#include "events/screens/StreakSlot.h"
#include "foundation/assets/SpritesContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/widgets/ImageProgressBar.h"

class StreakLosePopup : public Engine::MonoBehaviour {
 public:
  static constexpr float CountStep = 0.1f;
  static constexpr float LidStep = 0.1f;
  static constexpr float FadeSeconds = 1.0f;

  Engine::Ref<Engine::Text> totalStreakNumber, streaknumber;
  std::vector<std::shared_ptr<Harrowind::TQV::SpritesContainer>> iconSprites;
  Engine::Ref<Harrowind::TQV::FillBar> ProgressBar;
  Engine::Ref<Engine::Image> bar;
  std::vector<Engine::Ref<StreakSlot>> streakSlots;
  Engine::Ref<Engine::CanvasGroup> canvasGroup;  // faded out at the end
  Engine::Ref<Harrowind::TQV::EventSystem::TQVStreakEvent> tqv;
  std::function<void()> onComplete;

  // The lost counts on the panel, the total counting down and the gift routine.
  void Initialize();
  // Shows the panel and drains its bar.
  void ShowNewLoseStreakAnimation();

 protected:
  void Start() override;

 private:
  void LookUpEvent();
  void WriteTotal(int32_t value);
  float LostShare() const;
  Engine::Routine Drain(float speed);
  Engine::Routine CountDown(float step);
  Engine::Routine GiftBoxes();
  Engine::Routine CloseLids(float step);
};
