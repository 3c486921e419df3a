/*
 * Drives the menu's offer alerts and the starter pack's popup from the store's current state. The
 * controller starts two routines, and each pass reads the store afresh, sets the countdown text
 * and shows or hides the container. Themed countdowns are kept by sale id; both a countdown's own
 * end callback and the sale refresh remove them through RemoveFeatureTimer. Time left is measured
 * from StoreManager::GetSalesNow throughout.
 */
#include "store/SalesAlerts.h"

#include <algorithm>

#include "foundation/data/DateUtils.h"
#include "foundation/data/TimestampHelper.h"
#include "platform/engine/Templates.h"
#include "platform/rx/MessageBroker.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/ports/EventsPort.h"
#include "store/StorePopupMotion.h"
#include "store/StoreSession.h"
#include "tuning/tables/SegmentShopDetails.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace Harrowind::TQV {

namespace {

// Borrowed pointer, null while there is no hub or the hub has no store, so callers check it on
// each use.
StoreManager* Store() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->StoreManager.get() : nullptr;
}

// Without a current popup manager the request is dropped.
void OpenPopup(const std::string& popupClass, std::shared_ptr<ArgBundle> args = nullptr) {
  if (auto* popups = UISystem::UIPopupManager::Current()) popups->ShowPopup(popupClass, nullptr, std::move(args), false);
}

// Whole seconds from now to the date on the backend's clock, never below 0.
int64_t SecondsUntil(const System::DateTime& end) {
  // An end 90 seconds ahead gives 90; one passed 10 seconds ago gives max(0, -10) = 0.
  return std::max<int64_t>(0, TimestampHelper::GetTimestamp(end) - TimestampHelper::GetTimestamp(StoreManager::GetSalesNow()));
}

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// --- a featured sale's countdown

void FeatureSaleTimer::Awake() {
  UI::IEventUIFrame::Awake();
  if (button) button->onClick.AddListener([this] { ShowFeaturedSalePopup(); });
}

// Keeps its own copies of theme and sale, so a later tap needs no pointer into the store. Without
// a timer panel onEnd is dropped, and the entry goes only when RefreshSale finds the sale no
// longer active.
void FeatureSaleTimer::SetTheme(const ThemeData::ThemeContents& theme, const SaleDetails& sale, std::function<void()> onEnd) {
  Theme = theme;
  Sale = sale;
  if (!timerPanel) return;
  timerPanel->StartTimer(SecondsUntil(sale.EndDate), true);
  timerPanel->callback = std::move(onEnd);
}

void FeatureSaleTimer::ShowFeaturedSalePopup() {
  // Sale is empty until SetTheme has run, and a theme may name no popup; a tap then does nothing.
  if (!Sale || Theme.popup.empty()) return;
  auto args = std::make_shared<ArgBundle>();
  args->PutString("SaleId", Sale->Id.value_or(""));
  OpenPopup(Theme.popup, args);
}

// --- the alerts

void SalesAlertController::Start() {
  // Returning before the routines start matters: a running refresh could show the containers
  // again.
  if (AccountService::KidSafeActive()) {
    Show(StarterPackContainer, false);
    Show(SalesContainer, false);
    Show(FeaturedSalesTimerContainer, false);
    return;
  }
  if (StarterPackButton) StarterPackButton->onClick.AddListener([this] { OnTapStarterPackButton(); });
  if (SalesButton) SalesButton->onClick.AddListener([this] { OnTapSalesButton(); });
  StartRoutine(StarterPackRoutine());
  StartRoutine(SaleRoutine());
}

void SalesAlertController::OnTapSalesButton() { OpenPopup("StorePopup"); }

void SalesAlertController::OnTapStarterPackButton() { OpenPopup("StarterPackMultiPopup"); }

void SalesAlertController::RemoveFeatureTimer(const std::string& saleId) {
  // An unknown id is ignored, so the end callback and the refresh may both ask to remove the same
  // sale.
  const auto it = FeatureSaleTimers.find(saleId);
  if (it == FeatureSaleTimers.end()) return;
  // The reference may already be empty if the object is gone; the map entry is erased either way.
  if (it->second) Engine::Object::Destroy(it->second->gameObject());
  FeatureSaleTimers.erase(it);
}

void SalesAlertController::RefreshStarterPack() {
  const StoreManager* store = Store();
  bool shown = false;
  const auto end = store != nullptr ? store->StarterPackEndDate() : std::nullopt;
  // The end date is set only when store is not null, so testing it first guards the call through
  // store.
  if (end && store->CheckShopItemAvailable(SegmentShopDetails::ShopItemType_StarterPack, "") &&
      StoreManager::GetSalesNow() < *end && StarterPackTimerText) {
    StarterPackTimerText->text = DateUtils::GetCompactReadableTimeDuration(static_cast<int32_t>(SecondsUntil(*end)), 2);
    shown = true;
  }
  Show(StarterPackContainer, shown);
}

