#pragma once
// One virtual currency of the player: an observable amount, how many charges a day it recharges
// (0 for none), the amount up to which it recharges and the Unix time stamp, on the backend's
// clock, at which the next charge falls due. Lives recharge; stars and coins are plain balances.
#include <cstdint>
#include <string>

#include "platform/playfab/ClientModels.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/system/DateTime.h"

class CurrencyData {
 public:
  std::string CurrencyCode;
  int32_t RechargeTimestamp = 0;
  int32_t RechargeMax = 0;
  int32_t RechargeRate = 0;
  Rx::ReactiveProperty<int32_t> ValueProperty{0};

  CurrencyData() = default;
  // Without a record the maximum and the time stamp stay 0.
  CurrencyData(std::string code, int32_t amount, int32_t rate,
               const PlayFab::ClientModels::VirtualCurrencyRechargeTime* recharge);
  CurrencyData(std::string code, int32_t amount, int32_t rate, int32_t max, const System::DateTime& rechargeTime);
  CurrencyData(std::string code, int32_t amount, int32_t rate, int32_t max, int64_t rechargeTimestamp);

  // The backend's form, as the offline account stores it; the rate travels in SecondsToRecharge.
  PlayFab::ClientModels::VirtualCurrencyRechargeTime VirtualCurrencyRechargeTime() const;

  int32_t Value() const { return ValueProperty.Value(); }
  void SetValue(int32_t value) { ValueProperty.SetValue(value); }

  // A time stamp that does not fit 32 bits (the zero date of a new account) counts as due: 0.
  static int32_t ToRechargeTimestamp(int64_t unixSeconds);
  // Seconds one charge takes: (1440 / rate, whole) x 60; 0 for no recharge.
  static int32_t RechargeInterval(int32_t rate);

  // 0 without recharge; else the time stamp minus now (negative when due).
  int32_t GetSecondsRemainingToNextCharge() const;
  bool IsFullyCharged() const;
  // One charge comes due: the time stamp steps one interval from its old value and one is added.
  void AddCharge();
  // One charge is spent; a past time stamp restarts at now plus one interval.
  void RemoveCharge();
  void OnRefill();
};
