/*
 * Loads the sales calendar, drops sales meant for newer clients, and answers which sale is running
 * or comes next. Time, player level and purchase tracking come from one set of hooks shared by all
 * calendars; a hook that is not set has a fallback. Choosing a sale and testing whether it is
 * active are separate steps: NextOrActiveSale may return a sale that has not started, and
 * IsSaleActive then checks its dates and level.
 */
#include "tuning/tables/SalesCalendar.h"

#include <utility>

#include "platform/playfab/PlayFabJson.h"
#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningLog.h"
#include "tuning/titledata/TuningRows.h"
#include "tuning/titledata/TuningResources.h"
#include "tuning/tables/SegmentShopDetails.h"

namespace Harrowind::TQV {

namespace {

// The hooks live in a function-local static, built on first use, so they are ready whenever the
// first caller arrives.
SalesCalendar::Hooks& CurrentHooks() {
  static SalesCalendar::Hooks hooks;
  return hooks;
}

// An empty or unreadable text leaves MinClientVersion unset, which the calendar treats as no
// version limit.
void ParseMinVersion(SaleDetails& sale) {
  System::Version version;
  if (!sale.MinVersion.empty() && System::Version::TryParse(sale.MinVersion, version)) sale.MinClientVersion = version;
}

// Answers false when the sale has no featured items or the hook is not set, so such a sale is
// never dropped as bought out.
bool AllFeaturedBought(const SaleDetails& sale) {
  const auto& bought = CurrentHooks().hasPurchasedAllFeaturedItems;
  return sale.IsFeaturedSale() && bought && bought(sale);
}

}  // namespace

std::shared_ptr<SaleDetails> SaleDetails::Create(std::string_view jsonPayload) {
  TuningLog::Info(" TuningData :: Create SaleDetails");
  auto sale = std::make_shared<SaleDetails>(System::FromJsonText<SaleDetails>(jsonPayload));
  TuningLog::Info("Sale Date" + PlayFab::DateTimeToJsonText(sale->StartDate));
  ParseMinVersion(*sale);
  return sale;
}

// The first match in table order wins. Items with an empty OriginalItemId replace nothing, so an
// empty id finds none. The pointer refers into Items and is good only while that list is
// unchanged.
const SaleDetails::SaleItem* SaleDetails::GetSaleReplacementItem(const std::string& originalItemId) const {
  if (!Items) return nullptr;
  for (const SaleItem& item : *Items)
    if (!item.OriginalItemId.empty() && item.OriginalItemId == originalItemId) return &item;
  return nullptr;
}

std::optional<std::string> SaleDetails::GetSaleItemReplacementId(const std::string& originalItemId) const {
  const SaleItem* item = GetSaleReplacementItem(originalItemId);
  return item ? std::optional<std::string>(item->ItemId) : std::nullopt;
}

// A segment's own layout takes precedence over Default. With Default "A" and segment "x" mapped to
// "B", a shop table holding only "A" gives "x" nothing: there is no second try with Default.
std::optional<std::string> SaleDetails::GetShopSaleSegment(const SegmentShopDetails* segmentShopDetails,
                                                           const SaleDetails* saleDetails,
                                                           const std::optional<std::string>& currentSegment) {
  if (!saleDetails || !saleDetails->Segments) return std::nullopt;
  const SaleSegments& segments = *saleDetails->Segments;
  std::optional<std::string> layout = segments.Default;
  if (currentSegment) {
    if (const auto it = segments.Ids.find(*currentSegment); it != segments.Ids.end()) layout = it->second;
  }
  if (!layout || !segmentShopDetails || !segmentShopDetails->Segments.contains(*layout)) return std::nullopt;
  return layout;
}

void SalesCalendar::SetHooks(Hooks hooks) { CurrentHooks() = std::move(hooks); }

std::shared_ptr<SalesCalendar> SalesCalendar::Create(std::string_view jsonPayload) {
  TuningLog::Info(" TuningData :: Create SalesCalendar");
  System::Json root = System::FromJsonText<System::Json>(jsonPayload);
  if (root.is_null()) return nullptr;
  // A sale that does not read is left out; the others stay on the calendar.
  auto sales = TuningRows::TakeList<SaleDetails>(root, "Sales", "SalesCalendar");
  auto calendar = std::make_shared<SalesCalendar>(System::FromJson<SalesCalendar>(root));
  calendar->Sales = std::move(sales);
  // Stays empty when the application version is missing or does not parse; then no sale is
  // filtered out by version.
  std::optional<System::Version> app;
  System::Version parsed;
  if (const std::string text = TuningResources::ApplicationVersion(); !text.empty() && System::Version::TryParse(text, parsed))
    app = parsed;
  std::vector<SaleDetails> kept;
  for (SaleDetails& sale : calendar->Sales) {
    ParseMinVersion(sale);
    // Only a strictly older client loses the sale: with a minimum of 1.5, client 1.4 skips it and
    // 1.5 keeps it.
    if (app && sale.MinClientVersion && *app < *sale.MinClientVersion) continue;
    kept.push_back(std::move(sale));
  }
  calendar->Sales = std::move(kept);
  return calendar;
}

// Without the hook, time comes from the device's own UTC clock.
System::DateTime SalesCalendar::GetSalesNow() {
  const auto& now = CurrentHooks().serverNow;
  return now ? now() : System::DateTime::UtcNow();
}

// Although const, this writes cached_, so calls from several threads need a lock around them.
// Sales must not be shortened or reordered once a position is cached.
const SaleDetails* SalesCalendar::NextOrActiveSale() const {
  const System::DateTime now = GetSalesNow();
  if (cached_) {
    const SaleDetails& sale = Sales[*cached_];
    if (AllFeaturedBought(sale) || now >= sale.EndDate) cached_.reset();
  }
  if (!cached_) {
    for (size_t i = 0; i < Sales.size(); ++i) {
      const SaleDetails& sale = Sales[i];
      // Passes over sales whose end is not after their start, that have ended, or whose featured
      // items are all bought.
      if (!(sale.StartDate < sale.EndDate) || !(now < sale.EndDate) || AllFeaturedBought(sale)) continue;
      // The earliest start wins, and on a tie the sale listed first stays. On day 6, a sale of
      // days 1 to 10 goes before one of days 5 to 8.
      if (!cached_ || sale.StartDate < Sales[*cached_].StartDate) cached_ = i;
    }
  }
  return cached_ ? &Sales[*cached_] : nullptr;
}

bool SalesCalendar::IsSaleActive(const SaleDetails* saleDetails) const {
  if (!saleDetails || !saleDetails->Items) return false;
  const auto& highest = CurrentHooks().highestLevelNumber;
  const int32_t level = highest ? highest() : 0;
  if (saleDetails->IsFeaturedSale()) {
    // A featured sale's own level replaces the calendar's FeaturedSaleLevel. With UserLevel -1 and
    // the default 25, level 24 is refused and 25 passes.
    if (saleDetails->UserLevel >= 0) {
      if (level < saleDetails->UserLevel) return false;
    } else if (FeaturedSaleLevel >= 0 && level < FeaturedSaleLevel) {
      return false;
    }
    if (AllFeaturedBought(*saleDetails)) return false;
  } else if (saleDetails->UserLevel >= 0 && level < saleDetails->UserLevel) {
    return false;
  }
  const System::DateTime now = GetSalesNow();
  // The end is exclusive, matching NextOrActiveSale, which lets go of a sale at the moment of its
  // EndDate.
  return saleDetails->StartDate <= now && now < saleDetails->EndDate;
}

// The first sale with that id decides, even if a later one with the same id would be active.
bool SalesCalendar::IsSaleActive(const std::string& saleId) const {
  for (const SaleDetails& sale : Sales)
    if (sale.Id && *sale.Id == saleId) return IsSaleActive(&sale);
  return false;
}

bool SalesCalendar::IsFeaturedSaleActive() const {
  const SaleDetails* sale = NextOrActiveSale();
  return sale && sale->IsFeaturedSale() && IsSaleActive(sale);
}

const SaleDetails* SalesCalendar::GetSaleById(const std::string& id) const {
  for (const SaleDetails& sale : Sales)
    if (sale.Id && !sale.Id->empty() && *sale.Id == id) return &sale;
  return nullptr;
}

std::shared_ptr<SaleEvents> SaleEvents::Create(std::string_view jsonPayload) {
  return std::make_shared<SaleEvents>(System::FromJsonText<SaleEvents>(jsonPayload));
}

}  // namespace Harrowind::TQV
