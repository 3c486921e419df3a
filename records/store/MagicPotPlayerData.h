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

  // Changed and not yet saved; the pot handler saves it on the next frame. Never written.
  bool IsDirty = false;

  // 1970-01-01 UTC plus ExpirySecs; nothing when unset.
  std::optional<System::DateTime> ExpiryDate() const { return FromSecs(ExpirySecs); }
  std::optional<System::DateTime> LastPurchaseDate() const { return FromSecs(LastPurchaseDateSecs); }
  bool IsPurchased() const { return LastPurchaseDateSecs.has_value(); }

  // Each activation starts empty; the last purchase stays for the cooldown.
  void Activate(const System::DateTime& expiry) {
    ExpirySecs = ToSecs(expiry);
    CurrentCoins = 0;
    WinStreak = 0;
  }
  void AddCoins(int32_t amount, int32_t capacity) {
    const int64_t sum = static_cast<int64_t>(CurrentCoins) + amount;
    CurrentCoins = static_cast<int32_t>(sum < capacity ? sum : capacity);
  }
  void IncrementWinStreak() { ++WinStreak; }
  void ResetWinStreak() { WinStreak = 0; }
  // Ends the activation; the coins stay so the purchase's grant can still read them.
  void Purchased(const System::DateTime& date) {
    LastPurchaseDateSecs = ToSecs(date);
    ExpirySecs.reset();
  }

 private:
  static std::optional<System::DateTime> FromSecs(const std::optional<int64_t>& secs) {
    if (!secs) return std::nullopt;
    return System::DateTime::FromUnixSeconds(*secs);
  }
  static int64_t ToSecs(const System::DateTime& date) {
    return (date.Ticks() - System::DateTime::UnixEpoch.Ticks()) / System::TimeSpan::TicksPerSecond;
  }
};

}  // namespace KTZ::TQV::Playfab
