#pragma once
// The habitat progression as the server side sees it (title-data key "HabitatData"): the first
// habitat and, per habitat, its restoration actions with their costs, the total cost, the next
// habitat, the level that completes it and its reward. The offline account walks it.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/system/Exceptions.h"
#include "platform/system/Record.h"

namespace Harrowind::TQV {

class HabitatServerData {
 public:
  struct HabitatActionData {
    int32_t Cost = 0;
    static constexpr auto Schema = System::Record<HabitatActionData>(System::Field("Cost", &HabitatActionData::Cost, "c"));
  };

  struct HabitatData {
    std::map<std::string, HabitatActionData> Actions;
    std::optional<std::string> NextHabitat;
    std::optional<std::string> CompleteLevel;
    int32_t TotalCost = 0;
    std::optional<std::string> Reward;
    static constexpr auto Schema = System::Record<HabitatData>(
        System::Field("Actions", &HabitatData::Actions, "a"), System::Field("NextHabitat", &HabitatData::NextHabitat, "n"),
        System::Field("CompleteLevel", &HabitatData::CompleteLevel, "cl"),
        System::Field("TotalCost", &HabitatData::TotalCost, "tc"), System::Field("Reward", &HabitatData::Reward, "r"));
  };

  std::optional<std::string> StartHabitatId;
  std::map<std::string, HabitatData> HabitatInfo;

  static constexpr auto Schema = System::Record<HabitatServerData>(
      System::Field("StartHabitatId", &HabitatServerData::StartHabitatId, "sh"),
      System::Field("HabitatInfo", &HabitatServerData::HabitatInfo, "hd"));

  // Reads the JSON object; an absent key leaves its field as made. Bad JSON raises FormatException.
  static std::shared_ptr<HabitatServerData> Create(std::string_view json);

  // The same table from the habitat design asset (StartHabitatId; Habitats, each with Id,
  // NextHabitat, CompleteLevel, Reward and Sets of Actions with Id and Cost). The event habitats
  // are left out. Two habitats with one id, or two actions of a habitat with one id, raise
  // ArgumentException.
  template <typename Tuning>
    requires(!std::is_convertible_v<const Tuning&, std::string_view>)
  static std::shared_ptr<HabitatServerData> Create(const Tuning& tuning) {
    auto table = std::make_shared<HabitatServerData>();
    table->StartHabitatId = tuning.StartHabitatId;
    for (const auto& habitat : tuning.Habitats) {
      HabitatData data;
      int32_t total = 0;
      for (const auto& set : habitat.Sets) {
        for (const auto& action : set.Actions) {
          total += action.Cost;
          if (!data.Actions.emplace(action.Id, HabitatActionData{action.Cost}).second)
            throw System::ArgumentException("An item with the same key has already been added. Key: " + std::string(action.Id));
        }
      }
      data.Reward = habitat.Reward;
      data.CompleteLevel = habitat.CompleteLevel;
      data.NextHabitat = habitat.NextHabitat;
      data.TotalCost = total;
      if (!table->HabitatInfo.emplace(habitat.Id, std::move(data)).second)
        throw System::ArgumentException("An item with the same key has already been added. Key: " + std::string(habitat.Id));
    }
    return table;
  }
};

}  // namespace Harrowind::TQV
