// The main menu's idle frame of the event widget manager with a frame for every event type and
// every kind registered, nothing reserved: the four idle tests, the walk over the widget rows and
// the event manager's menu update. Target: under 5 us. The menu port is answered by the menu's
// own service, as the game binds it: the null one is never home, and nothing would run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchTargets.h"
#include "events/engine/testing/EventTestSupport.h"
#include "events/screens/WidgetManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/ui/RectTransform.h"
#include "session/ports/testing/ScopedPort.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/MainMenuService.h"

namespace {

using namespace Harrowind::TQV;
using EventSystem::TQVEventType;

class QuietEvent : public EventSystem::Testing::TestTimeEvent {
 public:
  void OnUpdateTick() override {}
};

void BM_IdleMenuFrameEveryWidget(benchmark::State& state) {
  Engine::HeadlessRuntime runtime;
  Ports::Testing::ScopedPort<Ports::IMainMenu> menuPort(std::make_shared<MainMenuService>());
  EventSystem::Testing::EventClock clock{1767225600};
  EventSystem::Testing::RecordWrites writes;
  Engine::GameObject* system = Engine::GameObject::Create("TQVEventSystem");
  auto* handler = system->AddComponent<EventSystem::TQVEventHandler>();
  auto* events = system->AddComponent<EventSystem::TQVEventManager>();
  events->eventHandler = handler;
  const TQVEventType kinds[] = {
      TQVEventType::Streak, TQVEventType::CollectObjective, TQVEventType::TrophyRoomClimb,
      TQVEventType::TrophyRoomClimb2nd, TQVEventType::TrophyRoomReset, TQVEventType::TrophyRoomReset2nd,
      TQVEventType::DailyQuest, TQVEventType::EndGameLoop, TQVEventType::WeekendSale, TQVEventType::TreasureHunt,
      TQVEventType::Halloween, TQVEventType::Christmas, TQVEventType::TravelEvent, TQVEventType::DudavOrur,
      TQVEventType::MordquillTower, TQVEventType::DwimbleLagoon};
  for (const TQVEventType kind : kinds) {
    auto* event = system->AddComponent<QuietEvent>();
    event->eventType = kind;
    handler->Loaders.push_back(event);
  }
  events->Initialize();
  auto* menu = Engine::GameObject::Create("Menu")->AddComponent<MainMenuPopup>();

  Engine::RectTransform* root = Engine::CreateUiObject("EventWidgets");
  root->gameObject()->SetActive(false);
  auto* widgets = root->gameObject()->AddComponent<UI::WidgetManager>();
  for (int column = 0; column < 2; ++column) {
    Engine::RectTransform* row = Engine::CreateUiObject("Column" + std::to_string(column), root);
    widgets->updateList.emplace_back(row->gameObject());
    for (int i = column * 8; i < column * 8 + 8; ++i) {
      auto* frame = Engine::CreateUiObject("Widget", row)->gameObject()->AddComponent<UI::IEventUIFrame>();
      frame->Id = kinds[i];
      widgets->eventFrames.emplace_back(frame);
    }
  }
  root->gameObject()->SetActive(true);
  runtime.RunFrames(1);
  menu->isEntered = menu->isHomeClicked = true;

  for (auto _ : state) {
    if (UI::WidgetManager::IsMenuIdle()) widgets->DoUpdateEvents();
  }
  if (!UI::WidgetManager::IsMenuIdle()) state.SkipWithError("the menu was not idle");
  Bench::CpuTimeAtMost(state, 5000.0);
}
BENCHMARK(BM_IdleMenuFrameEveryWidget);

}  // namespace

BENCHMARK_MAIN();
