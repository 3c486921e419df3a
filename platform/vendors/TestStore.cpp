/*
 * Runs purchases from the product list to the confirmed transaction, over one process-wide State
 * and a transactions file that is read afresh whenever it is needed. Initialize fills the product
 * map and must succeed before InitiatePurchase can sell. A purchase then passes through the test's
 * answer or the confirmation screen to Finish, Buy and Deliver, which hands it to the listener.
 * The file is written before the listener hears of the purchase, and ConfirmPendingPurchase clears
 * the pending mark there, so an interrupted purchase can be delivered again.
 */
#include "platform/vendors/TestStore.h"

#include <chrono>
#include <filesystem>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Ref.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/system/AtomicFile.h"
#include "platform/vendors/PlainSheets.h"

namespace Vendors {

namespace {

using Json = nlohmann::ordered_json;

// Above every popup and error canvas, like the test advert.
constexpr int32_t kSortingOrder = 1000;

// One row of the transactions file. Confirming a row only clears pending; the row stays, so its
// receipt can still be checked afterwards.
struct Transaction {
  std::string id;
  std::string productId;
  std::string account;
  bool pending = true;
  std::string receipt;  // signed when bought; a row without one is no purchase
};

struct State {
  TestStore::Mode mode = TestStore::Mode::Normal;
  TestStore::Answer answer;
  std::string account;
  // Not owned. Null before Initialize and after Shutdown, so the functions that report to it test
  // it first.
  TestStore::IStoreListener* listener = nullptr;
  std::function<void()> onDisconnected;
  bool initialized = false;
  std::map<std::string, TestStore::Product> products;
  std::optional<std::string> confirming;  // the product whose confirmation is shown
  Engine::Ref<Engine::GameObject> screen;
  // Raised for each purchase to keep ids apart that fall on the same clock reading. Shutdown sets
  // it back to 0, and the time in the id then separates the runs.
  int64_t counter = 0;
};

State& S() {
  static State state;
  return state;
}

// The file's products by id; none when it is missing or does not read.
std::optional<std::map<std::string, TestStore::ProductMetadata>> ReadProductFile() {
  const auto asset = Engine::Resources::LoadText(TestStore::ProductsFile);
  if (!asset) return std::nullopt;
  Json rows;
  try {
    // A file without "products" throws here and counts as unreadable. An empty list does read and
    // returns an empty map, which Initialize reports as NoProductsAvailable instead of
    // AppNotKnown.
    rows = Json::parse(asset->text()).at("products");
  } catch (const std::exception& e) {
    Engine::Debug::LogWarning(std::string("[TestStore] the product file does not read: ") + e.what());
    return std::nullopt;
  }
  std::map<std::string, TestStore::ProductMetadata> known;
  for (const Json& row : rows) {
    try {
      TestStore::ProductMetadata meta;
      // Missing texts become empty and a missing price 0, but a field of the wrong type throws and
      // drops the product.
      meta.localizedPriceString = row.value("localizedPriceString", "");
      meta.localizedTitle = row.value("localizedTitle", "");
      meta.localizedDescription = row.value("localizedDescription", "");
      meta.isoCurrencyCode = row.value("isoCurrencyCode", "");
      meta.localizedPrice = row.value("localizedPrice", 0.0);
      // The id is the one required field. When two rows share an id, the later one replaces the
      // earlier.
      known[row.at("id").get<std::string>()] = std::move(meta);
    } catch (const std::exception& e) {
      // One product that does not read is left out; the others stay for sale.
      Engine::Debug::LogWarning("[TestStore] a product does not read and is left out: " + row.dump() + ": " + e.what());
    }
  }
  return known;
}

// Every transaction of the file. One that does not read is moved aside, named in one warning, and
// left for a person to look at: it is never taken for an empty one.
std::vector<Transaction> ReadTransactions() {
  const std::string path = TestStore::TransactionsPath();
  std::string bytes;
  if (!System::AtomicFile::Read(path, bytes)) return {};
  try {
    const Json parsed = Json::parse(bytes);
    std::vector<Transaction> all;
    for (const Json& row : parsed.at("transactions")) {
      // at() throws on a missing field, so a single bad row rejects the whole file. Only "Receipt"
      // may be absent; it is then read as empty, and Deliver refuses the row.
      all.push_back({row.at("TransactionID").get<std::string>(), row.at("ProductId").get<std::string>(),
                     row.at("Account").get<std::string>(), row.at("Pending").get<bool>(), row.value("Receipt", "")});
    }
    return all;
  } catch (const std::exception& e) {
    // The time in the name keeps a later unreadable file from replacing one moved aside before.
    const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
    const std::string aside = path + ".unreadable-" + std::to_string(stamp);
    // With the error code, a failed rename is reported in the warning and does not throw out of
    // this handler.
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    Engine::Debug::LogWarning("[TestStore] the transactions file does not read (" + std::string(e.what()) + "); moved to " +
                              (ec ? path + " could not be moved: " + ec.message() : aside));
    return {};
  }
}

// Replaces the whole file, so callers have to pass every row they read, not just the one they
// changed. A failed write is left to the caller: Buy turns it into a failed purchase,
// ConfirmPendingPurchase only logs it.
void WriteTransactions(const std::vector<Transaction>& all) {
  Json rows = Json::array();
  for (const Transaction& t : all)
    rows.push_back(
        {{"TransactionID", t.id}, {"ProductId", t.productId}, {"Account", t.account}, {"Pending", t.pending}, {"Receipt", t.receipt}});
  // A purchase is on the disk before it is answered, whatever else waits to be flushed.
  System::AtomicFile::Write(TestStore::TransactionsPath(), Json{{"transactions", rows}}.dump(1), 0644,
                            System::AtomicFile::Flush::Now);
}

// Hands a bought transaction to the game; a complete answer confirms it at once.
void Deliver(const Transaction& t) {
  // Without the product or a listener the row is left pending in the file, so a later Initialize
  // that knows the product can deliver it.
  State& s = S();
  const auto it = s.products.find(t.productId);
  if (it == s.products.end() || s.listener == nullptr) return;
  if (t.receipt.empty()) {
    Engine::Debug::LogWarning("[TestStore] transaction " + t.id + " holds no signed receipt and is not delivered");
    return;
  }
  // Stored in the map as well, so GetProduct shows the last purchase, and ConfirmPendingPurchase
  // finds its row by this transactionID.
  it->second.transactionID = t.id;
  it->second.receipt = t.receipt;
  // The listener gets a copy because its callback may call Shutdown or Initialize, which empty the
  // map and would leave a reference into it dangling.
  const TestStore::Product delivered = it->second;
  // On Pending nothing more happens here: the row keeps its mark until the game calls
  // ConfirmPendingPurchase itself.
  if (s.listener->ProcessPurchase(delivered) == TestStore::PurchaseProcessingResult::Complete)
    TestStore::ConfirmPendingPurchase(delivered);
}

void Buy(const std::string& productId) {
  State& s = S();
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // Clock ticks plus the counter: the first two purchases of a run end in "-1" and "-2", so they
  // differ even within one tick.
  const std::string id = "TS-" + std::to_string(now.count()) + "-" + std::to_string(++s.counter);
  const int64_t millis = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
  // The id, product and account in the signed receipt are the same as in the row. ReadReceipt
  // compares all three, so changing one side alone makes the check fail.
  Transaction t{id, productId, s.account, true,
                TestStoreReceipt::Issue({id, productId, s.account, millis}, TestStore::SigningKey())};
  // Read again right before the append, so rows already in the file are carried into the rewrite.
  std::vector<Transaction> all = ReadTransactions();
  all.push_back(t);
  try {
    WriteTransactions(all);
  } catch (const std::exception& e) {
    // Not kept, so not taken: the player is not charged for a purchase that could vanish.
    Engine::Debug::LogError(std::string("[TestStore] the purchase could not be kept: ") + e.what());
    if (s.listener) s.listener->OnPurchaseFailed(s.products.at(productId), TestStore::PurchaseFailureReason::Unknown);
    return;
  }
  Deliver(t);
}

// No failure means buy, the same convention as the test's Answer, so the answer and the screen's
// buttons share this path. A product that has left the map since the purchase began ends here
// without a callback.
void Finish(const std::string& productId, std::optional<TestStore::PurchaseFailureReason> failure) {
  State& s = S();
  if (!s.products.count(productId)) return;
  if (!failure) {
    Buy(productId);
    return;
  }
  if (s.listener) s.listener->OnPurchaseFailed(s.products.at(productId), *failure);
}

// Both buttons end in ConfirmShown and differ only in the flag they capture. They are 300 wide and
// placed at -180 and 180, so 360 - 300 leaves a gap of 60 between them.
void AddButton(const std::string& name, Engine::Transform* parent, float x, Engine::Color color, bool buy) {
  Engine::RectTransform* rect = Engine::CreateUiObject(name, parent);
  rect->SetSizeDelta({300.0f, 110.0f});
  rect->SetAnchoredPosition({x, -220.0f});
  rect->gameObject()->AddComponent<Engine::Image>()->color = color;
  rect->gameObject()->AddComponent<Engine::Button>()->onClick.AddListener([buy] { TestStore::ConfirmShown(buy); });
  PlainLabel(rect, "Text", name, 54, {0.0f, 0.0f}, {300.0f, 110.0f});
}

void ShowConfirmation(const TestStore::Product& product) {
  Engine::RectTransform* root = Engine::CreateUiObject("TestPurchase");
  // The screen has to survive a scene change. If it went with the old scene, confirming would stay
  // set with no button to clear it, and later purchases would fail as ExistingPurchasePending.
  Engine::Object::DontDestroyOnLoad(root->gameObject());
  root->gameObject()->AddComponent<Engine::Canvas>()->sortingOrder = kSortingOrder;
  root->gameObject()->AddComponent<Engine::CanvasScaler>();
  Engine::RectTransform* backdrop = Engine::CreateUiObject("Backdrop", root);
  backdrop->Stretch();
  backdrop->gameObject()->AddComponent<Engine::Image>()->color = {0.05f, 0.05f, 0.08f, 0.92f};  // takes every other tap
  Engine::RectTransform* panel = Engine::CreateUiObject("Panel", root);
  panel->SetSizeDelta({820.0f, 700.0f});
  panel->gameObject()->AddComponent<Engine::Image>()->color = {0.16f, 0.18f, 0.26f, 1.0f};
  PlainLabel(panel, "Heading", "test purchase", 48, {0.0f, 260.0f}, {760.0f, 80.0f});
  PlainLabel(panel, "Title", product.metadata.localizedTitle, 60, {0.0f, 130.0f}, {760.0f, 110.0f});
  PlainLabel(panel, "Price", product.metadata.localizedPriceString, 72, {0.0f, -20.0f}, {760.0f, 110.0f});
  AddButton("Buy", panel, -180.0f, {0.18f, 0.62f, 0.30f, 1.0f}, true);
  AddButton("Cancel", panel, 180.0f, {0.62f, 0.20f, 0.20f, 1.0f}, false);
  // Kept so that ConfirmShown and Shutdown can remove the screen.
  S().screen = Engine::Ref<Engine::GameObject>(root->gameObject());
}

}  // namespace

void TestStore::SetMode(Mode mode) { S().mode = mode; }
TestStore::Mode TestStore::CurrentMode() { return S().mode; }
void TestStore::SetAnswer(Answer answer) { S().answer = std::move(answer); }
void TestStore::SetAccount(const std::string& accountId) { S().account = accountId; }
void TestStore::SetServiceDisconnectedListener(std::function<void()> onDisconnected) {
  S().onDisconnected = std::move(onDisconnected);
}

// The setting is read on each call, so a changed key applies from the next signing or check
// onwards.
std::string TestStore::SigningKey() {
  // An empty setting counts as none: an empty key would sign nothing worth checking.
  const std::string key = Engine::PlayerPrefs::GetString(KeySetting, "");
  return key.empty() ? TestStoreReceipt::DefaultKey : key;
}

std::string TestStore::TransactionsPath() {
  return (std::filesystem::path(Engine::Application::persistentDataPath()) / TransactionsFileName).string();
}

// Starts by dropping the previous run's products and flag, so a failed start leaves nothing for
// sale. The mode is looked at only here; a SetMode during a run waits for the next Initialize.
void TestStore::Initialize(const std::vector<ProductDefinition>& definitions, IStoreListener* listener) {
  State& s = S();
  s.listener = listener;
  s.initialized = false;
  s.products.clear();
  if (listener == nullptr) return;
  if (s.mode == Mode::None) {
    listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, "purchases are switched off");
    return;
  }
  if (s.mode == Mode::Disconnected) {
    if (s.onDisconnected) s.onDisconnected();
    else listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, "the store service disconnected");
    return;
  }
  const auto known = ReadProductFile();
  if (!known) {
    listener->OnInitializeFailed(InitializationFailureReason::AppNotKnown, "the product file does not read");
    return;
  }
  for (const ProductDefinition& definition : definitions) {
    const auto it = known->find(definition.id);
    // A definition the file does not know is skipped: with "a" and "b" asked for and only "b" in
    // the file, the store starts with "b" alone. Only an empty result fails the start.
    if (it == known->end()) continue;
    Product product;
    product.definition = definition;
    product.metadata = it->second;
    s.products[definition.id] = std::move(product);
  }
  if (s.products.empty()) {
    listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable, "no product is known");
    return;
  }
  // Set before the callback, so the listener can already start a purchase from OnInitialized. The
  // redeliveries follow it, and the listener should be ready for them by the time it returns.
  s.initialized = true;
  listener->OnInitialized();
  // The purchases a kill or a crash left unconfirmed come again.
  for (const Transaction& t : ReadTransactions())
    if (t.pending && t.account == s.account) Deliver(t);
}

