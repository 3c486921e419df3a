/*
 * Drives the test store from start to confirmed purchase through a listener that records its
 * callbacks, and checks which deliveries, failures and receipts come out. The store is reached
 * through static calls, so the fixture names the account before each test and shuts the store down
 * and resets its settings afterwards. A purchase goes from InitiatePurchase through the answer
 * function, or through the drawn dialog when none is set, to ProcessPurchase, and stays pending
 * until ConfirmPendingPurchase. Shutdown followed by Initialize plays the part of a restart, with
 * the transactions file carrying purchases across.
 */
#include "platform/vendors/TestStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/input/Input.h"
#include "platform/sdl/OffscreenCanvas.h"

namespace Vendors {
namespace {

using Reason = TestStore::PurchaseFailureReason;

// Answers each delivery as the test says and keeps what the store reported.
class Listener : public TestStore::IStoreListener {
 public:
  // A count and not a flag, so that a start reported twice shows as 2.
  int initialized = 0;
  std::vector<TestStore::InitializationFailureReason> initFailures;
  std::vector<std::string> delivered;  // product ids
  std::vector<std::string> receipts;
  std::vector<std::pair<std::string, Reason>> failures;
  // Pending leaves a delivered purchase open until ConfirmPendingPurchase; no test here changes
  // it.
  TestStore::PurchaseProcessingResult answer = TestStore::PurchaseProcessingResult::Pending;

  void OnInitialized() override { ++initialized; }
  void OnInitializeFailed(TestStore::InitializationFailureReason reason, const std::string&) override { initFailures.push_back(reason); }
  TestStore::PurchaseProcessingResult ProcessPurchase(const TestStore::Product& purchased) override {
    // Id and receipt are stored in the same call, so equal indexes mean the same delivery only
    // while both lists are cleared together. The first test clears just the ids and therefore
    // takes the newest receipt with back().
    delivered.push_back(purchased.definition.id);
    receipts.push_back(purchased.receipt);
    return answer;
  }
  void OnPurchaseFailed(const TestStore::Product& product, Reason reason) override {
    failures.emplace_back(product.definition.id, reason);
  }
};

std::vector<TestStore::ProductDefinition> Definitions(const std::vector<std::string>& ids) {
  std::vector<TestStore::ProductDefinition> definitions;
  // Consumable lets the same product be bought again, which the confirmation test does.
  for (const auto& id : ids) definitions.push_back({id, id, TestStore::ProductType::Consumable});
  return definitions;
}

class TestStoreTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the runtime already exists when the account is
  // set. Receipts are later checked against this same "A1".
  TestStoreTest() { TestStore::SetAccount("A1"); }
  ~TestStoreTest() override {
    // The destructor body runs before the members are destroyed, so the store stops while the
    // listener and the runtime still exist.
    TestStore::Shutdown();
    // Without an answer function a purchase opens the dialog, so one left set would change how a
    // later test's purchase runs.
    TestStore::SetAnswer(nullptr);
    TestStore::SetMode(TestStore::Mode::Normal);
    TestStore::SetAccount("");
  }
  Engine::HeadlessRuntime runtime;
  Listener listener;
};

TEST_F(TestStoreTest, KnownProductsStayWithTheirPricesAndAPurchaseWaitsForItsConfirmation) {
  // Two ids are asked for and the store knows one, so one start report and one product are
  // expected.
  TestStore::Initialize(Definitions({"dwimbles.coins.500", "dwimbles.unknown"}), &listener);
  ASSERT_EQ(listener.initialized, 1);
  ASSERT_EQ(TestStore::Products().size(), 1u);
  const TestStore::Product* coins = TestStore::GetProduct("dwimbles.coins.500");
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->metadata.isoCurrencyCode, "USD");
  EXPECT_DOUBLE_EQ(coins->metadata.localizedPrice, 0.99);
  EXPECT_EQ(coins->metadata.localizedPriceString, "$0.99");

  // No answer function is set yet: an unknown product fails at once, without asking for a
  // decision.
  TestStore::InitiatePurchase("dwimbles.unknown");
  ASSERT_EQ(listener.failures.size(), 1u);
  EXPECT_EQ(listener.failures[0].second, Reason::ProductUnavailable);

