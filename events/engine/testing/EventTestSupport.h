#pragma once
// Test support for the live-event engine: a time-based event kind that records its calls, a
// schedule put into the tuning store, a clock the test moves, and a record writer that keeps what
// was written (and can refuse).
#include <cstdint>
#include <map>
#include <stdexcept>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "events/engine/TQVEventHandler.h"
#include "events/engine/TQVEventManager.h"
#include "events/engine/TQVTimeBaseEvent.h"
#include "records/events/VariantDataSet.h"
#include "foundation/data/TimestampHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/system/Clock.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/EventList.h"
#include "tuning/tables/LevelTableRegistration.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace Harrowind::TQV::EventSystem::Testing {

class TestTimeEvent : public TQVTimeBaseEvent {
 public:
  std::vector<std::string> calls;
  bool throwOnCreate = false;

  void Create(TQVEventHandler* owner) override {
    if (throwOnCreate) throw std::runtime_error("no such asset");
    TQVTimeBaseEvent::Create(owner);
  }
  void ApplyLoadData(bool force = false) override {
    TQVTimeBaseEvent::ApplyLoadData(force);
    VerifyValid(force);
    calls.push_back("ApplyLoadData");
  }
  void OnUpdateTick() override { calls.push_back("Tick"); }
  void OnPreUpdate(UI::IEventUIFrame*, Option) override { calls.push_back("PreUpdate"); }
  void OnPostUpdate(UI::IEventUIFrame*, Option) override { calls.push_back("PostUpdate"); }
  bool NextStep() override {
    ++m_currStep;
    (*SaveData())["currStep"].SetasInt(m_currStep);
    IsDirty = true;
    return true;
  }
  void OnLevelEnter(const ArgBundle* = nullptr) override { calls.push_back("Enter"); }
  void OnLevelStart(const ArgBundle* = nullptr) override { calls.push_back("Start"); }
  void OnLevelComplete(const ArgBundle* = nullptr) override { calls.push_back("Complete"); }
  void OnLevelFail(const ArgBundle* = nullptr) override { calls.push_back("Fail"); }
};

// A second kind, to tell exact-class look-ups apart.
class OtherTestEvent : public TestTimeEvent {};

// The backend clock at a set Unix time, moved by the test.
class EventClock {
 public:
  explicit EventClock(int64_t unixSeconds) : now(unixSeconds) {
    System::Clock::SetSources([this] { return System::Clock::UnixEpochTicks + now * System::Clock::TicksPerSecond; },
                              [] { return 0.0; });
    TimestampHelper::ClearServerTime();
  }
  ~EventClock() { System::Clock::SetSources(nullptr, nullptr); }
  int64_t now;
};

// Every record write, answered with `accept`.
struct RecordWrites {
  RecordWrites() {
    VariantDataSet::SetWriter([this](const std::string& key, const std::string& text, std::function<void(bool)> done) {
      written.push_back({key, text});
      if (done) done(accept);
    });
  }
  ~RecordWrites() { VariantDataSet::SetWriter(nullptr); }
  bool accept = true;
  std::vector<std::pair<std::string, std::string>> written;
};

// The schedule in the store.
inline void PutSchedule(const std::string& rows) {
  RegisterLevelTables(TuningData::Instance());
  TuningData::Instance().Load(TitleDataMap{{"EventList", rows}}, false);
}

// The popup of that name ("Harrowind.TQV." + name) shown and opened: the popup of type T, if any.
template <typename T>
T* ShowPopup(UISystem::UIPopupManager& popups, Engine::HeadlessRuntime& runtime, const std::string& name,
             std::shared_ptr<ArgBundle> args) {
  popups.ShowPopup("Harrowind.TQV." + name, nullptr, std::move(args), false);
  runtime.RunFrames(3);
  return Engine::Object::FindObjectOfType<T>();
}

// The scene's event system: one object with the handler and the manager over it.
struct EventSystemObject {
  Engine::GameObject* root = nullptr;
  TQVEventHandler* handler = nullptr;
  TQVEventManager* manager = nullptr;

  EventSystemObject() {
    root = Engine::GameObject::Create("TQVEventSystem");
    handler = root->AddComponent<TQVEventHandler>();
    manager = root->AddComponent<TQVEventManager>();
    manager->eventHandler = handler;
  }
  // An event of that kind on the object, among the handler's loaders.
  template <typename Event>
  Event* Add() {
    auto* event = root->AddComponent<Event>();
    handler->Loaders.push_back(event);
    return event;
  }
  template <typename Event>
  Event* Add(TQVEventType type) {
    auto* event = Add<Event>();
    event->eventType = type;
    return event;
  }
  // The manager starts and the events read their records.
  void Start() const {
    manager->Initialize();
    TQVEventManager::ApplyLoadData();
  }
};

}  // namespace Harrowind::TQV::EventSystem::Testing
