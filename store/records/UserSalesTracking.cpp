/*
 * Reads and updates the record of a user's featured sales and one-time offers, where a first
 * purchase or view creates the missing entry.
 */
#include "store/records/UserSalesTracking.h"

#include <algorithm>

#include "platform/system/RecordJson.h"

UserSalesTracking UserSalesTracking::Create(std::string_view payload) { return System::FromJsonText<UserSalesTracking>(payload); }

// Keeps only sales whose id is in the calendar list. An empty list therefore removes them all;
// Offers is not touched.
void UserSalesTracking::ProcessExpiredSales(const std::vector<std::string>& calendarSaleIds) {
  std::erase_if(Sales, [&](const auto& entry) {
    return std::find(calendarSaleIds.begin(), calendarSaleIds.end(), entry.first) == calendarSaleIds.end();
  });
}

void UserSalesTracking::TrackFeatureSaleItemPurchase(const std::string& saleId, const std::string& productId) {
  // A missing product starts at zero, so its first purchase gives 1.
  Sales[saleId].iap[productId] += 1;
}

void UserSalesTracking::TrackFeatureSalePopupViewed(const std::string& saleId, const System::DateTime& viewedTime) {
  Sales[saleId].popupTime = viewedTime;
}

void UserSalesTracking::TrackOneTimeOfferItemPurchase(const std::string& sequenceId, const std::string& productId) {
  Offers[sequenceId].iap[productId] += 1;
}

void UserSalesTracking::TrackOneTimeOfferPopupViewed(const std::string& sequenceId, int32_t index,
                                                     const System::DateTime& time, std::optional<int32_t> sessionCount) {
  // A negative index means no offer was shown, and returning here avoids creating an empty entry.
  if (index < 0) return;
  OffersInfo& offer = Offers[sequenceId];
  // Stores a count from a zero-based index: index 2 gives 3. The value is overwritten, so a lower
  // index later lowers it.
  offer.OffersViewed = index + 1;
  offer.LastOfferTime = time;
  // Without a session count the earlier one is kept.
  if (sessionCount) offer.OfferSessionCount = *sessionCount;
}