  // An empty optional means no failure reason, so the purchase goes through without the dialog.
  TestStore::SetAnswer([](const std::string&) { return std::nullopt; });
  TestStore::InitiatePurchase("dwimbles.coins.500");
  ASSERT_EQ(listener.delivered, std::vector<std::string>{"dwimbles.coins.500"});
  EXPECT_TRUE(TestStore::ValidateReceipt(listener.receipts[0], "A1"));
  EXPECT_FALSE(TestStore::ValidateReceipt(listener.receipts[0], "B2"));  // another account's
  // The store name is right, but there is no payload and so no signature to check.
  EXPECT_FALSE(TestStore::ValidateReceipt(R"({"Store":"TestStore","TransactionID":"TS-made-up"})", "A1"));
  EXPECT_FALSE(TestStore::ValidateReceipt("not json", "A1"));
  // Delivery alone does not close the purchase, because the listener answered Pending.
  EXPECT_EQ(TestStore::PendingProductIds(), std::vector<std::string>{"dwimbles.coins.500"});

  // Left unconfirmed (a kill before the grant), it comes again at the next start, then no more.
  TestStore::Shutdown();
  listener.delivered.clear();
  // The delivery comes from Initialize itself; no purchase is started here.
  TestStore::Initialize(Definitions({"dwimbles.coins.500"}), &listener);
  ASSERT_EQ(listener.delivered, std::vector<std::string>{"dwimbles.coins.500"});
  TestStore::ConfirmPendingPurchase(*TestStore::GetProduct("dwimbles.coins.500"));
  EXPECT_TRUE(TestStore::PendingProductIds().empty());
  // Confirming ends the redelivery, not the validity of the receipt.
  EXPECT_TRUE(TestStore::ValidateReceipt(listener.receipts.back(), "A1"));  // still a bought transaction
  listener.delivered.clear();
  TestStore::Initialize(Definitions({"dwimbles.coins.500"}), &listener);
  EXPECT_TRUE(listener.delivered.empty());
}

TEST_F(TestStoreTest, TheAnswerGivesAnyReasonAndNoneModeNeverStarts) {
  // A reason inside the optional makes the purchase fail with just that reason. The explicit
  // std::optional gives the lambda an optional return type instead of a bare Reason.
  TestStore::SetAnswer([](const std::string&) { return std::optional(Reason::PaymentDeclined); });
  TestStore::Initialize(Definitions({"dwimbles.coins.500"}), &listener);
  TestStore::InitiatePurchase("dwimbles.coins.500");
  ASSERT_EQ(listener.failures.size(), 1u);
  EXPECT_EQ(listener.failures[0].second, Reason::PaymentDeclined);
  // A declined purchase leaves nothing pending, so a later start would have nothing to deliver
  // again.
  EXPECT_TRUE(TestStore::PendingProductIds().empty());

  TestStore::SetMode(TestStore::Mode::None);
  // A second listener keeps this start's reports apart from those of the successful start above.
  Listener off;
  TestStore::Initialize(Definitions({"dwimbles.coins.500"}), &off);
  EXPECT_EQ(off.initFailures, std::vector{TestStore::InitializationFailureReason::PurchasingUnavailable});
  EXPECT_FALSE(TestStore::IsInitialized());
  EXPECT_TRUE(TestStore::Products().empty());
}

TEST_F(TestStoreTest, AnUnreadableTransactionsFileIsMovedAsideNeverTakenForEmpty) {
  // The text breaks off in the middle of a row, as after an interrupted write. The temporary
  // stream closes at the end of the statement, so the text is in the file before Initialize reads
  // it.
  std::ofstream(TestStore::TransactionsPath()) << "{\"transactions\": [{\"TransactionID\": ";
  TestStore::Initialize(Definitions({"dwimbles.coins.500"}), &listener);
  ASSERT_EQ(listener.initialized, 1);
  EXPECT_FALSE(std::filesystem::exists(TestStore::TransactionsPath()));
  // Only the start of the name is matched, so whatever follows the dash may vary. A count of 0
  // would mean the damaged data was lost, and 2 that it was set aside twice.
  int kept = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TestStore::TransactionsPath()).parent_path()))
    kept += entry.path().filename().string().starts_with(std::string(TestStore::TransactionsFileName) + ".unreadable-") ? 1 : 0;
  EXPECT_EQ(kept, 1);
}

