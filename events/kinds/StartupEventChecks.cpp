/*
 * Decides which event popups and reward animations are lined up at start-up, and answers links
 * that name an event. Install hands the checks to the start-up controller, which calls them
 * through its hooks. Most checks look an event up, test that it is valid and open, and queue a
 * popup that carries the event in its arguments. Queued popups and invisible tasks draw their
 * priorities from the controller's one counter, so the order in which checks run sets the order of
 * the numbers. The spell-book check also has a path that asks the leaderboards first and shows its
 * popup directly when the reply arrives.
 */
#include "events/kinds/StartupEventChecks.h"

#include <array>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "session/ports/LeaderboardsPort.h"
#include "events/engine/TQVEventManager.h"
#include "events/kinds/TQVTrophyRoomEvents.h"
#include "events/kinds/TQVSeasonalEvent.h"
#include "events/kinds/TQVTravelEvent.h"
#include "events/screens/WidgetManager.h"
#include "platform/engine/Debug.h"
#include "platform/system/Format.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/framework/popups/InvisibleTask.h"
#include "ui/framework/popups/UILockHandler.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/mainmenu/schedule/StartupPopupController.h"
#include "session/ports/MainMenuPort.h"

namespace Harrowind::TQV::EventSystem {


namespace {

// The reward check walks this list from the front, so an earlier type gets the lower priority
// number.
constexpr std::array<TQVEventType, 5> kRewardAnimationList{TQVEventType::EndGameLoop, TQVEventType::TrophyRoomClimb,
                                                          TQVEventType::TrophyRoomReset, TQVEventType::CollectObjective,
                                                          TQVEventType::TreasureHunt};
constexpr std::array<TQVEventType, 4> kTrophyRoomList{TQVEventType::TrophyRoomClimb, TQVEventType::TrophyRoomClimb2nd,
                                                     TQVEventType::TrophyRoomReset, TQVEventType::TrophyRoomReset2nd};
constexpr const char* kRailPopup = "Harrowind.TQV.CollectObjectiveInfoPopup";

UISystem::UIPopupManager* Popups() { return UISystem::UIPopupManager::Current(); }

int32_t NextPriority() {
  // Hands out the current value and moves the counter on: at 7 the caller gets 7 and the next one
  // 8. Call it once per queued entry, as each call uses up a number.
  const int32_t priority = StartupPopupController::popupPriority();
  StartupPopupController::SetPopupPriority(priority + 1);
  return priority;
}

// Queued with the counter's value, which then rises by one.
void QueueAuto(const std::string& popup, std::shared_ptr<ArgBundle> args, bool allowDuplicates) {
  UISystem::UIPopupManager* popups = Popups();
  // Without a popup manager nothing is queued, and the counter keeps its value.
  if (popups == nullptr) return;
  const int32_t priority = StartupPopupController::popupPriority();
  popups->ShowPopUpAuto(popup, std::move(args), priority, allowDuplicates, nullptr, nullptr);
  StartupPopupController::SetPopupPriority(priority + 1);
}

std::shared_ptr<ArgBundle> EventBundle(TQVBaseEvent* event) {
  auto args = std::make_shared<ArgBundle>();
  args->PutObject("TQVEventObject", Engine::Ref<TQVBaseEvent>(event));
  return args;
}

bool IsOpen(const TQVBaseEvent* event) {
  // An event that isn't a timed one counts as closed, and so does null, because the cast gives
  // null for both.
  const auto* timed = dynamic_cast<const TQVTimeBaseEvent*>(event);
  return timed != nullptr && timed->IsOpenEvent();
}

// Valid by type and open; a type the schedule names without a registered event is passed over.
bool IsLive(TQVEventType type) {
  if (TQVEventManager::Get(type) == nullptr) {
    Engine::Debug::Log("[Trace] Startup - no event registered for " + TQVBaseEvent::TypeName(type));
    return false;
  }
  return TQVEventManager::IsValid(type) && IsOpen(TQVEventManager::Get(type));
}

int32_t SelectedLevelIndex() {
  const GameData* hub = GameData::Instance();
  // Without a hub or level info the index is 0, which CheckSpellBookEvent takes for a player below
  // any positive unlock level.
  return hub != nullptr && hub->levelInfo ? hub->levelInfo->SelectedLevelIndex() : 0;
}

int32_t LeaderboardUnlockLevel() {
  const auto constants = TuningData::Instance().Get<TitleConstants>();
  // If the tuning data has no title constants, the default built into TitleConstants applies.
  return constants ? constants->LeaderboardUnlockLevel : TitleConstants().LeaderboardUnlockLevel;
}

PlayerData* Player() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->playerData.get() : nullptr;
}

bool HasAvatar() { return !AccountService::Instance().avatarID().empty(); }

bool IntroDue() {
  const PlayerData* player = Player();
  // The intro is due only on the unlock level itself. With an unlock level of 20, index 21 gives
  // false even if the intro was never viewed.
  return SelectedLevelIndex() == LeaderboardUnlockLevel() && player != nullptr &&
         !player->GetContentViewed(StartupEventChecks::ContentViewed_SpellbookIntro);
}

void ShowSpellBookNow(std::shared_ptr<ArgBundle> args) {
  if (UISystem::UIPopupManager* popups = Popups()) popups->ShowPopup(StartupEventChecks::SpellBookPopup, nullptr, std::move(args), false);
}

}  // namespace

