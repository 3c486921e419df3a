#pragma once
// The main menu's owner of the live-event widgets: one frame per event type. In every frame in
// which the home screen is idle (no UI lock, no tutorial, no scheduled popup, the home tab shown)
// it runs the event manager's "MainMenu" update and re-runs the widget update of every type that
// an event reserved while it could not present its result. It blocks touches until the start-up
// popups are done, hides rows whose widgets are all hidden, and shows and times the gold-cart icon.
//
//   WidgetManager::Instance()->ReserveTriggerEvent(TQVEventType::Streak);  // updated when idle
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "events/engine/IEventUIFrame.h"
#include "events/engine/TQVBaseEvent.h"
#include "foundation/core/SingletonMono.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/system/DateTime.h"
#include "ui/framework/actions/ActionNodeContainer.h"

namespace Harrowind::TQV::UI {

class WidgetManager : public Engine::Cloneable<WidgetManager, Utilities::SingletonMono<WidgetManager>> {
 public:
  using TQVEventType = EventSystem::TQVEventType;
  using Option = EventSystem::TQVBaseEvent::Option;

  class EventFlag {
   public:
    EventFlag(bool flag, IEventUIFrame* eventFrame) : isFlag(flag), data(eventFrame) {}
    bool isFlag = false;
    Engine::Ref<IEventUIFrame> data;
  };

  // What the gold-cart rules read of the store and the session, registered by their owners;
  // a source that is not registered keeps the icon hidden.
  struct GoldCartSources {
    std::function<bool()> isGoldCartPurchaseActive;
    std::function<std::optional<int32_t>()> lastIAPdays;
    std::function<std::optional<System::DateTime>()> goldCartPurchaseEndDate;
    std::function<System::DateTime()> now;  // the store's sales clock
  };
  static inline GoldCartSources goldCart;

  // --- scene settings
  Engine::Ref<Engine::Graphic> clickBlocker;
  std::vector<Engine::Ref<IEventUIFrame>> eventFrames;
  std::vector<Engine::Ref<Engine::GameObject>> updateList;
  Engine::Ref<ActionNodeContainer> resultEffectPanel;
  Engine::Ref<Engine::GameObject> goldCartWidgetIocn;
  Engine::Ref<Engine::GameObject> WidgetKeyCollect;

  bool IsNeedUpdateEventTrigger = false;


  IEventUIFrame* Get(TQVEventType type) const;
  bool ToggleFrame(TQVEventType type, bool flag) const;
  bool IsReserved(TQVEventType type) const;
  void Refresh(bool isStart = false);
  void UpdateEvent(IEventUIFrame* frame, Option option);
  void ReserveTriggerEvent(TQVEventType type);
  void DoUpdateEvents();
  void ForceUpdateEvents();
  void UpdateEventPanel(TQVEventType cheatEvent, int32_t cheatValue, int32_t cheatSkip, bool force, int32_t idx);
  void CheatEvent(TQVEventType type, int32_t value, int32_t skip, bool force, int32_t idx);
  // The adjustments of the kinds that stand above the screens (the end-game loop's serums, the
  // tower's steps), each registered by its event: value, skip, force.
  using KindCheat = std::function<void(int32_t value, int32_t skip, bool force)>;
  static std::map<TQVEventType, KindCheat>& KindCheats();

  void CheckAndShowGoldCartWidget();
  void HideGoldCartWidgetIcon();
  void UpdateGoldCartIocnTimer();

  // The four idle tests of the per-frame step.
  static bool IsMenuIdle();
  const std::vector<std::pair<TQVEventType, EventFlag>>& eventDic() const { return eventDic_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  EventFlag* Find(TQVEventType type);
  const EventFlag* Find(TQVEventType type) const;

  // In the order of eventFrames; at most one entry per type.
  std::vector<std::pair<TQVEventType, EventFlag>> eventDic_;
};

}  // namespace Harrowind::TQV::UI
