// The store manager's real-money purchases: buying behind the processing popup, the checked grant
// with its dates, side effects and revenue event, and the delivered purchases granted at the menu.
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/core/TypeName.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SystemInfo.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Number.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/GoldCartDailyClaim.h"
#include "session/ports/AnalyticsPort.h"
#include "session/ports/LevelBoostersPort.h"
#include "session/ports/PopupsPort.h"
#include "store/PurchasePopups.h"
#include "store/StoreManager.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/StoreProductLists.h"
#include "tuning/tables/TitleConstants.h"

using Harrowind::IAP::PurchaseFailureReason;
using Harrowind::TQV::TuningData;
using TQV::PlayFabService::PlayFabServiceResponse;
namespace Models = TQV::PlayFabService::Api::Models;

namespace {

// Null both before the hub exists and while the hub holds no player data, so callers need to test
// only this one pointer.
PlayerData* Player() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->playerData.get() : nullptr;
}

// Zero without player data. The purchase paths read it before the grant and ReportPurchaseRevenue
// reads it after the inventory arrived; the difference is reported as the coins bought.
int32_t TotalCoins() {
  const PlayerData* player = Player();
  return player ? player->TotalCoins() : 0;
}

// Nothing in this file sets the state back to Idle, so call it only once a popup is there to carry
// the purchase on.
void SetBusy() {
  if (GameManager* app = GameManager::Instance()) app->currentAppState = GameManager::AppState::Busy;
}

