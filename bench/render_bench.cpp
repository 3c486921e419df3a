// One frame of 500 pictures and 100 lines of text drawn through the SDL device into memory (the
// software renderer at the default window size): the cost of drawing a busy screen. The same frame
// with the 500 pictures as flat stand-in shapes and as the game's SVG tiles. A frame of pictures
// must take under 8 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/BenchTargets.h"
#include "platform/engine/Debug.h"
#include "platform/sdl/OffscreenCanvas.h"

namespace {

using Draw = std::function<void(Engine::Sdl::SdlGraphicsDevice&, int, const Engine::Rect&, float, Engine::Vector2)>;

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

void RunFrames(benchmark::State& state, const Draw& draw) {
  Engine::Debug::SetConsoleOutput(false);
  Engine::Sdl::OffscreenCanvas canvas(540, 960);
  if (!canvas.ok()) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  Engine::Sdl::SdlGraphicsDevice& device = *canvas.device();
  std::vector<std::string> texts;
  for (int i = 0; i < 100; ++i) texts.push_back("Level " + std::to_string(i) + " ★ Grüße");
  const Engine::FontStyle style{36.0f, false, false};

  for (auto _ : state) {
    device.BeginFrame(Engine::Color(0.1f, 0.1f, 0.2f, 1.0f));
    for (int i = 0; i < 500; ++i) {
      const float x = static_cast<float>((i * 37) % 1000);
      const float y = static_cast<float>((i * 53) % 1800);
      draw(device, i, {x, y, 96, 96}, static_cast<float>(i % 4) * 15.0f, {x + 48, y + 48});
    }
    for (int i = 0; i < 100; ++i) {
      device.DrawText(texts[static_cast<size_t>(i)], {20.0f + static_cast<float>(i % 3) * 300.0f,
                                                      1900.0f - static_cast<float>(i) * 18.0f},
                      style, Engine::Color::white());
    }
    device.EndFrame();
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_Frame500Pictures100Texts(benchmark::State& state) {
  const std::string tile = WriteTile();
  RunFrames(state, [&](Engine::Sdl::SdlGraphicsDevice& d, int, const Engine::Rect& r, float turn, Engine::Vector2 pivot) {
    d.DrawPicture(tile, r, {0, 0, 1, 1}, Engine::Color(1, 1, 1, 0.9f), turn, pivot);
  });
  std::filesystem::remove(tile);
  Bench::CpuTimeAtMost(state, 8e6);
}
BENCHMARK(BM_Frame500Pictures100Texts)->Unit(benchmark::kMillisecond);

// What a sprite without a picture draws: rounded squares and circles in its colour.
void BM_Frame500FlatShapes100Texts(benchmark::State& state) {
  RunFrames(state, [](Engine::Sdl::SdlGraphicsDevice& d, int i, const Engine::Rect& r, float turn, Engine::Vector2 pivot) {
    const Engine::Color colour(0.2f + 0.1f * static_cast<float>(i % 6), 0.5f, 0.8f, 0.9f);
    if (i % 2 == 0) {
      d.FillRect(r, colour, 17.0f, turn, pivot);
    } else {
      d.FillCircle(r.center(), r.width / 2.0f, colour);
    }
  });
}
BENCHMARK(BM_Frame500FlatShapes100Texts)->Unit(benchmark::kMillisecond);

// The game's tile pictures, drawn from SVG at their shown size.
void BM_Frame500SvgPictures100Texts(benchmark::State& state) {
  // The data folder as the game finds it (DW_DATA_ROOT, or beside the program).
  const std::vector<std::string> tiles = {
      "Sprites/Pictures/Blocks/Block_RegularTile_Blue.svg", "Sprites/Pictures/Blocks/Block_RegularTile_Green.svg",
      "Sprites/Pictures/Blocks/Block_RegularTile_Purple.svg", "Sprites/Pictures/Blocks/Block_RegularTile_Red.svg",
      "Sprites/Pictures/Blocks/Block_RegularTile_White.svg", "Sprites/Pictures/Blocks/Block_RegularTile_Yellow.svg"};
  RunFrames(state, [&](Engine::Sdl::SdlGraphicsDevice& d, int i, const Engine::Rect& r, float turn, Engine::Vector2 pivot) {
    if (!d.DrawPicture(tiles[static_cast<size_t>(i) % tiles.size()], r, {0, 0, 1, 1}, Engine::Color(1, 1, 1, 0.9f), turn,
                       pivot)) {
      std::abort();  // the pictures are part of the game: a missing one is a broken tree
    }
  });
  Bench::CpuTimeAtMost(state, 8e6);
}
BENCHMARK(BM_Frame500SvgPictures100Texts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
