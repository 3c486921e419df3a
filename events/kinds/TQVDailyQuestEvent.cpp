/*
 * Turns the day of the year into a short list of quests, counts level play into them and keeps the
 * result in the event's saved record. ApplyLoadData sets the step fields and then rebuilds the
 * list, reading saved counts back by list position. Apart from levelLost, the counting calls pile
 * up pending amounts; Commit folds these into the quests and lifts their dirty marks to the event,
 * and SaveCurrentState writes the record. The frame callbacks save what changed and keep timer and
 * widget current. GivePlayerReward marks the day done, which later rebuilds show as finished
 * quests.
 */
#include "events/kinds/TQVDailyQuestEvent.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "events/engine/RewardHelper.h"
#include "records/events/EventKeys.h"
#include "session/account/FunctionModels.h"
#include "events/screens/WidgetDailyQuest.h"
#include "events/screens/WidgetManager.h"
#include "foundation/data/TimestampHelper.h"
#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/system/Format.h"
#include "session/hub/GameManager.h"
#include "session/ports/AnalyticsPort.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/titledata/TuningData.h"
#include "ui/framework/popups/UILockHandler.h"

namespace Harrowind::TQV::EventSystem {

namespace {

// Progress is saved by position in objectiveList: the first quest uses obj0Counter and
// obj0isSuccess. Renaming the keys would cut players off from counts already saved.
std::string CounterKey(size_t i) { return "obj" + std::to_string(i) + "Counter"; }
std::string SuccessKey(size_t i) { return "obj" + std::to_string(i) + "isSuccess"; }

std::string Localized(const std::string& id, const std::string& fallback) {
  GameManager* app = GameManager::Instance();
  return app != nullptr ? app->GetlocalizeString(id, fallback).value_or(fallback) : fallback;
}

// Null for a null frame and for one whose object carries no daily quest widget, so callers test
// the result.
UI::WidgetDailyQuest* WidgetOf(UI::IEventUIFrame* frame) {
  return frame ? frame->gameObject()->GetComponent<UI::WidgetDailyQuest>() : nullptr;
}

}  // namespace

TQVDailyQuestEvent::TQVDailyQuestEvent() { eventType = TQVEventType::DailyQuest; }

void TQVDailyQuestEvent::Create(TQVEventHandler* owner) {
  TQVTimeBaseEvent::Create(owner);
  TQVObjectiveEvents::RegisterCounter(TQVEventType::DailyQuest, this);
  TQVObjectiveEvents::RegisterQuests(this);
  IDailyQuestEvent::Register(this);
}

// Mirrors Create: a registration added there needs its counterpart here, ahead of the base
// teardown.
void TQVDailyQuestEvent::OnDestroy() {
  TQVObjectiveEvents::RegisterCounter(TQVEventType::DailyQuest, nullptr, this);
  TQVObjectiveEvents::RegisterQuests(nullptr, this);
  IDailyQuestEvent::Register(nullptr, this);
  TQVTimeBaseEvent::OnDestroy();
}

void TQVDailyQuestEvent::ResetEvent(bool forcerenew) {
  TQVTimeBaseEvent::ResetEvent(forcerenew);
  objectiveList.clear();
}

bool TQVDailyQuestEvent::IsValid() const {
  const EventList::Data* row = Info();
  // Asks TQVBaseEvent directly instead of TQVTimeBaseEvent. The row is read only after that check
  // has passed.
  return TQVBaseEvent::IsValid() && row->IsDateTimeValid() && IsLevelValid();
}

bool TQVDailyQuestEvent::IsSuccessAll() const {
  // all_of is true for an empty list, so without the first test a day with no quests would count
  // as finished.
  return !objectiveList.empty() &&
         std::all_of(objectiveList.begin(), objectiveList.end(), [](const auto& quest) { return quest->IsSuccess; });
}

// The pointers stay owned by objectiveList and dangle after the next ResetEvent or
// InitialObjectives, so fetch them again rather than keep them.
std::vector<DailyQuestObjective*> TQVDailyQuestEvent::Quests() {
  std::vector<DailyQuestObjective*> quests;
  for (const auto& quest : objectiveList) quests.push_back(quest.get());
  return quests;
}

// ---- the day's quests

int32_t TQVDailyQuestEvent::GoalOf(const DailyQuestObjectives::Data& definition, int32_t r) {
  // Single precision, a half to the even whole number.
  const float span = static_cast<float>(r) / 100.0f * static_cast<float>(definition.AmountHigh - definition.AmountLow);
  // With amounts 10 to 20, r 25 gives 2.5, rounded to 2 for a goal of 12; r 75 gives 7.5, rounded
  // to 8 for a goal of 18.
  return definition.AmountLow + static_cast<int32_t>(std::nearbyint(span));
}

void TQVDailyQuestEvent::InitialObjectives(int32_t dayNumber) {
  objectiveList.clear();
  // Everyone draws the same r on the same day.
  Engine::Random::InitState(dayNumber);
  // One draw serves all of the day's quests. It must stay the first after seeding, as an extra
  // draw ahead of it would shift the goals.
  const int32_t r = Engine::Random::Range(0, 100);
  const auto plan = TuningData::Instance().Get<DailyQuestSchedule>();
  const auto definitions = TuningData::Instance().Get<DailyQuestObjectives>();
  // With no plan the list stays empty and currentDay keeps its earlier value.
  if (!plan || plan->Items.empty()) {
    TodaysQuests.reset();
    return;
  }
  // The day wraps round the plan by row position: with 30 rows, day 1 takes row 1, day 30 row 0
  // and day 31 row 1 again.
  currentDay = dayNumber % static_cast<int32_t>(plan->Items.size());
  TodaysQuests = plan->Items[static_cast<size_t>(currentDay)];
  if (!definitions) return;
  // Walking the definitions, not the plan, sets the quest order and with it the saved slots. A
  // goal id without a definition simply adds no quest.
  for (const DailyQuestObjectives::Data& definition : definitions->items)
    if (definition.GoalID == TodaysQuests->goal1 || definition.GoalID == TodaysQuests->goal2 ||
        definition.GoalID == TodaysQuests->goal3)
      SetupObjective(definition, r);
}

void TQVDailyQuestEvent::SetupObjective(const DailyQuestObjectives::Data& definition, int32_t r) {
  auto quest = std::make_unique<RewardObjective>(m_currStep, definition, GoalOf(definition, r));
  if (questSprites) {
    quest->goalSprite = questSprites->GetSpriteByLabel(definition.GoalType);
    if (!quest->goalSprite) quest->goalSprite = questSprites->GetSpriteByLabel(definition.GoalVariable);
  }
  // The slot is the list size before the push. SaveCurrentState writes by the same index, so the
  // order must not change between saving and loading.
  const size_t i = objectiveList.size();
  quest->count = static_cast<int32_t>(LongOf(CounterKey(i).c_str()));
  quest->IsSuccess = FlagOf(SuccessKey(i).c_str());
  // state is what is still missing: goal 4 with count 1 leaves 3.
  quest->state = quest->goal - quest->count;
  // A day already done overrides the saved counts, because the reward can be given while some
  // counts are below their goals.
  if (IsDone()) {
    quest->IsSuccess = true;
    quest->count = quest->goal;
    quest->state = 0;
  }
  objectiveList.push_back(std::move(quest));
}

// ---- counting

template <typename Pred>
void TQVDailyQuestEvent::AddToUnfinished(int32_t amount, bool dirty, Pred matches) {
  // The amount waits in accquiredCount; count and state do not move until Commit.
  for (const auto& quest : objectiveList) {
    if (!quest->Unfinished() || !matches(*quest)) continue;
    quest->accquiredCount += amount;
    quest->playAnim = true;
    if (dirty) quest->IsDirty = true;
  }
}

bool TQVDailyQuestEvent::AddObjectiveItem(const MatchThree::PuzzlePiece& piece) {
  EUIObjectiveTypes type = MatchThree::MatchBlockHelper::GetObjectiveType(piece, 0);
  // A rocket counts the same whichever way it points.
  if (type == EUIObjectiveTypes::RocketHozointal) type = EUIObjectiveTypes::RocketVertical;
  if (type == EUIObjectiveTypes::None) return false;
  bool counted = false;
  AddToUnfinished(1, false, [type, &counted](const RewardObjective& quest) {
    // A quest with its own target item takes only that type. The special list is consulted only
    // when the target is None.
    const bool of = quest.Data.TargetItem == type ||
                    (quest.Data.TargetItem == EUIObjectiveTypes::None && quest.Data.specialTargets &&
                     std::find(quest.Data.specialTargets->begin(), quest.Data.specialTargets->end(), type) !=
                         quest.Data.specialTargets->end());
    counted = counted || of;
    return of;
  });
  return counted;
}

void TQVDailyQuestEvent::ObjectiveItemCreated(EUIObjectiveTypes objective, int32_t count) {
  // Compares the quest's type, not Data.TargetItem, the field cleared pieces are matched on.
  AddToUnfinished(count, true, [objective](const RewardObjective& quest) { return quest.type == objective; });
}

void TQVDailyQuestEvent::CreatedSpellbook(int32_t count) {
  AddToUnfinished(count, true, [](const RewardObjective& quest) { return quest.Data.GoalVariable == "CreateSpellbooks"; });
}

void TQVDailyQuestEvent::levelWon() {
  // A win feeds both kinds alike; they part in levelLost, which resets only NoFail.
  AddToUnfinished(1, true, [](const RewardObjective& quest) {
    return quest.Data.GoalVariable == "Any" || quest.Data.GoalVariable == "NoFail";
  });
}

void TQVDailyQuestEvent::EarnCoins(int32_t coins) {
  AddToUnfinished(coins, true, [](const RewardObjective& quest) { return quest.Data.GoalVariable == "Coins"; });
}

void TQVDailyQuestEvent::levelLost() {
  for (const auto& quest : objectiveList) {
    if (!quest->Unfinished() || quest->Data.GoalVariable != "NoFail") continue;
    quest->count = 0;
    quest->state = quest->goal;
    quest->playAnim = true;
    quest->IsDirty = true;
  }
  // Commit goes first because it lifts the quests' dirty marks to the event, and the base save is
  // passed that mark, not the forced flag.
  Commit();
  SaveCurrentState(true);
}

void TQVDailyQuestEvent::Commit() {
  TQVTimeBaseEvent::Commit();
  for (const auto& quest : objectiveList) {
    quest->CommitObjectives(false, "");
    // The mark moves from quest to event, so one change asks for one save.
    if (quest->IsDirty) IsDirty = true;
    quest->IsDirty = false;
  }
}

// ---- the day's reward

void TQVDailyQuestEvent::GivePlayerReward(std::function<void()> onClose) {
  const std::string rewardId = TodaysQuests ? TodaysQuests->RewardId.value_or("") : std::string();
  RewardHelper::ShowEventBundleReward(::TQV::PlayFabService::Api::Models::ClaimEventRewardRequest::RewardKey_DailyQuest, currentDay, rewardId, std::move(onClose),
                                      Localized("id_string_55", "Daily Quest Completed"), "DailyQuest");
  if (UI::WidgetManager* widgets = UI::WidgetManager::Instance())
    widgets->UpdateEventPanel(TQVEventType::None, 0, 0, false, -1);
  // Quests below their goal are marked too. Their counts stay as they are until a rebuild raises
  // them to the goal.
  for (const auto& quest : objectiveList) quest->IsSuccess = true;
  IsDirty = true;
  SetCompleted();
  SaveCurrentState(true);
  std::map<std::string, std::string> properties;
  // Reported from 1 upwards: index 0 becomes 1, and no selected level becomes 0.
  properties["level_id"] = std::to_string(LevelHelper::SelectedLevelIndex().value_or(-1) + 1);
  properties["Reward_Id"] = rewardId;
  properties["current_day"] = std::to_string(currentDay);
  const std::pair<const char*, const char*> goals[] = {{"goal1", "Easy"}, {"goal2", "Mid"}, {"goal3", "Hard"}};
  // The first quest of each difficulty is reported; a difficulty without a quest leaves its key
  // out.
  for (const auto& [key, difficulty] : goals)
    for (const auto& quest : objectiveList)
      if (quest->Data.Difficulty == difficulty) {
        properties[key] = quest->Data.GoalID;
        break;
      }
  Ports::Analytics().LogEventWithinSession("Daily_Quests_Complete", properties);
}

void TQVDailyQuestEvent::SetCompleted() {
  m_currStep = m_maxStep;
  if (EventVariantDataSet* record = SaveData()) (*record)[EventKeys::Done].SetasBool(true);
  IsDirty = true;
}

// ---- the record

void TQVDailyQuestEvent::ApplyLoadData(bool force) {
  TQVTimeBaseEvent::ApplyLoadData(force);
  VerifyValid(false);
  // The step must be set before InitialObjectives, which hands it to each quest it builds.
  m_currStep = static_cast<int32_t>(LongOf(EventKeys::CurrStep));
  const auto definitions = TuningData::Instance().Get<DailyQuestObjectives>();
  m_maxStep = definitions ? definitions->MaxStep() : 0;
  // Server time picks the day, so the device clock has no say in which quests appear.
  InitialObjectives(TimestampHelper::CurrentServerTime().DayOfYear());
  Engine::Debug::Log(System::Format("[TRACE] ApplyLoadData : {0}", m_currStep));
}

void TQVDailyQuestEvent::OnRenewdEvent() {
  TQVTimeBaseEvent::OnRenewdEvent();
  // Done has to be cleared here, or the next rebuild would show the new day's quests as finished.
  if (EventVariantDataSet* record = SaveData()) {
    (*record)[EventKeys::Done].SetasBool(false);
    (*record)[EventKeys::CurrStep].SetasInt(0);
  }
  IsDirty = true;
}

void TQVDailyQuestEvent::SaveCurrentState(bool isForce) {
  if (isForce || IsDirty) {
    // Without a record nothing is written here, yet the base save still runs.
    if (EventVariantDataSet* record = SaveData()) {
      for (size_t i = 0; i < objectiveList.size(); ++i) {
        (*record)[CounterKey(i)].SetasInt(objectiveList[i]->count);
        (*record)[SuccessKey(i)].SetasBool(objectiveList[i]->IsSuccess);
      }
      (*record)[EventKeys::CurrStep].SetasInt(m_currStep);
    }
  }
  // Sent only when marked changed, whatever the caller forces.
  TQVTimeBaseEvent::SaveCurrentState(IsDirty);
  IsDirty = false;
}

// ---- the widget

void TQVDailyQuestEvent::OnUpdate(UI::IEventUIFrame* frame, Option option) {
  TQVTimeBaseEvent::OnUpdate(frame, option);
  if (frame && IsValid()) RefreshUI(frame);
}

void TQVDailyQuestEvent::OnPreUpdate(UI::IEventUIFrame* frame, Option) {
  // Changes lifted by Commit are written here on the next frame update.
  if (IsDirty) SaveCurrentState(true);
  if (!IsCompleted()) {
    RefreshUI(frame);
    // This event opens no start popup.
    if (frame && !frame->isActiveAndEnabled() && IsNeedStartup) IsNeedStartup = false;
  }
  // Outside the completed check, so a finished day keeps its frame while time remains.
  if (frame && TimeSeconds() > 0) frame->ToggleFrame(true);
}

UI::IEventUIFrame* TQVDailyQuestEvent::RefreshUI(UI::IEventUIFrame* frame) {
  // A done day shows a timer of 0 even when time is left.
  if (frame) frame->StartTimer(IsDone() ? 0 : TimeSeconds(), true);
  return frame;
}

void TQVDailyQuestEvent::OnPostUpdate(UI::IEventUIFrame* frame, Option option) {
  if (option == Option::HoldPostUpdate) return;
  // While the UI is locked the event is only reserved with the manager, and neither the time-over
  // step nor the quest check runs.
  if (UILockHandler::IsLocked()) {
    if (UI::WidgetManager* manager = UI::WidgetManager::Instance()) manager->ReserveTriggerEvent(eventType);
    return;
  }
  if (IsCompleted() || frame == nullptr || !frame->isActiveAndEnabled()) return;
  if (TimeSeconds() < 1) OnTimeOver(frame);
  if (UI::WidgetDailyQuest* widget = WidgetOf(frame)) widget->CheckWidgetObjectives(false);
}

}  // namespace Harrowind::TQV::EventSystem