// Rows a player writes into the file deliver nothing that passes the check: one without a receipt
// is not delivered, one with an altered or self-signed receipt is delivered and refused.
TEST_F(TestStoreTest, ARowWrittenIntoTheFileIsNoPurchase) {
  TestStore::SetAnswer([](const std::string&) { return std::nullopt; });
  TestStore::Initialize(Definitions({"dwimbles.coins.500", "dwimbles.coins.30000"}), &listener);
  TestStore::InitiatePurchase("dwimbles.coins.500");
  ASSERT_EQ(listener.receipts.size(), 1u);
  const std::string genuine = listener.receipts[0];
  // Confirmed, so the genuine purchase is not delivered again after the restart and the later
  // count covers the written rows alone.
  TestStore::ConfirmPendingPurchase(*TestStore::GetProduct("dwimbles.coins.500"));
  // The file is edited while the store is stopped; the next Initialize then reads the edited text.
  TestStore::Shutdown();

  nlohmann::json file = nlohmann::json::parse(std::ifstream(TestStore::TransactionsPath()));
  const auto row = [](const std::string& id, const std::string& receipt) {
    // Pending is true so that the store has a reason to deliver the row at its next start.
    nlohmann::json r{{"TransactionID", id}, {"ProductId", "dwimbles.coins.30000"}, {"Account", "A1"}, {"Pending", true}};
    // With an empty text the key is left out altogether, which is the case of a row without a
    // receipt.
    if (!receipt.empty()) r["Receipt"] = receipt;
    return r;
  };
  file["transactions"].push_back(row("TS-written-1", ""));
  // The genuine receipt made to name the written row, its signature kept.
  nlohmann::json copied = nlohmann::json::parse(genuine);
  // Each level is JSON stored as text inside the next, so every one needs its own parse here and
  // its own dump on the way back.
  nlohmann::json payload = nlohmann::json::parse(copied["Payload"].get<std::string>());
  nlohmann::json data = nlohmann::json::parse(payload["json"].get<std::string>());
  data["orderId"] = "TS-written-2";
  data["productId"] = "dwimbles.coins.30000";
  payload["json"] = data.dump();
  copied["Payload"] = payload.dump();
  // The outer id is changed along with the inner one, so the receipt agrees with itself and only
  // the signature can give it away.
  copied["TransactionID"] = "TS-written-2";
  file["transactions"].push_back(row("TS-written-2", copied.dump()));
  // Well formed and correctly signed for its own data, but under a key other than the store's.
  file["transactions"].push_back(
      row("TS-written-3", TestStoreReceipt::Issue({"TS-written-3", "dwimbles.coins.30000", "A1", 0}, "a-guessed-key")));
  std::ofstream(TestStore::TransactionsPath()) << file.dump();

  // Both lists are emptied this time, because the loop below expects each receipt in the list to
  // be refused.
  listener.delivered.clear();
  listener.receipts.clear();
  TestStore::Initialize(Definitions({"dwimbles.coins.500", "dwimbles.coins.30000"}), &listener);
  // Three rows were added: the first has no receipt and is dropped, the other two arrive.
  EXPECT_EQ(listener.delivered.size(), 2u) << "the row without a receipt is not delivered";
  for (const std::string& receipt : listener.receipts) EXPECT_FALSE(TestStore::ValidateReceipt(receipt, "A1")) << receipt;
  EXPECT_TRUE(TestStore::ValidateReceipt(genuine, "A1"));
}

// Lost while it starts, the store tells the disconnect listener, or the store listener when none.
TEST_F(TestStoreTest, ADisconnectedStoreTellsItsListenerAndNeverStarts) {
  TestStore::SetMode(TestStore::Mode::Disconnected);
  int disconnects = 0;
  // The lambda refers to a local variable; the Shutdown below drops it before that variable goes
  // out of scope.
  TestStore::SetServiceDisconnectedListener([&] { ++disconnects; });
  TestStore::Initialize(Definitions({"dwimbles.coins.500"}), &listener);
  EXPECT_EQ(disconnects, 1);
  // The disconnect listener is told instead of the store listener, not in addition to it.
  EXPECT_TRUE(listener.initFailures.empty());
  EXPECT_EQ(listener.initialized, 0);
  EXPECT_FALSE(TestStore::IsInitialized());

  TestStore::Shutdown();  // clears the disconnect listener
  // The mode is still Disconnected, so this start fails as well, but now the store listener hears
  // of it and the counter stays at 1.
  TestStore::Initialize(Definitions({"dwimbles.coins.500"}), &listener);
  EXPECT_EQ(disconnects, 1);
  EXPECT_EQ(listener.initFailures, std::vector{TestStore::InitializationFailureReason::PurchasingUnavailable});
}

