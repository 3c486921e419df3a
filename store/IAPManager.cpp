/*
 * Turns product data into store definitions, hands them to the store service and routes its
 * answers to the game's callbacks and events. Initialize fills `products`, OnInitialized cuts it
 * down to what the store knows, and purchases, lookups and refreshes then work from that map. A
 * purchase runs from PurchaseProduct, which stores the single open request, to ProcessPurchase or
 * OnPurchaseFailed, which takes the request out and answers it. The store can call back before a
 * call into it returns, so Initialize and PurchaseProduct set their state first.
 */
#include "store/IAPManager.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/Debug.h"
#include "platform/engine/Ref.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/system/Exceptions.h"
#include "platform/system/Format.h"

namespace Harrowind::IAP {

namespace {

using Vendors::TestStore;

std::string Lower(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char can hold for non-ASCII bytes.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// An enumeration value given by name (any case) or by number.
template <typename E>
E EnumValue(const System::Json& value, const std::vector<std::pair<std::string, E>>& names, E fallback) {
  // An integer is cast straight to the enumeration without a look at the names, so 2 read as a
  // PayoutType gives Item.
  if (value.is_number_integer()) return static_cast<E>(value.get<int32_t>());
  // Null, booleans and fractions give the fallback, while a string that matches no name raises
  // FormatException below.
  if (!value.is_string()) return fallback;
  const std::string wanted = Lower(value.get<std::string>());
  for (const auto& [name, e] : names)
    if (Lower(name) == wanted) return e;
  throw System::FormatException("unknown value: " + value.get<std::string>());
}

// EnumValue and NameOf share these tables, so a new enumerator needs its row here to be read and
// printed by name.
const std::vector<std::pair<std::string, ProductType>> kProductTypes = {
    {"Consumable", ProductType::Consumable}, {"NonConsumable", ProductType::NonConsumable}, {"Subscription", ProductType::Subscription}};
const std::vector<std::pair<std::string, PayoutType>> kPayoutTypes = {
    {"Other", PayoutType::Other}, {"Currency", PayoutType::Currency}, {"Item", PayoutType::Item}, {"Resource", PayoutType::Resource}};

std::string NameOf(ProductType type) {
  for (const auto& [name, value] : kProductTypes)
    if (value == type) return name;
  // A value without a row prints as its number, so ToString still has text for it.
  return std::to_string(static_cast<int32_t>(type));
}
std::string NameOf(PayoutType type) {
  for (const auto& [name, value] : kPayoutTypes)
    if (value == type) return name;
  return std::to_string(static_cast<int32_t>(type));
}

std::string ReasonName(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
  }
  // Reached by a value outside the cases above, which then shows as its number.
  return std::to_string(static_cast<int32_t>(reason));
}

}  // namespace

// Missing keys end in defaults: a payout holding just "type": "item" comes out as Item with an
// empty subtype and quantity 1. An unknown type name raises FormatException to the caller.
PayoutDefinition IAPUtils::DeserializePayoutDefinition(const System::Json& map) {
  PayoutDefinition payout;
  if (const auto it = map.find(PAYOUT_TYPE_KEY); it != map.end()) payout.type = EnumValue(*it, kPayoutTypes, PayoutType::Other);
  if (const auto it = map.find(PAYOUT_TYPE_SUBTYPE_KEY); it != map.end() && it->is_string()) payout.subtype = it->get<std::string>();
  if (const auto it = map.find(PAYOUT_TYPE_QUANTITY_KEY); it != map.end() && it->is_number()) payout.quantity = it->get<double>();
  else payout.quantity = DEFAULT_QUANTITY;
  return payout;
}

void ProductData::Deserialize(const System::Json& map) {
  // Checked before a field is written, so a product rejected here keeps its old contents.
  if (!map.is_object() || !map.contains(ID_KEY) || !map[ID_KEY].is_string())
    throw System::FormatException("a product without an \"id\"");
  productID = map[ID_KEY].get<std::string>();
  // An absent type or price leaves the field as it was, whereas the overrides and payouts below
  // are emptied before they are read.
  if (const auto it = map.find(TYPE_SERIALIZATION_KEY); it != map.end()) productType = EnumValue(*it, kProductTypes, ProductType::Consumable);
  if (const auto it = map.find(USD_PRICE_KEY); it != map.end() && it->is_number()) usdPrice = it->get<double>();
  storeIDs.clear();
  if (const auto it = map.find(STORE_SPECIFIC_OVERRIDE_KEY); it != map.end() && it->is_object()) {
    for (const auto& [store, id] : it->items()) {
      if (!id.is_string()) continue;
      // The store-specific id becomes the key: "googlePlay": "gp.coins" is stored as "gp.coins" ->
      // "GooglePlay". Another store name is logged and skipped, and the product still loads.
      if (store == IAPConstants::IOS_STORE_ID) storeIDs[id.get<std::string>()] = "AppleAppStore";
      else if (store == IAPConstants::GOOGLE_PLAY_STORE_ID) storeIDs[id.get<std::string>()] = "GooglePlay";
      else Engine::Debug::LogError("Could not find matching app store for store ID: " + store);
    }
  }
  payouts.clear();
  if (const auto it = map.find(PAYOUT_SERIALIZATION_KEY); it != map.end() && it->is_array())
    for (const auto& payout : *it) payouts.push_back(IAPUtils::DeserializePayoutDefinition(payout));
}

System::Json ProductData::Serialize() const {
  throw System::InvalidOperationException("Should never directly serialize a product data object");
}

Vendors::TestStore::ProductDefinition ProductData::AddToStoreConfiguration() const {
  Vendors::TestStore::ProductDefinition definition;
  definition.id = productID;
  definition.type = productType;
  // Picks the override by the name of the store in use; if two name it, the last in key order
  // wins. Without one, the product's own id serves as the store's id too.
  for (const auto& [storeId, store] : storeIDs)
    if (store == TestStore::StoreName) definition.storeSpecificId = storeId;
  if (definition.storeSpecificId.empty()) definition.storeSpecificId = productID;
  return definition;
}

std::string ProductData::ToString() const {
  std::string text = "ID: " + productID + "\nType: " + NameOf(productType) + "\nPayouts: ";
  for (const PayoutDefinition& payout : payouts)
    text += "\n" + System::Format("\tType: {0}, Subtype: {1}, Quantity: {2}", NameOf(payout.type), payout.subtype, payout.quantity);
  text += "\nOverride IDs: ";
  for (const auto& [id, store] : storeIDs) text += "\n" + System::Format("\t {0} ID: {1}", store, id);
  return text;
}

void PurchaseRequest::HandlePurchaseSuccess(const StoreProduct& purchased) const {
  // The callback gets the product as it was when requested, so the new transaction and receipt
  // come separately from the delivered record.
  if (onPurchaseSuccess) onPurchaseSuccess(requestedProduct, purchased.transactionID, purchased.receipt);
}

void PurchaseRequest::HandlePurchaseFailed(const StoreProduct& record, PurchaseFailureReason reason) const {
  if (onPurchaseFailed) onPurchaseFailed(requestedProduct, record.transactionID, reason);
}

void IAPManager::Initialize(const std::optional<std::vector<ProductData>>& productData) {
  std::vector<ProductData> list;
  if (productData) {
    // A supplied list wins even when it is empty; the built-in file is read just when the optional
    // holds nothing.
    list = *productData;
  } else if (const auto asset = Engine::Resources::LoadText(DefaultPurchasingDataFile)) {
    try {
      const System::Json file = System::Json::parse(asset->text());
      // An entry that throws ends the loop: with three entries and a bad second one, the first is
      // still registered and the third is not.
      for (const auto& entry : file.at(PRODUCT_LISTING_KEY)) {
        ProductData product;
        product.Deserialize(entry);
        list.push_back(std::move(product));
      }
    } catch (const std::exception& e) {
      Engine::Debug::LogError(std::string("The built-in product file does not read: ") + e.what());
    }
  }
  // The reset and refill come before TestStore::Initialize, since OnInitialized can run inside
  // that call and looks its products up in this map. An open purchase request is left alone, so it
  // survives a second Initialize.
  products.clear();
  initialized = false;
  std::vector<TestStore::ProductDefinition> definitions;
  for (ProductData& product : list) {
    // The definition is built before the move below empties `product`.
    definitions.push_back(product.AddToStoreConfiguration());
    products[product.productID] = std::move(product);  // a later duplicate replaces an earlier one
  }
  // The test store stands in for the Android store, whose service can disconnect while it starts.
  const Engine::Ref<IAPManager> self(this);
  // The store holds this listener, so the reference is tested before use. The event's second
  // argument is true for a lost connection, where OnInitializeFailed passes false.
  TestStore::SetServiceDisconnectedListener([self] {
    Engine::Debug::Log("User not connected to Google Play");
    if (self) self->OnInitializationFail.Invoke(InitializationFailureReason::PurchasingUnavailable, true);
  });
  TestStore::Initialize(definitions, this);
}

void IAPManager::OnInitialized() {
  initialized = true;
  // Keeps the products that are both registered and known to the store: with "a" and "b"
  // registered and the store knowing "b" and "c", "b" remains, with its own data and the store's
  // record attached.
  std::map<std::string, ProductData> confirmed;
  for (const auto& [id, record] : TestStore::Products()) {
    const auto it = products.find(id);
    if (it == products.end()) continue;
    if (confirmed.count(id)) {
      Engine::Debug::Log("Final items - key already found! " + id);
      continue;
    }
    ProductData product = it->second;
    product.SetProductData(record);
    Engine::Debug::Log(System::Format("Setting Product Data on {0}: \nPriceString: {1}, \nTitle: {2}, \nDescription: {3}", id,
                                      record.metadata.localizedPriceString, record.metadata.localizedTitle,
                                      record.metadata.localizedDescription));
    confirmed[id] = std::move(product);
  }
  products = std::move(confirmed);  // the products the store does not know drop out
  // Raised last, so listeners already find Initialized() true and the reduced map in place.
  OnInitializationSuccess.Invoke();
}

// Writes log lines only; OnInitializeFailed raises the event.
void IAPManager::ReportInitializeFailed(InitializationFailureReason reason) {
  Engine::Debug::Log("Billing failed to initialize!");
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: Engine::Debug::Log("Billing disabled!"); break;
    case InitializationFailureReason::NoProductsAvailable: Engine::Debug::Log("No products available for purchase!"); break;
    case InitializationFailureReason::AppNotKnown:
      Engine::Debug::Log("Is your App correctly uploaded on the relevant publisher console?");
      break;
  }
}

