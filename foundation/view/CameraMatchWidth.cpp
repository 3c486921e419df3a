/*
 * Keeps a chosen world width visible by polling the screen size from a routine begun in Start, so
 * a resolution change needs no event.
 */
#include "foundation/view/CameraMatchWidth.h"

#include "platform/engine/FrameDeadlines.h"
#include "platform/engine/Routine.h"
#include "platform/engine/scene2d/Screen.h"

namespace Harrowind::module::camera {

void CameraMatchWidth::Awake() { _camera = GetComponent<Engine::Camera>(); }

void CameraMatchWidth::Start() {
  // The refit only changes what is shown.
  Engine::FrameDeadlines::ShownOnly(*this, StartRoutine([](CameraMatchWidth* self) -> Engine::Routine {
    while (true) {
      self->FitScreen();
      co_await Engine::Wait::Seconds(0.05f);
    }
  }(this)));
}

float CameraMatchWidth::ScreenRatio() const {
  return static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
}

float CameraMatchWidth::FitScreen() {
  const float minR = ScreenMin.ratio();
  const float maxR = ScreenMax.ratio();
  const float width = static_cast<float>(Engine::Screen::width());
  const float height = static_cast<float>(Engine::Screen::height());
  // With equal reference aspects the division below would be by zero; t then stays 1 and selects
  // ScreenMax.size.
  float t = 1.0f;
  if (maxR - minR != 0.0f) {
    float a = width / height;
    if (a < minR) a = minR;
    if (a > maxR) a = maxR;
    t = (a - minR) / (maxR - minR);
  }
  sceneWidth = ScreenMin.size + t * (ScreenMax.size - ScreenMin.size);
  // An orthographic size is half the visible height, hence the 0.5: 9.2 / 1080 * 0.5 * 1920 =
  // 8.1778.
  const float size = sceneWidth / width * 0.5f * height;
  if (_camera) _camera->orthographicSize = size;
  return size;
}

}  // namespace Harrowind::module::camera
