// The store manager's purchases with virtual currency: the booster items and their coin prices.
#include <memory>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/playfab/PlayFabError.h"
#include "session/account/AccountService.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/AccountAnswer.h"
#include "session/ports/PopupsPort.h"
#include "store/StoreManager.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/BoosterList.h"
#include "tuning/tables/TitleConstants.h"

using PlayFab::ClientModels::CatalogItem;
using TQV::PlayFabService::PlayFabServiceResponse;

namespace {
// Looked up afresh on each call. One null answer covers both a missing hub and a hub without
// player data, so callers test a single pointer.
PlayerData* Player() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->playerData.get() : nullptr;
}
}  // namespace

// Goes from booster type to its tuning row, then from the row's catalog id to the item. Null when
// the booster table is not loaded or has no row for the type.
const CatalogItem* StoreManager::GetBoosterCatalogItem(Harrowind::TQV::BoosterType type) const {
  const auto boosters = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::BoosterList>();
  const auto* row = boosters ? boosters->GetData(type) : nullptr;
  return row != nullptr ? GetCatalogItem(row->CatalogItemId) : nullptr;
}

// The result 0 has three sources: no item, no price in this currency, or a listed price of zero.
int32_t StoreManager::GetCatalogItemCostByCurrency(const CatalogItem* item, const std::string& currency) {
  if (item == nullptr) return 0;
  const auto it = item->VirtualCurrencyPrices.find(currency);
  return it == item->VirtualCurrencyPrices.end() ? 0 : static_cast<int32_t>(it->second);
}

// A balance equal to the price is enough: 50 coins cover a price of 50, 49 do not.
bool StoreManager::CanAffordCatalogItem(const CatalogItem* item, const std::string& currency) {
  const PlayerData* player = Player();
  return item != nullptr && player != nullptr &&
         player->GetCurrencyValue(currency) >= GetCatalogItemCostByCurrency(item, currency);
}

void StoreManager::PurchaseItem(const CatalogItem* item, const std::string& currency,
                                std::function<void()> onSuccess) const {
  // These refusals are silent: onSuccess is not called and no popup opens.
  if (item == nullptr || !item->Consumable || !CanAffordCatalogItem(item, currency)) return;
  // Read once, so the amount sent to the backend and the amount later taken from the player are
  // the same number.
  const int32_t price = GetCatalogItemCostByCurrency(item, currency);
  TQV::PlayFabService::PurchaseItemRequestArgs args;
  const auto constants = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::TitleConstants>();
  if (constants && constants->DefaultCatalog) args.PlayFabRequest.CatalogVersion = *constants->DefaultCatalog;
  args.PlayFabRequest.ItemId = item->ItemId;
  args.PlayFabRequest.VirtualCurrency = currency;
  args.PlayFabRequest.Price = price;
  // The callback owns copies of the currency and price and captures neither this nor item, so the
  // answer can arrive without relying on either still existing.
  AccountService::Instance().PurchaseItem(
      args, [currency, price, onSuccess = std::move(onSuccess)](
                const PlayFabServiceResponse<PlayFab::ClientModels::PurchaseItemResult>& response) {
        if (!response.IsSuccess()) {
          const auto& error = response.error->playFabError;
          // An error without PlayFab details ends here too, with the balance untouched.
          if (!error || error->Error != PlayFab::PlayFabErrorCode::InsufficientFunds) return;
          if (GameData* hub = GameData::Instance()) hub->RequestGetUserInventory(nullptr, true);
          if (GameManager* app = GameManager::Instance()) app->purchaseView = "Shop_Screen";
          Ports::Popups().ShowPopup("OutofCoinsPopup", ArgBundle());
          return;
        }
        if (PlayerData* player = Player()) {
          AccountAnswer answer;
          if (response.Result) answer.WithPurchase(*response.Result);
          // The granted items and the negative price travel in one answer: a price of 50 becomes a
          // change of -50.
          ApplyAccountAnswer(*player, answer.WithChange(currency, -price));
        }
        // Runs after the player data is updated, so the caller sees the new balance and items.
        if (onSuccess) onSuccess();
      });
}
