/*
 * Pays the event's rewards in coroutines that can wait over several frames. Small wins and the
 * participant reward share one bundle routine, while the completion flow finishes the habitat,
 * sends its progress to be saved and then hands out the final row. IsRunningAnimation is the lock
 * between them: a flow returns at once while it is set, and sets it before its own first wait.
 * Progress marks live in SaveData, and IsDirty is raised whenever one changes here. Reward
 * analytics leave through SendEvent, which joins the period's properties with the event's log
 * properties.
 */
#include "events/kinds/TQVSeasonalEvent.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "records/events/EventKeys.h"
#include "models/habitats/HabitatCompletion.h"
#include "models/habitats/HabitatManager.h"
#include "models/habitats/HabitatMessages.h"
#include "platform/engine/Debug.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/Format.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/PlayerData.h"
#include "session/ports/AnalyticsPort.h"
#include "tuning/habitats/HabitatTuning.h"
#include "ui/framework/popups/UILockHandler.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "session/ports/MainMenuPort.h"
#include "session/ports/HabitatsPort.h"

// The seasonal event's rewards: the small wins, the participant reward and the completion flow
// that finishes the habitat and pays the final row.
namespace Harrowind::TQV::EventSystem {

namespace {

constexpr const char* kStoryPopup = "Harrowind.TQV.StoryPopup";
constexpr const char* kEpisodeCompletePopup = "Harrowind.TQV.EpisodeCompletePopup";

// A value of any type not tested here becomes an empty string, so its key is still sent.
std::string Text(const System::Object& value) {
  if (const auto* i = value.As<int32_t>()) return std::to_string(*i);
  if (const auto* l = value.As<int64_t>()) return std::to_string(*l);
  if (const auto* s = value.As<std::string>()) return *s;
  if (const auto* b = value.As<bool>()) return *b ? "true" : "false";
  return {};
}

int32_t Coins() {
  GameData* hub = GameData::Instance();
  return hub && hub->playerData ? hub->playerData->GetCurrencyValue(PlayerData::CURRENCY_CO) : 0;
}

// Points into the hub's player data, which keeps ownership; null until both the hub and its player
// data exist.
HabitatProgress* PlayerHabitats() {
  GameData* hub = GameData::Instance();
  return hub && hub->playerData ? &hub->playerData->HabitatProgress : nullptr;
}

// Without a popup manager this is false, so a missing manager does not hold up the routines that
// wait on it.
bool StoryOpen() {
  UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current();
  return popups && popups->PopupTypeOpen(kStoryPopup);
}

}  // namespace

// ---- rewards

void TQVSeasonalEvent::CheckSmallWin() {
  // Runs only when no other flow holds the lock. The payment clears the pending mark on receipt,
  // not at the start, so an interrupted payment leaves it set.
  const auto table = SeasonalReward();
  if (IsRunningAnimation || !table) return;
  // The step asked for stays below the maximum: with m_maxStep 10, step 3 gives min(4, 10) - 1 =
  // 3, while step 10 gives min(11, 10) - 1 = 9.
  const SeasonalReward::Data* row = table->GetByStep(std::min(m_currStep + 1, m_maxStep) - 1);
  if (!row) {
    // Nothing to pay at this step: the pending mark goes, so later updates are not held by it.
    Engine::Debug::LogWarning(System::Format("[TQVEvent] {0}: no small-win row at step {1}", TypeName(eventType), m_currStep));
    (*SaveData())[EventKeys::ShowSmallWin].SetasInt(0);
    IsDirty = true;
    return;
  }
  // Set before the routine starts, because the mark is still pending while the routine waits and a
  // second call would pay the row again.
  IsRunningAnimation = true;
  StartRoutine(BundleRewardRoutine(row, row->idx, false, [self = Engine::Ref<TQVSeasonalEvent>(this)] {
    if (!self) return;
    self->IsRunningAnimation = false;
    (*self->SaveData())[EventKeys::ShowSmallWin].SetasInt(0);
    self->IsDirty = true;
  }));
}

// Pays row 0 with step 0. On receipt Enter moves to EnterRewarded, after which
// HasParticipantReward() is false and the reward is not pending again.
void TQVSeasonalEvent::CheckRewardFirstPlay() {
  const UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current();
  const bool scheduled = popups && popups->ScheduledPopupCount() > 0;
  const auto table = SeasonalReward();
  if (!((HasParticipantReward() && Ports::MainMenu().IsInitialized()) || scheduled) || IsRunningAnimation || !table) return;
  const SeasonalReward::Data* row = table->GetReward(0);
  if (!row) return;
  IsRunningAnimation = true;
  StartRoutine(BundleRewardRoutine(row, 0, true, [self = Engine::Ref<TQVSeasonalEvent>(this)] {
    if (!self) return;
    self->IsRunningAnimation = false;
    (*self->SaveData())[EventKeys::Enter].SetasInt(EnterRewarded);
    self->IsDirty = true;
  }));
}

// Holds the bundle back until the screen is free, then starts it. The caller's lock and marks are
// settled only through `received`.
Engine::Routine TQVSeasonalEvent::BundleRewardRoutine(const SeasonalReward::Data* row, int32_t step, bool participant,
                                                      std::function<void()> received) {
  // Tested again while waiting: both the UI lock must be off and the story popup closed, or the
  // gift box would open over them.
  const std::function<bool()> idle = [] { return !UILockHandler::IsLocked() && !StoryOpen(); };
  co_await WaitUntil(idle, 25, -1);
  auto args = std::make_shared<ArgBundle>();
  args->PutString("LabelGiftBox", "ChestBox");
  args->PutBool("isForceUseGiftBox", true);
  args->PutBool("tapButton", true);
  args->PutString("EventType", setting ? setting->reward_key : std::string());
  if (participant) {
    // The English text serves twice: as the default for the localized lookup and as the whole
    // message when there is no GameManager.
    const std::string fallback = "You earned 15 Min unlimited lives for participating in this event. Enjoy!";
    const GameManager* app = GameManager::Instance();
    args->PutString("Message", app ? app->GetlocalizeString("id_ui_257", fallback).value_or(fallback) : fallback);
  }
  const std::string id = row->RewardId.value_or("");
  const auto bundle = BundleWrapped::Create(RewardHelper::GetBundleByItemId(id), row->weights, step, row->AvatarId.value_or(""));
  // The callback takes its own copy of `received`, since it can be called after this routine has
  // ended and its frame is gone.
  StartBundleReward(args, bundle, [received](const auto&) {
    if (received) received();
  });
  // Sent as soon as the bundle has been started, without waiting for the player to receive it.
  auto own = PeriodProperties();
  own["feature"] = "ParticipantReward";
  own["Bundle"] = id;
  SendEvent("SeasonalEvent_Rewards", std::move(own));
}

// Two waits shape this flow: first for the habitat's completion popup to close, then for the final
// reward to close. Without an event habitat the first part is skipped and only the reward is paid.
Engine::Routine TQVSeasonalEvent::StartRewardRoutine(UI::IEventUIFrame*, std::function<void()> callbackStart,
                                                     std::function<void()> callbackEnd, float time) {
  Engine::Debug::Log("[Trace] StartRewardRoutine " + TypeName(eventType));
  if (IsRunningAnimation) co_return;
  IsRunningAnimation = true;
  // Shared with the popup and reward callbacks, which set it from outside the routine; the same
  // flag serves both waits.
  auto loaded = std::make_shared<bool>(false);
  const std::shared_ptr<const Habitat> habitat = Ports::Habitats().EventHabitat();
  auto& broker = Rx::MessageBroker::Default();
  if (habitat) broker.Publish(BuildHabitatViewEvents::OpenEvent{});
  co_await Engine::Wait::Seconds(time);
  if (callbackStart) callbackStart();
  if (habitat) {
    HabitatProgress* player = PlayerHabitats();
    // The player's own record is preferred; the event's copy stands in when there is none, so the
    // steps below always have a record to change.
    HabitatProgress::Data* progress = player ? player->GetHabitatProgress(habitat->Id) : nullptr;
    if (!progress) progress = &habitatProgress;
    const int32_t sets = static_cast<int32_t>(habitat->Sets.size());
    // Only the last set's tasks are added and charged; earlier sets merely count as completed.
    // With tasks costing 4 and 1 and neither done, sum is 5 and the count drops by 5. If the first
    // was already built it is skipped and only 1 is charged.
    if (progress->SetsCompleted < sets) {
      progress->SetsCompleted = sets - 1;
      int32_t sum = 0;
      for (const Habitat::HabitatAction& action : habitat->Sets.back().Actions) {
        if (std::find(progress->ActionsCompleted.begin(), progress->ActionsCompleted.end(), action.Id) !=
            progress->ActionsCompleted.end())
          continue;
        progress->AddCompleted(action.Id);
        sum += action.Cost;
      }
      progress->SetsCompleted = sets;
      // Brings the event's copy in line with the player's record; skipped when the copy itself was
      // the one changed.
      if (progress != &habitatProgress) habitatProgress = *progress;
      AddObjectiveCount(-sum);
      broker.Publish(HabitatProgress::HabitatForceCompletedEvent{habitat->Id});
      auto args = std::make_shared<ArgBundle>();
      args->PutBool("Automatic", true);
      args->AddListner("OnClose", [loaded](const ArgBundle&) { *loaded = true; });
      OpenPopup(kEpisodeCompletePopup, std::move(args));
      // The habitat is listed once, even if it had been recorded as completed before.
      if (player && std::find(player->HabitatsCompleted.begin(), player->HabitatsCompleted.end(), habitat->Id) ==
                        player->HabitatsCompleted.end())
        player->HabitatsCompleted.push_back(habitat->Id);
    } else {
      *loaded = true;
    }
    Engine::Debug::Log("[Trace] RebuildProgressionOrder");
    if (player) {
      player->RebuildProgressionOrder();
      // The home habitat is set on a clone, so the request names it as current while the live
      // record's CurrentHabitat is not touched here. With no episode habitat found, the last
      // habitat of the tuning list is used.
      HabitatProgress copy = player->Clone();
      const Habitat* home = HabitatProgress::FindEpisodeHabitat();
      const auto& list = HabitatTuning::Instance().Habitats;
      if (home) copy.CurrentHabitat = home->Id;
      else if (!list.empty()) copy.CurrentHabitat = list.back().Id;
      ::TQV::PlayFabService::Api::Models::SaveHabitatProgressRequest request;
      request.Progress = HabitatCompletion::ProgressJson(copy);
      // The flow does not wait for this reply; a failed save is logged and the final reward still
      // follows.
      AccountService::Instance().SaveHabitatProgress(request, [](const auto& reply) {
        if (!reply.IsSuccess()) Engine::Debug::LogError("Failed to save event habitat completed");
      });
    }
    // Already true when the habitat was fully built, as no popup was opened then.
    const std::function<bool()> shown = [loaded] { return *loaded; };
    co_await WaitUntil(shown, 25, -1);
    broker.Publish(BuildHabitatViewEvents::CloseEvent{});
  }
  const auto table = SeasonalReward();
  const SeasonalReward::Data* row = table ? table->GetFinalReward() : nullptr;
  *loaded = false;
  (*SaveData())[EventKeys::Done].SetasBool(true);
  // Done is recorded before the reward is requested, and Rewarded only once it is received, so the
  // record can tell a finished event from a paid one.
  IsDirty = true;
  if (!row || !setting || !setting->StartEventSeasonalEventCall) {
    // Without a final row the flow cannot pay: it ends here, and leaves the next ones free.
    Engine::Debug::LogError(System::Format("[TQVEvent] {0}: no final reward to give", TypeName(eventType)));
    IsRunningAnimation = false;
    if (callbackEnd) callbackEnd();
    co_return;
  }
  // The callbacks hold a checked reference and a copy of the type instead of using `this`, as they
  // may run after the event is gone.
  const Engine::Ref<TQVSeasonalEvent> self(this);
  const TQVEventType type = eventType;
  setting->StartEventSeasonalEventCall(
      row, true,
      [self](const auto&) {
        if (!self) return;
        self->SetIsRewarded(true);
        self->IsDirty = true;
      },
      [loaded, type] {
        Engine::Debug::Log(System::Format("[Trace] success ({0}) event rewards", TypeName(type)));
        *loaded = true;
      },
      [type] { Engine::Debug::LogError(System::Format("failed to claim the seasonal({0}) event rewards", TypeName(type))); });
  auto own = PeriodProperties();
  own["feature"] = "CompleteHabitat";
  own["Bundle"] = row->RewardId.value_or("");
  SendEvent("SeasonalEvent_Rewards", std::move(own));
  const std::function<bool()> closed = [loaded] { return *loaded; };
  co_await WaitUntil(closed, 25, -1);
  IsRunningAnimation = false;
  if (callbackEnd) callbackEnd();
}

// ---- analytics

std::map<std::string, std::string> TQVSeasonalEvent::PeriodProperties() const {
  const auto begin = GetCurrentPeriodBegin();
  const auto end = GetCurrentPeriodExpired();
  return {{"start_date", begin ? begin->ToString() : std::string()},
          {"end_date", end ? end->ToString() : std::string()},
          {"coins_balance", std::to_string(Coins())}};
}

void TQVSeasonalEvent::SendEvent(const std::string& name, std::map<std::string, std::string> own) const {
  // try_emplace keeps a key that is already there, so the caller's own properties win over the
  // common ones of the same name.
  for (const auto& [key, value] : GetEventLogProperties()) own.try_emplace(key, Text(value));
  Ports::Analytics().LogEventWithinSession(name, own);
}

}  // namespace Harrowind::TQV::EventSystem
