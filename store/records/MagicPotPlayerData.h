#pragma once
// The player's coin pot: the coins collected, the win streak, the end of the current activation
// and the last purchase. Kept in the player data and saved as user data "MagicPot".
#include <cstdint>
#include <optional>

#include "platform/system/DateTime.h"
#include "platform/system/Record.h"

namespace KTZ::TQV::Playfab {

class MagicPotPlayerData {
 public:
  int32_t CurrentCoins = 0;
  std::optional<int64_t> LastPurchaseDateSecs;
  int32_t WinStreak = 0;
  std::optional<int64_t> ExpirySecs;

  static constexpr auto Schema = System::Record<MagicPotPlayerData>(
      System::Field("CurrentCoins", &MagicPotPlayerData::CurrentCoins),
      System::Field("LastPurchaseDateSecs", &MagicPotPlayerData::LastPurchaseDateSecs),
      System::Field("WinStreak", &MagicPotPlayerData::WinStreak),
      System::Field("ExpirySecs", &MagicPotPlayerData::ExpirySecs));

  // 1970-01-01 UTC plus ExpirySecs; nothing when unset.
  std::optional<System::DateTime> ExpiryDate() const {
    if (!ExpirySecs) return std::nullopt;
    return System::DateTime::FromUnixSeconds(*ExpirySecs);
  }
};

}  // namespace KTZ::TQV::Playfab