// The lambdas capture nothing, so the hooks depend on no object's lifetime, and a repeated call
// just sets the same ones again.
void StartupEventChecks::Install() {
  StartupPopupController::StepHooks& hooks = StartupPopupController::Hooks();
  hooks.checkEndGameLoopWins = [] { CheckEndGameLoopWins(); };
  hooks.checkEventRewardAnimations = [] { CheckTQVEventRewardAnimation(); };
  hooks.checkFirstArrivalEventInfo = [] { CheckFirstArrivalEventInfo(); };
  hooks.newLevelUnlocked = [] { NewLevelUnlocked(); };
  hooks.openLinkedEvent = [](const std::string& name) { return OpenLinkedEvent(name); };
}

// ---- the end-game loop's leaderboard wins

void StartupEventChecks::CheckEndGameLoopWins() {
  TQVEventManager* manager = TQVEventManager::Instance();
  if (manager == nullptr) return;
  std::vector<ArgBundle> taken;
  std::deque<ArgBundle> remaining;
  for (ArgBundle& request : manager->queueEvent) {
    // The type is tested before the text is read, so a request whose "group" is missing or isn't a
    // string goes back to the queue instead of being taken for a win.
    if (!request.GetObject("group").Is<std::string>()) {
      Engine::Debug::LogWarning("[Trace] Startup - a queued request without \"group\" is skipped");
      remaining.push_back(std::move(request));
    } else if (request.GetString("group", "") == SerumGroup) {
      taken.push_back(std::move(request));
    } else {
      remaining.push_back(std::move(request));
    }
  }
  // Only the wins leave the queue; the other requests stay in their old order. A second run
  // therefore doesn't schedule the same win again.
  manager->queueEvent = std::move(remaining);
  for (size_t i = 0; i < taken.size(); ++i) {
    // The bundle is shared because it is needed long after this loop, when the task opens and the
    // popup is shown.
    auto win = std::make_shared<ArgBundle>(std::move(taken[i]));
    // The index goes into the task's id, which gives each win of this run an id of its own.
    InvisibleTask::ShowTaskPopup(System::Format(EGLWinTaskId, static_cast<int32_t>(i)), NextPriority(), [win](InvisibleTask& task) {
      task.AddOpenListener([&task, win] {
        win->AddListner("OnClose", [&task](const ArgBundle&) { task.Done(); });
        UISystem::UIPopupManager* popups = Popups();
        // With no popup there would be no "OnClose" to finish the task, so it is finished here;
        // otherwise it would stay open.
        if (popups == nullptr) {
          task.Done();
          return;
        }
        popups->ShowPopup("Harrowind.TQV.LeaderboardsWinPopup", nullptr, win, false);
      });
    });
  }
}

// ---- reward animations