bool Listed(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Analytics properties are plain strings. Booleans use the same "True" and "False" spelling as
// CoinCoupon_Active; a value of a type not tried here becomes an empty string, and its key is
// still sent.
std::string Text(const System::Object& value) {
  if (const auto* s = value.As<std::string>()) return *s;
  if (const auto* i = value.As<int32_t>()) return std::to_string(*i);
  if (const auto* l = value.As<int64_t>()) return std::to_string(*l);
  if (const auto* b = value.As<bool>()) return *b ? "True" : "False";
  return {};
}

std::string Number(double value) { return System::Number::ToString(value); }

// The store's name from the receipt: the revenue event names the store and the transaction, never
// the store's payload or its signature.
std::string ReceiptStore(const std::string& receipt) {
  // The last argument turns parse exceptions off: a malformed receipt gives a discarded value,
  // which is not an object, so the result is empty. {"Store":"TestStore"} gives TestStore, while
  // {"Store":5} gives an empty name.
  const auto parsed = nlohmann::json::parse(receipt, nullptr, false);
  return parsed.is_object() && parsed.contains("Store") && parsed["Store"].is_string() ? parsed["Store"].get<std::string>() : "";
}

// Opens the processing popup; `handed` hears it, or none when the manager hands back none.
void OpenProcessingPopup(std::function<void(PurchaseProcessingPopup*)> handed) {
  // Tells whether the popup arrived while OpenPopup was still running. It is shared because the
  // callback keeps its own copy of the captures and must set the same flag that is read below.
  auto called = std::make_shared<bool>(false);
  const ArgBundle none;
  Ports::Popups().OpenPopup(Harrowind::Utilities::FullTypeName<PurchaseProcessingPopup>(), &none,
                            [called, handed](Engine::GameObject* popup) {
                              *called = true;
                              // A popup object without the expected component counts as no popup,
                              // so `handed` has a single null case to deal with.
                              handed(popup != nullptr ? popup->GetComponent<PurchaseProcessingPopup>() : nullptr);
                            });
  if (!*called) handed(nullptr);  // no popup manager, a missing template or one open already
}

// What a granted purchase records: the starter-pack, gold-cart and last purchase dates as the
// account wrote them (else now), with the gold cart's and the shop segment's follow-ups.
void RecordPurchaseDates(StoreManager& store, const StoreManager::ProductData& product, const std::map<std::string, std::string>& purchaseDates) {
  // Read once, so that all dates the account did not send fall back to the same instant.
  const System::DateTime now = StoreManager::GetSalesNow();
  // A key missing from the account's answer leaves `now`. With LastIAPPurchaseDate sent as
  // 2027-03-01T12:05:00Z, that date becomes 12:05 UTC while the other two keys, if needed, would
  // take `now`.
  const auto dated = [&](const char* key) {
    System::DateTime value = now;
    if (const auto it = purchaseDates.find(key); it != purchaseDates.end())
      if (System::DateTime::TryParse(it->second, value)) value = value.ToUniversalTime();
    return value;
  };
  const auto starterPacks = TuningData::Instance().Get<Harrowind::TQV::StarterPackList>();
  // Checked apart from the gold cart below: a product on both lists gets both dates. A list that
  // the tuning does not hold counts as not containing the product.
  if (starterPacks && Listed(starterPacks->ItemIds, product.productID)) store.SPPurchaseDate = dated("SPPurchaseDate");
  GameManager* app = GameManager::Instance();
  const auto goldCart = TuningData::Instance().Get<Harrowind::TQV::GoldCartList>();
  if (goldCart && Listed(goldCart->ItemIds, product.productID)) {
    // Set before the message goes out, so a subscriber that asks the store finds the new date
    // already in place.
    store.GoldCartPurchaseDate = dated("GoldCartPurchaseDate");
    Rx::MessageBroker::Default().Publish(StoreManager::UpdateGoldCartTimer{});
    const auto constants = TuningData::Instance().Get<Harrowind::TQV::TitleConstants>();
    if (app && constants && app->IsGoldCartDailyRewardAvailable()) {
      // The account pays the day's coins against the purchase it has just recorded.
      const Engine::Ref<GameManager> manager(app);
      // The claim's answer may come later, so the manager is held through an engine reference and
      // tested again; progress moves on only when the coins were really paid.
      GoldCartDailyClaim::Claim([manager](bool paid) {
        if (paid && manager) manager->UpdateGoldCartProgressData();
      });
    }
  } else if (!store.IsGoldCartPurchaseActive()) {
    Rx::MessageBroker::Default().Publish(StoreManager::UpdateGoldCartStoreBanner{});
  }
  // The date must be in place before the segment is worked out again, because the segment depends
  // on whether the player has paid: a new user's first purchase moves it from nunsp to nusp.
  store.LastIAPPurchaseDate = dated("LastIAPPurchaseDate");
  store.UpdateStoreSegmentationTreatment();
  if (app) app->UpdateGoldCartNextDateAfterPurchase(store.LastIAPPurchaseDate);
  // With player data the flag goes through the player object; without it, straight to the game
  // manager.
  if (PlayerData* player = Player()) player->SetRemoveAdSale(GameManager::RemoveAdSaleBought);
  else if (app) app->showRemoveAdSale = GameManager::RemoveAdSaleBought;
}

// The revenue report of a granted purchase, once the granted inventory has arrived.
void ReportPurchaseRevenue(const StoreManager::ProductData& product, const std::string& transactionID, const std::string& receipt,
                           double usdPrice, int32_t oldBalance, const StoreManager::AnalyticsProperties& customAnalytics) {
  // Meant to run after the inventory refresh, since an earlier total would miss the grant. With
  // 1000 coins before and 1500 now, coins_purchased is 500.
  const int32_t total = TotalCoins();
  const GameManager* manager = GameManager::Instance();
  // gross_revenue is the price of the product entry itself, while "revenue" further down is the
  // price that GetUSDPriceForProductData chose, so the two can differ when the catalogue has its
  // own price.
  std::vector<std::pair<std::string, std::string>> ordered = {
      {"package_id", product.productID},
      {"gross_revenue", Number(product.usdPrice)},
      {"product_details", System::Enum::ToString(product.productType)},
      {"old_balance_coins", std::to_string(oldBalance)},
      {"balance_coins", std::to_string(total)},
      {"coins_purchased", std::to_string(total - oldBalance)},
      {"platform", Engine::SystemInfo::operatingSystem()},
      {"current_mode", Ports::LevelBoosters().CurrentSkillMode()},
      {"CoinCoupon_Active", manager && manager->CoinCoupon ? "True" : "False"},
      {"Last_Action", manager ? manager->purchaseView : ""}};
  if (PlayerData* player = Player()) player->SetDisplayCoins(oldBalance);  // the fly-in counts up from here
  // emplace never overwrites, so the order of the inserts decides who wins: these fixed fields,
  // then the level details, then the caller's properties, then the rest. A custom "package_id" is
  // dropped, but a custom "quantity" of "3" beats the "1" added below.
  StoreManager::AnalyticsProperties properties(ordered.begin(), ordered.end());
  if (Engine::SceneManager::GetActiveScene().name() == "MatchThree" && manager) {
    std::map<std::string, System::Object> level;
    manager->CheckLevelType(level);
    for (const auto& [key, value] : level) properties.emplace(key, Text(value));
  } else {
    properties.emplace("LevelType", "Others");
  }
  for (const auto& [key, value] : customAnalytics) properties.emplace(key, value);
  properties.emplace("pack_name", product.productID);
  properties.emplace("quantity", "1");
  properties.emplace("revenue", Number(usdPrice));
  // Without the store's own record the price and currency keys are left out altogether, not sent
  // empty.
  if (const auto& record = product.corvaneProduct) {
    properties.emplace("price", Number(record->metadata.localizedPrice));
    properties.emplace("currency", record->metadata.isoCurrencyCode);
  }
  properties.emplace("store", ReceiptStore(receipt));
  properties.emplace("transaction_id", transactionID);
  Ports::Analytics().LogEventWithinSession(StoreManager::RevenueEvent, properties);
  Vendors::TestStore::Product bought = product.corvaneProduct.value_or(Vendors::TestStore::Product{});
  // A product without a store record would reach the revenue report with no id, so the id from the
  // product list is filled in.
  if (bought.definition.id.empty()) bought.definition.id = product.productID;
  Ports::Analytics().LogRevenueEvent(bought, product.productID, usdPrice, bought.metadata.localizedPrice,
                                     bought.metadata.isoCurrencyCode, receipt, properties);
}

}  // namespace

