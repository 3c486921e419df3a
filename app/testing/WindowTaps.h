#pragma once
// Test support for the offscreen window tests: a mouse click or a finger tap (or drag) on a logical point
// (counted from the bottom-left, as the rectangles are) sent through the SDL input the way the
// window feeds it, which counts from the top-left in output pixels.
#include <SDL.h>

#include <functional>
#include <vector>

#include "platform/engine/HeadlessRuntime.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/sdl/SdlInput.h"

namespace Dwimbles {

inline Engine::Sdl::SdlInput WindowInput(const Engine::Sdl::OffscreenCanvas& canvas) {
  Engine::Sdl::SdlInput input([&canvas](Engine::Vector2 p) { return canvas.device()->ToLogical(p); });
  input.SetSizes(canvas.device()->OutputSize(), canvas.device()->OutputSize());
  return input;
}

// A left-button press and release, a frame apart (or what `between` runs).
inline void ClickAt(const Engine::Sdl::OffscreenCanvas& canvas, Engine::HeadlessRuntime& runtime,
                    Engine::Vector2 logical, const std::function<void()>& between = {}) {
  Engine::Sdl::SdlInput input = WindowInput(canvas);
  const Engine::Vector2 pixel = canvas.device()->ToOutput(logical);
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = static_cast<int>(pixel.x);
  down.button.y = static_cast<int>(pixel.y);
  SDL_Event up = down;
  up.type = SDL_MOUSEBUTTONUP;
  input.Handle(down);
  if (between)
    between();
  else
    runtime.RunFrames(1);
  input.Handle(up);
  runtime.RunFrames(2);
}

// One finger event at a logical point; SDL gives finger places as fractions of the output.
inline void SendFinger(Engine::Sdl::SdlInput& input, const Engine::Sdl::OffscreenCanvas& canvas, Uint32 type,
                       Engine::Vector2 logical) {
  const Engine::Vector2 pixel = canvas.device()->ToOutput(logical);
  const Engine::Vector2 size = canvas.device()->OutputSize();
  SDL_Event finger{};
  finger.type = type;
  finger.tfinger.touchId = 7;
  finger.tfinger.fingerId = 1;
  finger.tfinger.x = pixel.x / size.x;
  finger.tfinger.y = pixel.y / size.y;
  input.Handle(finger);
}

// A finger down and up, a frame apart.
inline void TouchAt(const Engine::Sdl::OffscreenCanvas& canvas, Engine::HeadlessRuntime& runtime,
                    Engine::Vector2 logical) {
  Engine::Sdl::SdlInput input = WindowInput(canvas);
  SendFinger(input, canvas, SDL_FINGERDOWN, logical);
  runtime.RunFrames(1);
  SendFinger(input, canvas, SDL_FINGERUP, logical);
  runtime.RunFrames(2);
}

// The two ways to tap, for a test that takes one path by mouse and again by finger.
inline std::function<void(Engine::Vector2)> MouseTaps(const Engine::Sdl::OffscreenCanvas& canvas,
                                                      Engine::HeadlessRuntime& runtime) {
  return [&canvas, &runtime](Engine::Vector2 p) { ClickAt(canvas, runtime, p); };
}
inline std::function<void(Engine::Vector2)> FingerTaps(const Engine::Sdl::OffscreenCanvas& canvas,
                                                       Engine::HeadlessRuntime& runtime) {
  return [&canvas, &runtime](Engine::Vector2 p) { TouchAt(canvas, runtime, p); };
}

// Left-button mouse events at logical points, a frame after each: the steps of a drag, for a test
// that looks at the board between them.
class MouseSteps {
 public:
  MouseSteps(const Engine::Sdl::OffscreenCanvas& canvas, Engine::HeadlessRuntime& runtime)
      : canvas_(canvas), runtime_(runtime), input_(WindowInput(canvas)) {}

  void operator()(Uint32 type, Engine::Vector2 logical) {
    const Engine::Vector2 pixel = canvas_.device()->ToOutput(logical);
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = static_cast<int>(pixel.x);
      event.motion.y = static_cast<int>(pixel.y);
      event.motion.state = SDL_BUTTON_LMASK;
    } else {
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = static_cast<int>(pixel.x);
      event.button.y = static_cast<int>(pixel.y);
    }
    input_.Handle(event);
    runtime_.RunFrames(1);
  }

 private:
  const Engine::Sdl::OffscreenCanvas& canvas_;
  Engine::HeadlessRuntime& runtime_;
  Engine::Sdl::SdlInput input_;
};

// A left-button press on the first point, the pointer moved through the others in `steps` steps
// each, a release on the last; a frame after each event.
inline void DragByMouseThrough(const Engine::Sdl::OffscreenCanvas& canvas, Engine::HeadlessRuntime& runtime,
                               const std::vector<Engine::Vector2>& points, int steps) {
  MouseSteps send(canvas, runtime);
  send(SDL_MOUSEBUTTONDOWN, points.front());
  for (size_t i = 1; i < points.size(); ++i)
    for (int k = 1; k <= steps; ++k)
      send(SDL_MOUSEMOTION, points[i - 1] + (points[i] - points[i - 1]) * (static_cast<float>(k) / static_cast<float>(steps)));
  send(SDL_MOUSEBUTTONUP, points.back());
}

// A drag by mouse from one point to another in four steps.
inline void DragByMouse(const Engine::Sdl::OffscreenCanvas& canvas, Engine::HeadlessRuntime& runtime, Engine::Vector2 from,
                        Engine::Vector2 to) {
  DragByMouseThrough(canvas, runtime, {from, to}, 4);
}

// The same drag by finger.
inline void DragByFinger(const Engine::Sdl::OffscreenCanvas& canvas, Engine::HeadlessRuntime& runtime, Engine::Vector2 from,
                         Engine::Vector2 to) {
  Engine::Sdl::SdlInput input = WindowInput(canvas);
  SendFinger(input, canvas, SDL_FINGERDOWN, from);
  runtime.RunFrames(1);
  for (int i = 1; i <= 4; ++i) {
    SendFinger(input, canvas, SDL_FINGERMOTION, from + (to - from) * (static_cast<float>(i) / 4.0f));
    runtime.RunFrames(1);
  }
  SendFinger(input, canvas, SDL_FINGERUP, to);
  runtime.RunFrames(1);
}

}  // namespace Dwimbles