void StartupEventChecks::CheckTQVEventRewardAnimation() {
  for (const TQVEventType type : kRewardAnimationList) {
    const TQVBaseEvent* event = TQVEventManager::Get(type);
    // Events with nothing to show get no task and use up no priority.
    if (event == nullptr || !event->HasRewardsEvent()) continue;
    const std::string name = TQVBaseEvent::TypeName(type);
    Engine::Debug::Log("[Trace] Startup - Scheduled : " + name);
    InvisibleTask::ShowTaskPopup(name, NextPriority(), [type, name](InvisibleTask& task) {
      const auto updatePanels = [type] {
        if (UI::WidgetManager* widgets = UI::WidgetManager::Instance()) widgets->UpdateEventPanel(type, 0, 0, false, -1);
      };
      task.AddOpenListener([updatePanels] {
        // While the UI is locked the opening does nothing; the "Execute" listener makes the same
        // update later if rewards are still waiting.
        if (!UILockHandler::IsLocked()) updatePanels();
      });
      // "Active" records that the animation has been seen running. It lets the listener tell "not
      // started yet" from "finished", as IsRunningAnimation is false in both.
      task.PutBool("Active", false, true);
      // The task owns its listeners, so they may hold it by reference.
      task.PutListner("Execute", [&task, type, name, updatePanels](const ArgBundle&) {
        // The event is looked up again on each run, since it may have gone or lost its rewards
        // after the task was queued. A missing event counts as neither running nor holding
        // rewards, which ends the task.
        const TQVBaseEvent* live = TQVEventManager::Get(type);
        const bool running = live != nullptr && live->IsRunningAnimation;
        const bool rewards = live != nullptr && live->HasRewardsEvent();
        // A usual course over several runs: rewards wait and the panel is updated, the animation
        // runs and "Active" becomes true, the animation stops and the task is done. If the rewards
        // vanish before an animation is seen, the task ends at once.
        if (!task.GetBool("Active", false)) {
          if (running) {
            task.PutBool("Active", true, true);
          } else if (rewards) {
            if (!UILockHandler::IsLocked()) updatePanels();
          } else {
            task.Done();
          }
        } else if (!running) {
          Engine::Debug::Log("[Trace] Startup - Close : " + name);
          task.Done();
        }
      });
    });
  }
}

// ---- the first arrival's info popups

void StartupEventChecks::CheckFirstArrivalEventInfo() {
  CheckTreasueHuntEvent();
  CheckWobbertFortuneSpringEvent();
  // A live trophy room takes the place of the spell-book and rail popups, so those two are checked
  // only when no trophy room is open.
  if (IsTrophyRoomEventLive()) {
    CheckTrophyRoomEvent();
  } else {
    // A null bundle is allowed here; the check makes its own.
    CheckSpellBookEvent(nullptr);
    CheckRailToTheMoonsEvent(false);
  }
  CheckSeasonalEvents();
  CheckMordquinTowerEvent();
}

void StartupEventChecks::CheckTreasueHuntEvent() {
  TQVBaseEvent* event = TQVEventManager::Get(TQVEventType::TreasureHunt);
  if (event == nullptr || !event->IsValid() || !IsOpen(event)) return;
  QueueAuto("Harrowind.TQV.TreasureHuntLevelStartPopup", EventBundle(event), true);
}

void StartupEventChecks::CheckWobbertFortuneSpringEvent() {
  TQVTravelEvent* event = TQVEventManager::Get<TQVTravelEvent>();
  if (event == nullptr || !event->IsValid() || !event->IsOpenEvent()) return;
  QueueAuto("Harrowind.TQV.WobbertsFortuneSpringInfo", EventBundle(event), true);
}

void StartupEventChecks::CheckTrophyRoomEvent() {
  for (const TQVEventType type : kTrophyRoomList) CheckTrophyRoomEvent(type);
}

void StartupEventChecks::CheckTrophyRoomEvent(TQVEventType id) {
  if (!IsLive(id)) return;
  QueueAuto("Harrowind.TQV.TrophyRoomEventInfoPopup", EventBundle(TQVEventManager::Get(id)), true);
}

void StartupEventChecks::CheckSeasonalEvents() {
  const TQVEventManager* manager = TQVEventManager::Instance();
  const TQVEventHandler* handler = manager != nullptr ? manager->Handler() : nullptr;
  if (handler == nullptr) return;
  for (TQVBaseEvent* event : handler->eventList()) {
    const auto* seasonal = dynamic_cast<const TQVSeasonalEvent*>(event);
    // The event itself decides whether its info is due; no validity or opening test is made here
    // as in the other checks.
    if (seasonal == nullptr || !seasonal->CheckShowInfoPopup()) continue;
    const char* popup = nullptr;
    switch (seasonal->eventType) {
      case TQVEventType::Halloween: popup = "Harrowind.TQV.HalloweenInfoPopup"; break;
      case TQVEventType::Christmas: popup = "Harrowind.TQV.ChristmasInfoPopup"; break;
      case TQVEventType::DudavOrur: popup = "Harrowind.TQV.ZelvadorDudavOrurInfoPopup"; break;
      case TQVEventType::DwimbleLagoon: popup = "Harrowind.TQV.DwimbleLagoonInfoPopup"; break;
      // A seasonal type without a popup of its own is passed over, even if it asked to be shown.
      default: break;
    }
    // These popups get an empty bundle, unlike the other event popups, which receive the event.
    if (popup != nullptr) QueueAuto(popup, std::make_shared<ArgBundle>(), true);
  }
}

