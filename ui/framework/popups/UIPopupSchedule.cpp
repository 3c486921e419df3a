// The popup manager's schedule: popups queued by priority and shown one at a time on an idle
// world map.
#include <algorithm>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/IScaleformUI.h"
#include "session/ports/MainMenuPort.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace UISystem {

UIPopupManager* UIPopupManager::Current() {
  if (GameManager* app = GameManager::Instance(); app != nullptr && app->popupManager) return app->popupManager.get();
  return Instance();
}

int32_t UIPopupManager::SchedulePopUp(const std::string& panel, int32_t priority, std::function<bool()> canShow,
                                      ClientCallback clientCallback, std::shared_ptr<ArgBundle> argBundle) {
  Engine::Debug::Log("add SchedulePopUp " + panel + ", " + std::to_string(priority));
  auto entry = std::make_shared<ScheduledPopUp>();
  entry->panel = panel;
  entry->priority = priority;
  entry->argBundle = std::move(argBundle);
  entry->clientCallback = std::move(clientCallback);
  entry->canShow = std::move(canShow);
  scheduledPopUps.push_back(std::move(entry));
  return priority;
}

bool UIPopupManager::ShowScheduledPopups(std::function<void(bool)> onComplete) {
  if (onComplete) onScheduleComplete = std::move(onComplete);
  if (isScheduleRunning) return true;
  if (scheduledPopUps.empty()) return false;
  SortScheduledPopups();
  isScheduleRunning = true;
  StartRoutine(ScheduleLoop());
  return true;
}

void UIPopupManager::SortScheduledPopups() {
  std::stable_sort(scheduledPopUps.begin(), scheduledPopUps.end(),
                   [](const auto& a, const auto& b) { return a->priority < b->priority; });
}

void UIPopupManager::CancelSchedulePopup(bool ignored) {
  (void)ignored;
  if (isScheduleRunning) Engine::Debug::Log("[UIPopupManager] CancelSchedulePopup all");
  scheduledPopUps.clear();
  runningPopup.reset();
  isScheduleRunning = false;
}

void UIPopupManager::RemoveScheduledPopUp(const std::string& panel) {
  const auto it = std::find_if(scheduledPopUps.begin(), scheduledPopUps.end(),
                               [&](const auto& entry) { return entry->panel == panel; });
  if (it == scheduledPopUps.end()) return;
  scheduledPopUps.erase(it);
  runningPopup.reset();
}

// The entry itself, not the first of its class: invisible tasks share one class, and an entry
// sorted in front while one was showing must stay.
void UIPopupManager::RemoveScheduled(const std::shared_ptr<ScheduledPopUp>& entry) {
  std::erase(scheduledPopUps, entry);
  if (runningPopup == entry) runningPopup.reset();
}

bool UIPopupManager::ExistInSchedule(const std::string& panel) const {
  if (runningPopup && runningPopup->panel == panel) return true;
  return std::any_of(scheduledPopUps.begin(), scheduledPopUps.end(),
                     [&](const auto& entry) { return entry->panel == panel; });
}

bool UIPopupManager::ExistInSchedule(const std::string& key, const std::string& value) {
  if (value.empty()) return false;
  return std::any_of(scheduledPopUps.begin(), scheduledPopUps.end(), [&](const auto& entry) {
    const std::shared_ptr<ArgBundle> bundle = entry->GetArgBundle();
    return bundle->GetObject(key).template Is<std::string>() && bundle->GetString(key, "") == value;
  });
}

bool UIPopupManager::SceneLoading() const {
  GameData* hub = GameData::Instance();
  const IScaleformUI* facade = hub != nullptr ? hub->sfUI() : nullptr;
  return facade != nullptr && facade->LoadingNewScene();
}

bool UIPopupManager::CanShowPopup() {
  if (!OPEN_DIALOGS.empty()) return false;
  if (SceneLoading()) return false;
  if (Engine::SceneManager::GetActiveScene().name() != "WorldMap") return false;
  // The main menu has been entered and shows its home tab.
  return Ports::MainMenu().IsHome();
}

std::shared_ptr<ScheduledPopUp> UIPopupManager::GetNextPopup() {
  if (scheduledPopUps.empty()) return nullptr;
  isScheduleRunning = true;
  std::vector<std::shared_ptr<ScheduledPopUp>> dropped;
  for (const auto& entry : scheduledPopUps) {
    if (!entry->canShow || entry->canShow()) break;
    dropped.push_back(entry);
  }
  for (const auto& entry : dropped) {
    RemoveScheduled(entry);
    runningPopup.reset();
  }
  return scheduledPopUps.empty() ? nullptr : scheduledPopUps.front();
}

