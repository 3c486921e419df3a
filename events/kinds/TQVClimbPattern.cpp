#include "events/kinds/TQVClimbPattern.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "events/engine/RewardHelper.h"
#include "events/records/EventKeys.h"
#include "foundation/data/TimestampHelper.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Debug.h"
#include "platform/system/Format.h"
#include "session/hub/SessionServices.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/EventTable.h"
#include "tuning/store/TuningData.h"
#include "tuning/tables/RandomLevelDataSets.h"

namespace Harrowind::TQV::EventSystem::ClimbPattern {

std::shared_ptr<const TrophyRoomReward> RewardTable() {
  return TuningData::Instance().Get<TrophyRoomReward>("TrophyRoomRewardList");
}

const TrophyRoomReward::Data* RewardRow(TQVEventType type, int32_t step) {
  const auto table = RewardTable();
  return table ? table->GetReward(type, step) : nullptr;
}

std::string FindMissingData(TQVEventType type, bool specialLevels) {
  const auto sets = TuningData::Instance().Get<RandomLevelDataSets>();
  if (!sets || (specialLevels ? sets->GetSpecialLevels(type).empty() : !sets->dicLevelSets.contains(type)))
    return "level set " + TQVBaseEvent::TypeName(type);
  const auto row = DataTable::Get<EventTable::Data>(type);
  if (!row || row->group.empty()) return "event sheet row";
  if (!RewardRow(type, row->GoalLevels)) return "final reward row";
  return {};
}

bool ApplyStep(TQVTimeBaseRandomLevelEvent& event) {
  if (!event.levelList) return false;
  const Variant* step = event.SaveData()->TryGet(EventKeys::CurrStep);
  event.SetcurrStep(step ? step->asInt() : 0);
  event.SetmaxStep(event.levelList->MaxStep());
  if (!event.IsCompleted()) event.CurrLevelData = event.levelList->GetLevel(event.currStep());
  return true;
}

void Reset(TQVTimeBaseRandomLevelEvent& event) {
  event.IsRunningAnimation = false;
  if (EventVariantDataSet* record = event.SaveData()) (*record)[EventKeys::Sticker].SetasString("0");
  event.CurrLevelData = nullptr;
  event.UpdateSaveVersion(false);
}

void AddLevelCollections(TQVTimeBaseRandomLevelEvent& event) {
  const MatchThree::MatchThreeGame* game = MatchThree::MatchThreeGame::Instance();
  EventVariantDataSet* record = event.SaveData();
  if (!record) return;
  const auto add = [record](const char* key, int32_t amount) {
    const Variant* held = record->TryGet(key);
    (*record)[key].SetasInt((held ? held->asInt() : 0) + amount);
  };
  add(EventKeys::SpellBooks, game ? game->spellBookCollected : 0);
  add(EventKeys::Moons, game ? game->collectedMoons : 0);
}

bool IsSmallWinStep(const TQVTimeBaseRandomLevelEvent& event, int32_t level) {
  const auto smallWins = event.SmallWinlist();
  return smallWins && std::find(smallWins->begin(), smallWins->end(), level) != smallWins->end();
}

bool Activate(TQVTimeBaseRandomLevelEvent& event, bool storeFailCount) {
  Engine::Debug::Log("Is Event Type" + TQVBaseEvent::TypeName(event.eventType));
  EventVariantDataSet* record = event.SaveData();
  if (!record || event.IsActivated()) return false;
  event.ToggleMark(true);
  (*record)[EventKeys::MarkDate].SetasLong(TimestampHelper::CurrentUTCTimestamp());
  if (storeFailCount) (*record)[EventKeys::FailCounter].SetasString("0");
  event.IsDirty = true;
  if (const auto& log = SessionServices::Current().logEventWithinSession) {
    const EventList::Data* row = event.Info();
    std::map<std::string, std::string> properties{{"Unique_Id", std::to_string(event.UniqueId())}};
    log((row && row->nick ? *row->nick : TQVBaseEvent::TypeName(event.eventType)) + "_Activated", properties);
  }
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
  auto closed = std::make_shared<bool>(false);
  // The panel claims the row under its idx and ends once it has closed.
  RewardHelper::StartEventBundleReward(args, BundleWrapped::Create(RewardHelper::GetBundleByItemId(id), row->weights, row->idx),
                                       [closed] { *closed = true; }, nullptr);
  if (!RewardHelper::GetBundleByItemId(id)) {
    Engine::Debug::LogError("[TQVEvent] no bundle for the reward " + id);
    *closed = true;
  }
  const std::function<bool()> done = [closed] { return *closed; };
  co_await TQVBaseEvent::WaitUntil(done, 25, -1);
  if (!event) co_return;
  event->coRewardRtn = {};
  if (const auto& log = SessionServices::Current().logEventWithinSession) {
    const EventList::Data* info = event->Info();
    std::map<std::string, std::string> properties{{"Bundle", id}, {"Unique_Id", std::to_string(event->UniqueId())}};
    log((info && info->nick ? *info->nick : TQVBaseEvent::TypeName(event->eventType)) + "_Rewards", properties);
  }
  event->IsDirty = true;
  if (callbackEnd) callbackEnd();
}

}  // namespace Harrowind::TQV::EventSystem::ClimbPattern
