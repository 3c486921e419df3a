/*
 * Records popup views and purchases in two maps, sales by sale id and offers by sequence id, and
 * answers questions from them. The tracking methods create an entry on first use, while the
 * queries go through find, so asking about an unknown id adds nothing to the saved record. Changes
 * stay in memory; nothing here saves them.
 */
#include "records/store/UserSalesTracking.h"

#include <algorithm>

#include "platform/system/RecordJson.h"
#include "tuning/tables/SalesCalendar.h"

UserSalesTracking UserSalesTracking::Create(std::string_view payload) { return System::FromJsonText<UserSalesTracking>(payload); }

void UserSalesTracking::ProcessExpiredSales(const std::vector<std::string>& calendarSaleIds) {
  // An empty list removes every sale. Offers are not touched.
  std::erase_if(Sales, [&](const auto& entry) {
    return std::find(calendarSaleIds.begin(), calendarSaleIds.end(), entry.first) == calendarSaleIds.end();
  });
}

void UserSalesTracking::TrackFeatureSaleItemPurchase(const std::string& saleId, const std::string& productId) {
  // Both indexers create what is missing, with a count of 0, so a first purchase gives 1.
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
  if (index < 0) return;
  OffersInfo& offer = Offers[sequenceId];
  // Set from the index, not incremented: viewing index 2 twice still gives 3, and a later view of
  // index 0 gives 1.
  offer.OffersViewed = index + 1;
  offer.LastOfferTime = time;
  if (sessionCount) offer.OfferSessionCount = *sessionCount;
}

bool UserSalesTracking::HasPurchasedFeatureItem(const std::string& saleId, const std::string& productId) const {
  const auto it = Sales.find(saleId);
  return it != Sales.end() && it->second.iap.count(productId) > 0;
}

bool UserSalesTracking::HasPurchasedAllFeaturedItems(const Harrowind::TQV::SaleDetails& saleDetails) const {
  if (!saleDetails.Id) return false;
  const auto it = Sales.find(*saleDetails.Id);
  // all_of is true for an empty list, so a sale without featured items has to be refused here.
  if (it == Sales.end() || it->second.iap.empty() || saleDetails.FeaturedItems.empty()) return false;
  return std::all_of(saleDetails.FeaturedItems.begin(), saleDetails.FeaturedItems.end(),
                     [&](const auto& item) { return it->second.iap.count(item.ItemId) > 0; });
}

std::optional<System::DateTime> UserSalesTracking::GetFeatureSalePopupViewedTime(const std::string& saleId) const {
  const auto it = Sales.find(saleId);
  // Also nothing for a sale that has a record only because of a purchase.
  return it == Sales.end() ? std::nullopt : it->second.popupTime;
}

bool UserSalesTracking::CanViewFeatureSalePopup(const Harrowind::TQV::SaleDetails* saleDetails,
                                                const System::DateTime& currentTime) const {
  // The null and Id checks come first because the lines below dereference both.
  if (saleDetails == nullptr || !saleDetails->Id || saleDetails->Theme.empty() || saleDetails->FeaturedItems.empty()) return false;
  if (saleDetails->PopupRefreshTimeSeconds <= 0) return true;
  const auto viewed = GetFeatureSalePopupViewedTime(*saleDetails->Id);
  // The limit itself counts: with a refresh of 3600 seconds and a view at 10:00, the popup may
  // show again from 11:00 on.
  return !viewed || (currentTime - *viewed).TotalSeconds() >= saleDetails->PopupRefreshTimeSeconds;
}

const UserSalesTracking::OffersInfo* UserSalesTracking::GetOneTimeOfferInfo(const std::string& sequenceId) const {
  const auto it = Offers.find(sequenceId);
  // Points into the map, so it is valid only until that entry is erased; adding other sequences
  // does not move it.
  return it == Offers.end() ? nullptr : &it->second;
}

bool UserSalesTracking::HasPurchasedOfferInSequence(const std::string& sequenceId) const {
  const OffersInfo* info = GetOneTimeOfferInfo(sequenceId);
  // A sequence that was viewed but never bought from has a record with an empty iap, so a record
  // alone is not enough.
  return info != nullptr && !info->iap.empty();
}
