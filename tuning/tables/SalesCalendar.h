#pragma once
// The store's timed sales (title-data key "SalesCalendar"): each sale with its dates, level
// requirement, texts and theme, the products it puts on sale in place of regular ones, its featured
// products and the shop layout per player segment. The calendar answers which sale runs or comes
// next. "SaleEvents" lists the items of the sales that live events run under a name.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/playfab/PlayFabJson.h"
#include "platform/system/DateTime.h"
#include "platform/system/Record.h"
#include "platform/system/Version.h"

namespace Harrowind::TQV {

class SegmentShopDetails;

class SaleDetails {
 public:
  struct SaleItem {
    std::string CatalogVersion;
    std::string ItemId;
    std::string LocKey;
    std::string OriginalItemId;
    double OriginalPriceUSD = -1;  // above 0 the store shows a struck-out former price
    std::string Banner;
    std::string BannerLocKey;
    std::string BannerVar;
    static constexpr auto Schema = System::Record<SaleItem>(
        System::Field("CatalogVersion", &SaleItem::CatalogVersion), System::Field("ItemId", &SaleItem::ItemId),
        System::Field("LocKey", &SaleItem::LocKey), System::Field("OriginalItemId", &SaleItem::OriginalItemId),
        System::Field("OriginalPriceUSD", &SaleItem::OriginalPriceUSD), System::Field("Banner", &SaleItem::Banner),
        System::Field("BannerLocKey", &SaleItem::BannerLocKey), System::Field("BannerVar", &SaleItem::BannerVar));
  };
  struct SaleSegments {
    std::optional<std::string> Default;
    std::map<std::string, std::string> Ids;  // player segment -> layout name
    static constexpr auto Schema = System::Record<SaleSegments>(System::Field("Default", &SaleSegments::Default),
                                                                System::Field("Ids", &SaleSegments::Ids));
  };

  System::DateTime StartDate;
  System::DateTime EndDate;
  int32_t UserLevel = -1;
  std::string DisplayName;
  std::string Description;
  std::string Theme;
  std::optional<std::string> Id;
  std::string TitleLocKey;
  int32_t PopupRefreshTimeSeconds = -1;
  int32_t NotificationId = 0;
  std::string NotificationTitle;
  std::string NotificationDescription;
  std::string MinVersion;
  std::optional<System::Version> MinClientVersion;  // MinVersion, parsed when the table is made
  std::optional<std::vector<SaleItem>> Items = std::vector<SaleItem>{};
  std::vector<SaleItem> FeaturedItems;
  std::optional<SaleSegments> Segments = SaleSegments{};

  static constexpr auto Schema = System::Record<SaleDetails>(
      System::Field("StartDate", &SaleDetails::StartDate), System::Field("EndDate", &SaleDetails::EndDate),
      System::Field("UserLevel", &SaleDetails::UserLevel), System::Field("DisplayName", &SaleDetails::DisplayName),
      System::Field("Description", &SaleDetails::Description), System::Field("Theme", &SaleDetails::Theme),
      System::Field("Id", &SaleDetails::Id), System::Field("TitleLocKey", &SaleDetails::TitleLocKey),
      System::Field("PopupRefreshTimeSeconds", &SaleDetails::PopupRefreshTimeSeconds),
      System::Field("NotificationId", &SaleDetails::NotificationId),
      System::Field("NotificationTitle", &SaleDetails::NotificationTitle),
      System::Field("NotificationDescription", &SaleDetails::NotificationDescription),
      System::Field("MinVersion", &SaleDetails::MinVersion), System::Field("Items", &SaleDetails::Items),
      System::Field("FeaturedItems", &SaleDetails::FeaturedItems), System::Field("Segments", &SaleDetails::Segments));

  // One sale on its own; the store does not use it.
  static std::shared_ptr<SaleDetails> Create(std::string_view jsonPayload);
  bool IsFeaturedSale() const { return !FeaturedItems.empty(); }
  // The sale product that replaces a regular one, or none.
  const SaleItem* GetSaleReplacementItem(const std::string& originalItemId) const;
  std::optional<std::string> GetSaleItemReplacementId(const std::string& originalItemId) const;
  // The sale's layout for the segment (its Default for a segment it does not name), when the
  // segment-shop table has a layout of that name.
  static std::optional<std::string> GetShopSaleSegment(const SegmentShopDetails* segmentShopDetails,
                                                       const SaleDetails* saleDetails,
                                                       const std::optional<std::string>& currentSegment);
};

class SalesCalendar {
 public:
  // What the calendar asks of the session above it; each may be empty.
  struct Hooks {
    std::function<System::DateTime()> serverNow;
    // The number of the highest completed level, 0 when none is.
    std::function<int32_t()> highestLevelNumber;
    // The player's sales tracking holds every featured item of the sale as bought.
    std::function<bool(const SaleDetails&)> hasPurchasedAllFeaturedItems;
  };
  static void SetHooks(Hooks hooks);

  int32_t FeaturedSaleLevel = 25;
  std::vector<SaleDetails> Sales;
  static constexpr auto Schema = System::Record<SalesCalendar>(
      System::Field("FeaturedSaleLevel", &SalesCalendar::FeaturedSaleLevel), System::Field("Sales", &SalesCalendar::Sales));

  // Reads the object and keeps the sales this client's version may see; a JSON null gives none.
  static std::shared_ptr<SalesCalendar> Create(std::string_view jsonPayload);

  // The running sale, or the one that starts next: kept until it ends or its featured items are
  // all bought.
  const SaleDetails* NextOrActiveSale() const;
  static System::DateTime GetSalesNow();
  bool IsSaleActive(const SaleDetails* saleDetails) const;
  bool IsSaleActive(const std::string& saleId) const;
  bool IsFeaturedSaleActive() const;
  const SaleDetails* GetSaleById(const std::string& id) const;

 private:
  mutable std::optional<size_t> cached_;  // a position in Sales, so that copies stay sound
};

class SaleEvents {
 public:
  struct Sale {
    std::vector<SaleDetails::SaleItem> Items;
    static constexpr auto Schema = System::Record<Sale>(System::Field("Items", &Sale::Items));
  };
  std::map<std::string, Sale> Sales;
  static constexpr auto Schema = System::Record<SaleEvents>(System::Field("Sales", &SaleEvents::Sales));

  static std::shared_ptr<SaleEvents> Create(std::string_view jsonPayload);
};

}  // namespace Harrowind::TQV