// Refresh comes here too, with an empty message that adds nothing to the log line. `initialized`
// is not touched, so after a failed refresh the manager still counts as initialised.
void IAPManager::OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
  ReportInitializeFailed(reason);
  Engine::Debug::Log("IStore Initialization Failed:" + ReasonName(reason) + (message.empty() ? "" : " " + message));
  OnInitializationFail.Invoke(reason, false);
}

void IAPManager::PurchaseProduct(const std::string& productID, PurchaseSuccessDelegate purchaseSuccessCallback,
                                 PurchaseFailureDelegate purchaseFailureCallback) {
  const auto it = products.find(productID);
  if (it == products.end()) {
    // There is no entry to pass, so a temporary one is built from the id. Its Consumable type is a
    // filler, and the object lasts only for the call.
    if (purchaseFailureCallback) purchaseFailureCallback(ProductData(productID, ProductType::Consumable), "", PurchaseFailureReason::ProductUnavailable);
    return;
  }
  // The second caller is refused at once, and the open request keeps its callbacks.
  if (IsProcessingPurchase()) {
    if (purchaseFailureCallback) purchaseFailureCallback(it->second, "", PurchaseFailureReason::ExistingPurchasePending);
    return;
  }
  // Stored before the store is called, because the answer can arrive inside InitiatePurchase and
  // ProcessPurchase must find the request by then.
  currentPurchaseRequest = std::make_unique<PurchaseRequest>(it->second, std::move(purchaseSuccessCallback), std::move(purchaseFailureCallback));
  TestStore::InitiatePurchase(productID);
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const StoreProduct& purchased) {
  const std::string& id = purchased.definition.id;
  const auto it = products.find(id);
  if (it != products.end()) it->second.SetProductData(purchased);  // with its receipt and transaction
  // Looked up once the record is attached, so restore listeners see the product with this receipt.
  // An id the map lacks gives null, which is logged, and the delivery is still answered pending.
  const ProductData* product = GetProduct(id);
  // Only a delivery of the requested product answers the request; any other is a purchase the
  // store kept from before and is granted as itself.
  if (currentPurchaseRequest && currentPurchaseRequest->RequestedProduct().productID == id) {
    // Moving the request out clears the member, so IsProcessingPurchase() is already false in the
    // callback and the next purchase may start there. The local keeps the callbacks alive until
    // the call ends.
    const auto request = std::move(currentPurchaseRequest);
    request->HandlePurchaseSuccess(purchased);
  } else if (product != nullptr && !OnRestorePurchaseSuccess.Empty()) {
    OnRestorePurchaseSuccess.Invoke(*product, purchased.transactionID, purchased.receipt);
  }
  // Kept by the store until the grant confirms it.
  return PurchaseProcessingResult::Pending;
}

