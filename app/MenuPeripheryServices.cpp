/*
 * Fills the hook table of the schedule's popup controller with functions that reach attribution,
 * the promotion-code setting, the store and the widgets. The hooks keep no pointers: each looks up
 * its singleton or setting when called, so a service created or replaced after the install is
 * still found. Where a service is absent, a hook answers with no value or false, or does nothing.
 */
#include "app/MenuPeripheryServices.h"

#include <memory>
#include <sstream>
#include <string>

#include "events/screens/WidgetManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "services/ads/AppsFlyerObjectScript.h"
#include "services/analytics/AmplitudeWrapper.h"
#include "session/hub/GameData.h"
#include "store/StoreManager.h"
#include "ui/mainmenu/news/TitleNewsManager.h"
#include "ui/mainmenu/schedule/StartupPopupController.h"

namespace Dwimbles {

namespace {

KTZ::InternalTools::AppsFlyerObjectScript* Attribution() {
  // Both steps may be missing, the wrapper itself and the script it owns, so callers get a
  // borrowed pointer that can be null.
  AmplitudeWrapper* hub = AmplitudeWrapper::instance.get();
  return hub != nullptr ? hub->appsFlyer.get() : nullptr;
}

// There is no promotion-code service behind the account: the codes it accepts are a setting,
// and each pays once per player through the player's own code record.
bool IsListedPromoCode(const std::string& code) {
  // Read anew at each call, so a changed setting counts at once. "A,,B" splits into "A", "" and
  // "B"; the empty entry is skipped, so an empty code never matches. The comparison is exact, with
  // case and spaces counting.
  std::stringstream list(Engine::PlayerPrefs::GetString(PromoCodesSetting, ""));
  std::string entry;
  while (std::getline(list, entry, ','))
    if (!entry.empty() && entry == code) return true;
  return false;
}

}  // namespace

void InstallMenuPeriphery() {
  auto& hooks = Harrowind::TQV::StartupPopupController::Hooks();
  hooks.deepLinkValue = [](bool conversion, const std::string& key) -> std::optional<nlohmann::ordered_json> {
    const auto* attribution = Attribution();
    if (attribution == nullptr) return std::nullopt;
    return KTZ::InternalTools::AppsFlyerObjectScript::GetDeepLinkValue(
        conversion ? attribution->ConversionArgs : attribution->DeepLinkEventArgs, key);
  };
  hooks.clearDeepLinks = [] {
    if (auto* attribution = Attribution()) attribution->ClearDeepLinks();
  };
  hooks.isPromoCodeAccepted = IsListedPromoCode;
  hooks.isGoldCartPurchaseActive = [] {
    const GameData* hub = GameData::Instance();
    return hub != nullptr && hub->StoreManager && hub->StoreManager->IsGoldCartPurchaseActive();
  };
  hooks.refreshGoldCartWidget = [](bool show) {
    auto* widgets = Harrowind::TQV::UI::WidgetManager::Instance();
    if (widgets == nullptr) return;
    if (show) widgets->CheckAndShowGoldCartWidget();
    // Runs for show == false too: that call only updates the timer and does not ask for the
    // widget.
    widgets->UpdateGoldCartIocnTimer();
  };
}

}  // namespace Dwimbles