Engine::Routine UIPopupManager::ScheduleLoop() {
  isScheduleRunning = true;
  const int32_t generation = ++scheduleGeneration_;
  // A cancel followed by a new start hands the schedule to a new loop; this one then steps aside.
  auto stale = [this, generation] { return generation != scheduleGeneration_; };
  Engine::Debug::Log("[Trace] ShowScheduledPopUp : " + std::to_string(scheduledPopUps.size()));
  while (true) {
    if (stale()) co_return;
    if (!isScheduleRunning) {
      std::function<void(bool)> complete = std::move(onScheduleComplete);
      onScheduleComplete = nullptr;
      if (complete) complete(false);
      co_return;
    }
    co_await Engine::Wait::Until(
        [this, generation] { return !isScheduleRunning || generation != scheduleGeneration_ || CanShowPopup(); });
    if (!isScheduleRunning || stale()) continue;
    if (runningPopup) {
      isScheduleRunning = false;
      continue;
    }
    std::shared_ptr<ScheduledPopUp> next = GetNextPopup();
    if (!next) {
      isScheduleRunning = false;
      runningPopup.reset();
      continue;
    }
    runningPopup = next;
    co_await Engine::Wait::Seconds(ScheduledPopUp::DEFAULT_DELAY_IN_MSEC);
    if (runningPopup != next || stale()) {
      // Cancelled (or taken out) during the pause: the entry is gone, so is its turn.
      Engine::Debug::Log("[UIPopupManager] scheduled " + next->panel + " was cancelled before it showed");
      continue;
    }
    const std::shared_ptr<ArgBundle> bundle = next->GetArgBundle();
    auto done = std::make_shared<bool>(false);
    shownDone_ = done;
    // Chained after a listener the caller put there: the bundle takes one listener per key.
    auto onDismiss = std::make_shared<ArgBundle::Callback>();
    *onDismiss = ArgBundle::Callback([bundle = std::weak_ptr<ArgBundle>(bundle), done,
                                      self = std::weak_ptr<ArgBundle::Callback>(onDismiss)](const ArgBundle&) {
      auto live = bundle.lock();
      auto me = self.lock();
      if (live && me) live->RemoveListner(UIBasePopup::ONDISMISS_LISTNER_KEY, *me);
      *done = true;
    });
    bundle->AddListner(UIBasePopup::ONDISMISS_LISTNER_KEY, *onDismiss);
    UIBasePopup* shown = nullptr;
    ClientCallback client = next->clientCallback;
    ShowPopup(
        next->panel,
        [&shown, client](UIBasePopup* popup) {
          shown = popup;
          if (client) client(popup);
        },
        bundle, false);
    if (shown == nullptr) {
      // A missing template, or a copy of the class opened meanwhile: nothing will ever go away.
      Engine::Debug::LogWarning("[UIPopupManager] scheduled " + next->panel + " could not be shown; skipped");
      bundle->RemoveListner(UIBasePopup::ONDISMISS_LISTNER_KEY, *onDismiss);
      RemoveScheduled(next);
      continue;
    }
    // The popup was made, so the active panel is live now: wait for it (or the one shown over it)
    // to go. Waits name only members: the compiler mishandles locals captured in an awaited
    // temporary.
    co_await Engine::Wait::Until([this] { return (shownDone_ && *shownDone_) || !activePanel; });
    shownDone_.reset();
    RemoveScheduled(next);
  }
}

int32_t UIPopupManager::ShowPopUpAuto(const std::string& panel, std::shared_ptr<ArgBundle> argBundle, int32_t priority,
                                      bool isAllowDuplicated, std::function<bool()> canShow,
                                      ClientCallback clientCallback) {
  const GameManager* app = GameManager::Instance();
  const bool ready = IsScheduleRunning() ? false : (app != nullptr && app->initialPopupsShown);
  PruneDeadEntries();
  if (OPEN_DIALOGS.empty() && !SceneLoading() && priority == -1 && ready) {
    ShowPopup(panel, nullptr, std::move(argBundle), false);
    return priority;
  }
  if (isAllowDuplicated || !ExistInSchedule(panel)) {
    SchedulePopUp(panel, priority, std::move(canShow), std::move(clientCallback), std::move(argBundle));
    if (priority < -1) SortScheduledPopups();
    if (ready) {
      ShowScheduledPopups([](bool interrupted) {
        Engine::Debug::Log(std::string("ScheduledPopups Complete ") + (interrupted ? "True" : "False"));
      });
    }
  }
  return priority;
}

}  // namespace UISystem
