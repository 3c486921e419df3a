/*
 * Turns the hub's life refill time into one of two states, button or resting object. Show sets
 * both objects at once and, if time remains, hands the same target to Countdown, which keeps the
 * text current and swaps the objects back at the end.
 */
#include "rewards/AdvertRest.h"

#include <algorithm>

#include "foundation/data/DateUtils.h"
#include "platform/engine/Routine.h"
#include "platform/system/DateTime.h"
#include "session/hub/GameData.h"
#include "session/player/Preferences.h"

namespace Harrowind::TQV::AdvertRest {

namespace {

Engine::Routine Countdown(System::DateTime target, Engine::Ref<Engine::Button> button, Engine::Ref<Engine::GameObject> resting,
                          Engine::Ref<Engine::Text> counter) {
  double remaining = (target - System::DateTime::Now()).TotalSeconds();
  while (remaining > 0.0) {
    remaining = (target - System::DateTime::Now()).TotalSeconds();
    // Clamped because the target may have passed during the last wait; the text then shows zero
    // for one more second before the swap.
    if (counter) counter->text = DateUtils::GetCompactReadableTimeDuration(static_cast<int32_t>(std::max(0.0, remaining)), 2);
    co_await Engine::Wait::Seconds(1.0f);
  }
  if (button) button->gameObject()->SetActive(true);
  if (resting) resting->SetActive(false);
}

}  // namespace

void Show(Engine::MonoBehaviour& owner, Engine::Ref<Engine::Button> button, Engine::Ref<Engine::GameObject> resting,
          Engine::Ref<Engine::Text> counter) {
  GameData* hub = GameData::Instance();
  // Without a hub or preferences both objects stay as they were.
  if (hub == nullptr || !hub->preferences) return;
  const System::DateTime target = hub->preferences->LifeRefillLocalTime();
  const bool rests = (target - System::DateTime::Now()).TotalSeconds() > 0.0;
  if (button) button->gameObject()->SetActive(!rests);
  if (resting) resting->SetActive(rests);
  if (rests) owner.StartRoutine(Countdown(target, std::move(button), std::move(resting), std::move(counter)));
}

}  // namespace Harrowind::TQV::AdvertRest