// The confirmation as a player sees it, drawn offscreen: heading, title and price above a green Buy
// and a red Cancel; Buy by mouse or by touch buys, Cancel cancels.
TEST_F(TestStoreTest, TheConfirmationIsDrawnAndItsButtonsAnswer) {
  Engine::Debug::SetConsoleOutput(false);
  Engine::Sdl::OffscreenCanvas canvas(540, 960);
  if (!canvas.ok()) GTEST_SKIP() << "no SDL renderer here";
  Engine::SetGraphicsDevice(canvas.device());
  TestStore::Initialize(Definitions({"dwimbles.coins.500"}), &listener);
  // No answer function is set in this test, so the purchase waits in the dialog.
  TestStore::InitiatePurchase("dwimbles.coins.500");
  ASSERT_TRUE(TestStore::IsConfirming());
  // The dialog must have been drawn before its pixels can be sampled.
  runtime.RunFrames(2);

  // Positions are in the interface's units and not canvas pixels: x goes up to 880 below on a
  // canvas 540 wide. Height grows upwards, with the heading at 1220, the title at 1090, the price
  // at 940 and the buttons at 740.
  const Engine::Vector2 buy{360.0f, 740.0f}, cancel{720.0f, 740.0f};
  // 40 above the button's centre lies outside the band of 30 either way in which the label is
  // looked for, so the button's own colour is sampled.
  const auto green = canvas.PixelAt(buy + Engine::Vector2(0.0f, 40.0f));
  const auto red = canvas.PixelAt(cancel + Engine::Vector2(0.0f, 40.0f));
  // A margin between channels and not an exact colour, so that the shade may change.
  EXPECT_GT(green.g, green.r + 60);
  EXPECT_GT(red.r, red.g + 60);
  // Light letters on the panel: in the heading, the title and the price bands.
  auto lightIn = [&](float y) {
    int light = 0;
    // 341 columns by 21 rows give 7161 samples for a band. One counts only when all three channels
    // exceed 200, so plain green or red adds nothing.
    for (float x = 200.0f; x <= 880.0f; x += 2.0f)
      for (float dy = -30.0f; dy <= 30.0f; dy += 3.0f) {
        const auto c = canvas.PixelAt({x, y + dy});
        light += c.r > 200 && c.g > 200 && c.b > 200 ? 1 : 0;
      }
    return light;
  };
  EXPECT_GT(lightIn(960.0f + 260.0f), 20) << "heading";
  EXPECT_GT(lightIn(960.0f + 130.0f), 20) << "title";
  EXPECT_GT(lightIn(960.0f - 20.0f), 20) << "price";
  EXPECT_GT(lightIn(buy.y), 10) << "button labels";
  const auto shot = std::filesystem::temp_directory_path() / "dw_test_purchase.png";
  EXPECT_TRUE(canvas.device()->SaveScreenshot(shot.string()));
  // The variable only has to exist for the picture to be kept; its value is not read.
  if (std::getenv("DW_KEEP_SHOTS") == nullptr) std::filesystem::remove(shot);

  // Press and release are separated by a frame, so that the button sees the two states one after
  // the other.
  Engine::Input::SimulateMouseButton(0, true, buy);
  runtime.RunFrames(1);
  Engine::Input::SimulateMouseButton(0, false, buy);
  runtime.RunFrames(2);
  EXPECT_FALSE(TestStore::IsConfirming());
  EXPECT_EQ(listener.delivered, std::vector<std::string>{"dwimbles.coins.500"});

  auto touch = [&](Engine::Vector2 at) {
    Engine::Input::SimulateTouch(0, Engine::TouchPhase::Began, at);
    runtime.RunFrames(1);
    Engine::Input::SimulateTouch(0, Engine::TouchPhase::Ended, at);
    runtime.RunFrames(2);
  };
  // The first purchase is still pending, and the same product can be bought again all the same.
  TestStore::InitiatePurchase("dwimbles.coins.500");
  runtime.RunFrames(2);
  touch(buy);
  EXPECT_EQ(listener.delivered.size(), 2u);

  TestStore::InitiatePurchase("dwimbles.coins.500");
  runtime.RunFrames(2);
  Engine::Input::SimulateTouch(0, Engine::TouchPhase::Began, cancel);
  runtime.RunFrames(1);
  Engine::Input::SimulateTouch(0, Engine::TouchPhase::Ended, cancel);
  runtime.RunFrames(2);
  // Cancelling is reported as a failure with its own reason, and the deliveries stay at the two
  // made before.
  ASSERT_EQ(listener.failures.size(), 1u);
  EXPECT_EQ(listener.failures[0].second, Reason::UserCancelled);
  EXPECT_EQ(listener.delivered.size(), 2u);
  // The canvas is local to this test, so the engine must let go of its device before the canvas is
  // destroyed.
  Engine::SetGraphicsDevice(nullptr);
  Engine::Debug::SetConsoleOutput(true);
}

}  // namespace
}  // namespace Vendors
