#include "rewards/DailyBonusPopup.h"

#include "session/hub/GameData.h"
#include "session/hub/SessionServices.h"
#include "tuning/store/TuningData.h"
#include "tuning/tables/DailyLoginReward.h"
#include "tuning/tables/TitleConstants.h"

namespace Harrowind::TQV {

namespace {
const DailyLoginReward::RewardDay* Day(int32_t week, int32_t day) {
  const TuningData* tuning = TuningData::InstanceOrNull();
  const auto table = tuning != nullptr ? tuning->Get<DailyLoginReward>() : nullptr;
  return table ? table->GetDailyReward(week - 1, day - 1) : nullptr;
}
}  // namespace

std::shared_ptr<Bundle> DailyBonusPopup::GetBundle(int32_t week, int32_t day, const std::string& quality) const {
  const DailyLoginReward::RewardDay* reward = Day(week, day == 7 ? 7 : day);
  if (reward == nullptr) return nullptr;
  std::string item = reward->CatalogItemId;
  if (day != 7 && quality == DailyLoginReward::Quality_Medium) item = reward->MediumReward;
  if (day != 7 && quality == DailyLoginReward::Quality_Bad) item = reward->BadReward;
  const auto& lookup = SessionServices::Current().getBundleByItemId;
  const Bundle* bundle = lookup ? lookup(item) : nullptr;
  return bundle != nullptr ? std::make_shared<Bundle>(*bundle) : nullptr;
}

bool DailyBonusPopup::GetHasCollectible(int32_t week, int32_t day) const {
  const DailyLoginReward::RewardDay* reward = Day(week, day);
  if (reward == nullptr || !reward->Collectible || reward->Collectible->weights.empty()) return false;
  const TuningData* tuning = TuningData::InstanceOrNull();
  const auto constants = tuning != nullptr ? tuning->Get<TitleConstants>() : nullptr;
  const GameData* hub = GameData::Instance();
  const int32_t selected = hub != nullptr && hub->levelInfo ? hub->levelInfo->SelectedLevelIndex() : -1;
  return constants && constants->CollectiblesUnlockLevel < selected + 1;
}

}  // namespace Harrowind::TQV
