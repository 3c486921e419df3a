#pragma once
// The sale popups: a featured sale of the calendar in its theme's popup (its featured items, what
// this sale already sold marked bought, views and purchases kept in the sales tracking), the
// weekend sale of its live event with previous prices for comparison, and the single starter pack
// whose own view counts down.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "store/OfferPopups.h"

namespace Harrowind::TQV {

class FeatureSalePopup : public BundleListPopup {
 public:
  static constexpr const char* ArgKey_SaleId = "SaleId";
  static constexpr const char* ArgKey_TrackViews = "TrackViews";

  std::string SaleId;

  void InitializePopup() override;
  void PopulateBundleView(const SaleDetails::SaleItem& item, BundleRegularView* view);
  bool HasPurchasedItem(const std::string& productId) const;
  void OnBuyPressed(const std::string& productId);

  // The start-up schedule's test: not kid-safe, the calendar's next or active sale running, not
  // all its featured items bought and its popup not seen within its refresh time.
  static bool CheckFeaturedSale();
  // When the test holds and the sale's theme has a popup, that popup joins the start-up schedule
  // at the next priority, recording its view, and shows only while the test still holds.
  static void ScheduleFeatureSalePopup();
};

// One popup class per sale theme; each is a featured-sale popup in its own template.
class ChristmasSalePopup : public FeatureSalePopup {};
class EasterSalePopup : public FeatureSalePopup {};
class HalloweenSalePopup : public FeatureSalePopup {};
class MothersDaySalePopup : public FeatureSalePopup {};
class NewYearsSalePopup : public FeatureSalePopup {};
class SpookySalePopup : public FeatureSalePopup {};
class ThanksgivingSalePopup : public FeatureSalePopup {};
class ValentinesDaySalePopup : public FeatureSalePopup {};

// What the weekend sale's popup asks of the running weekend event.
class IWeekendSaleEvent {
 public:
  virtual ~IWeekendSaleEvent() = default;
  virtual bool HasPurchasedItem(const std::string& itemId) const = 0;
  // Keeps the item once in the event's bought list.
  virtual void PurchaseItem(const std::string& itemId) = 0;
  // Seconds left in the event's period.
  virtual int64_t TimeSeconds() const = 0;
};

// It has no titles of its own.
class WeekendSalePopup : public BundleListPopup {
 public:
  // The running weekend event, set by its owner; without one the popup closes at once.
  static std::function<IWeekendSaleEvent*()>& EventFinder();

  void InitializePopup() override;
  void PopulateBundleView(const SaleDetails::SaleItem& item, BundleRegularView* view, const IWeekendSaleEvent& event);
  void OnBuyPressed(const std::string& productId);

 protected:
  // Fills itself only when shown: its store prices are those of the opening.
  bool FillsOnStoreStart() const override { return false; }
};

class StarterPackPopup : public OfferPopupBase, public IBundleRegularViewTimerResponder {
 public:
  Engine::Ref<BundleRegularView> bundleView;

  void OnShow() override;
  void InitializePopup() override;
  void OnBuyPressed(const std::string& productId);
  void OnTimerComplete(BundleRegularView* view) override;
  using OfferPopupBase::OnTimerComplete;
};

}  // namespace Harrowind::TQV
