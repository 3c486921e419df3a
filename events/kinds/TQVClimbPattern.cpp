/*
 * Runs the steps that climb events share as free functions, with the state kept in the event
 * passed in: its save record, its current level and its IsRunningAnimation flag. Load builds the
 * level list, and ApplyStep then puts the event on its saved step. AdvanceStep moves it on after a
 * win and adds that level's moons and books to the record, where CompleteJourney reads the totals.
 * Update runs the widget hooks, and PostUpdate hands a waiting reward to the caller's request
 * callback unless the UI is locked.
 */
#include "events/kinds/TQVClimbPattern.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "events/engine/RewardHelper.h"
#include "events/engine/TQVEventManager.h"
#include "events/kinds/TQVCollectObjectiveEvent.h"
#include "matchthree/gameevents/GameEventTrigger.h"
#include "session/hub/GameManager.h"
#include "records/events/EventKeys.h"
#include "events/screens/WidgetManager.h"
#include "foundation/data/TimestampHelper.h"
#include "platform/engine/Debug.h"
#include "platform/system/Format.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/player/PlayerData.h"
#include "session/ports/AnalyticsPort.h"
#include "session/ports/LevelPlayPort.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/EventTable.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/RandomLevelDataSets.h"
#include "ui/framework/popups/UILockHandler.h"