bool TestStore::IsInitialized() { return S().initialized; }

// Drops the listener, the disconnect listener, the products and any open confirmation without
// calling anyone back. The transactions file is not touched, so pending rows wait for the next
// Initialize.
void TestStore::Shutdown() {
  State& s = S();
  if (s.screen) Engine::Object::Destroy(s.screen.get());
  // The switches a test or the command line set outlive the store's run.
  State fresh;
  fresh.mode = s.mode;
  fresh.answer = s.answer;
  fresh.account = s.account;
  s = std::move(fresh);
}

// Refers to the live map: its content changes with Initialize, Shutdown and
// FetchAdditionalProducts.
const std::map<std::string, TestStore::Product>& TestStore::Products() { return S().products; }

// Null for an unknown id. The pointer leads into the product map and dangles once Initialize or
// Shutdown clears it, so it should not be kept.
const TestStore::Product* TestStore::GetProduct(const std::string& productId) {
  const auto it = S().products.find(productId);
  return it == S().products.end() ? nullptr : &it->second;
}

void TestStore::InitiatePurchase(const std::string& productId) {
  State& s = S();
  if (s.listener == nullptr) return;
  const Product* product = GetProduct(productId);
  if (!s.initialized || product == nullptr) {
    // The listener needs a Product even when none is known, so this one carries just the id that
    // was asked for.
    Product unknown;
    unknown.definition.id = productId;
    // A product can be known while the store is not initialised, since FetchAdditionalProducts
    // fills the map too. The listener then gets the real product with PurchasingUnavailable;
    // ProductUnavailable is for a running store that lacks the id.
    s.listener->OnPurchaseFailed(product ? *product : unknown,
                                 s.initialized ? PurchaseFailureReason::ProductUnavailable : PurchaseFailureReason::PurchasingUnavailable);
    return;
  }
  // One confirmation at a time: a second request fails and leaves the first one on the screen.
  if (s.confirming) {
    s.listener->OnPurchaseFailed(*product, PurchaseFailureReason::ExistingPurchasePending);
    return;
  }
  if (s.answer) {
    // The test's answer is handled within this call, and neither confirming nor the screen is set.
    Finish(productId, s.answer(productId));
    return;
  }
  s.confirming = productId;
  ShowConfirmation(*product);
}

