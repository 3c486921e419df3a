/*
 * Install gives the weekend-sale popup a finder, which returns a stateless link that forwards to
 * the registered event, or null when there is none.
 */
#include "store/WeekendSaleLink.h"

#include <string>

#include "events/engine/TQVEventManager.h"
#include "events/kinds/TQVWeekendSaleEvent.h"
#include "store/SalePopups.h"

namespace Harrowind::TQV::WeekendSaleLink {

namespace {

using EventSystem::TQVWeekendSaleEvent;

TQVWeekendSaleEvent* Event() { return EventSystem::TQVEventManager::Get<TQVWeekendSaleEvent>(EventSystem::TQVEventType::WeekendSale); }

// Holds no event: each answer asks the event manager again.
class Link : public IWeekendSaleEvent {
 public:
  bool HasPurchasedItem(const std::string& itemId) const override {
    const TQVWeekendSaleEvent* event = Event();
    return event != nullptr && event->HasPurchasedItem(itemId);
  }
  void PurchaseItem(const std::string& itemId) override {
    // With no event registered the purchase is dropped without a message.
    if (TQVWeekendSaleEvent* event = Event()) event->PurchaseItem(itemId);
  }
  int64_t TimeSeconds() const override {
    const TQVWeekendSaleEvent* event = Event();
    // Zero stands for a missing event, so callers get a number in both cases.
    return event != nullptr ? event->TimeSeconds() : 0;
  }
};

}  // namespace

void Install() {
  WeekendSalePopup::EventFinder() = []() -> IWeekendSaleEvent* {
    // One static link serves all callers, so the pointer stays valid after the finder returns.
    // Callers must not delete it.
    static Link link;
    return Event() != nullptr ? &link : nullptr;
  };
}

}  // namespace Harrowind::TQV::WeekendSaleLink
