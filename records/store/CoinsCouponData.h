#pragma once
// The player's coins coupon: whether its claim window shows and whether it is active, the ends of
// both windows and the day from which it may show again. Kept in the player data and saved as
// user data "CoinsCoupon"; the application singleton mirrors CoinCouponEnable.
#include <cstdint>

#include "platform/system/Record.h"

class CoinsCouponData {
 public:
  bool CoinCouponShow = false;
  bool CoinCouponEnable = false;
  int64_t CoinCouponShowDate = 0;
  int64_t CoinsCouponEndDate = 0;
  int32_t CoinCouponNextDay = 0;

  static constexpr auto Schema = System::Record<CoinsCouponData>(
      System::Field("CoinCouponShow", &CoinsCouponData::CoinCouponShow),
      System::Field("CoinCouponEnable", &CoinsCouponData::CoinCouponEnable),
      System::Field("CoinCouponShowDate", &CoinsCouponData::CoinCouponShowDate),
      System::Field("CoinsCouponEndDate", &CoinsCouponData::CoinsCouponEndDate),
      System::Field("CoinCouponNextDay", &CoinsCouponData::CoinCouponNextDay));
};