bool TestStore::IsConfirming() { return S().confirming.has_value(); }

void TestStore::ConfirmShown(bool buy) {
  State& s = S();
  // Without an open confirmation the call does nothing, so a second tap on a button cannot buy
  // twice.
  if (!s.confirming) return;
  // Copied before the reset, which destroys the stored id. The reset comes before Finish so that a
  // listener may start the next purchase from its callback without meeting
  // ExistingPurchasePending.
  const std::string productId = *s.confirming;
  s.confirming.reset();
  if (s.screen) Engine::Object::Destroy(s.screen.get());
  Finish(productId, buy ? std::nullopt : std::optional(PurchaseFailureReason::UserCancelled));
}

void TestStore::ConfirmPendingPurchase(const Product& product) {
  // An empty id marks a product that has not been delivered, so there is no row to confirm.
  if (product.transactionID.empty()) return;
  std::vector<Transaction> all = ReadTransactions();
  bool changed = false;
  for (Transaction& t : all) {
    // Rows already confirmed are passed over, so confirming twice changes nothing and skips the
    // write below.
    if (t.id != product.transactionID || !t.pending) continue;
    t.pending = false;
    changed = true;
  }
  if (!changed) return;
  try {
    WriteTransactions(all);
  } catch (const std::exception& e) {
    // Still pending in the file: it comes again at the next start, which the grant tells apart.
    Engine::Debug::LogError(std::string("[TestStore] the confirmation could not be kept: ") + e.what());
  }
}

