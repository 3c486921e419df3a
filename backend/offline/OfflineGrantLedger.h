#pragma once
// The offline account as the shared grant rules see it: the session's player state and level
// records, and the account file's two kinds of player data. Where the game's caller applies a
// currency answer itself, the ledger holds the rules' currency changes aside (Staged) so that the
// caller's own step applies them once.
#include <map>
#include <string>

#include "backend/grants/GrantLedger.h"
#include "backend/grants/GrantRules.h"
#include "backend/offline/LocalSaveData.h"

class LevelInfo;
class PlayerData;

namespace Harrowind::LocalFileService {

class OfflineGrantLedger : public Grants::GrantLedger {
 public:
  enum class Currencies { Applied, Staged };
  OfflineGrantLedger(PlayerData* player, LevelInfo* levels, SaveData& save, int32_t absenceDays,
                     Currencies currencies = Currencies::Applied)
      : player_(player), levels_(levels), save_(save), absenceDays_(absenceDays), staged_(currencies == Currencies::Staged) {}

  // The tables of the tuning store.
  static Grants::GrantTuning Tuning();

  bool HasCurrency(const std::string& code) const override;
  int32_t Balance(const std::string& code) const override;
  int32_t RechargeMax(const std::string& code) const override;
  void ChangeCurrency(const std::string& code, int32_t change) override;
  void RefillLives() override;
  void GrantItems(const std::vector<std::string>& itemIds) override;
  std::optional<std::string> HeldItem(const std::string& instanceId) const override;
  bool OpenContainer(const std::string& instanceId) override;
  std::vector<std::string> UnlockedBoosters() const override;
  void SetUnlockedBoosters(const std::vector<std::string>& itemClasses) override;
  std::optional<std::string> CountPlay(const std::string& levelName, bool completed) override;
  std::optional<std::string> UserData(const std::string& key) const override;
  void SetUserData(const std::string& key, const std::string& value) override;
  std::optional<std::string> ReadOnlyData(const std::string& key) const override;
  void SetReadOnlyData(const std::string& key, const std::string& value) override;
  // The offline boards list nobody: nothing is counted.
  void AddStatistic(const std::string&, int32_t) override {}
  bool KeepsAttempts() const override { return false; }
  int32_t AbsenceDays() const override { return absenceDays_; }
  int64_t NowSeconds() const override;
  void NoteRedeemedPromoCode(const std::string& code) override;

 private:
  PlayerData* player_;
  LevelInfo* levels_;
  SaveData& save_;
  int32_t absenceDays_;
  bool staged_;
  std::map<std::string, int32_t> changes_;
};

}  // namespace Harrowind::LocalFileService
