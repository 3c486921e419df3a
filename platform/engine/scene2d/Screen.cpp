/*
 * Holds one simulated screen as static state that the getters read and the setters change, until
 * Reset or a runtime reset restores the defaults.
 */
#include "platform/engine/scene2d/Screen.h"

#include "platform/engine/Runtime.h"

namespace Engine {

namespace {
struct ScreenState {
  int32_t width = Screen::DefaultWidth;
  int32_t height = Screen::DefaultHeight;
  float dpi = Screen::DefaultDpi;
  ScreenOrientation orientation = ScreenOrientation::Portrait;
};

// The reset handler is registered once, on the first access.
ScreenState& State() {
  static ScreenState state;
  static const bool hooked = [] {
    Runtime::AddResetHandler([] { state = ScreenState{}; });
    return true;
  }();
  (void)hooked;
  return state;
}
}  // namespace

int32_t Screen::width() { return State().width; }
int32_t Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }
ScreenOrientation Screen::orientation() { return State().orientation; }

void Screen::SetResolution(int32_t width, int32_t height) {
  // Refuses the pair as a whole, so a bad height cannot leave a new width behind.
  if (width <= 0 || height <= 0) return;
  State().width = width;
  State().height = height;
}

void Screen::SetDpi(float dpi) {
  if (dpi > 0.0f) State().dpi = dpi;
}

// Leaves width and height as they are; turning the screen does not swap them.
void Screen::SetOrientation(ScreenOrientation orientation) { State().orientation = orientation; }

void Screen::Reset() { State() = ScreenState{}; }

}  // namespace Engine
