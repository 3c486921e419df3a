// The event handler's per-frame tick with seventeen events registered and nothing changed: each
// event is asked for its tick and its dirty flag, and nothing is written. Target: under 2 us.
#include <benchmark/benchmark.h>

#include "events/engine/TQVEventHandler.h"
#include "events/engine/testing/EventTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"

namespace {

using namespace Harrowind::TQV::EventSystem;

// A kind whose tick does nothing, as most kinds' ticks do between changes.
class QuietEvent : public Testing::TestTimeEvent {
 public:
  void OnUpdateTick() override {}
};

void BM_HandlerTickSeventeenEvents(benchmark::State& state) {
  Engine::HeadlessRuntime runtime;
  Testing::EventClock clock{1767225600};
  Testing::RecordWrites writes;
  Engine::GameObject* root = Engine::GameObject::Create("TQVEventSystem");
  auto* handler = root->AddComponent<TQVEventHandler>();
  const TQVEventType kinds[] = {
      TQVEventType::Streak, TQVEventType::CollectObjective, TQVEventType::TrophyRoomClimb,
      TQVEventType::TrophyRoomClimb2nd, TQVEventType::TrophyRoomReset, TQVEventType::TrophyRoomReset2nd,
      TQVEventType::DailyQuest, TQVEventType::EndGameLoop, TQVEventType::WeekendSale, TQVEventType::TreasureHunt,
      TQVEventType::Halloween, TQVEventType::Christmas, TQVEventType::EasterEgg, TQVEventType::TravelEvent,
      TQVEventType::DudavOrur, TQVEventType::MordquillTower, TQVEventType::DwimbleLagoon};
  for (const TQVEventType kind : kinds) {
    auto* event = root->AddComponent<QuietEvent>();
    event->eventType = kind;
    handler->Loaders.push_back(event);
  }
  handler->Initialize();
  for (const TQVEventType kind : kinds) handler->ToggleEvent(kind, true);
  for (auto _ : state) handler->Tick();
  if (!writes.written.empty()) state.SkipWithError("an unchanged event was written");
}
BENCHMARK(BM_HandlerTickSeventeenEvents);

}  // namespace

BENCHMARK_MAIN();
