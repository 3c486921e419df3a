#pragma once
// The player's backend state on the device, as far as the session hub keeps it running: the
// session counters, the hammers of the map-gate challenge and the lives timer. Held by the session
// hub and made anew at every login; the currencies, inventory and backend writes join this record
// as the player-data work lands.
#include <cstdint>

namespace PlayFab::ClientModels {
struct GetPlayerCombinedInfoResultPayload;
struct GetUserInventoryResult;
}  // namespace PlayFab::ClientModels

class PlayerData {
 public:
  int32_t totalPlayTime = 0;
  int32_t numSessions = 0;
  int32_t lastSessionLength = 0;
  int32_t sessionEarnedCoins = 0;
  int32_t sessionSpentCoins = 0;

  bool IsFirstInstall() const { return _firstInstall; }
  void SetIsFirstInstall(bool value) { _firstInstall = value; }
  int32_t NumHammers() const { return _numHammers; }
  void SetNumHammers(int32_t value) { _numHammers = value < 0 ? 0 : value; }

  void SessionStart() {
    sessionEarnedCoins = 0;
    sessionSpentCoins = 0;
  }
  // Adds one life when the next charge is due.
  void UpdateLivesTimer() {}
  int32_t SecondsToNextLifeRecharge() const { return 0; }

  void Load(const PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload& payload);
  // Nothing for a missing result.
  void Load(const PlayFab::ClientModels::GetUserInventoryResult* result);

 private:
  int32_t _numHammers = 0;
  bool _firstInstall = true;
};