// Turns the id into product data and hands over to the other overload, which does the buying.
void StoreManager::PurchaseProduct(const std::string& productId, const std::string& catalogVersion,
                                   PurchaseSuccessDelegate onSuccess, PurchaseFailureDelegate onFail,
                                   std::function<void()> onConfirmSuccess, AnalyticsProperties customAnalytics) {
  const ProductData* product = GetProductData(productId);
  // The unknown product fails here only while the wrapper runs. Without a running wrapper the
  // product list says nothing about the id, so the call goes on with a consumable made from it,
  // and the other overload shows the disconnected message.
  if (product == nullptr && iapManager_ && iapManager_->Initialized()) {
    if (onFail) onFail(ProductData(), "", PurchaseFailureReason::ProductUnavailable);
    return;
  }
  PurchaseProduct(product ? *product : ProductData(productId, Harrowind::IAP::ProductType::Consumable), catalogVersion,
                  std::move(onSuccess), std::move(onFail), std::move(onConfirmSuccess), std::move(customAnalytics));
}

// The checks run from the outside in: wrapper running, product known, popup open. Only after the
// last one does the app turn busy, so an early return leaves its state as it was.
void StoreManager::PurchaseProduct(const ProductData& product, const std::string& catalogVersion,
                                   PurchaseSuccessDelegate onSuccess, PurchaseFailureDelegate onFail,
                                   std::function<void()> onConfirmSuccess, AnalyticsProperties customAnalytics) {
  if (!iapManager_ || !iapManager_->Initialized()) {
    const GameManager* app = GameManager::Instance();
    ArgBundle args;
    args.PutBool("Completed", false);
    // Both texts fall back to their key when there is no game manager or no translation.
    args.PutString("Message", app ? app->GetlocalizeString("id_string_117").value_or("id_string_117") : "id_string_117");
    args.PutString("YesText", app ? app->GetlocalizeString("id_ui_17").value_or("id_ui_17") : "id_ui_17");
    Ports::Popups().ShowPopup(Harrowind::Utilities::FullTypeName<PurchaseConfirmationPopup>(), args);
    return;
  }
  // Callers can pass product data of their own making, so the id is checked against the store's
  // list again. The failure carries an empty product and no transaction id.
  if (!iapProducts.count(product.productID)) {
    if (onFail) onFail(ProductData(), "", PurchaseFailureReason::ProductUnavailable);
    return;
  }
  const std::weak_ptr<int> alive = alive_;
  // Everything the popup needs is captured by value, because the purchase outlasts this call and
  // the caller's strings. `this` is used only after `alive` was checked.
  OpenProcessingPopup([this, alive, product, catalogVersion, onSuccess = std::move(onSuccess), onFail = std::move(onFail),
                       onConfirmSuccess = std::move(onConfirmSuccess),
                       customAnalytics = std::move(customAnalytics)](PurchaseProcessingPopup* popup) {
    if (popup == nullptr || alive.expired()) return;
    SetBusy();
    Ports::Analytics().SetOriginDescription("Store_Purchase");
    // Taken before the store is asked to charge, and carried through to the revenue report.
    const int32_t oldBalance = TotalCoins();
    popup->PurchaseProduct(
        iapManager_.get(), product, catalogVersion,
        [this, alive, catalogVersion, oldBalance, onSuccess, customAnalytics](
            const ProductData& bought, const std::string& transactionId, const std::string& receipt,
            PurchaseProcessingPopup::GrantDone done) {
          // With the store manager gone nothing is redeemed and the transaction is not confirmed
          // here; the popup still gets an answer, so it does not wait for one.
          if (alive.expired()) return done(PurchaseFailureReason::Unknown);
          OnPurchaseSuccess(bought, transactionId, receipt, catalogVersion, oldBalance, onSuccess, customAnalytics,
                            std::move(done));
        },
        onFail, onConfirmSuccess);
  });
}

