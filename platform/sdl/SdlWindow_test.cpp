/*
 * Runs the whole of RunWindow on SDL's screenless drivers and checks what reached the components.
 * Each test's boot callback creates components that write through pointers into the test's own
 * locals, which outlive the run and are compared once RunWindow has returned. Between them the
 * tests cover the frame budget and screenshot, a quit from inside the game, and window events
 * pushed into SDL's queue.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Engine::Sdl {
namespace {

// SDL's drivers for machines without a screen or sound card, unless the run chose others.
void UseScreenlessDrivers() {
  // The last argument 0 keeps a value already in the environment. This must come before RunWindow,
  // as SDL reads the drivers when its video and audio start.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// The pointers have no null check, so boot must set all three before the first Update.
struct FrameCounter final : Component {
  int* frames = nullptr;
  float* time = nullptr;
  bool* quitHeard = nullptr;
  void Update() override {
    ++*frames;
    *time += Time::deltaTime();
  }
  void OnApplicationQuit() override { *quitHeard = true; }
};

// Runs with SDL's offscreen (or dummy) video driver, as tests and CI do.
TEST(RunWindow, RunsItsFramesInRealTimeAndSavesTheLastOne) {
  UseScreenlessDrivers();
  Debug::SetConsoleOutput(false);
  const auto folder = std::filesystem::temp_directory_path() / "sdl_window_test";
  std::filesystem::create_directories(folder);
  const std::string png = (folder / "last.png").string();
  int frames = 0;
  float time = 0.0f;
  bool quitHeard = false;

  WindowOptions options;
  options.frames = 6;
  options.screenshotPath = png;
  options.boot = [&] {
    auto* counter = GameObject::Create("Counter")->AddComponent<FrameCounter>();
    counter->frames = &frames;
    counter->time = &time;
    counter->quitHeard = &quitHeard;
    RectTransform* root = CreateUiObject("Canvas");
    root->gameObject()->AddComponent<Canvas>();
    RectTransform* panel = CreateUiObject("Panel", root);
    panel->SetSizeDelta({600, 600});
    panel->gameObject()->AddComponent<Image>()->color = Color(1, 0, 0, 1);
  };
  EXPECT_EQ(RunWindow(options), 0);

  EXPECT_EQ(frames, 6);
  // The first frame counts 1/60 s and the other five are paced to about as much each, near 0.1 s
  // in all; half of that leaves room for timing.
  EXPECT_GT(time, 0.05f) << "real time passed between frames";
  EXPECT_TRUE(quitHeard);
  SDL_Surface* loaded = IMG_Load(png.c_str());
  ASSERT_NE(loaded, nullptr) << "the screenshot was written";
  // In this format a pixel is one 32-bit value with alpha in the top byte, so the mask 0xFFFFFF
  // below leaves red as 0xFF0000 whatever the alpha.
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  // The pitch is in bytes and may include padding, so the row is found on a byte pointer before
  // the cast to pixels.
  const auto* row = static_cast<const uint8_t*>(shot->pixels) + (shot->h / 2) * shot->pitch;
  const uint32_t centre = reinterpret_cast<const uint32_t*>(row)[shot->w / 2];
  EXPECT_EQ(centre & 0xFFFFFFu, 0xFF0000u) << "the red panel fills the middle of the frame";
  SDL_FreeSurface(shot);
  std::filesystem::remove_all(folder);
}

TEST(RunWindow, AQuitRequestEndsTheRun) {
  UseScreenlessDrivers();
  Debug::SetConsoleOutput(false);
  int frames = 0;
  float time = 0.0f;
  bool quitHeard = false;
  WindowOptions options;
  // Only a backstop, about ten seconds at 60 frames a second, so that a lost quit request fails
  // the test instead of hanging it.
  options.frames = 600;
  options.boot = [&] {
    auto* counter = GameObject::Create("Counter")->AddComponent<FrameCounter>();
    counter->frames = &frames;
    counter->time = &time;
    counter->quitHeard = &quitHeard;
    // The request is raised inside a frame and RunWindow looks for it at the top of the next turn,
    // so the frame under way still finishes.
    counter->Invoke([] { Application::Quit(); }, 0.0f);
  };
  EXPECT_EQ(RunWindow(options), 0);
  EXPECT_LE(frames, 2);
  EXPECT_TRUE(quitHeard);
}

struct LifecycleLog final : Component {
  std::vector<std::string>* log = nullptr;
  void OnApplicationPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { log->push_back(focused ? "focus" : "blur"); }
};

TEST(RunWindow, FocusAndMinimisingReachTheComponents) {
  UseScreenlessDrivers();
  Debug::SetConsoleOutput(false);
  std::vector<std::string> log;
  WindowOptions options;
  options.frames = 4;
  options.boot = [&] {
    GameObject::Create("Log")->AddComponent<LifecycleLog>()->log = &log;
    // Queued before the loop starts, all four are drained in the first turn. The window is thus
    // restored again before the loop checks whether to sleep.
    for (const Uint8 what : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                             SDL_WINDOWEVENT_FOCUS_GAINED}) {
      SDL_Event e{};
      e.type = SDL_WINDOWEVENT;
      e.window.event = what;
      SDL_PushEvent(&e);
    }
  };
  EXPECT_EQ(RunWindow(options), 0);
  // The order is that of the pushed events, with one resume for the one pause.
  EXPECT_EQ(log, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

}  // namespace
}  // namespace Engine::Sdl
