/*
 * Sells one booster for coins. OnShow takes the booster index from the argument bundle, then joins
 * two sources to fill the labels: the tuning row for the texts and the store's catalogue item for
 * the price and uses. A tap on buy looks the item up again and either sends the purchase or asks
 * for the out-of-coins popup. The purchase callback writes the result into the same bundle, logs
 * the event and ends in DestroyPanel, which hands that bundle to the opener. The bundle and
 * _boosterType are the state these steps share.
 */
#include "ui/level/start/PurchaseBoosterPopup.h"

#include <map>
#include <string>

#include "platform/playfab/CatalogModels.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Format.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/ports/AnalyticsPort.h"
#include "session/ports/LevelPlayPort.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/BoosterList.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/popups/CloseThroughAnimator.h"
#include "session/ports/StorePort.h"

namespace Harrowind::TQV {

namespace {

using BoosterType = BoosterInfo::BoosterType;
constexpr const char* kCoins = "CO";

// The id doubles as the fallback, so a missing translation or a missing application singleton
// shows the raw id rather than an empty label.
std::string Localized(const std::string& id) {
  GameManager* app = GameManager::Instance();
  return app != nullptr ? app->GetlocalizeString(id, id).value_or(id) : id;
}

// Prefers the manager held by the application singleton and falls back to the static instance.
// Callers still test the result for null.
UISystem::UIPopupManager* Popups() {
  if (GameManager* app = GameManager::Instance(); app != nullptr && app->popupManager) return app->popupManager.get();
  return UISystem::UIPopupManager::Instance();
}

// Event properties are plain strings, so the boxed value is tried against each supported type in
// turn. An int32_t 7 gives "7" and a true gives "true"; a type not tried here, such as a double,
// gives an empty string.
std::string Text(const System::Object& value) {
  if (const auto* text = value.As<std::string>()) return *text;
  if (const auto* number = value.As<int32_t>()) return std::to_string(*number);
  if (const auto* number = value.As<int64_t>()) return std::to_string(*number);
  if (const auto* flag = value.As<bool>()) return *flag ? "true" : "false";
  return {};
}

// An item without a coin price yields 0, which the popup then shows as "0".
int32_t CoinPrice(const PlayFab::ClientModels::CatalogItem& item) {
  const auto it = item.VirtualCurrencyPrices.find(kCoins);
  return it == item.VirtualCurrencyPrices.end() ? 0 : static_cast<int32_t>(it->second);
}

}  // namespace

// The type is stored before the lookups, so it changes even when there is no tuning row or sprite;
// the icon then keeps its earlier picture.
void PurchaseBoosterPopup::SetBoosterType(BoosterType value) {
  _boosterType = value;
  const auto list = TuningData::Instance().Get<BoosterList>();
  const BoosterList::Data* row = list ? list->GetData(value) : nullptr;
  if (row != nullptr && boosterSprites && icon) {
    if (auto sprite = boosterSprites->GetSpriteByLabel(row->ItemClass)) icon->sprite = sprite;
  }
}

const PlayFab::ClientModels::CatalogItem* PurchaseBoosterPopup::CatalogItem() const {
  return Ports::Store().GetBoosterCatalogItem(static_cast<int32_t>(_boosterType));
}

void PurchaseBoosterPopup::InitializePopup() {
  GameData* hub = GameData::Instance();
  if (coinsText && hub != nullptr && hub->playerData) {
    if (auto* coins = hub->playerData->CoinsProperty()) {
      // The callback holds its own reference to the label instead of the popup and tests it on
      // each change of the coin count. AddTo ties the subscription to this popup.
      const Engine::Ref<Engine::Text> label = coinsText;
      coins->Subscribe([label](const int32_t& value) {
             if (label) label->text = std::to_string(value);
           })
          .AddTo(this);
    }
  }
  if (moreCoinsButton) moreCoinsButton->onClick.AddListener([this] { OnCoinsButtonClick(); });
}

void PurchaseBoosterPopup::OnShow() {
  InitializePopup();
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  if (buyButton) buyButton->onClick.AddListener([this] { OnBuyClick(); });
  // Without a bundle the popup still opens with its buttons wired, and _boosterType keeps its
  // current value.
  if (!argBundle) return;
  SetBoosterType(static_cast<BoosterType>(argBundle->GetInt("BoosterIndex", 0)));
  const auto list = TuningData::Instance().Get<BoosterList>();
  const BoosterList::Data* row = list ? list->GetData(_boosterType) : nullptr;
  const PlayFab::ClientModels::CatalogItem* item = CatalogItem();
  // Type and icon are already set here; only the texts stay as they were when the row or the item
  // is missing.
  if (row == nullptr || item == nullptr) return;
  if (titleText) titleText->text = Localized(row->Name);
  if (descriptionText) descriptionText->text = Localized(row->Description);
  if (costText) costText->text = std::to_string(CoinPrice(*item));
  if (usageCostText) {
    // Both the consumable block and its count are optional. A count of 3 shows "x3"; with either
    // absent the label is hidden, so no stale text is seen.
    const bool counted = item->Consumable && item->Consumable->UsageCount;
    if (counted) usageCostText->text = "x" + std::to_string(*item->Consumable->UsageCount);
    usageCostText->gameObject()->SetActive(counted);
  }
}

void PurchaseBoosterPopup::OnBuyClick() {
  const PlayFab::ClientModels::CatalogItem* item = CatalogItem();
  if (item == nullptr) return;
  Ports::IStore& store = Ports::Store();
  if (store.CanAffordCatalogItem(*item, kCoins)) {
    // Must come before PurchaseItem: it stops a second tap from sending another purchase while one
    // is pending, and a store may run the callback before the call returns, in which case
    // disabling afterwards would undo the callback's re-enabling.
    if (buyButton) buyButton->SetEnabled(false);
    BuyBooster(_boosterType);
    // The reply can arrive after the popup is gone, so the callback tests this reference before it
    // touches a member.
    const Engine::Ref<PurchaseBoosterPopup> self(this);
    store.PurchaseItem(*item, kCoins, [self] {
      if (!self) return;
      if (self->buyButton) self->buyButton->SetEnabled(true);
      if (self->argBundle) {
        // Both results go in before DestroyPanel, because the "OnClose" listener reads them from
        // this bundle.
        self->argBundle->PutInt("Purchase", 1, true);
        self->argBundle->PutInt("BoosterBought", self->ConvertToArray(), true);
      }
      self->BoosterUseAmplitudeEvent(self->_boosterType);
      self->DestroyPanel();
    });
    return;
  }
  // Set before the popup is requested, so the origin, for example "BoosterEldermoss", is already
  // in place when it opens.
  if (GameManager* app = GameManager::Instance())
    app->purchaseView = "Booster" + System::Enum::ToString(_boosterType);
  if (UISystem::UIPopupManager* popups = Popups())
    popups->ShowPopup("OutofCoinsPopup", nullptr, std::make_shared<ArgBundle>(), false);
}

int32_t PurchaseBoosterPopup::ConvertToArray() const {
  // Uses the same key and default as OnShow, so the result matches the booster shown unless
  // SetBoosterType was given another one since. _boosterType decides only when there is no bundle.
  const int32_t index = argBundle ? argBundle->GetInt("BoosterIndex", 0) : static_cast<int32_t>(_boosterType);
  switch (static_cast<BoosterType>(index)) {
    case BoosterType::Fizzlit: return 1;
    case BoosterType::Eldermoss: return 2;
    case BoosterType::Delvick: return 3;
    default: return 0;
  }
}

void PurchaseBoosterPopup::BuyBooster(BoosterType type) {
  // The analytics origin of the coin spend belongs to the advert and analytics layer, which has
  // no session record here yet.
  (void)type;
}

void PurchaseBoosterPopup::BoosterUseAmplitudeEvent(BoosterType type) {
  std::map<std::string, std::string> properties;
  GameData* hub = GameData::Instance();
  // Read after the purchase has succeeded, so new uses already in the inventory are counted: none
  // held plus 3 bought reports 3. Without player data it reports -1.
  const int32_t remaining =
      hub != nullptr && hub->playerData ? hub->playerData->UserInventory.GetRemainingUses(type) : -1;
  properties["Remain_Count"] = std::to_string(remaining);
  const char* name = nullptr;
  bool inLevel = false;
  switch (type) {
    case BoosterType::Eldermoss: name = "Area_Bomb_Booster"; break;
    case BoosterType::Delvick: name = "Spell_Book_Booster"; break;
    case BoosterType::Fizzlit: name = "Row_Column_Booster"; break;
    case BoosterType::Tinkerby: name = "Hammer_Booster", inLevel = true; break;
    case BoosterType::Brawnick: name = "Swap_Booster", inLevel = true; break;
    case BoosterType::Loggart: name = "Scooter_Booster", inLevel = true; break;
    case BoosterType::NibblordCake: name = "Rocket_Booster", inLevel = true; break;
    // A booster not listed leaves name null, and the event then goes out without BoosterName and
    // BoosterType.
    default: break;
  }
  if (name != nullptr) {
    properties["BoosterName"] = name;
    properties["BoosterType"] = inLevel ? "In_Level_Booster" : "Pre_Level_Booster";
  }
  if (inLevel) {
    properties["Level_Progress"] = System::Format("{0}", Ports::LevelPlay().PercentCompleted());
  }
  if (GameManager* app = GameManager::Instance()) {
    std::map<std::string, System::Object> level;
    app->CheckLevelType(level);
    // Level properties overwrite earlier entries with the same key; "Purchased" is set afterwards
    // and so can't be replaced by them.
    for (const auto& [key, value] : level) properties[key] = Text(value);
  }
  properties["Purchased"] = "true";
  Ports::Analytics().LogEventWithinSession("Booster_Purchase", properties);
}

void PurchaseBoosterPopup::OnCoinsButtonClick() {
  // With the kid-safe mode active the tap does nothing and the store stays closed.
  if (AccountService::KidSafeActive()) return;
  if (UISystem::UIPopupManager* popups = Popups()) popups->ShowPopup("StorePopup", nullptr, nullptr, false);
}

void PurchaseBoosterPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button != nullptr && add) button->onClick.AddListener([this] { CloseAnimation(); });
}

void PurchaseBoosterPopup::ClosePopupClicked() { CloseAnimation(); }

// The listener runs first, while the popup still exists. The qualified base call then closes it
// directly; this class's own ClosePopupClicked would start the close animation instead.
void PurchaseBoosterPopup::DestroyPanel() {
  if (argBundle) {
    if (auto onClose = argBundle->GetListner("OnClose")) onClose(*argBundle);
  }
  UIBasePopup::ClosePopupClicked();
}

}  // namespace Harrowind::TQV
