/*
 * Prices or completes the open tasks of a habitat in the progress record, and sends that record to
 * the account service with a star balance and a level. Pricing and completing both start at the
 * record's SetsCompleted and look tasks up in the tuning data. CompleteHabitat chains the steps:
 * the tasks must be marked first, because the save serializes the player's live progress. The
 * player's own currency is only read here, not charged.
 */
#include "models/habitats/HabitatCompletion.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "models/habitats/HabitatManager.h"
#include "session/account/AccountService.h"
#include "session/account/FunctionModels.h"
#include "session/hub/GameData.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "tuning/habitats/HabitatList.h"
#include "tuning/titledata/TuningData.h"

namespace Harrowind::TQV {

namespace {

// Null when the tuning data, its habitat list or the id is missing; the callers treat all three as
// an unknown habitat.
const Habitat* FindHabitat(const std::string& id) {
  const TuningData* store = TuningData::InstanceOrNull();
  const auto list = store ? store->HabitatList() : nullptr;
  return list ? list->GetHabitat(id) : nullptr;
}

bool Built(const HabitatProgress::Data& record, const std::string& id) {
  return std::find(record.ActionsCompleted.begin(), record.ActionsCompleted.end(), id) != record.ActionsCompleted.end();
}

}  // namespace

int32_t HabitatCompletion::RequiredStars(const HabitatProgress& progress, const std::string& habitatId) {
  const Habitat* habitat = FindHabitat(habitatId);
  if (habitat == nullptr) return 0;
  // A habitat not yet started has no record; the empty one prices it in full without adding an
  // entry to the progress.
  const HabitatProgress::Data empty;
  const HabitatProgress::Data* found = progress.GetHabitatProgress(habitatId);
  const HabitatProgress::Data& record = found != nullptr ? *found : empty;
  int32_t stars = 0;
  // With SetsCompleted 1, sets costing {2, 3} and {4, 5} and the 4 already built, this gives 5. A
  // count past the last set gives 0.
  for (size_t set = static_cast<size_t>(std::max(record.SetsCompleted, 0)); set < habitat->Sets.size(); ++set)
    for (const auto& action : habitat->Sets[set].Actions)
      if (!Built(record, action.Id)) stars += action.Cost;
  return stars;
}

int32_t HabitatCompletion::CompleteRemainingTasks(HabitatProgress& progress, const std::string& habitatId) {
  const Habitat* habitat = FindHabitat(habitatId);
  if (habitat == nullptr) return 0;
  // Creates the record of a habitat not yet started. The unknown id has returned above, so it
  // leaves no entry behind.
  HabitatProgress::Data& record = progress.Habitats[habitatId];
  int32_t spent = 0;
  while (record.SetsCompleted >= 0 && static_cast<size_t>(record.SetsCompleted) < habitat->Sets.size()) {
    for (const auto& action : habitat->Sets[static_cast<size_t>(record.SetsCompleted)].Actions) {
      if (Built(record, action.Id)) continue;
      record.AddCompleted(action.Id);
      // emplace keeps a price already booked: a task of cost 4 with an entry in ActionStars is
      // marked built but adds 0 to the sum.
      if (record.ActionStars.emplace(action.Id, action.Cost).second) spent += action.Cost;
    }
    ++record.SetsCompleted;
  }
  auto& completed = progress.HabitatsCompleted;
  // The id is listed once however often this runs; a repeated call finds no set left and returns
  // 0.
  if (std::find(completed.begin(), completed.end(), habitatId) == completed.end()) completed.push_back(habitatId);
  return spent;
}

System::Json HabitatCompletion::ProgressJson(const HabitatProgress& progress) {
  System::Json json = System::Json::object();
  json["Habitats"] = System::ToJson(progress.Habitats);
  json["HabitatsCompleted"] = System::ToJson(progress.HabitatsCompleted);
  json["CurrentHabitat"] = progress.CurrentHabitat ? System::Json(*progress.CurrentHabitat) : System::Json();
  return json;
}

void HabitatCompletion::SaveProgress(int32_t stars, std::function<void(SaveResult)> onAnswer) {
  GameData* hub = GameData::Instance();
  if (HabitatManager::Instance().IsEventHabitat() || hub == nullptr || !hub->playerData) {
    if (onAnswer) onAnswer(SaveResult::NotSent);
    return;
  }
  PlayFabService::Api::Models::SaveHabitatProgressRequest request;
  request.Progress = ProgressJson(hub->playerData->HabitatProgress);
  request.Stars = stars;
  // The index counts from 0 and the level from 1, so index 4 is sent as level 5.
  request.Level = hub->levelInfo ? hub->levelInfo->SelectedLevelIndex() + 1 : 1;
  AccountService::Instance().SaveHabitatProgress(
      request, [onAnswer = std::move(onAnswer)](const PlayFabService::PlayFabServiceResponse<bool>& response) {
        // A successful answer without a result counts as saved; an explicit false counts as
        // failed.
        if (onAnswer) onAnswer(response.IsSuccess() && response.Result.value_or(true) ? SaveResult::Saved : SaveResult::Failed);
      });
}

int32_t HabitatCompletion::CompleteHabitat(const std::string& habitatId, bool starsTaken, std::function<void(SaveResult)> onAnswer) {
  GameData* hub = GameData::Instance();
  // SaveProgress makes this check as well, but playerData is already dereferenced before that
  // call.
  if (hub == nullptr || !hub->playerData) {
    if (onAnswer) onAnswer(SaveResult::NotSent);
    return 0;
  }
  const int32_t spent = CompleteRemainingTasks(hub->playerData->HabitatProgress, habitatId);
  const int32_t balance = hub->playerData->GetCurrencyValue(PlayerData::CURRENCY_ST);
  // With a balance of 100 and 30 spent, 70 is sent, or 100 when the caller has already taken the
  // stars.
  SaveProgress(starsTaken ? balance : balance - spent, std::move(onAnswer));
  return spent;
}

}  // namespace Harrowind::TQV
