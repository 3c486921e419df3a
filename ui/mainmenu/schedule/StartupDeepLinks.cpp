// The schedule's first step: the event a link names and the promotion code it carries (or one kept
// from an earlier scan), read once per arrival and then cleared.
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Debug.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameData.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/mainmenu/schedule/StartupPopupController.h"

namespace Harrowind::TQV {

namespace {

// The text form of a payload value; a map, a list or a null does not read and is skipped.
std::optional<std::string> LinkText(const std::optional<nlohmann::ordered_json>& value, const std::string& key) {
  if (!value) return std::nullopt;
  // Read with get because dump would keep the JSON quotes. Numbers and booleans have none, so 42
  // gives "42" and true gives "true".
  if (value->is_string()) return value->get<std::string>();
  if (value->is_number() || value->is_boolean()) return value->dump();
  Engine::Debug::LogWarning("Deep link: the value of \"" + key + "\" does not read: " + value->dump());
  return std::nullopt;
}

// The match is exact and case-sensitive: "river_run" passes, "River_Run" does not.
bool IsLinkedEventName(const std::string& name) {
  return name == "mushroom_hike" || name == "river_run" || name == "cave_dive" || name == "rails" || name == "spellbook";
}

// Zero or less means the code still waits to be redeemed, above zero that it is done. 0 and "0"
// both give 0; "abc" makes stoi throw and gives 1, as do a fraction, a boolean and null.
int32_t PromoCodeValue(const nlohmann::ordered_json& value) {
  if (value.is_number_integer()) return value.get<int32_t>();
  if (value.is_string()) {
    try {
      return std::stoi(value.get<std::string>());
    } catch (const std::exception&) {
    }
  }
  return 1;  // a value that does not read is never offered again
}

}  // namespace

void StartupPopupController::QueuePromoCodePopup(const std::string& code) {
  UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current();
  if (popups == nullptr) return;
  auto args = std::make_shared<ArgBundle>();
  args->PutFloat("TotalDays", 999.0f);
  args->PutString("Promocode_Id", code);
  popups->SchedulePopUp("Harrowind.TQV.QRCodeRedeemPopup", NextPriority(), nullptr, nullptr, args);
}

// Offers the first waiting code and stops, so several waiting codes need several calls. With
// SPRING at 1 and WINTER at 0 it queues WINTER. Returns false when there is nothing to offer.
bool StartupPopupController::OfferPendingPromoCode() {
  const GameData* hub = GameData::Instance();
  if (hub == nullptr || !hub->playerData || !hub->playerData->GetPromoCodes().is_object()) return false;
  for (const auto& [code, value] : hub->playerData->GetPromoCodes().items()) {
    if (PromoCodeValue(value) > 0) continue;
    Engine::Debug::Log("QR 3");
    QueuePromoCodePopup(code);
    return true;
  }
  return false;
}

// Returns true when a linked event opened or the popup schedule is running, which tells the caller
// that the screen is taken.
bool StartupPopupController::CheckProcessDeepLinks() {
  Engine::Debug::Log("QR 0");
  const StepHooks& hooks = Hooks();
  const auto value = [&hooks](bool conversion, const std::string& key) {
    return LinkText(hooks.deepLinkValue ? hooks.deepLinkValue(conversion, key) : std::nullopt, key);
  };
  std::optional<std::string> eventName = value(false, "event_name");
  // The conversion payload is asked for an event name when the direct one has no readable value;
  // an empty name still counts as found. The code is read from the direct payload alone.
  if (!eventName) eventName = value(true, "event_name");
  const std::optional<std::string> code = value(false, "qr_code");

  bool claimed = false;
  if (eventName && !eventName->empty() && IsLinkedEventName(*eventName)) {
    if (hooks.openLinkedEvent) {
      claimed = hooks.openLinkedEvent(*eventName);
    } else {
      Engine::Debug::LogWarning("Deep link to \"" + *eventName + "\": no live event answers it");
    }
  }

  GameData* hub = GameData::Instance();
  PlayerData* player = hub != nullptr ? hub->playerData.get() : nullptr;
  const int32_t selected = hub != nullptr && hub->levelInfo ? hub->levelInfo->SelectedLevelIndex() : 0;
  const auto constants = TuningData::Instance().Get<TitleConstants>();
  const int32_t redeemLevel = constants ? constants->QRCodeRedeemLevel : TitleConstants().QRCodeRedeemLevel;
  // The index counts from 0, the redeem level from 1. With a redeem level of 5, index 4 is level 5
  // and still waits; index 5 is level 6 and passes.
  const bool pastRedeemLevel = selected + 1 > redeemLevel;

  // A code that is present but empty ends here and does not fall through to the codes kept
  // earlier.
  if (code) {
    Engine::Debug::Log("QR 1");
    if (!code->empty() && player != nullptr && player->GetPromoCodes().is_object()) {
      const bool known = player->GetPromoCodes().contains(*code);
      // A code that pays is one the account knows; any other text from a link pays nothing.
      const bool accepted = known || (hooks.isPromoCodeAccepted && hooks.isPromoCodeAccepted(*code));
      if (!accepted) {
        Engine::Debug::LogWarning("Promotion code refused by the account: " + *code);
      } else if (pastRedeemLevel) {
        Engine::Debug::Log("QR 11" + std::to_string(redeemLevel) + "__" + std::to_string(selected) + "1");
        // A known code may already be redeemed, so the stored values decide what is offered. That
        // can be a different code, or none.
        if (known) {
          OfferPendingPromoCode();
        } else {
          QueuePromoCodePopup(*code);
        }
      } else if (!known) {
        // Kept with the value 0, which PromoCodeValue reads as waiting, so a later arrival past
        // the redeem level offers it.
        player->SavePromoCode(*code, 0, 1);
      }
    }
  } else if (player != nullptr && player->promocoderewardsremaining > 0) {
    Engine::Debug::Log("QR 2");
    if (pastRedeemLevel) {
      OfferPendingPromoCode();
    } else {
      Engine::Debug::Log("QR 4");
    }
  }

  UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current();
  // Read after the code handling, so that a popup queued above counts.
  const bool result = claimed || (popups != nullptr && popups->IsScheduleRunning());
  // Runs whatever became of the link, a refused code included, so the same payload is not handled
  // again on the next arrival.
  if (hooks.clearDeepLinks) hooks.clearDeepLinks();
  return result;
}

}  // namespace Harrowind::TQV