// Adds to the map or refreshes it, and removes nothing. It succeeds even if none of the
// definitions is known, and it does not make the store initialised.
void TestStore::FetchAdditionalProducts(const std::vector<ProductDefinition>& definitions, std::function<void()> onSuccess,
                                        std::function<void(InitializationFailureReason)> onFailure) {
  const auto known = ReadProductFile();
  if (!known) {
    if (onFailure) onFailure(InitializationFailureReason::AppNotKnown);
    return;
  }
  for (const ProductDefinition& definition : definitions) {
    const auto it = known->find(definition.id);
    if (it == known->end()) continue;
    // Updates an existing entry in place, so the receipt and transactionID of its last purchase
    // are kept.
    Product& product = S().products[definition.id];
    product.definition = definition;
    product.metadata = it->second;
  }
  if (onSuccess) onSuccess();
}

bool TestStore::ValidateReceipt(const std::string& receipt, const std::string& accountId) {
  return ReadReceipt(receipt, accountId).has_value();
}

std::optional<TestStore::ReceiptRecord> TestStore::ReadReceipt(const std::string& receipt, const std::string& accountId) {
  const auto checked = TestStoreReceipt::VerifyReceipt(receipt, SigningKey());
  // The signed account is compared before the file is read, so a receipt issued to one account
  // does not pass for another. The row has to agree below as well; its pending mark plays no part,
  // so a confirmed purchase still passes.
  if (!checked || checked->accountId != accountId) return std::nullopt;
  for (const Transaction& t : ReadTransactions())
    if (t.id == checked->orderId && t.account == accountId && t.productId == checked->productId)
      return ReceiptRecord{t.id, t.productId};
  return std::nullopt;
}

// Lists one entry per transaction, so a product bought twice and not yet confirmed appears twice.
// The order is that of the file, where Buy appends new rows at the end.
std::vector<std::string> TestStore::PendingProductIds() {
  std::vector<std::string> ids;
  for (const Transaction& t : ReadTransactions())
    if (t.pending && t.account == S().account) ids.push_back(t.productId);
  return ids;
}

}  // namespace Vendors
