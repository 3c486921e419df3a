/*
 * Runs the manager against the test store in a headless engine, checking which products survive
 * start-up, how deliveries reach a request or the restore event, and how product JSON is read. The
 * fixture attaches its handlers, Start registers products and Buy records a purchase's outcome for
 * the test to inspect. TestStore is driven through static calls, so settings made in one test
 * would reach the next unless they are put back.
 */
#include "store/IAPManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"

namespace Harrowind::IAP {
namespace {

using Vendors::TestStore;

class IAPManagerTest : public ::testing::Test {
 protected:
  IAPManagerTest() {
    TestStore::SetAccount("A1");
    // The game object owns the component; `manager` is a plain pointer that must be replaced when
    // the object is destroyed.
    manager = Engine::GameObject::Create("Hub")->AddComponent<IAPManager>();
    // Attached before Start, because Initialize raises its events before it returns.
    manager->OnInitializationSuccess.Add([this] { ++initialized; });
    manager->OnRestorePurchaseSuccess.Add([this](const ProductData& product, const std::string& id, const std::string&) {
      restored.push_back(product.productID);
      restoredIds.push_back(id);
    });
  }
  // Puts the shared store back, so a kept answer or account does not leak into the next test.
  ~IAPManagerTest() override {
    TestStore::Shutdown();
    TestStore::SetAnswer(nullptr);
    TestStore::SetAccount("");
  }
  void Start(const std::vector<std::string>& ids) {
    std::vector<ProductData> products;
    for (const auto& id : ids) products.emplace_back(id, ProductType::Consumable);
    // Passing a list, even an empty one, keeps the built-in product file out of the test.
    manager->Initialize(products);
  }
  // The purchase's outcome: the product and transaction, or the failure's reason.
  struct Outcome {
    // An empty optional means that callback has not run yet, which sets an open purchase apart
    // from one refused with an empty transaction id.
    std::optional<std::string> bought, transaction;
    std::optional<PurchaseFailureReason> failed;
  };
  // The callbacks hold `outcome` by reference, so it must outlive the request; the tests declare
  // it before they buy.
  void Buy(const std::string& id, Outcome& outcome) {
    manager->PurchaseProduct(
        id,
        [&outcome](const ProductData& product, const std::string& transaction, const std::string&) {
          outcome.bought = product.productID;
          outcome.transaction = transaction;
        },
        [&outcome](const ProductData&, const std::string& transaction, PurchaseFailureReason reason) {
          outcome.failed = reason;
          outcome.transaction = transaction;
        });
  }