double StoreManager::GetUSDPriceForProductData(const ProductData& product, const std::string& catalogVersion) const {
  if (const Catalog* catalog = GetCatalog(catalogVersion)) {
    if (const auto* item = catalog->GetCatalogItemById(product.productID)) {
      // "RM" holds cents: 499 gives 4.99. A missing catalogue, item or "RM" entry falls through to
      // the product's own price.
      const auto it = item->VirtualCurrencyPrices.find("RM");
      if (it != item->VirtualCurrencyPrices.end()) return std::nearbyint(static_cast<double>(it->second)) / 100.0;
    }
  }
  return product.usdPrice;
}

// Asks the account to redeem the receipt and sorts the answer into three outcomes: granted before,
// not granted, or granted now. Each of them reports to `done` once; when the store manager is gone
// by the time the answer arrives, nothing is called.
void StoreManager::OnPurchaseSuccess(const ProductData& product, const std::string& transactionID, const std::string& receipt,
                                     const std::string& catalogVersion, int32_t oldBalance, PurchaseSuccessDelegate onSuccess,
                                     AnalyticsProperties customAnalytics, PurchaseProcessingPopup::GrantDone done) {
  const double usdPrice = GetUSDPriceForProductData(product, catalogVersion);
  Models::RedeemStorePurchaseRequest request;
  request.ProductId = product.productID;
  request.TransactionId = transactionID;
  request.Receipt = receipt;
  request.CatalogVersion = catalogVersion;
  const std::weak_ptr<int> alive = alive_;
  // The capture copies the reference parameters too, since the answer may arrive after the
  // caller's objects are gone. `alive` has to be tested before any member is used.
  AccountService::Instance().RedeemStorePurchase(request, [=, this](const PlayFabServiceResponse<Models::RedeemStorePurchaseResult>& response) {
    if (alive.expired()) return;
    const auto* error = response.error && response.error->playFabError ? &*response.error->playFabError : nullptr;
    const bool usedBefore = error && error->Error == PlayFab::PlayFabErrorCode::ReceiptAlreadyUsed;
    // A repeated transaction can show in two ways: as the ReceiptAlreadyUsed error, or as a
    // successful answer whose Granted is false.
    if (usedBefore || (response.IsSuccess() && response.Result && !response.Result->Granted)) {
      // Granted before (a kill or a crash left it unconfirmed, or the receipt came again): the
      // store forgets it now, and nothing more is granted.
      Engine::Debug::Log("Purchase " + transactionID + " was granted before");
      if (iapManager_) iapManager_->ConfirmPendingPurchase(product, transactionID);
      if (done) done(PurchaseFailureReason::DuplicateTransaction);
      return;
    }
    if (!response.IsSuccess() || !response.Result) {
      Engine::Debug::LogError("Purchase of " + product.productID + " not granted: " + (error ? error->ErrorMessage : ""));
      // Unanswered, it stays pending at the store and comes again; refused, it was never a purchase.
      const bool unanswered = response.error && response.error->NoConnection();
      // Only a missing connection gives Unknown. Any other error, and also a success without a
      // result, gives SignatureInvalid. Neither confirms the transaction.
      if (done) done(unanswered ? PurchaseFailureReason::Unknown : PurchaseFailureReason::SignatureInvalid);
      return;
    }
    // The grant stands: its dates and side effects, the caller's success, then the store forgets
    // the transaction (granted and saved by the account, only now may it).
    RecordPurchaseDates(*this, product, response.Result->PurchaseDates);
    // Empty for delivered purchases, which have no caller waiting.
    if (onSuccess) onSuccess(product, transactionID, receipt);
    if (iapManager_) iapManager_->ConfirmPendingPurchase(product, transactionID);
    if (done) done(std::nullopt);
    // The granted balance arrives with the inventory; the report compares it with the one before.
    GameData* hub = GameData::Instance();
    // Without a hub the grant and the answer to `done` stand; only the success message and the
    // revenue report are skipped.
    if (hub == nullptr) return;
    // Captures copies and no `this`, so the report still works when the store manager is destroyed
    // before the inventory arrives.
    hub->RequestGetUserInventory([product, transactionID, receipt, usdPrice, oldBalance, customAnalytics](
                                     const PlayFab::ClientModels::GetUserInventoryResult&) {
      Rx::MessageBroker::Default().Publish(StoreManager::StoreManagerIAPSuccess{});
      ReportPurchaseRevenue(product, transactionID, receipt, usdPrice, oldBalance, customAnalytics);
    }, true);
  });
}

