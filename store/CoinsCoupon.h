#pragma once
// The coins coupon's operations over the player's record: the claim window and the active window
// on the backend's clock, the claim, the ends, the purchase that uses it up, and the start-up
// check. Every change saves the record, which also sets the game's coupon flag.
#include <cstdint>

class CoinsCouponData;

namespace CoinsCoupon {

// Whole days since the last real-money purchase; since the first login when there was none.
int32_t LastIAPDays();
// Selected level index + 1.
int32_t SelectedLevelNumber();

void Initialize(const CoinsCouponData& data);
// False, after ending the claim window, once its end has passed.
bool CheckShowtime(CoinsCouponData& data);
// The same for the active coupon.
bool CheckCliamEnd(CoinsCouponData& data);
void OnClaim(CoinsCouponData& data);
void OnShowTimeEnd(CoinsCouponData& data);
void OnPurchaseSuccess(CoinsCouponData& data);

// The store shows the tile: unlock level reached, and enabled for every non-spender or enough
// days since the last purchase.
bool IsTileDue(const CoinsCouponData& data);
// The start-up schedule's expiry tests.
void CheckCoinsCouponhint();

}  // namespace CoinsCoupon