namespace Harrowind::TQV::EventSystem::ClimbPattern {

std::shared_ptr<const TrophyRoomReward> RewardTable() {
  return TuningData::Instance().Get<TrophyRoomReward>("TrophyRoomRewardList");
}

const TrophyRoomReward::Data* RewardRow(TQVEventType type, int32_t step) {
  const auto table = RewardTable();
  return table ? table->GetReward(type, step) : nullptr;
}

// The checks stop at the first gap, so the returned text names one missing item even when several
// are absent. The text ends up in Load's error log.
std::string FindMissingData(TQVEventType type, bool specialLevels) {
  const auto sets = TuningData::Instance().Get<RandomLevelDataSets>();
  if (!sets || (specialLevels ? sets->GetSpecialLevels(type).empty() : !sets->dicLevelSets.contains(type)))
    return "level set " + TQVBaseEvent::TypeName(type);
  const auto row = DataTable::Get<EventTable::Data>(type);
  if (!row || row->group.empty()) return "event sheet row";
  // GoalLevels serves as the step of the final reward, so the lookup tests the row at the top of
  // the climb and not the rows of the small wins.
  if (!RewardRow(type, row->GoalLevels)) return "final reward row";
  return {};
}

std::string Load(TQVTimeBaseRandomLevelEvent& event, bool force) {
  // The qualified call skips virtual dispatch. A climb whose own ApplyLoadData calls Load would
  // otherwise be entered again from here without end.
  event.TQVTimeBaseRandomLevelEvent::ApplyLoadData(force);
  // An event without an info row is not checked against the tables; it counts as lacking nothing
  // and goes on to the steps below.
  std::string missing = event.Info() ? FindMissingData(event.eventType, false) : std::string();
  if (!missing.empty()) {
    Engine::Debug::LogError(
        System::Format("[TQVEvent] {0} stays closed: the tables lack its {1}", TQVBaseEvent::TypeName(event.eventType), missing));
    return missing;
  }
  event.VerifyValid(false);
  // The list has to exist before ApplyStep, which returns false without one and would leave step
  // and level unset.
  event.GenerateLevelList(event.eventType);
  ApplyStep(event);
  return missing;
}

bool AdvanceStep(TQVTimeBaseRandomLevelEvent& event) {
  const std::string type = TQVBaseEvent::TypeName(event.eventType);
  // Without a current level, or on a finished climb, the step stays put and no totals are added,
  // but the save fields below are still refreshed.
  if (event.CurrLevelData && !event.IsCompleted()) {
    event.SetcurrStep(event.currStep() + 1);
    Engine::Debug::Log(System::Format("[TRACE] {0} NextStep {1} : {2} / {3}", type, type, event.currStep(), event.maxStep()));
    // The totals are in the record before levelMoveNext is triggered, so listeners that read it
    // find the won level included.
    AddLevelCollections(event);
    GameEventTrigger::Trigger(eGameEvent::levelMoveNext);
  }
  // Completion is asked again because the step may just have moved: the call that finishes the
  // climb also writes the done mark. Otherwise the level of the new step is fetched.
  if (event.IsCompleted()) {
    (*event.SaveData())[EventKeys::Done].SetasString("1");
    (*event.SaveData())[EventKeys::CurrStep].SetasInt(event.currStep());
  } else if (event.levelList) {
    event.CurrLevelData = event.levelList->GetLevel(event.currStep());
  }
  event.IsDirty = true;
  return !event.IsCompleted();
}

std::shared_ptr<ArgBundle> CompleteJourney(TQVTimeBaseEvent& event, const ArgBundle* args) {
  // A key that was never written counts as 0, so a journey without moons or books needs no special
  // case.
  const auto total = [&event](const char* key) {
    const Variant* held = event.SaveData()->TryGet(key);
    return held ? held->asInt() : 0;
  };
  const int32_t moons = total(EventKeys::Moons);
  const int32_t books = total(EventKeys::SpellBooks);
  if (auto* rail = TQVEventManager::Get<TQVCollectObjectiveEvent>(TQVEventType::CollectObjective)) {
    // AddObjectiveCount only raises the rail's pending count; the Commit after it moves the moons
    // into the step's progress.
    rail->AddObjectiveCount(moons);
    rail->Commit();
  }
  if (GameManager* app = GameManager::Instance()) {
    app->inLevelSpellBookCount = books;
    app->showSpellBookCollectAnimation = books > 0;
  }
  // The difficulty data goes into a new bundle copied from args, so the caller's bundle gains no
  // entry. Null args give a bundle with the difficulty alone.
  auto bundle = std::make_shared<ArgBundle>(args ? *args : ArgBundle());
  std::map<std::string, std::string> difficulty;
  Ports::Analytics().AppendDifficultyLog(difficulty);
  bundle->PutObject("DynamicDifficulty", difficulty, true);
  return bundle;
}

bool ApplyStep(TQVTimeBaseRandomLevelEvent& event) {
  if (!event.levelList) return false;
  const Variant* step = event.SaveData()->TryGet(EventKeys::CurrStep);
  // A record without a saved step starts at 0. Step and maximum are both set before IsCompleted is
  // asked, and a completed climb gets no new level here.
  event.SetcurrStep(step ? step->asInt() : 0);
  event.SetmaxStep(event.levelList->MaxStep());
  if (!event.IsCompleted()) event.CurrLevelData = event.levelList->GetLevel(event.currStep());
  return true;
}

void Reset(TQVTimeBaseRandomLevelEvent& event) {
  event.IsRunningAnimation = false;
  // Only the sticker mark is set back in the record; step and running totals are not touched here.
  if (EventVariantDataSet* record = event.SaveData()) (*record)[EventKeys::Sticker].SetasString("0");
  event.CurrLevelData = nullptr;
  event.UpdateSaveVersion(false);
}

void AddLevelCollections(TQVTimeBaseRandomLevelEvent& event) {
  // The tally is added, not stored: a record with 7 moons and a level with 3 gives 10. Calling
  // this twice for one win would count the level twice.
  const Ports::LevelTally tally = Ports::LevelPlay().Tally();
  EventVariantDataSet* record = event.SaveData();
  if (!record) return;
  const auto add = [record](const char* key, int32_t amount) {
    const Variant* held = record->TryGet(key);
    (*record)[key].SetasInt((held ? held->asInt() : 0) + amount);
  };
  add(EventKeys::SpellBooks, tally.spellBooksCollected);
  add(EventKeys::Moons, tally.collectedMoons);
}

bool IsSmallWinStep(const TQVTimeBaseRandomLevelEvent& event, int32_t level) {
  const auto smallWins = event.SmallWinlist();
  return smallWins && std::find(smallWins->begin(), smallWins->end(), level) != smallWins->end();
}

bool Activate(TQVTimeBaseRandomLevelEvent& event, bool storeFailCount) {
  Engine::Debug::Log("Is Event Type" + TQVBaseEvent::TypeName(event.eventType));
  EventVariantDataSet* record = event.SaveData();
  // A repeated call ends here, so the mark date, the fail counter and the analytics entry belong
  // to the first activation alone.
  if (!record || event.IsActivated()) return false;
  event.ToggleMark(true);
  (*record)[EventKeys::MarkDate].SetasLong(TimestampHelper::CurrentUTCTimestamp());
  if (storeFailCount) (*record)[EventKeys::FailCounter].SetasString("0");
  event.IsDirty = true;
  const EventList::Data* row = event.Info();
  std::map<std::string, std::string> properties{{"Unique_Id", std::to_string(event.UniqueId())}};
  Ports::Analytics().LogEventWithinSession((row && row->nick ? *row->nick : TQVBaseEvent::TypeName(event.eventType)) + "_Activated", properties);
  return true;
}

void Update(TQVTimeBaseRandomLevelEvent& event, UI::IEventUIFrame* frame, TQVBaseEvent::Option option) {
  // With a reward waiting, the time-based update is bypassed and both hooks are called directly,
  // the pre-update first.
  if (!event.HasRewardsEvent()) {
    event.TQVTimeBaseRandomLevelEvent::OnUpdate(frame, option);
    return;
  }
  event.OnPreUpdate(frame, option);
  event.OnPostUpdate(frame, option);
}

void PostUpdate(TQVTimeBaseRandomLevelEvent& event, UI::IEventUIFrame* frame, TQVBaseEvent::Option option,
                const std::function<void(UI::IEventUIFrame*)>& requestSticker) {
  if (option == TQVBaseEvent::Option::HoldPostUpdate) return;
  if (UILockHandler::IsLocked()) {
    // The event type is reserved with the widget manager so that the request skipped under the
    // lock can come up again.
    if (UI::WidgetManager* widgets = UI::WidgetManager::Instance()) widgets->ReserveTriggerEvent(event.eventType);
    return;
  }
  if (event.HasRewardsEvent()) requestSticker(frame);
}

void RequestStickerReward(TQVTimeBaseRandomLevelEvent& event, UI::IEventUIFrame* frame, const StickerStart& start) {
  if (event.IsRunningAnimation) return;
  // Raised before the row lookup, so each early exit after this point has to lower it again, or
  // every later request would return at the check above.
  event.IsRunningAnimation = true;
  const TrophyRoomReward::Data* row = RewardRow(event.eventType, event.maxStep());
  if (!row) {
    Engine::Debug::LogError(
        System::Format("[TQVEvent] {0}: no sticker row at step {1}", TQVBaseEvent::TypeName(event.eventType), event.maxStep()));
    event.IsRunningAnimation = false;
    return;
  }
  // The callbacks may run long after this function has returned, so they hold references they can
  // test instead of the raw event and frame.
  const Engine::Ref<TQVTimeBaseRandomLevelEvent> self(&event);
  const Engine::Ref<UI::IEventUIFrame> target(frame);
  const bool withFrame = frame != nullptr;
  const auto claimed = [self] {
    if (!self) return;
    (*self->SaveData())[EventKeys::Sticker].SetasBool(true);
    self->IsDirty = true;
  };
  start(row->RewardId.value_or(""), row->idx, row->weights.value_or(std::vector<int32_t>{}),
        [claimed](const auto&) { claimed(); },
        [self, target, withFrame] {
          if (withFrame && target) target->CloseEventView();
          // The flag falls when the panel closes, not when the reward is received, which keeps a
          // second request out while the first panel is still open.
          if (self) self->IsRunningAnimation = false;
        },
        claimed);
}

bool StartActivateEventLevel(TQVTimeBaseRandomLevelEvent& event, const std::function<void(const std::string&)>& openPopup) {
  GameData* hub = GameData::Instance();
  const auto player = hub ? hub->GetPlayerData() : nullptr;
  // A missing hub or player is handled like having no lives. With 0 lives and unlimited lives
  // active the level still starts. Past this check hub cannot be null, since player came from it.
  if (!player || (player->Lives() < 1 && !player->UnlimitedLives())) {
    if (hub && hub->AudioClips) hub->AudioClips->PlaySound(EAudioClips::Audio_Error, 0);
    openPopup("Harrowind.TQV.OutofLifesPopup");
    return false;
  }
  event.ActivateEvent(false);
  if (event.CurrLevelData) hub->LoadSceneFromScaleform(event.CurrLevelData, false, false);
  return true;
}

Engine::Routine LevelRewardRoutine(Engine::Ref<TQVTimeBaseRandomLevelEvent> event, const TrophyRoomReward::Data* row,
                                   std::string giftBoxLabel, std::function<void()> callbackEnd) {
  if (!row) co_return;
  auto args = std::make_shared<ArgBundle>();
  args->PutBool("tapButton", true);
  args->PutBool("isForceUseGiftBox", true);
  args->PutBool("valDone", false);
  args->PutString("EventType", "TrophyRoomRewardList");
  if (!giftBoxLabel.empty()) args->PutString("LabelGiftBox", giftBoxLabel);
  if (row->title && !row->title->empty()) args->PutString("Title", *row->title);
  if (row->message && !row->message->empty()) args->PutString("Message", *row->message);
  const std::string id = row->RewardId.value_or("");
  // The flag is shared because both this routine and the panel's close callback need it, and
  // either may outlive the other.
  auto closed = std::make_shared<bool>(false);
  // The panel claims the row under its idx and ends once it has closed.
  RewardHelper::StartEventBundleReward(args, BundleWrapped::Create(RewardHelper::GetBundleByItemId(id), row->weights, row->idx),
                                       [closed] { *closed = true; }, nullptr);
  // Without a bundle the flag is set here, so the wait below does not depend on a panel closing.
  if (!RewardHelper::GetBundleByItemId(id)) {
    Engine::Debug::LogError("[TQVEvent] no bundle for the reward " + id);
    *closed = true;
  }
  const std::function<bool()> done = [closed] { return *closed; };
  co_await TQVBaseEvent::WaitUntil(done, 25, -1);
  // The event can disappear during the wait, so it is tested before any use. The row is not read
  // after the wait; its id was copied beforehand.
  if (!event) co_return;
  event->coRewardRtn = {};
  const EventList::Data* info = event->Info();
  std::map<std::string, std::string> properties{{"Bundle", id}, {"Unique_Id", std::to_string(event->UniqueId())}};
  Ports::Analytics().LogEventWithinSession((info && info->nick ? *info->nick : TQVBaseEvent::TypeName(event->eventType)) + "_Rewards", properties);
  event->IsDirty = true;
  if (callbackEnd) callbackEnd();
}

}  // namespace Harrowind::TQV::EventSystem::ClimbPattern