void StartupEventChecks::CheckMordquinTowerEvent() {
  if (!IsLive(TQVEventType::MordquillTower)) return;
  QueueAuto("Harrowind.TQV.MordquillTowerEventInfoPopup", EventBundle(TQVEventManager::Get(TQVEventType::MordquillTower)), true);
}

void StartupEventChecks::CheckRailToTheMoonsEvent(bool forceShowIfActive) {
  if (!TQVEventManager::IsValid(TQVEventType::CollectObjective)) return;
  auto* rail = TQVEventManager::Get<TQVTimeBaseEvent>(TQVEventType::CollectObjective);
  // At start-up only an event still marked as new is announced. A link passes true and gets the
  // popup without the mark, though the event must still be valid.
  if (rail == nullptr || !(rail->IsNewMark() || forceShowIfActive)) return;
  UISystem::UIPopupManager* popups = Popups();
  // The schedule is searched for both the popup's address and its plain name, so an entry under
  // either form prevents a second one.
  if (popups == nullptr || popups->ExistInSchedule(UISystem::UIPopupManager::GetPopupAddress(kRailPopup)) ||
      popups->ExistInSchedule(kRailPopup))
    return;
  std::shared_ptr<ArgBundle> args = EventBundle(rail);
  args->PutListner("OnClose", [](const ArgBundle&) {
    // The widget is looked up when the popup closes, and without one the closing simply opens
    // nothing.
    UI::WidgetManager* widgets = UI::WidgetManager::Instance();
    if (UI::IEventUIFrame* frame = widgets != nullptr ? widgets->Get(TQVEventType::CollectObjective) : nullptr)
      frame->OpenEventView();
  });
  QueueAuto(kRailPopup, std::move(args), false);
}

// ---- trophy rooms

bool StartupEventChecks::IsTrophyRoomEventLive() {
  for (const TQVEventType type : kTrophyRoomList)
    if (IsTrophyRoomEventLive(type)) return true;
  return false;
}

bool StartupEventChecks::IsTrophyRoomEventLive(TQVEventType id) { return IsLive(id); }

bool StartupEventChecks::QuickStartTrophyRoomEvent(TQVEventType id) {
  auto* event = TQVEventManager::Get<TQVTrophyRoomBaseEvent>(id);
  if (event == nullptr) {
    Engine::Debug::LogWarning("Deep link: no trophy room starts " + TQVBaseEvent::TypeName(id));
    return false;
  }
  // Its current level, or the out-of-lives popup when no life is left.
  const bool started = event->StartActivateEventLevel();
  // The mark is toggled whether or not the level started; only the return value tells the two
  // apart.
  event->ToggleMark(true);
  return started;
}

bool StartupEventChecks::OpenLinkedEvent(const std::string& eventName) {
  // The live test comes first, so a link to a closed room starts nothing and leaves its mark
  // alone.
  const auto trophy = [](TQVEventType type) { return IsTrophyRoomEventLive(type) && QuickStartTrophyRoomEvent(type); };
  if (eventName == "mushroom_hike") return trophy(TQVEventType::TrophyRoomReset);
  if (eventName == "river_run") return trophy(TQVEventType::TrophyRoomClimb);
  if (eventName == "cave_dive") return trophy(TQVEventType::TrophyRoomClimb2nd);
  if (eventName == "rails") {
    CheckRailToTheMoonsEvent(true);
  } else if (eventName == "spellbook") {
    auto args = std::make_shared<ArgBundle>();
    args->PutBool("DeepLink", true);
    CheckSpellBookEvent(std::move(args));
  }
  // True is returned only when a trophy room's level has started. The rail and spell-book links
  // end here with false even if they queued a popup, and so does an unknown name.
  return false;
}

