/*
 * From Start, writes the curve's alpha to the image once a frame, keeping its red, green and blue,
 * and calls callbackDone once the scaled time reaches the last key.
 */
#include "foundation/actions/FadeImage.h"

#include "platform/engine/Time.h"

void FadeImage::Start() {
  image = GetComponent<Engine::Image>();
  // An empty curve has no last key for Fade to read, so no routine starts and callbackDone is not
  // called.
  if (curve.length() >= 1) StartRoutine(Fade());
}

Engine::Routine FadeImage::Fade() {
  float t = 0.0f;
  const Engine::Color start = image ? image->color : Engine::Color::white();
  while (true) {
    if (t < curve.keys().back().time) {
      t += Engine::Time::deltaTime() * speed;
      if (image) image->color = Engine::Color(start.r, start.g, start.b, curve.Evaluate(t));
      co_await Engine::Wait::NextFrame();
    } else {
      if (callbackDone) callbackDone();
      co_return;
    }
  }
}
