#pragma once
// Test support for the seasonal and climb events: the session hub, menu stand-ins and popup
// manager of the level-start runtime, the event system's object with the schedule in the store,
// a clock inside the period, the record writes and the analytics events sent.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "events/engine/TQVEventHandler.h"
#include "events/engine/TQVEventManager.h"
#include "events/engine/testing/EventTestSupport.h"
#include "platform/engine/GameObject.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/tables/RewardTableRegistration.h"
#include "ui/level/start/testing/LevelStartTestSupport.h"
#include "session/ports/testing/ScopedPort.h"
#include "ui/mainmenu/MainMenuService.h"
#include "models/habitats/HabitatsService.h"

namespace Harrowind::TQV::EventSystem::Testing {

constexpr int64_t kPeriodStart = 1798761600;  // 2027-01-01 00:00 UTC

// A schedule row of the type, open from kPeriodStart for 28 days, with no start level.
inline std::string ScheduleRow(int32_t id, const std::string& type, bool loop) {
  return R"({"Id": )" + std::to_string(id) + R"(, "type": ")" + type + R"(", "nick": ")" + type +
         R"(", "actived": true, "rev": 1, "startLevel": 0, "dateStart": "2027-01-01T00:00:00Z",
      "dateEnd": "2027-01-29T00:00:00Z", "loop": )" + (loop ? "true" : "false") +
         R"(, "endPopup": true, "period": "excluded", "t_limits": "days", "timeLimits": 28, "t_period": "days",
      "timePeriod": 365})";
}

// A popup opened by an event: its class and its bundle.
struct OpenedPopup {
  std::string popupClass;
  std::shared_ptr<ArgBundle> args;
};

class EventKindsTest : public ::Harrowind::TQV::Testing::LevelStartTest {
 protected:
  // The habitat manager answers its port as in the game.
  Ports::Testing::ScopedPort<Ports::IHabitats> habitatsPort{std::make_shared<Harrowind::TQV::HabitatsService>()};
  // The main menu answers its port as in the game.
  Ports::Testing::ScopedPort<Ports::IMainMenu> mainMenuPort{std::make_shared<Harrowind::TQV::MainMenuService>()};
  EventKindsTest() {
    RegisterRewardTables(TuningData::Instance());
    root = Engine::GameObject::Create("TQVEventSystem");
    Engine::Object::DontDestroyOnLoad(root);  // kept when a test loads the level scene
    handler = root->AddComponent<TQVEventHandler>();
    events = root->AddComponent<TQVEventManager>();
    events->eventHandler = handler;
    analyticsPort->onEvent = [this](const std::string& name, const std::map<std::string, std::string>& p) {
      sent.emplace_back(name, p);
    };
  }
  ~EventKindsTest() override { TQVEventManager::IsLoaded = false; }

  void PutTables(const TitleDataMap& tables) { TuningData::Instance().Load(tables, false); }
  void Start() {
    events->Initialize();
    TQVEventManager::ApplyLoadData();
  }
  std::vector<std::string> SentNames() const {
    std::vector<std::string> names;
    for (const auto& [name, properties] : sent) names.push_back(name);
    return names;
  }
  // The last written record of the event as its text.
  std::string LastWrite(const std::string& key) const {
    for (auto it = writes.written.rbegin(); it != writes.written.rend(); ++it)
      if (it->first == key) return it->second;
    return {};
  }

  EventClock clock{kPeriodStart + 3600};
  RecordWrites writes;
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> sent;
  Engine::GameObject* root = nullptr;
  TQVEventHandler* handler = nullptr;
  TQVEventManager* events = nullptr;
};

}  // namespace Harrowind::TQV::EventSystem::Testing
