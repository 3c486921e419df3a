/*
 * Keeps a recharging balance in step with the clock without a timer of its own: callers poll the
 * seconds left, and AddCharge and RemoveCharge move the balance and its due time together. The
 * constructors taking a record or a date delegate to the one taking Unix seconds, so a time stamp
 * is narrowed to 32 bits in one place.
 */
#include "session/player/CurrencyData.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "foundation/data/TimestampHelper.h"

namespace {

// Pins a 64-bit sum or difference to the nearest int32_t limit, unlike ToRechargeTimestamp, which
// turns an out-of-range value into 0.
int32_t Saturate(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

CurrencyData::CurrencyData(std::string code, int32_t amount, int32_t rate,
                           const PlayFab::ClientModels::VirtualCurrencyRechargeTime* recharge)
    : CurrencyData(std::move(code), amount, rate, recharge ? recharge->RechargeMax : 0,
                   recharge ? TimestampHelper::GetTimestamp(recharge->RechargeTime) : 0) {}

CurrencyData::CurrencyData(std::string code, int32_t amount, int32_t rate, int32_t max,
                           const System::DateTime& rechargeTime)
    : CurrencyData(std::move(code), amount, rate, max, TimestampHelper::GetTimestamp(rechargeTime)) {}

CurrencyData::CurrencyData(std::string code, int32_t amount, int32_t rate, int32_t max, int64_t rechargeTimestamp)
    : CurrencyCode(std::move(code)),
      RechargeTimestamp(ToRechargeTimestamp(rechargeTimestamp)),
      RechargeMax(max),
      RechargeRate(rate),
      ValueProperty(amount) {}

int32_t CurrencyData::ToRechargeTimestamp(int64_t unixSeconds) {
  if (unixSeconds < std::numeric_limits<int32_t>::min() || unixSeconds > std::numeric_limits<int32_t>::max()) return 0;
  return static_cast<int32_t>(unixSeconds);
}

PlayFab::ClientModels::VirtualCurrencyRechargeTime CurrencyData::VirtualCurrencyRechargeTime() const {
  PlayFab::ClientModels::VirtualCurrencyRechargeTime record;
  record.RechargeMax = RechargeMax;
  record.SecondsToRecharge = RechargeRate;
  record.RechargeTime = TimestampHelper::GetDateTime(RechargeTimestamp);
  return record;
}

int32_t CurrencyData::RechargeInterval(int32_t rate) {
  if (rate == 0) return 0;
  // Dividing first drops part minutes: rate 7 gives 1440 / 7 = 205, so 12300 seconds.
  return TimestampHelper::SecondsPerDay / rate * TimestampHelper::SecondsPerMin;
}

int32_t CurrencyData::GetSecondsRemainingToNextCharge() const {
  if (RechargeRate == 0) return 0;
  return Saturate(static_cast<int64_t>(RechargeTimestamp) - TimestampHelper::CurrentUTCTimestamp());
}

// Without recharge there is nothing to wait for, so any amount counts as full.
bool CurrencyData::IsFullyCharged() const { return RechargeRate == 0 || Value() >= RechargeMax; }

void CurrencyData::AddCharge() {
  if (RechargeRate == 0 || GetSecondsRemainingToNextCharge() >= 1) return;
  if (Value() >= RechargeMax) return;
  // Stepping from the old due time keeps time already waited: 2200 seconds late at rate 48, the
  // new due time is still 400 seconds past, so the next call adds another.
  RechargeTimestamp = Saturate(static_cast<int64_t>(RechargeTimestamp) + RechargeInterval(RechargeRate));
  SetValue(Value() + 1);
}

void CurrencyData::RemoveCharge() {
  if (RechargeRate == 0 || Value() <= 0) return;
  const int64_t now = TimestampHelper::CurrentUTCTimestamp();
  // A due time still ahead stays, so spending a second charge does not lengthen the running wait.
  if (RechargeTimestamp < now) RechargeTimestamp = Saturate(now + RechargeInterval(RechargeRate));
  SetValue(Value() - 1);
}

void CurrencyData::OnRefill() { RechargeTimestamp = Saturate(TimestampHelper::CurrentUTCTimestamp()); }