// Handles one sale per pass: a featured one gets a themed countdown, an ordinary one sets the
// alert's text. Then it drops the countdowns of sales that are not active.
void SalesAlertController::RefreshSale() {
  StoreManager* store = Store();
  bool shown = false;
  const SaleDetails* sale = store != nullptr ? store->GetNextOrActiveSale() : nullptr;
  if (sale != nullptr) {
    const ThemeData::ThemeContents* theme = nullptr;
    // The container is required because the countdown is instantiated under its transform.
    if (FeaturedSalesTimerContainer && sale->IsFeaturedSale() && !sale->Theme.empty() && ThemeData::Instance())
      theme = ThemeData::Instance()->GetTheme(sale->Theme);
    if (theme != nullptr && sale->Id && !theme->timerView.empty()) {
      const std::string id = *sale->Id;
      // The refresh repeats, so the id check keeps it from building a second countdown for the
      // same sale.
      if (!FeatureSaleTimers.contains(id) && Engine::Templates::Has(theme->timerView)) {
        Engine::GameObject* made = Engine::Object::Instantiate(theme->timerView, FeaturedSalesTimerContainer->transform());
        if (auto* timer = made->GetComponent<FeatureSaleTimer>()) {
          // The callback holds a checked reference, not a bare this, so it does nothing once the
          // controller is gone.
          const Engine::Ref<SalesAlertController> self(this);
          timer->SetTheme(*theme, *sale, [self, id] {
            if (self) self->RemoveFeatureTimer(id);
          });
          FeatureSaleTimers[id] = timer;
        }
      }
    } else if (!sale->IsFeaturedSale() && store->IsSaleActive(sale) && SalesTimerText) {
      SalesTimerText->text = DateUtils::GetCompactReadableTimeDuration(static_cast<int32_t>(SecondsUntil(sale->EndDate)), 2);
      shown = true;
    }
  }
  // Ids are copied out first, because RemoveFeatureTimer erases from the map this loop walks. A
  // countdown made above for a sale yet to start is removed here in the same pass.
  std::vector<std::string> ended;
  for (const auto& [id, timer] : FeatureSaleTimers)
    if (store == nullptr || !store->IsSaleActive(id)) ended.push_back(id);
  for (const std::string& id : ended) RemoveFeatureTimer(id);
  // The weekend sale's own widget stands in for the sale alert.
  Show(SalesContainer, shown && !Ports::LiveEvents().IsEventWidgetShown(EventSystem::TQVEventType::WeekendSale));
}

Engine::Routine SalesAlertController::StarterPackRoutine() {
  while (true) {
    RefreshStarterPack();
    // The wait follows the refresh, so the first pass is not delayed by a second.
    co_await Engine::Wait::Seconds(1.0f);
  }
}

Engine::Routine SalesAlertController::SaleRoutine() {
  while (true) {
    RefreshSale();
    co_await Engine::Wait::Seconds(1.0f);
  }
}

// --- the starter pack's popup

void StarterPackMultiPopup::InitializePopup() {
  const auto shop = StoreSession::Shop();
  // With no items to offer the popup closes itself instead of showing an empty list.
  if (!shop || shop->StarterPackOffer.Items.empty()) {
    CloseAnimation();
    return;
  }
  FillViews(shop->StarterPackOffer.Items, [this](const auto& item, BundleRegularView* view) { PopulateBundleView(item, view); });
  const StoreManager* store = Store();
  const bool reactivated = store != nullptr && store->IsReactivatedUser();
  if (const GameManager* app = GameManager::Instance())
    for (const auto& title : titleTextList)
      if (title) app->LocalizeText(reactivated ? "id_iap_specialoffer" : "id_dodididu_word_22", title.get());
  if (!timerPanel) return;
  // Hidden first, so the panel stays out of sight when the store gives no end date.
  timerPanel->gameObject()->SetActive(false);
  const auto end = store != nullptr ? store->StarterPackEndDate() : std::nullopt;
  if (!end) return;
  StartCountdown(TimestampHelper::GetTimestamp(*end) - TimestampHelper::GetTimestamp(StoreManager::GetSalesNow()));
  timerPanel->gameObject()->SetActive(true);
}

void StarterPackMultiPopup::PopulateBundleView(const SaleDetails::SaleItem& item, BundleRegularView* view) {
  FillView(item, view, [this](const std::string& productId) { OnBuyPressed(productId); });
}

void StarterPackMultiPopup::OnBuyPressed(const std::string& productId) {
  // The event is published from the callback handed to BuyTimedOffer, not by the tap itself.
  BuyTimedOffer(productId, [] { Rx::MessageBroker::Default().Publish(StarterPackOfferPurchasedEvent{}); });
}

}  // namespace Harrowind::TQV
