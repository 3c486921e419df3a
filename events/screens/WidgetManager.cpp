/*
 * Keeps the main menu's event frames in step with their events. Awake registers the frames by
 * type, Start subscribes to the menu's messages and runs a first pass that holds rewards back, and
 * Update then works only while the menu is idle. Reservations connect the two sides:
 * ReserveTriggerEvent flags entries in eventDic_, and DoUpdateEvents later passes the flagged
 * frames to UpdateEvent, which clears each flag. UpdateEventPanel and ForceUpdateEvents bypass the
 * idle check. The gold-cart icon is handled apart from the events, by its own conditions.
 */
#include "events/screens/WidgetManager.h"

#include <cmath>
#include <exception>
#include <string>

#include "events/engine/DailyQuestObjective.h"
#include "events/engine/TQVEventManager.h"
#include "events/screens/WidgetGoldCart.h"
#include "platform/engine/Debug.h"
#include "platform/rx/MessageBroker.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/ITutorialManager.h"
#include "session/player/LevelInfo.h"
#include "session/player/Preferences.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/framework/popups/UILockHandler.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/schedule/StartupPopupController.h"
#include "session/ports/MainMenuPort.h"

namespace Harrowind::TQV::UI {

namespace {

using EventSystem::TQVBaseEvent;
using EventSystem::TQVEventManager;

// A range test on the enum: whatever is declared between the two ends counts as a trophy room, so
// the order of those values matters.
bool IsTrophyRoom(EventSystem::TQVEventType type) {
  return type >= EventSystem::TQVEventType::TrophyRoomClimb && type <= EventSystem::TQVEventType::TrophyRoomReset2nd;
}

}  // namespace

WidgetManager::EventFlag* WidgetManager::Find(TQVEventType type) {
  for (auto& [key, flag] : eventDic_)
    if (key == type) return &flag;
  return nullptr;
}

const WidgetManager::EventFlag* WidgetManager::Find(TQVEventType type) const {
  return const_cast<WidgetManager*>(this)->Find(type);
}

void WidgetManager::Awake() {
  SingletonMono::Awake();
  // A second copy of the manager stops here and leaves the frames untouched.
  if (Instance() != this) return;
  for (const Engine::Ref<IEventUIFrame>& frame : eventFrames) {
    if (!frame) continue;
    // All frames start hidden; the event updates are what bring them back.
    frame->ToggleFrame(false);
    // The first frame of a type wins.
    if (Find(frame->Id) == nullptr) eventDic_.emplace_back(frame->Id, EventFlag(false, frame.get()));
  }
}

void WidgetManager::Start() {
  if (Instance() != this) return;
  // Taps stay blocked until the startup popup schedule reports that it has completed.
  if (clickBlocker) clickBlocker->SetEnabled(true);
  Rx::MessageBroker::Default()
      .Receive<StartupPopupController::ScheduleCompleted>()
      .Subscribe([this](const StartupPopupController::ScheduleCompleted&) {
        if (clickBlocker) clickBlocker->SetEnabled(false);
      })
      .AddTo(this);
  Rx::MessageBroker::Default()
      .Receive<MainMenuPopup::ReserveEventWidgets>()
      .Subscribe([this](const MainMenuPopup::ReserveEventWidgets&) { ReserveTriggerEvent(TQVEventType::None); })
      .AddTo(this);
  Rx::MessageBroker::Default()
      .Receive<MainMenuPopup::UpdateEventPanels>()
      .Subscribe([this](const MainMenuPopup::UpdateEventPanels&) { UpdateEventPanel(TQVEventType::None, 0, 0, false, -1); })
      .AddTo(this);
  Refresh(true);
  CheckAndShowGoldCartWidget();
  // The schedule is checked before the frames are updated, so the first pass works on the current
  // set of events.
  TQVEventManager::CheckingUpdateSchedule(false);
  // The events show their widgets but hold back their rewards for the idle updates.
  for (const Engine::Ref<IEventUIFrame>& frame : eventFrames)
    if (frame) UpdateEvent(frame.get(), Option::HoldPostUpdate);
}

// Idle means no UI lock, no running tutorial, no scheduled popup and the menu on its home page. A
// missing tutorial or popup manager does not count as busy.
bool WidgetManager::IsMenuIdle() {
  if (UILockHandler::IsLocked()) return false;
  if (const ITutorialManager* tutorial = ITutorialManager::Current(); tutorial != nullptr && tutorial->IsRunning())
    return false;
  if (const UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current();
      popups != nullptr && popups->ScheduledPopupCount() >= 1)
    return false;
  return Ports::MainMenu().IsHome();
}

void WidgetManager::Update() {
  if (IsMenuIdle()) DoUpdateEvents();
}

IEventUIFrame* WidgetManager::Get(TQVEventType type) const {
  if (const EventFlag* entry = Find(type); entry != nullptr && entry->data) return entry->data.get();
  // Falls back to the serialized list when the type has no entry or its registered frame is gone,
  // for instance for a call before Awake.
  for (const Engine::Ref<IEventUIFrame>& frame : eventFrames)
    if (frame && frame->Id == type) return frame.get();
  return nullptr;
}

bool WidgetManager::ToggleFrame(TQVEventType type, bool flag) const {
  if (IEventUIFrame* frame = Get(type)) frame->ToggleFrame(flag);
  // Returns the requested state, even when no frame of that type exists.
  return flag;
}

bool WidgetManager::IsReserved(TQVEventType type) const {
  const EventFlag* entry = Find(type);
  return entry != nullptr && entry->isFlag;
}

void WidgetManager::Refresh(bool) {
  for (const Engine::Ref<Engine::GameObject>& row : updateList) {
    if (!row) continue;
    bool shown = false;
    Engine::Transform* own = row->transform();
    // A row is shown when at least one child is switched on; an empty row is hidden. The child's
    // own switch is read, so a hidden row can come back when one of its children is turned on.
    for (int32_t i = 0; i < own->childCount() && !shown; ++i) shown = own->GetChild(i)->gameObject()->activeSelf();
    if (row->activeSelf() != shown) row->SetActive(shown);
  }
}

void WidgetManager::UpdateEvent(IEventUIFrame* frame, Option option) {
  if (frame == nullptr) return;
  const TQVEventType type = frame->Id;
  // Cleared before the event runs, so a reservation the event makes during its own update survives
  // for a later pass.
  if (EventFlag* entry = Find(type)) entry->isFlag = false;
  try {
    if (IsTrophyRoom(type)) {
      if (TQVBaseEvent* event = TQVEventManager::Get(type)) event->OnUpdate(frame, option);
      // Any option but None, such as HoldPostUpdate, stops before the commit.
      if (option != Option::None) return;
      // Looked up again after OnUpdate, so the commit goes to the event that is registered now.
      if (TQVBaseEvent* event = TQVEventManager::Get(type)) event->Commit();
    } else if (type == TQVEventType::Streak) {
      const bool valid = TQVEventManager::IsValid(TQVEventType::Streak);
      // The streak frame gets no OnUpdate: validity alone shows or hides it, and the commit
      // follows only for a valid event under None.
      ToggleFrame(TQVEventType::Streak, valid);
      if (option == Option::None && valid)
        if (TQVBaseEvent* event = TQVEventManager::Get(TQVEventType::Streak)) event->Commit();
    } else if (TQVBaseEvent* event = TQVEventManager::Get(type)) {
      event->OnUpdate(frame, option);
    }
  } catch (...) {
    // One failing event does not stop the pass.
    Engine::Debug::LogException(std::current_exception(), this);
  }
}

// None reserves every registered entry. The work itself waits for DoUpdateEvents, so several
// reservations before the next idle frame collapse into one update per entry.
void WidgetManager::ReserveTriggerEvent(TQVEventType type) {
  if (type == TQVEventType::None) {
    for (auto& [key, flag] : eventDic_) flag.isFlag = true;
  } else if (EventFlag* entry = Find(type)) {
    entry->isFlag = true;
  }
  IsNeedUpdateEventTrigger = true;
}

void WidgetManager::DoUpdateEvents() {
  Refresh();
  // Runs on each idle frame, whether or not a reservation is pending.
  if (TQVEventManager* manager = TQVEventManager::Instance()) manager->OnUpdate("MainMenu");
  if (!IsNeedUpdateEventTrigger) return;
  // Lowered before the loop: a reservation made during an update raises it again and is picked up
  // on the next pass. Lowering it afterwards would lose that request.
  IsNeedUpdateEventTrigger = false;
  // By position: an update may reserve again, which only sets flags.
  for (size_t i = 0; i < eventDic_.size(); ++i) {
    EventFlag& entry = eventDic_[i].second;
    if (entry.isFlag) UpdateEvent(entry.data.get(), Option::None);
  }
}

// Updates every entry at once, even while a popup, lock or tutorial keeps Update from doing so.
void WidgetManager::ForceUpdateEvents() {
  ReserveTriggerEvent(TQVEventType::None);
  DoUpdateEvents();
}

void WidgetManager::UpdateEventPanel(TQVEventType cheatEvent, int32_t cheatValue, int32_t cheatSkip, bool force,
                                     int32_t idx) {
  // A cheat changes its event first and then refreshes only frames of that type; without one the
  // schedule is checked and every frame is refreshed.
  if (cheatEvent != TQVEventType::None) CheatEvent(cheatEvent, cheatValue, cheatSkip, force, idx);
  else TQVEventManager::CheckingUpdateSchedule(false);
  for (size_t i = 0; i < eventFrames.size(); ++i) {
    IEventUIFrame* frame = eventFrames[i].get();
    if (frame != nullptr && (cheatEvent == TQVEventType::None || frame->Id == cheatEvent)) UpdateEvent(frame, Option::None);
  }
}

std::map<WidgetManager::TQVEventType, WidgetManager::KindCheat>& WidgetManager::KindCheats() {
  // Built on first use, so handlers can be registered during static initialization regardless of
  // file order.
  static std::map<TQVEventType, KindCheat> cheats;
  return cheats;
}

void WidgetManager::CheatEvent(TQVEventType type, int32_t value, int32_t skip, bool force, int32_t idx) {
  if (!TQVEventManager::IsValid(type)) return;
  TQVBaseEvent* event = TQVEventManager::Get(type);
  if (event == nullptr) return;
  // A positive value wins over skip: value 3 with skip 5 gives 3, value 0 with skip 5 gives 5, and
  // neither gives 0. Only the default case uses it.
  const int32_t steps = value > 0 ? value : (skip >= 1 ? skip : 0);
  switch (type) {
    case TQVEventType::Streak:
      if (GameData* hub = GameData::Instance(); hub != nullptr && hub->preferences) hub->preferences->SetLevelFailCounter(0);
      break;
    case TQVEventType::CollectObjective:
      Engine::Debug::Log("TriggerEvent : Collect Objective " + std::to_string(value));
      if (skip >= 1) event->CheatNext(skip);
      break;
    case TQVEventType::TreasureHunt:
      if (value > 0) {
        // Plays the attempts one by one, then commits once for the whole batch.
        for (int32_t i = 0; i < value; ++i) event->OnLevelAttempt(nullptr);
        event->Commit();
      } else if (skip >= 1) {
        event->CheatNext(skip);
      }
      break;
    // Progress for the quest at idx, or else for the first unfinished one.
    case TQVEventType::DailyQuest:
      if (EventSystem::IDailyQuestEvent* daily = EventSystem::IDailyQuestEvent::Current()) {
        const std::vector<EventSystem::DailyQuestObjective*> quests = daily->Quests();
        EventSystem::DailyQuestObjective* target = nullptr;
        // An idx of -1 or one past the end leaves the target null, which is what lets the search
        // below run.
        if (idx >= 0 && static_cast<size_t>(idx) < quests.size()) target = quests[static_cast<size_t>(idx)];
        for (size_t i = 0; target == nullptr && i < quests.size(); ++i)
          if (quests[i]->Unfinished()) target = quests[i];
        if (target != nullptr) target->AddCollectCount(value);
        daily->CommitQuests();
      }
      break;
    case TQVEventType::EndGameLoop:
    case TQVEventType::MordquillTower:
      // A kind without a registered handler is skipped, and so is an empty handler.
      if (const auto found = KindCheats().find(type); found != KindCheats().end() && found->second)
        found->second(value, skip, force);
      break;
    default:
      if (steps > 0) event->CheatNext(steps);
      break;
  }
}

// Each early return leaves the icon in its present state; only a call that reaches the end
// switches it.
void WidgetManager::CheckAndShowGoldCartWidget() {
  if (AccountService::KidSafeActive()) return;
  const auto constants = TuningData::Instance().Get<TitleConstants>();
  const GameData* hub = GameData::Instance();
  // The stored index counts from 0, so index 9 is level 10; without level info the level is 0.
  const int32_t level = hub != nullptr && hub->levelInfo ? hub->levelInfo->SelectedLevelIndex() + 1 : 0;
  if (!constants || level < constants->GoldCartUnlockLevel || !constants->EnableGoldCart) return;
  const std::optional<int32_t> days = goldCart.lastIAPdays ? goldCart.lastIAPdays() : std::nullopt;
  // With a cool-down of 7 days, 7 days since the last purchase opens the offer and 6 do not. An
  // unknown number of days does not open it unless the offer is on for all users.
  const bool open = constants->EnableGoldCartForAllUsers || (days && *days >= constants->GoldCartCoolDownDays);
  bool shown = false;
  if (open) {
    const GameManager* app = GameManager::Instance();
    shown = app != nullptr && !app->IsGoldCartFeatureExpired();
  } else {
    // With the offer closed to this player, the icon stays only while a gold-cart purchase is
    // still active.
    shown = goldCart.isGoldCartPurchaseActive && goldCart.isGoldCartPurchaseActive();
  }
  if (goldCartWidgetIocn) goldCartWidgetIocn->SetActive(shown);
}

void WidgetManager::HideGoldCartWidgetIcon() {
  if (goldCartWidgetIocn) goldCartWidgetIocn->SetActive(false);
}

// Makes the icon's widget choose its end date again, for use when the dates behind it have
// changed.
void WidgetManager::UpdateGoldCartIocnTimer() {
  if (!goldCartWidgetIocn) return;
  if (auto* widget = goldCartWidgetIocn->GetComponent<WidgetGoldCart>()) widget->SetTimer();
}

}  // namespace Harrowind::TQV::UI