// ---- the spell-book leaderboard

void StartupEventChecks::CheckSpellBookEvent(std::shared_ptr<ArgBundle> argBundle) {
  // The unlock level itself passes: with an unlock level of 20, index 19 stops here and 20 goes
  // on.
  if (SelectedLevelIndex() < LeaderboardUnlockLevel()) return;
  if (!argBundle) argBundle = std::make_shared<ArgBundle>();
  // A player without an avatar is sent to the profile popup by "PlayLevel". The deep-link listener
  // further down is set only for players with an avatar, so it never replaces this one.
  if (!HasAvatar()) {
    argBundle->PutListner("PlayLevel", [](const ArgBundle&) {
      Engine::Debug::Log("Invoke Profile Name Popup");
      auto args = std::make_shared<ArgBundle>();
      args->PutBool("firstTimeLeaderboard", true);
      if (UISystem::UIPopupManager* popups = Popups()) popups->ShowPopup("Harrowind.TQV.PlayerProfilePopup", nullptr, args, false);
    }, true);
  }
  const PlayerData* player = Player();
  const std::optional<LeaderboardStatus> status = player != nullptr ? player->SpellbookStatus : std::nullopt;

  if (argBundle->GetBool("NewLevelUnlocked", false)) {
    // The reply may come later, so the lambda shares ownership of the bundle to keep it until
    // then.
    Ports::Leaderboards().RequestSpellbook([argBundle](const Ports::ILeaderboards::SpellbookReply& reply) {
      // The player's status is read again here, because the copy taken before the request may be
      // out of date by the time of the reply.
      const PlayerData* now = Player();
      const std::optional<LeaderboardStatus> current = now != nullptr ? now->SpellbookStatus : std::nullopt;
      if (!reply.hasResult || !current) return;
      // A board the player already knows is shown only if the intro is due. With the same id, a
      // stored version 4 and a reply of 4 show nothing, while a reply of 5 opens the popup.
      if (!IntroDue() && reply.leaderboardId == current->LeaderboardId && reply.version == current->LeaderboardVersion) return;
      if (reply.nextReset) argBundle->PutObject("NextReset", *reply.nextReset, true);
      argBundle->PutInt("CurrentVersion", reply.version, true);
      ShowSpellBookNow(argBundle);
    });
    return;
  }
  if (!status) return;
  const std::shared_ptr<const LeaderboardInfo> board = Ports::Leaderboards().NewestInGroup(status->GroupId);
  if (!board) return;
  const bool deepLink = argBundle->GetBool("DeepLink", false);
  // The newest board is skipped if the player's status already matches it, unless a link asked for
  // it or the intro is still due.
  if (status->Equals(board.get()) && !deepLink && !IntroDue()) return;
  if (board->nextReset) argBundle->PutObject("NextReset", *board->nextReset, true);
  argBundle->PutInt("CurrentVersion", board->version, true);
  if (deepLink && HasAvatar()) {
    // The bundle stores this listener, so a shared pointer inside it would make the bundle own
    // itself and never be freed. If the bundle has gone by the time of the call, lock() gives null
    // and the level popup is scheduled without arguments.
    std::weak_ptr<ArgBundle> held = argBundle;
    argBundle->PutListner("PlayLevel", [held](const ArgBundle&) {
      Ports::MainMenu().HomeButtonClick();
      if (UISystem::UIPopupManager* popups = Popups())
        popups->SchedulePopUp("Harrowind.TQV.LevelStartPopup", NextPriority(), nullptr, nullptr, held.lock());
    }, true);
  }
  if (UISystem::UIPopupManager* popups = Popups()) popups->SchedulePopUp(SpellBookPopup, NextPriority(), nullptr, nullptr, argBundle);
}

void StartupEventChecks::NewLevelUnlocked() {
  // This stops players above the unlock level, and CheckSpellBookEvent stops those below it, so
  // only the exact level gets through: with 20, both 19 and 21 show nothing. Accounts in kid-safe
  // mode are left out altogether.
  if (SelectedLevelIndex() > LeaderboardUnlockLevel() || AccountService::KidSafeActive()) return;
  auto args = std::make_shared<ArgBundle>();
  args->PutBool("NewLevelUnlocked", true);
  CheckSpellBookEvent(std::move(args));
}

}  // namespace Harrowind::TQV::EventSystem