void IAPManager::OnPurchaseFailed(const StoreProduct& record, PurchaseFailureReason reason) {
  if (currentPurchaseRequest) {
    // Taken out first, as in ProcessPurchase, so a retry from the failure callback is not refused
    // as ExistingPurchasePending.
    const auto request = std::move(currentPurchaseRequest);
    request->HandlePurchaseFailed(record, reason);
  } else {
    Engine::Debug::Log("Purchase failed without a request.");
  }
}

void IAPManager::ConfirmPendingPurchase(const ProductData& product) {
  // The store's own record: it knows the last transaction delivered for the product.
  if (const StoreProduct* record = TestStore::GetProduct(product.productID)) TestStore::ConfirmPendingPurchase(*record);
}

void IAPManager::ConfirmPendingPurchase(const ProductData& product, const std::string& transactionId) {
  const StoreProduct* record = TestStore::GetProduct(product.productID);
  if (record == nullptr || transactionId.empty()) return;
  // The transaction is set on a copy, so the store's own record keeps its latest one. An unknown
  // product or an empty id has already returned without confirming.
  StoreProduct delivered = *record;
  delivered.transactionID = transactionId;
  TestStore::ConfirmPendingPurchase(delivered);
}

void IAPManager::RestorePurchases(const RestorePurchasesDelegate& restorePurchaseCallback) {
  if (IsProcessingPurchase()) {
    Engine::Debug::Log("Already proccessing a purchase or restore.");
    return;
  }
  // Set around the callback, so a purchase or a second restore begun inside it is refused.
  restoreRequested = true;
  if (restorePurchaseCallback) restorePurchaseCallback(RestoreResult::NotSupported);
  restoreRequested = false;
}

