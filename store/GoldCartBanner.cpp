/*
 * Shows the tile, wires its button to the popup and starts the countdown when the component
 * starts. SetTimer can be called again at a later time: it hides the timer panel first, then
 * chooses the target afresh from the store's purchase date or the game manager's expiry date.
 */
#include "store/GoldCartBanner.h"

#include <optional>

#include "foundation/data/TimestampHelper.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "store/StoreManager.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace Harrowind::TQV {

namespace {

// The running purchase's end: the purchase date and the cart's active days, as the session keeps it.
std::optional<System::DateTime> PurchaseEnd() {
  const GameData* hub = GameData::Instance();
  const StoreManager* store = hub != nullptr ? hub->StoreManager.get() : nullptr;
  const auto* tuning = TuningData::InstanceOrNull();
  const auto constants = tuning != nullptr ? tuning->Get<TitleConstants>() : nullptr;
  if (store == nullptr || !store->GoldCartPurchaseDate || !constants) return std::nullopt;
  // With 30 active days, a purchase made 12 days ago ends 18 days from now.
  return store->GoldCartPurchaseDate->AddDays(constants->GoldCartActiveDays);
}

}  // namespace

void GoldCartBanner::Start() {
  OnShowGoldCartBanner();
  if (viewButton) {
    // Clearing first means that one click opens the popup once, even if this code runs again.
    viewButton->onClick.RemoveAllListeners();
    viewButton->onClick.AddListener([this] { GoldCartPopup(); });
  }
  if (const GameManager* app = GameManager::Instance())
    for (const auto& text : titleTextList)
      if (text) app->LocalizeText("id_ui_333", text.get());
  SetTimer();
}

void GoldCartBanner::GoldCartPopup() {
  if (auto* popups = UISystem::UIPopupManager::Current())
    popups->ShowPopup("Harrowind.TQV.GoldCartPopup", nullptr, nullptr, false);
}

void GoldCartBanner::SetTimer() {
  if (!timerPanel) return;
  timerPanel->gameObject()->SetActive(false);
  const System::DateTime now = StoreManager::GetSalesNow();
  std::optional<System::DateTime> target = PurchaseEnd();
  // An end that has been reached, or equals now, counts as no end, and the expiry takes its place.
  if (!target || !(now < *target)) {
    const GameManager* app = GameManager::Instance();
    target = app != nullptr ? app->GoldCartExpireDate : std::nullopt;
    if (!target || !(now < *target)) return;
  }
  timerPanel->StartTimer(TimestampHelper::GetTimestamp(*target) - TimestampHelper::GetTimestamp(now), true);
  // The callback can run after the banner is gone, so it holds a Ref and tests it.
  const Engine::Ref<GoldCartBanner> self(this);
  timerPanel->SetTimeOverCallback([self] {
    if (self) self->OnHideGoldCartBanner();
  });
  timerPanel->gameObject()->SetActive(true);
}

}  // namespace Harrowind::TQV
