// One frame of 500 pictures and 100 lines of text drawn through the SDL device into memory (the
// software renderer at the default window size): the cost of drawing a busy screen. The same frame
// with the 500 pictures as flat stand-in shapes and as the game's SVG tiles. A frame of pictures
// must take under 8 ms. Last, a 9 x 9 board of tiles through its camera with a tutorial step shown
// over it (veil with its hole, a two-line dialog, 12 tiles copied above the veil, the hand), beside
// the same board without the step: the step's frame must also take under 8 ms. A warm frame drawn
// straight through the device allocates nothing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/BenchTargets.h"
#include "foundation/view/CameraManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/render/RenderPass.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "testing/allocations/AllocationCounter.h"
#include "tutorial/data/TutorialData.h"
#include "tutorial/presentation/FloatingSprite.h"
#include "tutorial/presentation/TutorialDialog.h"
#include "tutorial/presentation/TutorialHighligher.h"
#include "tutorial/presentation/TutorialSF.h"
#include "tutorial/presentation/TutorialTemplates.h"
#include "ui/framework/widgets/TutorialCoordiator.h"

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

  int64_t allocations = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    const int64_t before = Testing::AllocationCount();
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
    // The first frame rasterises and lays out what the others copy.
    if (frames++ > 0) allocations += Testing::AllocationCount() - before;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  Bench::AtMost(state, "allocs", 0.0);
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

// The board and, with `step`, the tutorial's look over it, drawn frame after frame.
void RunBoard(benchmark::State& state, bool step) {
  using namespace Harrowind::TQV;
  Engine::Debug::SetConsoleOutput(false);
  Engine::HeadlessRuntime runtime;
  Engine::Sdl::OffscreenCanvas canvas(540, 960);
  if (!canvas.ok()) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  Engine::SetGraphicsDevice(canvas.device());
  TutorialHighligher::NameTutorialLayer();
  TutorialTemplates::Register();
  Engine::GameObject* eye = Engine::GameObject::Create("BoardCamera");
  auto* camera = eye->AddComponent<Engine::Camera>();
  camera->orthographicSize = 8.0f;
  eye->transform()->SetPosition({4.0f, 4.0f, -10.0f});
  Harrowind::module::camera::CameraManager::PlaceInScene(camera);
  const char* colours[] = {"Red", "Blue", "Green", "Yellow", "Purple"};
  std::vector<Engine::GameObject*> tiles;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) {
      Engine::GameObject* tile = Engine::GameObject::Create("Tile");
      tile->transform()->SetPosition({static_cast<float>(x), static_cast<float>(y), 0.0f});
      tile->AddComponent<Engine::SpriteRenderer>()->SetSprite(std::string("Block_RegularTile_") + colours[(x * 3 + y) % 5]);
      tiles.push_back(tile);
    }
  runtime.RunFrames(1);
  if (step) {
    auto* executor = Engine::GameObject::Create("TutorialDialog")->AddComponent<TutorialDialog>();
    for (int i = 0; i < 12; ++i)
      executor->highlighter->highlightGameObject(tiles[static_cast<size_t>(i * 6)], TutorialHighligher::Option::Clone, 0.0f);
    executor->floatingSprite = Engine::Object::Instantiate(TutorialTemplates::Finger)->GetComponent<FloatingSprite>();
    TutorialData::Data record;
    record.fingerPositions = {2.0f, 2.0f, 0.0f, 3.0f, 2.0f, 0.0f};
    record.fingerTravelTime = {1.0f, 1.0f};
    record.fingerScale = 1.0f;
    executor->floatingSprite->UpdateWithTutorialData(&record);
    executor->highlighter->highlightGameObject(executor->floatingSprite->finger.get(), TutorialHighligher::Option::None, 0.0f);
    Engine::GameObject* target = Engine::Object::Instantiate(TutorialTemplates::Canvas);
    TutorialCoordiator::UpdateKeyCoordinateRect("bench", dynamic_cast<Engine::RectTransform*>(target->transform()));
    TutorialSF* overlay = TutorialSF::SafeInstance();
    overlay->ShowDialog({"Swap two neighbouring pieces to line up three of the same colour!"}, TutorialAlignment::Bottom, 1,
                        false, true, 0.0f);
    overlay->clickBoxArea = {200.0f, 300.0f, 160.0f, 160.0f};
    overlay->RefreshClickAreaAndMask();
    runtime.RunFrames(2);
  }
  for (auto _ : state) Engine::RenderPass::DrawFrame();
  state.SetItemsProcessed(state.iterations());
  Bench::CpuTimeAtMost(state, 8e6);
  Engine::SetGraphicsDevice(nullptr);
}

void BM_Board9x9(benchmark::State& state) { RunBoard(state, false); }
BENCHMARK(BM_Board9x9)->Unit(benchmark::kMillisecond);

void BM_Board9x9WithTutorialStep(benchmark::State& state) { RunBoard(state, true); }
BENCHMARK(BM_Board9x9WithTutorialStep)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
