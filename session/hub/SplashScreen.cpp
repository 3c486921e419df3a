/*
 * Plays a list of fades as one chain of coroutines: the start hook launches the sequence, which
 * awaits two fades and a pause per chunk, then its callback loads the next scene.
 */
#include "session/hub/SplashScreen.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace Harrowind::TQV::UI {

void SplashScreen::Start() { StartSlpash(); }

void SplashScreen::StartSlpash() {
  // Without this a second call would run two sequences over the same alpha and targets.
  StopAllRoutines();
  StartRoutine(SplashRun([this] { Engine::SceneManager::LoadScene(NextSceneName, Engine::LoadSceneMode::Single); }));
}

Engine::Routine SplashScreen::SplashRun(std::function<void()> onComplete) {
  for (const Chunck& chunk : list) {
    if (chunk.target) chunk.target->SetActive(false);
  }
  // A copy per chunk: no reference into the list is held across frames.
  for (size_t i = 0; i < list.size(); ++i) {
    const Chunck chunk = list[i];
    if (chunk.target) chunk.target->SetActive(chunk.enter.active);
    co_await FadeRun(chunk.enter);
    co_await FadeRun(chunk.exit);
    // The exit state waits for the exit fade to end; applied earlier, a false would hide the
    // target before it faded.
    if (chunk.target) chunk.target->SetActive(chunk.exit.active);
    co_await Engine::Wait::Seconds(intervalTime);
  }
  if (onComplete) onComplete();
}

Engine::Routine SplashScreen::FadeRun(FadeInfo info) {
  float elapsed = 0.0f;
  // A time of zero or less skips the loop, so nothing divides by it and the fade jumps to its end.
  while (elapsed < info.time) {
    SetFadeScreen(info.fade, elapsed / info.time);
    co_await Engine::Wait::NextFrame();
    elapsed += Engine::Time::deltaTime();
  }
  SetFadeScreen(info.fade, 1.0f);
}

void SplashScreen::SetFadeScreen(Fade fade, float progress) {
  if (!alphaCtrl) return;
  switch (fade) {
    case Fade::None:
      break;
    case Fade::In:
      alphaCtrl->alpha = fadeCurve.Evaluate(progress);
      break;
    case Fade::Out:
      // Out reads the curve backwards: progress 0.25 evaluates it at 0.75.
      alphaCtrl->alpha = fadeCurve.Evaluate(1.0f - progress);
      break;
  }
}

}  // namespace Harrowind::TQV::UI
