#pragma once
// The player's habitat restoration: per habitat the sets done and the actions built with their
// stars, the habitats completed, the current one and the order of the habitat list. The backend
// keeps it in the read-only user data "HabitatProgress", "HabitatsCompleted" and "CurrentHabitat";
// the client reads it at login, advances the current habitat past finished ones, and the habitat
// screens change it in memory before they send it back whole.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/playfab/ClientModels.h"
#include "platform/system/Record.h"
#include "tuning/habitats/Habitat.h"

class HabitatProgress {
 public:
  using Habitat = Harrowind::TQV::Habitat;
  using UserDataMap = std::map<std::string, PlayFab::ClientModels::UserDataRecord>;

  struct Data {
    int32_t SetsCompleted = 0;
    std::vector<std::string> ActionsCompleted;  // not stored: the keys of ActionStars
    std::map<std::string, int32_t> ActionStars;
    static constexpr auto Schema = System::Record<Data>(System::Field("SetsCompleted", &Data::SetsCompleted, "sc"),
                                                        System::Field("ActionStars", &Data::ActionStars, "as"));

    // Appends the id unless it is there already.
    void AddCompleted(const std::string& actionId);
    void Clear();
  };

  // Broker messages between the habitat screens; each names its habitat.
  struct HabitatUpgradedEvent {
    std::string HabitatId;
    std::optional<Habitat::HabitatAction> action;
    std::string storyKey;
  };
  struct HabitatProgressSave {
    std::string HabitatId;
    std::optional<Habitat::HabitatAction> action;
    std::string storyKey;
  };
  struct HabitatForceCompletedEvent {
    std::string HabitatId;
  };
  struct HabitatCompletedEvent {
    std::string HabitatId;
  };
  struct HabitatUnlockedEvent {
    std::string HabitatId;
  };
  struct HabitatInitializedEvent {
    std::string HabitatId;
  };

  std::map<std::string, Data> Habitats;
  std::optional<std::string> CurrentHabitat;
  std::vector<std::string> HabitatsCompleted;
  std::vector<Habitat> ProgressionOrder;

  // The three keys as stored, each only when present: no rebuild, no advance, no order.
  static HabitatProgress Create(const UserDataMap& userData);
  // Reads the three keys, advances the current habitat past finished ones and rebuilds the order.
  // A key whose text does not read is logged ("Could not read " and the key) and its field kept.
  void Load(const UserDataMap* userData);
  // The read-only user data of the login payload, then the start habitat when none is current
  // and the episode habitat in place of a current one that is not an episode.
  void Load(const PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload& payload);
  // A habitat reload: the reply's data, the start habitat when none is current, and an empty
  // record for the current habitat when it has none.
  void Reset(const PlayFab::ClientModels::GetUserDataResult& result);
  // Shares nothing in C++: a copy of the four fields.
  HabitatProgress Clone() const { return *this; }

  Data* GetHabitatProgress(const std::string& habitatId);
  const Data* GetHabitatProgress(const std::string& habitatId) const;
  void AddHabitatProgress(const std::string& habitatId, const Data* data, bool overwrite);
  void UnlockHabitat(const std::string& habitatId);
  bool GetHabitatIsUnlocked(const std::string& habitatId) const;
  // 1 once completed; else the share of the sets built, with the current set's built share; 0
  // for a habitat without record, sets or tuning. A set without actions counts as built.
  float GetHabitatProgressPercentage(const std::string& habitatId) const;
  void RebuildProgressionOrder();
  std::vector<std::string> GetOrderHabitatList() const;
  // The first supported habitat whose end level is set and not yet won.
  static const Habitat* FindEpisodeHabitat();
  int32_t GetHabitatIndex(const std::optional<std::string>& habitatId) const;
  int32_t GetCurrentHabitatIndex() const { return GetHabitatIndex(CurrentHabitat); }
  const std::optional<std::string>& GetCurrentHabitatName() const { return CurrentHabitat; }

  // The actions of the habitat's current set not yet built whose required actions are all built;
  // none for a habitat built by other code (isAutoBuild).
  static std::vector<Habitat::HabitatAction> GetOfferedActions(const Habitat& habitat, const Data& data);
  // Records the action as built for the price (the first price paid stays), counts its set done
  // once every action of it is built, and completes the habitat when its progress reaches 1.
  void CompleteAction(const Habitat& habitat, const std::string& actionId, int32_t price);

  // True when the habitat's end level is set and won.
  static bool IsCompleteLevelDone(const Habitat& habitat);

 private:
  void Advance();
  void DefaultCurrentHabitat();
};
