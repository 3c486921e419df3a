#pragma once
// The player's habitat restoration: per habitat the sets done and the actions built with their
// stars, the habitats completed, the current one and the order of the habitat list. The backend
// keeps it in the read-only user data "HabitatProgress", "HabitatsCompleted" and "CurrentHabitat".
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/Record.h"

namespace PlayFab::ClientModels {
struct GetPlayerCombinedInfoResultPayload;
struct GetUserDataResult;
}  // namespace PlayFab::ClientModels

class HabitatProgress {
 public:
  struct Data {
    int32_t SetsCompleted = 0;
    std::vector<std::string> ActionsCompleted;  // not stored: the keys of ActionStars
    std::map<std::string, int32_t> ActionStars;
    static constexpr auto Schema = System::Record<Data>(System::Field("SetsCompleted", &Data::SetsCompleted, "sc"),
                                                        System::Field("ActionStars", &Data::ActionStars, "as"));
  };

  std::map<std::string, Data> Habitats;
  std::optional<std::string> CurrentHabitat;
  std::vector<std::string> HabitatsCompleted;

  // The habitat work fills these in; until then the record stays as it is.
  void Load(const PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload& /*payload*/) {}
  void Reset(const PlayFab::ClientModels::GetUserDataResult& /*result*/) {}
};