  // A member, so the engine runtime exists before the constructor body creates the game object.
  Engine::HeadlessRuntime runtime;
  IAPManager* manager = nullptr;
  int initialized = 0;
  std::vector<std::string> restored, restoredIds;
};

TEST_F(IAPManagerTest, AProductTheStoreDoesNotKnowDropsOutAndCannotBeBought) {
  Start({"dwimbles.coins.500", "dwimbles.nowhere"});
  ASSERT_EQ(initialized, 1);
  EXPECT_TRUE(manager->Initialized());
  // Two products went in and one is left, because OnInitialized keeps only ids that the store
  // lists.
  EXPECT_EQ(manager->Products().size(), 1u);
  ASSERT_NE(manager->GetProduct("dwimbles.coins.500"), nullptr);
  EXPECT_TRUE(manager->GetProduct("dwimbles.coins.500")->CorvaneProduct().has_value());
  Outcome outcome;
  Buy("dwimbles.nowhere", outcome);
  // The dropped id is no longer in the map, so the manager refuses it without asking the store.
  EXPECT_EQ(outcome.failed, PurchaseFailureReason::ProductUnavailable);
}

// Follows one purchase through its whole life: open, delivered, kept across a restart, delivered
// again and finally confirmed.
TEST_F(IAPManagerTest, OnePurchaseAtATimeAndEveryDeliveryStaysPendingUntilConfirmed) {
  Start({"dwimbles.coins.500", "dwimbles.coins.1200"});
  Outcome first, second;
  Buy("dwimbles.coins.500", first);  // the confirmation is up
  ASSERT_TRUE(TestStore::IsConfirming());
  Buy("dwimbles.coins.1200", second);
  EXPECT_EQ(second.failed, PurchaseFailureReason::ExistingPurchasePending);
  // The refusal carries an empty transaction id, since no transaction was begun for it.
  EXPECT_EQ(second.transaction, "");
  bool answered = false;
  manager->RestorePurchases([&](RestoreResult) { answered = true; });
  EXPECT_FALSE(answered);  // nothing while a purchase runs

  TestStore::ConfirmShown(true);
  EXPECT_EQ(first.bought, "dwimbles.coins.500");
  ASSERT_TRUE(first.transaction);
  // The request is closed although the purchase is still pending: being answered and being granted
  // are separate steps.
  EXPECT_FALSE(manager->IsProcessingPurchase());
  EXPECT_EQ(TestStore::PendingProductIds(), std::vector<std::string>{"dwimbles.coins.500"});

  // A kill before the grant: the next start delivers it again, as a purchase no request asked for.
  Engine::Object::DestroyImmediate(manager->gameObject());
  // The new component has none of the fixture's handlers, so the restore handler is added again
  // before Start, during which the kept purchase arrives.
  manager = Engine::GameObject::Create("Hub")->AddComponent<IAPManager>();
  manager->OnRestorePurchaseSuccess.Add([this](const ProductData& product, const std::string& id, const std::string&) {
    restored.push_back(product.productID);
    restoredIds.push_back(id);
  });
  Start({"dwimbles.coins.500"});
  EXPECT_EQ(restored, std::vector<std::string>{"dwimbles.coins.500"});
  // The transaction id matches the first delivery, so the game can recognise the same purchase.
  EXPECT_EQ(restoredIds, std::vector<std::string>{*first.transaction});
  // Uses the single-argument form, which confirms the last transaction in the store's record; the
  // pending list is then empty.
  manager->ConfirmPendingPurchase(*manager->GetProduct("dwimbles.coins.500"));
  EXPECT_TRUE(TestStore::PendingProductIds().empty());

  manager->RestorePurchases([&](RestoreResult result) {
    answered = true;
    EXPECT_EQ(result, RestoreResult::NotSupported);
  });
  // With no purchase open the callback runs inside the call, so the flag can be checked at once.
  EXPECT_TRUE(answered);
}

TEST_F(IAPManagerTest, ADeliveryOfAnotherProductIsNotTakenForTheOpenRequest) {
  const std::vector<ProductData> products{{"dwimbles.coins.500", ProductType::Consumable},
                                          {"dwimbles.coins.1200", ProductType::Consumable}};
  // With this answer set, the purchase completes inside Buy; the null answer set further down
  // brings the confirmation step back.
  TestStore::SetAnswer([](const std::string&) { return std::nullopt; });
  manager->Initialize(products);
  Outcome kept;
  Buy("dwimbles.coins.1200", kept);  // bought, not yet granted
  ASSERT_EQ(kept.bought, "dwimbles.coins.1200");
  TestStore::SetAnswer(nullptr);

  Outcome open;
  Buy("dwimbles.coins.500", open);
  ASSERT_TRUE(TestStore::IsConfirming());
  // The store hands the kept purchase over again while the request is open (as at a reconnect).
  manager->Initialize(products);
  // The open request is for the 500 product, so the delivered 1200 one goes to the restore event
  // instead of the purchase callback.
  EXPECT_EQ(restored, std::vector<std::string>{"dwimbles.coins.1200"});
  EXPECT_FALSE(open.bought);
  // Initialize rebuilds the product map but keeps the open request, so confirming it still reaches
  // the callback that Buy passed.
  EXPECT_TRUE(manager->IsProcessingPurchase());
  TestStore::ConfirmShown(true);
  EXPECT_EQ(open.bought, "dwimbles.coins.500");
}

// The store's service lost while it starts: the failure says so, and nothing can be bought.
TEST_F(IAPManagerTest, AStoreDisconnectedWhileItStartsFailsAsDisconnected) {
  Harrowind::Utilities::Testing::TestLogCapture log;
  std::vector<std::pair<InitializationFailureReason, bool>> failures;
  // Records the flag with the reason, because PurchasingUnavailable can also be reported without a
  // disconnect.
  manager->OnInitializationFail.Add([&](InitializationFailureReason reason, bool disconnected) { failures.emplace_back(reason, disconnected); });
  TestStore::SetMode(TestStore::Mode::Disconnected);
  Start({"dwimbles.coins.500"});
  // The mode belongs to the shared store and the fixture's destructor does not reset it, so it is
  // put back here.
  TestStore::SetMode(TestStore::Mode::Normal);
  // Exactly one entry also shows that OnInitializeFailed did not report the same loss a second
  // time with false.
  EXPECT_EQ(failures, (std::vector<std::pair<InitializationFailureReason, bool>>{{InitializationFailureReason::PurchasingUnavailable, true}}));
  EXPECT_TRUE(log.Has("User not connected to Google Play", Engine::LogType::Log));
  EXPECT_FALSE(manager->Initialized());
  EXPECT_EQ(initialized, 0);
}

// Needs no store or manager, so it stands outside the fixture. The JSON mixes a lower-case type
// name, a numeric type and a missing quantity to reach the different ways of reading.
TEST(ProductData, ReadsItsStoreIdsAndPayouts) {
  Utilities::Testing::TestLogCapture log;
  ProductData product;
  product.Deserialize(System::Json::parse(R"({"id": "dwimbles.coins.500", "type": "consumable", "usdPrice": 0.99,
      "idOverrides": {"googlePlay": "gp.coins", "iOS": "ios.coins", "amazon": "amz.coins"},
      "payouts": [{"type": "Currency", "subtype": "CO", "quantity": 500}, {"type": 2, "subtype": "HammerBooster"}]})"));
  // Three overrides are given and two are kept; "amazon" is skipped and accounts for the single
  // logged error below.
  EXPECT_EQ(product.storeIDs.size(), 2u);
  EXPECT_EQ(product.storeIDs.at("gp.coins"), "GooglePlay");
  EXPECT_EQ(product.storeIDs.at("ios.coins"), "AppleAppStore");
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
  ASSERT_EQ(product.GetPayouts().size(), 2u);
  EXPECT_DOUBLE_EQ(product.GetPayouts()[0].quantity, 500.0);
  EXPECT_EQ(product.GetPayouts()[1].type, PayoutType::Item);
  // The second payout has no quantity, so the default of 1 applies.
  EXPECT_DOUBLE_EQ(product.GetPayouts()[1].quantity, 1.0);
  EXPECT_DOUBLE_EQ(product.USDPrice(), 0.99);
  // The "type" here is valid, so it is the missing "id" that raises the exception.
  EXPECT_ANY_THROW(product.Deserialize(System::Json::parse(R"({"type": 0})")));
  EXPECT_ANY_THROW(product.Serialize());
}

}  // namespace
}  // namespace Harrowind::IAP
