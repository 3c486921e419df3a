#pragma once
// Turns SDL's input events into the engine's input events. The left mouse button is the player's
// finger (touch 0 .. as free), so a desktop plays as a phone does; real touches come as touches.
// SDL makes mouse events out of touches and touches out of the mouse: those copies are dropped, so
// one tap is never seen twice. Escape (and the Android back key) is the back key.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "platform/engine/Vector2.h"
#include "platform/engine/input/InputEvent.h"

namespace Engine::Sdl {

class SdlInput {
 public:
  // Where a point lands on the logical screen, given in output pixels from the top-left corner.
  using ToLogical = std::function<Vector2(Vector2 outputPixel)>;

  explicit SdlInput(ToLogical toLogical) : toLogical_(std::move(toLogical)) {}

  // The window's size in its own coordinates and the output's in pixels (they differ on high-DPI
  // screens).
  void SetSizes(Vector2 window, Vector2 output) {
    window_ = window;
    output_ = output;
  }

  // Queues what the event means to the engine (through InputQueue); false when it means nothing.
  bool Handle(const SDL_Event& event);

  // The engine key for an SDL key; KeyCode::None for keys the engine has no name for.
  static KeyCode KeyFor(SDL_Keycode key);

 private:
  Vector2 FromWindow(float x, float y) const;
  // A finger is its touch device and its number there; the mouse is {-1, -1}.
  using FingerKey = std::pair<int64_t, int64_t>;
  int32_t FingerFor(FingerKey finger, bool begin);
  void Push(InputEvent event);

  ToLogical toLogical_;
  Vector2 window_{1.0f, 1.0f};
  Vector2 output_{1.0f, 1.0f};
  std::map<FingerKey, int32_t> fingers_;  // to engine finger ids, the lowest free one
};

}  // namespace Engine::Sdl
