#pragma once
// The weekend sale: a time-based event without levels or rewards that opens the store's sale
// "WeekendSale" for its period, counts its end down on the menu's widget and remembers which of
// the sale's offers the player bought in this period. Once every offer is bought it counts as
// completed and its widget hides; it stays valid until the period ends.
#include <string>
#include <vector>

#include "events/engine/TQVTimeBaseEvent.h"

namespace Harrowind::TQV::EventSystem {

class TQVWeekendSaleEvent : public TQVTimeBaseEvent {
 public:
  static constexpr const char* SaleName = "WeekendSale";
  static constexpr const char* KeyItemsPurchased = "iap";

  // The store item ids bought in the current period.
  std::vector<std::string> ItemsPurchased;

  TQVWeekendSaleEvent() { eventType = TQVEventType::WeekendSale; }

  // --- in slot order
  // Unlike the other timed kinds, validity does not depend on completion.
  bool IsValid() const override;
  bool IsCompleted() const override { return HasPurchasedAllItems(); }
  void OnUpdate(UI::IEventUIFrame* frame, Option option = Option::None) override;
  void OnPreUpdate(UI::IEventUIFrame* frame, Option option) override;
  void OnPostUpdate(UI::IEventUIFrame* frame, Option option) override;
  void ApplyLoadData(bool force = false) override;
  bool NextStep() override { return true; }
  UI::IEventUIFrame* RefreshUI(UI::IEventUIFrame* frame) override;
  void Commit() override {}
  void SaveCurrentState(bool isForce = false) override;
  void OnRenewdEvent() override;

  // --- what the store asks
  bool HasPurchasedItem(const std::string& itemId) const;
  // Records a completed purchase once; the last offer bought has the widget updated.
  void PurchaseItem(const std::string& itemId);
  // Also true without the sale table or the sale, and for a sale without items.
  bool HasPurchasedAllItems() const;

  // The menu's view: valid, not completed and open.
  bool IsRunning() const;

  // Answers the menu's sale badge while the event lives.
  void Create(TQVEventHandler* owner) override;

 protected:
  void OnDestroy() override;

 private:
  bool RowAllows() const;
  static bool FeaturedSaleRuns();
};

}  // namespace Harrowind::TQV::EventSystem
