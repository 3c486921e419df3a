// The outline's rebuild of a 100-character text (600 vertices) allocates nothing once its list
// pool is warm and stays under 50 µs; 200 sound requests in one frame, at most 20 of them delayed,
// make no new pooled player.
#include <benchmark/benchmark.h>

#include "testing/allocations/AllocationCounter.h"
#include "bench/BenchTargets.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioDevice.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/MeshEffect.h"
#include "platform/engine/ui/RectTransform.h"
#include "session/hub/AudioPool.h"
#include "ui/framework/presentation/UIOutline.h"

namespace {

constexpr int kCharacters = 100;

void OutlineRebuildOfAHundredCharacters(benchmark::State& state) {
  Engine::HeadlessRuntime runtime;
  Engine::RectTransform* label = Engine::CreateUiObject("Label");
  label->gameObject()->AddComponent<Engine::Image>();
  auto* outline = label->gameObject()->AddComponent<Harrowind::Effects::UIOutline>();
  // The outline size is set before the warm-up, so the warm and the counted passes do the same
  // work.
  outline->SetOutlineSize({2.0f, 2.0f});
  Engine::VertexHelper glyphs;
  for (int i = 0; i < kCharacters; ++i) {
    // Characters stand 10 units apart and are 9 wide, so their quads never touch: character 3
    // spans x from 30 to 39.
    const float x = static_cast<float>(i) * 10.0f;
    glyphs.AddQuad({Engine::Vector3{x, 0, 0}, Engine::Vector3{x + 9, 0, 0}, Engine::Vector3{x + 9, 14, 0},
                    Engine::Vector3{x, 14, 0}},
                   Engine::Color32{20, 20, 20, 255});
  }
  // Kept apart from `mesh`, which ModifyMesh rewrites: each pass must start from the plain glyphs,
  // not from an outline of the last outline.
  const std::vector<Engine::UIVertex> source = glyphs.vertices();
  Engine::VertexHelper mesh;
  // The first two passes grow the pooled list and the builder once each (they trade storage).
  for (int pass = 0; pass < 2; ++pass) {
    mesh.Clear();
    mesh.AddUIVertexTriangleStream(source);
    outline->ModifyMesh(mesh);
  }

  int64_t counted = 0;
  for (auto _ : state) {
    mesh.Clear();
    mesh.AddUIVertexTriangleStream(source);
    // The count is read after the refill, so only allocations inside ModifyMesh are charged. The
    // refill still falls within the timed loop, so the CPU figure includes it.
    const int64_t before = Testing::AllocationCount();
    outline->ModifyMesh(mesh);
    counted += Testing::AllocationCount() - before;
    benchmark::DoNotOptimize(mesh.currentVertCount());
  }
  // The total is averaged over the iterations: a single allocation in 1,000 passes reads 0.001,
  // which is still above the limit of 0.
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(counted), benchmark::Counter::kAvgIterations);
  Bench::AtMost(state, "allocs", 0.0);
  Bench::CpuTimeAtMost(state, 50'000.0);
}
BENCHMARK(OutlineRebuildOfAHundredCharacters)->Unit(benchmark::kMicrosecond);

void TwoHundredSoundRequestsInOneFrame(benchmark::State& state) {
  Engine::HeadlessRuntime runtime;
  Engine::NullAudioDevice device;
  Engine::SetAudioDevice(&device);
  Engine::GameObject* owner = Engine::GameObject::Create("Owner");
  AudioPool pool(AudioPool::TimedClipTemplate(), 20, 20, owner);
  std::vector<AudioPool::Clip> clips;
  for (int i = 0; i < 10; ++i) {
    const std::string name = "clip" + std::to_string(i);
    clips.push_back(Engine::AudioClip::Create(name, 0.05f, name + ".wav"));
  }
  int64_t made = 0;
  for (auto _ : state) {
    // Read anew each iteration and after the pool was built, so players made by the constructor
    // are not counted.
    const int32_t before = pool.poolSize();
    for (int i = 0; i < 200; ++i) {
      // Each of the ten clips is asked for 20 times a frame: requests 0 to 19 play it twice with a
      // delay, and requests 20 to 199 queue it 18 times.
      const AudioPool::Clip& clip = clips[static_cast<size_t>(i % 10)];
      if (i < 20) {
        pool.PlayAudio(clip, 0.01f);
      } else {
        pool.queueClip(clip);
      }
    }
    pool.flushQueue();
    // The delayed players run out and go back before the next frame's requests.
    runtime.RunFrames(2);
    pool.flushQueue();
    made += pool.poolSize() - before;
  }
  state.counters["players made"] = benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
  Bench::AtMost(state, "players made", 0.0);
  // The device is a local of this function, so the engine must let go of its address before it
  // goes out of scope.
  Engine::SetAudioDevice(nullptr);
}
BENCHMARK(TwoHundredSoundRequestsInOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
