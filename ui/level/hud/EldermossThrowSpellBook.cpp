/*
 * Turns named animation events into handler calls, and lets the handlers and the animator drive
 * each other: the end of one clip sets the next trigger after 0.1 seconds. Unknown event names are
 * ignored.
 */
#include "ui/level/hud/EldermossThrowSpellBook.h"

#include "session/hub/AudioData.h"
#include "ui/level/hud/LevelHudPanel.h"
#include "ui/level/hud/PlayHudSound.h"

namespace Harrowind::TQV {

void EldermossThrowSpellBook::OnAnimationEvent(const Engine::AnimationEvent& animationEvent) {
  const std::string& name = animationEvent.functionName;
  if (name == "AppearCompleted") AppearCompleted();
  else if (name == "ThrowStart") ThrowStart();
  else if (name == "Hide_ColorBook") Hide_ColorBook();
  else if (name == "ThrowCompleted") ThrowCompleted();
  else if (name == "Completed_ThrowingAnimation") Completed_ThrowingAnimation();
}

// The animator is checked after the wait, as it may have gone meanwhile. The routine keeps only
// the pointer to the trigger name, so pass a string literal.
Engine::Routine EldermossThrowSpellBook::TriggerAfter(float seconds, const char* trigger) {
  co_await Engine::Wait::Seconds(seconds);
  if (eldermossAnimator) eldermossAnimator->SetTrigger(trigger);
}

void EldermossThrowSpellBook::AppearCompleted() { StartRoutine(TriggerAfter(0.1f, "Throw")); }

void EldermossThrowSpellBook::ThrowStart() {
  if (!bundle) return;
  const float delay = bundle->GetFloat("Delay", 0.0f);
  // Once per throw: the callback places the books.
  std::function<void(float)> start = std::move(throwStart);
  // A moved-from std::function may still hold something, so it is cleared by hand, and before the
  // call, so that the callback can set the next throw.
  throwStart = nullptr;
  if (start) start(delay);
}

void EldermossThrowSpellBook::Hide_ColorBook() {
  PlayHudSound(EAudioClips::SpellbookThrow);
  if (levelHudPanel && levelHudPanel->SpellBook) levelHudPanel->SpellBook->SetActive(false);
}

void EldermossThrowSpellBook::ThrowCompleted() { StartRoutine(TriggerAfter(0.1f, "Hide")); }

void EldermossThrowSpellBook::Completed_ThrowingAnimation() {
  gameObject()->SetActive(false);
  if (levelHudPanel && levelHudPanel->SpellBook) levelHudPanel->SpellBook->SetActive(true);
}

}  // namespace Harrowind::TQV
