#pragma once
// The player's record of what he saw and bought in featured sales and one-time offer sequences.
// Kept in the player data and saved whole as user data "SalesTrack".
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/playfab/PlayFabJson.h"  // date-times in the client library's ISO form
#include "platform/system/DateTime.h"
#include "platform/system/Record.h"

namespace Harrowind::TQV {
class SaleDetails;
}

class UserSalesTracking {
 public:
  struct SaleInfo {
    std::map<std::string, int32_t> iap;
    std::optional<System::DateTime> popupTime;
    static constexpr auto Schema =
        System::Record<SaleInfo>(System::Field("iap", &SaleInfo::iap), System::Field("popupTime", &SaleInfo::popupTime));
  };
  struct OffersInfo {
    std::optional<System::DateTime> LastOfferTime;
    int32_t OffersViewed = 0;
    std::map<std::string, int32_t> iap;
    int32_t OfferSessionCount = -1;
    static constexpr auto Schema = System::Record<OffersInfo>(
        System::Field("LastOfferTime", &OffersInfo::LastOfferTime), System::Field("OffersViewed", &OffersInfo::OffersViewed),
        System::Field("iap", &OffersInfo::iap), System::Field("OfferSessionCount", &OffersInfo::OfferSessionCount));
  };

  std::map<std::string, SaleInfo> Sales;
  std::map<std::string, OffersInfo> Offers;

  static constexpr auto Schema = System::Record<UserSalesTracking>(System::Field("Sales", &UserSalesTracking::Sales),
                                                                   System::Field("Offers", &UserSalesTracking::Offers));

  // Raises FormatException for a text that does not read.
  static UserSalesTracking Create(std::string_view payload);
  // Keeps only the sales whose id the calendar lists.
  void ProcessExpiredSales(const std::vector<std::string>& calendarSaleIds);
  void TrackFeatureSaleItemPurchase(const std::string& saleId, const std::string& productId);
  void TrackFeatureSalePopupViewed(const std::string& saleId, const System::DateTime& viewedTime);
  void TrackOneTimeOfferItemPurchase(const std::string& sequenceId, const std::string& productId);
  // Nothing for an index below 0.
  void TrackOneTimeOfferPopupViewed(const std::string& sequenceId, int32_t index, const System::DateTime& time,
                                    std::optional<int32_t> sessionCount);

  bool HasPurchasedFeatureItem(const std::string& saleId, const std::string& productId) const;
  // Every featured item has a purchase; never for a sale without an id, record, purchase or
  // featured items.
  bool HasPurchasedAllFeaturedItems(const Harrowind::TQV::SaleDetails& saleDetails) const;
  std::optional<System::DateTime> GetFeatureSalePopupViewedTime(const std::string& saleId) const;
  // A sale with an id, a theme and featured items: always when it refreshes at 0 or less or was
  // never viewed, else once its refresh time has passed since the last view.
  bool CanViewFeatureSalePopup(const Harrowind::TQV::SaleDetails* saleDetails, const System::DateTime& currentTime) const;
  const OffersInfo* GetOneTimeOfferInfo(const std::string& sequenceId) const;
  bool HasPurchasedOfferInSequence(const std::string& sequenceId) const;
};
