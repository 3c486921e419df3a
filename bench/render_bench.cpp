// One frame of 500 pictures and 100 lines of text drawn through the SDL device into memory (the
// software renderer at the default window size): the baseline cost of drawing a busy screen.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/sdl/OffscreenCanvas.h"

namespace {

// A 64x64 picture, drawn and saved by the device itself.
std::string WriteTile() {
  const std::string path = (std::filesystem::temp_directory_path() / "render_bench_tile.png").string();
  Engine::Sdl::OffscreenCanvas tile(64, 64, {64.0f, 64.0f});
  Engine::Sdl::SdlGraphicsDevice& d = *tile.device();
  d.BeginFrame(Engine::Color(0.9f, 0.3f, 0.15f, 1.0f));
  d.FillCircle({32, 32}, 24, Engine::Color::white());
  d.EndFrame();
  d.SaveScreenshot(path);
  return path;
}

void BM_Frame500Pictures100Texts(benchmark::State& state) {
  Engine::Debug::SetConsoleOutput(false);
  Engine::Sdl::OffscreenCanvas canvas(540, 960);
  if (!canvas.ok()) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  Engine::Sdl::SdlGraphicsDevice& device = *canvas.device();
  const std::string tile = WriteTile();
  std::vector<std::string> texts;
  for (int i = 0; i < 100; ++i) texts.push_back("Level " + std::to_string(i) + " ★ Grüße");
  const Engine::FontStyle style{36.0f, false, false};

  for (auto _ : state) {
    device.BeginFrame(Engine::Color(0.1f, 0.1f, 0.2f, 1.0f));
    for (int i = 0; i < 500; ++i) {
      const float x = static_cast<float>((i * 37) % 1000);
      const float y = static_cast<float>((i * 53) % 1800);
      device.DrawPicture(tile, {x, y, 96, 96}, {0, 0, 1, 1}, Engine::Color(1, 1, 1, 0.9f),
                         static_cast<float>(i % 4) * 15.0f, {x + 48, y + 48});
    }
    for (int i = 0; i < 100; ++i) {
      device.DrawText(texts[static_cast<size_t>(i)], {20.0f + static_cast<float>(i % 3) * 300.0f,
                                                      1900.0f - static_cast<float>(i) * 18.0f},
                      style, Engine::Color::white());
    }
    device.EndFrame();
  }
  state.SetItemsProcessed(state.iterations());
  std::filesystem::remove(tile);
}
BENCHMARK(BM_Frame500Pictures100Texts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
