// Headless frames per second of the engine core: 1,000 live components updating and 100 routines
// waiting and resuming every frame. The baseline for later frame-time targets.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Time.h"

namespace {

class Spinner : public Engine::Component {
 public:
  float angle = 0.0f;

 protected:
  // Scaled by the frame's time, so the angle grows by 90 per second of engine time at any frame
  // rate; it is never wrapped.
  void Update() override { angle += 90.0f * Engine::Time::deltaTime(); }
};

class Pulser : public Engine::Component {
 public:
  int beats = 0;
  Engine::Routine Pulse() {
    while (true) {
      ++beats;
      // Suspending here is what ends a beat: without it the endless loop would never hand control
      // back to the frame.
      co_await Engine::Wait::NextFrame();
    }
  }

 protected:
  void Start() override { StartRoutine(Pulse()); }
};

void BM_HeadlessFrame(benchmark::State& state) {
  Engine::Debug::SetConsoleOutput(false);
  Engine::HeadlessRuntime runtime;
  for (int i = 0; i < 100; ++i) {
    auto* go = Engine::GameObject::Create("Piece" + std::to_string(i));
    for (int j = 0; j < 10; ++j) go->AddComponent<Spinner>();
    go->AddComponent<Pulser>();
  }
  // Run before the timed loop so that first-frame work, such as starting the routines, is not
  // measured.
  runtime.RunFrames(2);
  for (auto _ : state) runtime.RunFrames(1);
  // One iteration is one frame, so dividing the iteration count by the measured time gives frames
  // per second.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessFrame);

}  // namespace

BENCHMARK_MAIN();
