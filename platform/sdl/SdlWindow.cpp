/*
 * Runs the game's main loop on SDL. RunWindow opens a Screen, which owns either a window with its
 * renderer or a memory canvas, then installs that screen's graphics device and an audio device for
 * the engine before the boot callback runs. Each turn of the loop feeds SDL events to the runtime
 * and the input, then steps one frame by real time or by the caller's virtual clock. At the end
 * the screenshot is taken first, then the runtime quits, and then the devices are uninstalled,
 * while the objects behind them still exist.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/RenderPass.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlGraphicsDevice.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlLibraries.h"

namespace Engine::Sdl {
namespace {

struct WindowCloser {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererCloser {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

// The window's size in points: the asked size, shrunk to 90 % of the display if it is larger.
void FitToDisplay(int& width, int& height) {
  // Both sizes must be at least 1, as they are divisors; Open clamps them first. If the display
  // cannot be measured the asked size stands.
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  // One factor serves both sides, so the shape is kept, and the 1.0 stops a small window from
  // growing. 540 by 960 on 1280 by 800 usable points gives min(1, 2.13, 0.75) = 0.75, so 405 by
  // 720.
  const float fit = std::min({1.0f, 0.9f * static_cast<float>(usable.w) / static_cast<float>(width),
                              0.9f * static_cast<float>(usable.h) / static_cast<float>(height)});
  width = std::max(1, static_cast<int>(static_cast<float>(width) * fit));
  height = std::max(1, static_cast<int>(static_cast<float>(height) * fit));
}

// Everything that draws: a window with its renderer, or a memory canvas when there is no display.
class Screen {
 public:
  bool Open(const WindowOptions& options) {
    // The first two hints stop SDL from making mouse events out of touches and touches out of the
    // mouse, so one press does not arrive twice. The scale quality applies to textures created
    // after it is set, so it comes before the renderer.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    video_ = std::make_unique<SdlLibraries>(true);
    if (video_->ok()) {
      // Without a screen to show on (the offscreen and dummy drivers) the software renderer does
      // the same work without loading a GL driver.
      const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
      const bool screenless = driver == "offscreen" || driver == "dummy";
      if (screenless) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      int w = std::max(1, options.width);
      int h = std::max(1, options.height);
      FitToDisplay(w, h);
      window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
      if (window_ && !screenless) {
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                                  SDL_RENDERER_TARGETTEXTURE));
      }
      // Reached by two ways: a screenless driver, which skipped the accelerated try, or an
      // accelerated renderer that could not be created.
      if (window_ && !renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
      if (renderer_) {
        SDL_RendererInfo info;
        // The software renderer claims vsync but does not wait for it.
        vsync_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0 &&
                 (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        device_ = std::make_unique<SdlGraphicsDevice>(renderer_.get());
        return true;
      }
      Debug::LogWarning(std::string("no window: ") + SDL_GetError());
      // A window may have opened without getting a renderer. It is dropped here, as WindowSize
      // would otherwise report its size instead of the canvas's.
      window_.reset();
    }
    if (!options.headlessIfNoDisplay) return false;
    Debug::Log("no display: drawing into memory");
    canvas_ = std::make_unique<OffscreenCanvas>(std::max(1, options.width), std::max(1, options.height));
    return canvas_->ok();
  }

  // Valid only after Open has returned true, when exactly one of the canvas and the window's
  // device exists.
  SdlGraphicsDevice& device() const { return canvas_ ? *canvas_->device() : *device_; }
  SDL_Window* window() const { return window_.get(); }
  bool vsync() const { return vsync_; }

  Vector2 WindowSize() const {
    int w = 0;
    int h = 0;
    if (window_) SDL_GetWindowSize(window_.get(), &w, &h);
    return window_ ? Vector2(static_cast<float>(w), static_cast<float>(h)) : device().OutputSize();
  }

 private:
  // Members are destroyed in reverse order, so the library object declared first outlasts the
  // window, the renderer and the device made after it.
  std::unique_ptr<SdlLibraries> video_;
  std::unique_ptr<SDL_Window, WindowCloser> window_;
  std::unique_ptr<SDL_Renderer, RendererCloser> renderer_;
  std::unique_ptr<SdlGraphicsDevice> device_;  // before the renderer goes
  std::unique_ptr<OffscreenCanvas> canvas_;
  // Stays false for the memory canvas and the software renderer, which makes RunWindow pace the
  // frames itself.
  bool vsync_ = false;
};

// Window events that the runtime hears about; false when the window asks to close.
bool HandleWindowEvent(const SDL_Event& event, Runtime& runtime, bool& minimised) {
  if (event.type == SDL_QUIT) return false;
  if (event.type != SDL_WINDOWEVENT) return true;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      runtime.SetFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      runtime.SetFocus(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised = true;
      runtime.SetPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      // A window also reports being shown or maximised without having been minimised; the flag
      // keeps those from sending a resume that no pause came before.
      if (minimised) {
        minimised = false;
        runtime.SetPaused(false);
      }
      break;
    case SDL_WINDOWEVENT_CLOSE:
      return false;
    default:
      break;
  }
  return true;
}

}  // namespace

int RunWindow(const WindowOptions& options) {
  // Filled only when the caller brings no clock, so a second runtime is never made beside the
  // caller's. Declared before the screen and the devices, it is destroyed after them.
  std::optional<Runtime> realTime;
  if (options.virtualClock == nullptr) realTime.emplace();
  Runtime& runtime = options.virtualClock != nullptr ? *options.virtualClock : *realTime;
  Screen screen;
  if (!screen.Open(options)) {
    Debug::LogError("the window could not be opened");
    return 1;
  }
  SdlGraphicsDevice& device = screen.device();
  SetGraphicsDevice(&device);
  SdlAudioDevice audio;
  SetAudioDevice(&audio);
  // The lambda keeps a reference to the screen's device, which holds because the screen is
  // declared earlier and so outlives the input.
  SdlInput input([&device](Vector2 p) { return device.ToLogical(p); });
  Input::EnsureInstalled();
  RenderPass::EnsureInstalled();
  if (options.boot) options.boot();

  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  bool minimised = false;
  bool closing = false;
  for (int64_t frame = 0; !closing; ++frame) {
    // Counted from 0, so a budget of 6 runs frames 0 to 5 and a budget of 0 runs none.
    if (options.frames && frame >= *options.frames) break;
    input.SetSizes(screen.WindowSize(), device.OutputSize());
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
      // The queue is drained even after a close, so the input still gets each event.
      if (!HandleWindowEvent(event, runtime, minimised)) closing = true;
      input.Handle(event);
    }
    if (closing || Application::quitRequested()) break;
    if (options.beforeFrame && !options.beforeFrame()) break;
    if (minimised && !Application::runInBackground) {
      // Asleep: no frames, and the time away does not arrive as one long frame.
      SDL_WaitEventTimeout(nullptr, 100);
      last = SDL_GetPerformanceCounter();
      // Cancels the loop's increment, so turns spent asleep use up none of the frame budget.
      --frame;
      continue;
    }

    if (options.virtualClock != nullptr) {
      // One frame per turn, so events and beforeFrame get their say between frames; the pacing
      // below is skipped.
      options.virtualClock->RunFrames(1);
      continue;
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    // The first frame has none before it to measure from, so it counts as 1/60 s.
    const float dt = frame == 0 ? 1.0f / 60.0f : static_cast<float>(static_cast<double>(now - last) / frequency);
    last = now;
    runtime.Step(dt, dt);

    // Without vsync keep to the target frame rate (60 when none is set).
    if (!screen.vsync()) {
      const int rate = Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
      const double wait = 1.0 / rate - spent;
      // At 60 frames a second a step that took 5 ms leaves 11.67 ms, a delay of 11. A late frame
      // gives a negative wait, which must not reach the unsigned cast.
      if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
  }

  if (options.afterLastFrame) options.afterLastFrame();
  int exitCode = 0;
  // A failed screenshot only changes the exit code; the quit and the clean-up below still run.
  if (!options.screenshotPath.empty() && !device.SaveScreenshot(options.screenshotPath)) exitCode = 1;
  runtime.Quit();
  // The engine holds plain pointers to these devices, which are destroyed when this function
  // returns. Clearing them after Quit leaves both in place while the components hear of it.
  SetAudioDevice(nullptr);
  SetGraphicsDevice(nullptr);
  return exitCode;
}

}  // namespace Engine::Sdl