// Handles one entry per call and calls itself again from the success callback. With two entries
// the first call grants one, the second the other, and the third finds the queue empty and runs
// the completion.
void StoreManager::ProcessRestoredPurchases(std::function<void()> restorePurchasesComplete) {
  if (m_restorePurchaseQueue.empty()) {
    if (restorePurchasesComplete) restorePurchasesComplete();
    return;
  }
  const std::weak_ptr<int> alive = alive_;
  OpenProcessingPopup([this, alive, complete = std::move(restorePurchasesComplete)](PurchaseProcessingPopup* popup) {
    if (alive.expired()) return;
    if (popup == nullptr) {
      Engine::Debug::Log("Failed to cast popup to PurchaseProcessingPopup.");
      m_restorePurchaseQueue.clear();  // still pending at the store: delivered again next start
      if (complete) complete();
      return;
    }
    // Entries whose product the store does not sell are passed over.
    while (!m_restorePurchaseQueue.empty() && GetProductData(m_restorePurchaseQueue.front().product.productID) == nullptr) {
      Engine::Debug::Log("Product ID " + m_restorePurchaseQueue.front().product.productID + " not found in catalog.");
      m_restorePurchaseQueue.pop_front();
    }
    // The popup was opened before the entries were looked at, so it has to be closed when none of
    // them can be granted.
    if (m_restorePurchaseQueue.empty()) {
      popup->ClosePopupClicked();
      if (complete) complete();
      return;
    }
    const RestoredPurchase entry = m_restorePurchaseQueue.front();
    // Removed before the grant is tried, so the next call cannot meet the same entry again. An
    // entry that fails is not put back.
    m_restorePurchaseQueue.pop_front();
    // Never null here: the loop above stopped at an entry whose product is known. The current
    // list's data is used, not the copy made when the purchase was queued.
    const ProductData product = *GetProductData(entry.product.productID);
    const std::string catalogVersion = GetCatalogVersionForItem(product.productID);
    SetBusy();
    Ports::Analytics().SetOriginDescription("Store_Purchase");
    const int32_t oldBalance = TotalCoins();
    popup->RestorePurchase(
        product, entry.transactionId, entry.receipt, catalogVersion,
        [this, alive, catalogVersion, oldBalance](const ProductData& bought, const std::string& transactionId,
                                                  const std::string& receipt, PurchaseProcessingPopup::GrantDone done) {
          if (alive.expired()) return done(PurchaseFailureReason::Unknown);
          OnPurchaseSuccess(bought, transactionId, receipt, catalogVersion, oldBalance, nullptr, {}, std::move(done));
        },
        [this, alive, complete] {
          // Runs when the player has closed the success message, which can be much later, so the
          // store manager is checked again before the next entry.
          if (!alive.expired()) ProcessRestoredPurchases(complete);
        },
        [complete] {
          // The failure path: the completion runs without another call to
          // ProcessRestoredPurchases, so later entries stay in the queue.
          if (complete) complete();
        });
  });
}