const ProductData* IAPManager::GetProduct(const std::string& productID) const {
  const auto it = products.find(productID);
  if (it != products.end()) return &it->second;
  Engine::Debug::Log("Cannot find a ProductData item with the ID: " + productID);
  return nullptr;
}

void IAPManager::Refresh() {
  if (!initialized) {
    Engine::Debug::Log("The purchase service is not initialised; the product refresh failed.");
    onRefreshProducts.Invoke(false);
    return;
  }
  std::vector<TestStore::ProductDefinition> definitions;
  // After OnInitialized the map holds just the confirmed products, so ids that dropped out there
  // are not asked for again.
  for (const auto& [id, product] : products) definitions.push_back(product.AddToStoreConfiguration());
  TestStore::FetchAdditionalProducts(
      definitions,
      [this] {
        // Records are replaced inside the existing entries, so pointers from GetProduct stay
        // valid. A product for which the store returns no record keeps its earlier one.
        for (auto& [id, product] : products)
          if (const auto* record = TestStore::GetProduct(id)) product.SetProductData(*record);
        onRefreshProducts.Invoke(true);
      },
      [this](InitializationFailureReason reason) {
        // This raises OnInitializationFail as well, before the refresh listeners hear false.
        OnInitializeFailed(reason, "");
        onRefreshProducts.Invoke(false);
      });
}

// Initialize gave the store `this` as its listener, so the store is shut down along with the
// component.
void IAPManager::OnDestroy() { TestStore::Shutdown(); }

}  // namespace Harrowind::IAP
