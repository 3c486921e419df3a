/*
 * Plays the lost streak with routines that run side by side. ShowNewLoseStreakAnimation turns the
 * panel on and drains the image; Initialize writes the lost counts and starts the total's
 * countdown and the gift routine. The gift routine leads to CloseLids, which fades and hides the
 * panel and reports the end. The routines read the counts from the streak event, so those must
 * stay unchanged until the panel is done.
 */
#include "events/screens/StreakLosePopup.h"

#include <algorithm>
#include <string>

#include "events/engine/TQVEventManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "session/hub/GameManager.h"

namespace {

using Harrowind::TQV::EventSystem::TQVEventManager;
using Harrowind::TQV::EventSystem::TQVEventType;
using Harrowind::TQV::EventSystem::TQVStreakEvent;

}  // namespace

// An event assigned before the first frame is kept; the lookup fills an empty reference only.
void StreakLosePopup::Start() {
  if (!tqv) LookUpEvent();
}

void StreakLosePopup::LookUpEvent() { tqv = TQVEventManager::Get<TQVStreakEvent>(TQVEventType::Streak); }

// Three lost steps of five give 0.6. A missing event or a maximum of zero gives 0, which also
// avoids dividing by zero.
float StreakLosePopup::LostShare() const {
  const TQVStreakEvent* event = tqv.get();
  if (event == nullptr || event->maxStep() <= 0) return 0.0f;
  return static_cast<float>(event->animationStreak) / static_cast<float>(event->maxStep());
}

void StreakLosePopup::WriteTotal(int32_t value) {
  if (!totalStreakNumber) return;
  std::string word = "Wins";
  if (GameManager* app = GameManager::Instance())
    word = app->GetlocalizeString("id_ui_329", word).value_or(word);
  totalStreakNumber->text = word + " = " + std::to_string(value);
}

void StreakLosePopup::ShowNewLoseStreakAnimation() {
  if (!tqv) LookUpEvent();
  // The panel has to be active before a routine is started on it.
  gameObject()->SetActive(true);
  if (!streakSlots.empty())
    if (StreakSlot* first = streakSlots.front().get()) first->DisableSlot();
  if (bar) bar->SetFillAmount(LostShare());
  // The speed grows with the streak, so the drain takes about the same time for any length: with a
  // maximum of 5, three steps drain 0.6 at 0.3 a second and four drain 0.8 at 0.4, two seconds
  // each.
  const float speed = tqv ? static_cast<float>(tqv->animationStreak) * 0.1f : 0.0f;
  StartRoutine(Drain(speed));
}

Engine::Routine StreakLosePopup::Drain(float speed) {
  co_await Engine::Wait::Seconds(0.4f);
  while (bar && bar->fillAmount() > 0.0f) {
    bar->SetFillAmount(bar->fillAmount() - Engine::Time::deltaTime() * speed);
    // A speed of zero would never empty the bar, so the loop ends and the line after it sets the
    // bar to 0 at once. That line also corrects a last step that went below zero.
    if (speed <= 0.0f) break;
    co_await Engine::Wait::NextFrame();
  }
  if (bar) bar->SetFillAmount(0.0f);
  co_await Engine::Wait::NextFrame();
}

void StreakLosePopup::Initialize() {
  if (!tqv) LookUpEvent();
  const TQVStreakEvent* event = tqv.get();
  const int32_t lost = event ? event->animationStreak : 0;
  WriteTotal(event ? event->animationTotalStreak : 0);
  if (bar) bar->SetFillAmount(LostShare());
  // Lost steps beyond the number of slots are ignored. The slots are opened here so that CloseLids
  // has something to close.
  for (int32_t i = 0; i < lost && static_cast<size_t>(i) < streakSlots.size(); ++i)
    if (StreakSlot* slot = streakSlots[static_cast<size_t>(i)].get()) slot->ActiveSlot();
  StartRoutine(CountDown(CountStep));
  StartRoutine(GiftBoxes());
}

Engine::Routine StreakLosePopup::CountDown(float step) {
  co_await Engine::Wait::Seconds(0.3f);
  const int32_t total = tqv ? tqv->animationTotalStreak : 0;
  // Zero is included, so a total of 7 is written eight times, from 0.3 s to 1.0 s at 0.1 s a step.
  for (int32_t value = total; value >= 0; --value) {
    WriteTotal(value);
    co_await Engine::Wait::Seconds(step);
  }
}

Engine::Routine StreakLosePopup::GiftBoxes() {
  co_await Engine::Wait::Seconds(0.5f);
  const int32_t lost = tqv ? tqv->animationStreak : 0;
  const int32_t max = tqv ? tqv->maxStep() : TQVStreakEvent::MAX_STREAK;
  Harrowind::TQV::FillBar* fill = ProgressBar.get();
  if (fill == nullptr) {
    StartRoutine(CloseLids(LidStep));
    co_return;
  }
  const Engine::Ref<StreakLosePopup> self(this);
  // The callback is set before the resize starts, so it is there whenever the bar completes. It
  // checks its reference because the bar may outlive the panel.
  fill->onCompleted = [self] {
    if (StreakLosePopup* panel = self.get()) panel->StartRoutine(panel->CloseLids(LidStep));
  };
  fill->SetResizeBar(lost, 0, max, 1.0f, std::nullopt);
  // A bar out of sight does not animate: the lids close all the same.
  if (fill->onCompleted && !fill->isActiveAndEnabled()) std::exchange(fill->onCompleted, nullptr)();
}

Engine::Routine StreakLosePopup::CloseLids(float step) {
  const int32_t lost = tqv ? tqv->animationStreak : 0;
  // Runs from the last lost step down: 3 lost close indexes 2, 1, 0, and 7 lost with five slots
  // begin at 4. With nothing lost the fade starts directly.
  for (int32_t i = std::min<int32_t>(lost, static_cast<int32_t>(streakSlots.size())) - 1; i >= 0; --i) {
    if (StreakSlot* slot = streakSlots[static_cast<size_t>(i)].get()) slot->DisableSlot();
    co_await Engine::Wait::Seconds(step);
  }
  if (Engine::CanvasGroup* group = canvasGroup.get()) {
    const float from = group->alpha;
    for (float t = 0.0f; t < FadeSeconds;) {
      co_await Engine::Wait::NextFrame();
      t += Engine::Time::deltaTime();
      if (!canvasGroup) break;
      // The fade scales the alpha the group had at the start. Capping the share at 1 makes the
      // last frame land on exactly 0 even when it overshoots the time.
      group->alpha = from * (1.0f - std::min(t / FadeSeconds, 1.0f));
    }
  } else {
    // Without a group the panel stays visible for the same second, so its end comes at the same
    // time either way.
    co_await Engine::Wait::Seconds(FadeSeconds);
  }
  // No wait follows the hiding, so these steps run together. The callback comes last and finds the
  // panel hidden and the event's flag cleared.
  gameObject()->SetActive(false);
  if (TQVStreakEvent* event = tqv.get()) event->showloseAnimation = false;
  if (onComplete) onComplete();
}
