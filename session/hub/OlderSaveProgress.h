#pragma once
// What a player of an earlier version had won that the account keeps now: the levels, coins,
// lives and hammers of the older save. The current form of the save holds none of them, so at
// the takeover of an older save they are kept in the stored settings, checked like the save's own
// values, until the account service has taken them into the account; that service then clears
// them, so that they reach the account once.
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

struct OlderSaveProgress {
  static constexpr const char* Key = "OlderSaveProgress";

  int32_t levelsWon = 0;
  int32_t coins = 0;
  int32_t lives = 0;
  int32_t hammers = 0;

  // From the older save's "gd" object: the level records' completions ("li" "ltc") or else the
  // highest level won ("pd" "hl", a level index), and "pd" "tc", "l" and "h". Nothing when it
  // holds none of them.
  static std::optional<OlderSaveProgress> FromOlderSave(const nlohmann::ordered_json& saved);
  // Keeps it for the account; it stays until Clear.
  void Keep() const;
  // What waits for the account: nothing when none does, or when its check fails.
  static std::optional<OlderSaveProgress> Pending();
  static void Clear();
};
