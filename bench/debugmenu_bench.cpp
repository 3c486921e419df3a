// The in-level debug menu's interface pass over a shipped 9 x 9 level in debug mode, with both
// windows and the drops panel open, its texts measured by the SDL software renderer: under 0.5 ms
// a pass. Beside it the frame-rate window's pass alone: under 0.1 ms.
#include <benchmark/benchmark.h>

#include "bench/BenchTargets.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/gui/GUI.h"
#include "platform/engine/render/GraphicsDevice.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "session/hub/GameData.h"
#include "testing/board/LevelPlayRig.h"
#include "tools/debug/HUDFPS.h"
#include "tools/debug/MatchThreeGameDebugMenu.h"

namespace {

using Harrowind::TQV::MatchThree::LevelPlayRig;
using Harrowind::TQV::MatchThree::MatchThreeGameDebugMenu;

// Presses the button with this text at the place the last pass gave it, so a pass must have run
// before. If several match, the last one listed is pressed; if none does, nothing happens, and the
// caller has to check the outcome.
void Click(Engine::GuiContext& gui, const char* text) {
  const Engine::GuiControl* button = nullptr;
  for (const Engine::GuiControl& c : gui.controls())
    if (c.type == Engine::GuiControlType::Button && c.text == text) button = &c;
  if (button == nullptr) return;
  gui.PointerDown(button->rect.center());
  gui.PointerUp(button->rect.center());
}

void DebugMenuPassOverA9x9Level(benchmark::State& state) {
  Engine::Debug::SetConsoleOutput(false);
  Engine::Sdl::OffscreenCanvas canvas(540, 960);
  if (!canvas.ok()) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  // Declared after the canvas, so the rig is destroyed while the canvas still exists.
  LevelPlayRig rig(7);
  Engine::SetGraphicsDevice(canvas.device());
  GameData::IsDebugMode = true;
  if (!rig.LoadShipped("Episodes/Level0011") || !rig.Settle(2000)) {
    state.SkipWithError("the bench level does not settle");
    return;
  }
  auto* menu = rig.game->gameObject()->AddComponent<MatchThreeGameDebugMenu>();
  Engine::GuiContext gui;
  gui.SetScreen({1080.0f, 1920.0f});
  const auto pass = [menu] { menu->OnGUI(); };
  // Lists the controls for the first Click. Each click is followed by another pass, which lets the
  // menu react and lists what the next click looks for.
  gui.Run(pass);
  Click(gui, "Drops");
  gui.Run(pass);
  Click(gui, "None");  // the dropdown's list
  gui.Run(pass);
  // Click reports no miss, so the menu's own state shows whether both clicks worked. There is no
  // return here: after SkipWithError the loop below runs no iterations, and the resets after it
  // still happen.
  if (menu->devMode != MatchThreeGameDebugMenu::DebugMenu::Drops || !menu->dropDownPowerUps || !menu->dropDownPowerUps->show)
    state.SkipWithError("the drops panel did not open");
  for (auto _ : state) gui.Run(pass);
  // Debug mode and the graphics device are global and would carry over into the next benchmark.
  // The device is also detached before the canvas that owns it goes out of scope.
  GameData::IsDebugMode = false;
  Engine::SetGraphicsDevice(nullptr);
  Bench::CpuTimeAtMost(state, 500e3);
}
BENCHMARK(DebugMenuPassOverA9x9Level)->Unit(benchmark::kMicrosecond);

void FrameRateWindowPass(benchmark::State& state) {
  Engine::Debug::SetConsoleOutput(false);
  Engine::Sdl::OffscreenCanvas canvas(540, 960);
  if (!canvas.ok()) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  Engine::HeadlessRuntime runtime;
  Engine::SetGraphicsDevice(canvas.device());
  auto* hud = Engine::GameObject::Create("Hud")->AddComponent<HUDFPS>();
  // No frames run here to work out a rate, so the window is given a text to show.
  hud->sFPS = "59.9";
  Engine::GuiContext gui;
  gui.SetScreen({1080.0f, 1920.0f});
  const auto pass = [hud] { hud->OnGUI(); };
  for (auto _ : state) gui.Run(pass);
  Engine::SetGraphicsDevice(nullptr);
  Bench::CpuTimeAtMost(state, 100e3);
}
BENCHMARK(FrameRateWindowPass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
