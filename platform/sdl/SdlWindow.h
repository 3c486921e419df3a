#pragma once
// The window back end's entry: opens a window showing the portrait logical screen letter-boxed,
// plugs the SDL drawing, sound and input devices into a real-time engine runtime, and runs frames
// with the real time between them until the window closes, the game quits or a frame budget is
// spent. Focus and minimising reach OnApplicationFocus and OnApplicationPause.
//
//   Engine::Sdl::WindowOptions window;
//   window.frames = 120;
//   window.screenshotPath = "frame.png";
//   window.boot = [&] { BootGame(options); };   // runs once the runtime and devices exist
//   return Engine::Sdl::RunWindow(window);
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Engine {
class HeadlessRuntime;
}

namespace Engine::Sdl {

struct WindowOptions {
  std::string title = "Dwimbles Thistlewick";
  // The window's size in screen points; shrunk to fit the display, keeping its shape.
  int32_t width = 540;
  int32_t height = 960;
  // Stop after this many frames; none runs until the window closes or the game quits.
  std::optional<int64_t> frames;
  // Where the last frame goes as a PNG when the run ends; empty for none.
  std::string screenshotPath;
  // Without a display (or when no window opens), draw into memory instead and keep running;
  // false makes that an error.
  bool headlessIfNoDisplay = true;
  // Called once the runtime and the devices are in place, before the first frame: register the
  // scenes and load the first one here.
  std::function<void()> boot;
  // An automated run's clock: its fixed-step frames on the virtual clock, drawn in the window one
  // after another as fast as they go, in place of frames with the real time between them.
  HeadlessRuntime* virtualClock = nullptr;
  // Called before each frame; false ends the run (an automated player that is done).
  std::function<bool()> beforeFrame;
  // Called once after the last frame, before the screenshot and the quit.
  std::function<void()> afterLastFrame;
};

// Runs the game; returns the process's exit code: 0 after a clean end, 1 when no window could be
// opened (and headlessIfNoDisplay is false) or the screenshot could not be written.
int RunWindow(const WindowOptions& options);

}  // namespace Engine::Sdl
