/*
 * Runs a timed sale and remembers which of its items the player has bought. Purchases change a
 * list in memory and mark it dirty; the next pre-update saves it as JSON text in the event's
 * record, and loading reads it back. The update calls then show or hide the widget's frame, start
 * its timer and report the end of the sale. A new period empties the list.
 */
#include "events/kinds/TQVWeekendSaleEvent.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "records/events/EventKeys.h"
#include "events/screens/WidgetManager.h"
#include "events/screens/WidgetWeekendSale.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "session/account/AccountService.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/ABVariables.h"
#include "tuning/tables/SalesCalendar.h"
#include "ui/framework/popups/UILockHandler.h"
#include "ui/mainmenu/schedule/StartupPopupController.h"

namespace Harrowind::TQV::EventSystem {

namespace {

// Null for a missing frame as well as for one without the sale widget, so callers need a single
// check.
UI::WidgetWeekendSale* WidgetOf(UI::IEventUIFrame* frame) {
  return frame ? frame->gameObject()->GetComponent<UI::WidgetWeekendSale>() : nullptr;
}

// An empty list gives "[]", the same text a renewal writes.
std::string ToJson(const std::vector<std::string>& items) { return nlohmann::json(items).dump(); }

}  // namespace

void TQVWeekendSaleEvent::Create(TQVEventHandler* owner) {
  TQVTimeBaseEvent::Create(owner);
  // Lets the startup popups ask about the sale without holding the event directly. The Ref is
  // tested before use, and OnDestroy empties the hook.
  StartupPopupController::Hooks().isWeekendSaleRunning = [self = Engine::Ref<TQVWeekendSaleEvent>(this)] {
    return self && self->IsRunning();
  };
}

void TQVWeekendSaleEvent::OnDestroy() {
  StartupPopupController::Hooks().isWeekendSaleRunning = nullptr;
  TQVTimeBaseEvent::OnDestroy();
}

// Checks only the schedule row, the dates and the level. IsValid adds the offer switch and the
// kid-safe check on top.
bool TQVWeekendSaleEvent::RowAllows() const {
  const EventList::Data* row = Info();
  return row != nullptr && row->actived && IsDateTimeValid() && IsLevelValid();
}

// Without tuning data or a calendar no featured sale is assumed, so this sale is not hidden.
bool TQVWeekendSaleEvent::FeaturedSaleRuns() {
  const TuningData* store = TuningData::InstanceOrNull();
  const auto calendar = store ? store->Get<SalesCalendar>() : nullptr;
  return calendar && calendar->IsFeaturedSaleActive();
}

bool TQVWeekendSaleEvent::IsValid() const {
  const TuningData* store = TuningData::InstanceOrNull();
  const auto ab = store ? store->Get<ABVariables>() : nullptr;
  // Without loaded variables the switch takes its built-in default.
  const bool offered = ab ? ab->WeekendSaleOffer : ABVariables().WeekendSaleOffer;
  return RowAllows() && offered && !AccountService::KidSafeActive();
}

bool TQVWeekendSaleEvent::IsRunning() const { return IsValid() && !IsCompleted() && IsOpenEvent(); }

bool TQVWeekendSaleEvent::HasPurchasedItem(const std::string& itemId) const {
  return std::find(ItemsPurchased.begin(), ItemsPurchased.end(), itemId) != ItemsPurchased.end();
}

// Also true when the sale table is missing, the sale name is unknown or the sale has no items:
// with nothing to sell, OnPreUpdate hides the frame.
bool TQVWeekendSaleEvent::HasPurchasedAllItems() const {
  const TuningData* store = TuningData::InstanceOrNull();
  const auto table = store ? store->Get<SaleEvents>() : nullptr;
  if (!table) return true;
  const auto sale = table->Sales.find(SaleName);
  if (sale == table->Sales.end()) return true;
  for (const auto& item : sale->second.Items)
    if (!HasPurchasedItem(item.ItemId)) return false;
  return true;
}

// Buying an item twice neither lists it again nor marks the list dirty. Nothing is saved here;
// OnPreUpdate does that when it finds IsDirty set.
void TQVWeekendSaleEvent::PurchaseItem(const std::string& itemId) {
  if (!HasPurchasedItem(itemId)) {
    ItemsPurchased.push_back(itemId);
    IsDirty = true;
  }
  if (HasPurchasedAllItems())
    if (UI::WidgetManager* widgets = UI::WidgetManager::Instance()) widgets->ReserveTriggerEvent(eventType);
}

void TQVWeekendSaleEvent::ApplyLoadData(bool force) {
  TQVTimeBaseEvent::ApplyLoadData(force);
  const EventVariantDataSet* record = TQVBaseEvent::SaveData();
  if (const Variant* value = record ? record->TryGet(KeyItemsPurchased) : nullptr) {
    // A value that does not read keeps the list as it was.
    try {
      const nlohmann::json parsed = nlohmann::json::parse(value->asString());
      // The conversion finishes before the assignment, so an array holding something other than
      // strings throws and leaves the old list whole. Valid JSON that is not an array is skipped
      // without a warning.
      if (parsed.is_array()) ItemsPurchased = parsed.get<std::vector<std::string>>();
    } catch (const nlohmann::json::exception& e) {
      Engine::Debug::LogWarning(std::string("[TQVEvent] WeekendSale: \"iap\" does not read: ") + e.what());
    }
  }
  VerifyValid(false);
  Engine::Debug::Log("[TRACE] ApplyLoadData : " + std::to_string(m_currStep));
}

void TQVWeekendSaleEvent::SaveCurrentState(bool isForce) {
  const bool dirty = IsDirty;
  // The list goes into the record before the base class saves, so that the same save carries it.
  if ((isForce || dirty) && SaveData()) (*SaveData())[KeyItemsPurchased].SetasString(ToJson(ItemsPurchased));
  TQVTimeBaseEvent::SaveCurrentState(dirty);
  IsDirty = false;
}

void TQVWeekendSaleEvent::OnRenewdEvent() {
  Engine::Debug::Log("[Trace] OnRenewdEvent : " + TypeName(eventType));
  TQVTimeBaseEvent::OnRenewdEvent();
  ItemsPurchased.clear();
  // The record is emptied along with the list; otherwise the next load would bring back the last
  // period's purchases.
  if (EventVariantDataSet* record = SaveData()) (*record)[KeyItemsPurchased].SetasString("[]");
}

void TQVWeekendSaleEvent::OnUpdate(UI::IEventUIFrame* frame, Option option) {
  TQVTimeBaseEvent::OnUpdate(frame, option);
  if (!RowAllows() || frame == nullptr) return;
  // The callback can run after this call has returned, so it holds Refs and checks the event
  // before using it.
  frame->SetTimeOverCallback([self = Engine::Ref<TQVWeekendSaleEvent>(this), target = Engine::Ref<UI::IEventUIFrame>(frame)] {
    if (self) self->OnTimeOver(target);
  });
  RefreshUI(frame);
}

void TQVWeekendSaleEvent::OnPreUpdate(UI::IEventUIFrame* frame, Option) {
  // Saves pending purchases first, even when there is no frame to show.
  if (IsDirty) SaveCurrentState(true);
  const bool visible = !FeaturedSaleRuns() && !HasPurchasedAllItems();
  if (visible) RefreshUI(frame);
  if (frame == nullptr) return;
  if (!visible) {
    frame->ToggleFrame(false);
  } else if (TimeSeconds() > 0) {
    frame->ToggleFrame(true);
  }
}

void TQVWeekendSaleEvent::OnPostUpdate(UI::IEventUIFrame* frame, Option option) {
  if (option == Option::HoldPostUpdate) return;
  // While the UI is locked the event is queued to be triggered again, so an end of sale that falls
  // in this time is not dropped.
  if (UILockHandler::IsLocked()) {
    if (UI::WidgetManager* widgets = UI::WidgetManager::Instance()) widgets->ReserveTriggerEvent(eventType);
    return;
  }
  const UI::WidgetWeekendSale* widget = WidgetOf(frame);
  // Ends the sale only when less than a second is left, the widget is on screen and something is
  // still unsold.
  if (!HasPurchasedAllItems() && widget != nullptr && widget->gameObject()->activeInHierarchy() && TimeSeconds() < 1)
    OnTimeOver(frame);
}

UI::IEventUIFrame* TQVWeekendSaleEvent::RefreshUI(UI::IEventUIFrame* frame) {
  // A finished event starts the timer at 0, whatever time the period has left.
  if (UI::WidgetWeekendSale* widget = WidgetOf(frame)) widget->StartTimer(IsDone() ? 0 : TimeSeconds(), false);
  return frame;
}

}  // namespace Harrowind::TQV::EventSystem
