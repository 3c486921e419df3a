/*
 * Drives the store manager's real-money purchases from the buy call to the closed result popup,
 * against a test store, a scripted account and real popup templates. The fixture loads a small
 * tuning, makes a player with 1000 coins and starts the store manager; a test then sets what the
 * store and the account will answer, calls Buy and runs frames. Results are read from the balance,
 * the recorded analytics events, the broker messages, the fly-in list and the open popups. The
 * fixture's set-up order matters, because the store manager needs the tuning, the account and the
 * popup templates in place before it buys.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/GraphicsDevice.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/rx/MessageBroker.h"
#include "platform/vendors/CrashReporter.h"
#include "platform/vendors/TestStore.h"
#include "session/hub/GameManager.h"
#include "session/hub/IRewardFlyIn.h"
#include "session/ports/testing/FakeAnalytics.h"
#include "store/PurchasePopups.h"
#include "store/PurchaseTemplates.h"
#include "store/StoreManager.h"
#include "store/testing/StoreTestFixture.h"
#include "tuning/tables/StoreProductLists.h"
#include "ui/framework/popups/PopupService.h"
#include "session/ports/testing/ScopedPort.h"
#include "ui/framework/popups/testing/SessionHubTestSupport.h"
#include "ui/framework/popups/testing/PopupTestSupport.h"
#include "session/ports/testing/FakeScreens.h"
#include "session/account/testing/OfflineTestAccount.h"

namespace {

using Harrowind::IAP::PurchaseFailureReason;
using TQV::PlayFabService::PlayFabServiceResponse;
namespace Models = TQV::PlayFabService::Api::Models;
namespace CM = PlayFab::ClientModels;

// The account's receipt check, as the test sets it, and an inventory refresh that grants the
// coins of the pack (or fails).
class PurchaseAccount : public StoreTesting::ClockAccount {
 public:
  std::optional<std::string> refuse;  // the error message of a refused receipt
  bool granted = true;                 // false: the transaction was granted before
  bool inventoryFails = false;
  int32_t coinsOnGrant = 500;
  // Counts only answers that really paid coins; a refused or repeated transaction leaves it
  // unchanged.
  int32_t grants = 0;
  PlayerData* player = nullptr;
  // Answers before it returns, and pays the coins right here instead of with the inventory. That
  // is why the balance is already raised when the later inventory refresh fails.
  void RedeemStorePurchase(const Models::RedeemStorePurchaseRequest& request,
                           Callback<Models::RedeemStorePurchaseResult> onResponse) override {
    // Recorded before the answer is chosen, so refused receipts are counted as well.
    redeemRequests.push_back(request);
    PlayFabServiceResponse<Models::RedeemStorePurchaseResult> response;
    if (refuse) {
      PlayFab::PlayFabError error;
      error.ErrorMessage = *refuse;
      response.error = TQV::PlayFabService::PlayFabServiceError{};
      // Carries only a message and no ReceiptAlreadyUsed code, which sends OnPurchaseSuccess down
      // its refused path, not the granted-before one.
      response.error->playFabError = error;
    } else {
      // The date is fixed at 12:05, five minutes after Start, so a test can tell the account's
      // date from any other.
      response.Result = Models::RedeemStorePurchaseResult{granted, {{"LastIAPPurchaseDate", "2027-03-01T12:05:00Z"}}};
      if (granted && player) {
        ++grants;
        player->AddCurrency("CO", coinsOnGrant);
      }
    }
    onResponse(response);
  }
  // The refresh carries no items or coins of its own; it only decides whether the success message
  // and the revenue report follow.
  void GetUserInventory(Callback<CM::GetUserInventoryResult> onResponse) override {
    ++inventoryFetches;
    if (!onResponse) return;
    PlayFabServiceResponse<CM::GetUserInventoryResult> response;
    if (inventoryFails) {
      response.error = TQV::PlayFabService::PlayFabServiceError{};
      response.error->playFabError = PlayFab::PlayFabError{};
    } else {
      response.Result = CM::GetUserInventoryResult{};
    }
    onResponse(response);
  }
  int inventoryFetches = 0;
};

// Records the bundle ids of confirmed purchases and draws nothing. The completions are ignored, so
// a caller waiting for one would not hear back.
class CountingFlyIn : public IRewardFlyIn {
 public:
  std::vector<std::string> bundles;
  void PlayAnimation(const std::string&, Completion, int32_t, int32_t, bool, bool, std::shared_ptr<const Engine::Sprite>) override {}
  void PlayAnimation(const std::string&, Engine::GameObject*, Completion) override {}
  void PurchasedConfirmed(const std::string& itemId, Completion, float, std::shared_ptr<const Engine::Sprite>) override {
    bundles.push_back(itemId);
  }
};

// Both ids must match the StoreProductId rows of the fixture's product list, or buying them fails
// as an unknown product.
constexpr const char* kCoins = "dwimbles.coins.500";
constexpr const char* kPack = "dwimbles.coins.1200";

class StorePurchases : public UISystem::Testing::PopupTest {
 protected:
  // The store opens its popups through the popups port, as in the game.
  Ports::Testing::ScopedPort<Ports::IPopups> popupsPort{std::make_shared<UISystem::PopupService>()};
  Ports::Testing::BoundFakeAnalytics analyticsPort;
  Ports::Testing::ScopedFakeScreens screensPort;
  // All fixed times are counted from here, so the expected dates do not depend on the machine's
  // clock.
  static inline const System::DateTime Start{2027, 3, 1, 12, 0, 0};

  StorePurchases() {
    // Comes first so that everything set up below already talks to the test account, and `account`
    // gives the tests a handle to script it.
    UseOfflineTestAccount<PurchaseAccount>(account);
    using Harrowind::TQV::TuningResources::LoadText;
    // The starter-pack and gold-cart lists are empty, so both packs count as ordinary products and
    // only the last purchase date is recorded. Only the segments nunsp and nusp have a layout: the
    // one the player starts in and the one a first purchase leads to.
    Harrowind::TQV::TitleDataMap tables{
        {"TitleConstants", *LoadText("Tuning/json/TitleConstants")},
        {"LevelList", *LoadText("Tuning/json/LevelList")},
        {"GooglePlayIAPList", R"([{"StoreProductId": "dwimbles.coins.500", "CoinIcon": "Icon_Coins_1"},
                                  {"StoreProductId": "dwimbles.coins.1200", "CoinIcon": "Icon_Coins_2"}])"},
        {"StarterPackList", R"({"ItemIds": []})"},
        {"GoldCartList", R"({"ItemIds": []})"},
        {"SegmentShopDetails", R"({"NewUserPeriodMinutes": 600, "ActiveUserLastLoginPeriodMinutes": 1440,
            "ReactivatedUserPeriodMinutes": 4320, "ActiveUserPaymentPeriodMinutes": 1000,
            "ShopItems": {"coins": {"ItemId": "dwimbles.coins.500", "Type": "coin"}},
            "Segments": {"nunsp": {"FullLayout": {"Items": ["coins"]}}, "nusp": {"FullLayout": {"Items": ["coins"]}}}})"}};
    const auto loaded = Harrowind::TQV::TuningData::Instance().Load(tables, false);
    // Shows the table and the reason when a row does not load; without this the tests would fail
    // later in places that say nothing about the tuning.
    EXPECT_TRUE(loaded) << loaded.key << ": " << loaded.error;
    InstallServices();

    std::tie(hub, app) = UISystem::Testing::PlaceHubAndAppTogether(manager);
    runtime.RunFrames(1);
    StoreTesting::GiveCoinPlayer(*hub, *account, Start);
    // Puts the login at 12:05, the same moment that the account writes as the last purchase date.
    account->loginServerTime = Start.AddMinutes(5);
    account->stamp = Engine::Time::realtimeSinceStartup();
    // Without the registered templates no processing popup opens, and a purchase would end before
    // the store is asked.
    PurchaseTemplates::Register(*manager->popupPrefabGroup);

    Vendors::TestStore::SetAccount("A1");
    // Reads storeAnswer anew for each purchase, so a test changes the store's behaviour by
    // assigning the field.
    Vendors::TestStore::SetAnswer([this](const std::string&) { return storeAnswer; });
    hub->StoreManager = std::make_shared<StoreManager>(hub->gameObject());
    // Works the segment out before any purchase, so that a later change of it can only come from
    // the purchase.
    hub->StoreManager->UpdateStoreSegmentationTreatment();
    const auto list = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::IAPList>();
    // Starts the purchase wrapper with the two products; until then a purchase shows the
    // disconnected message.
    hub->StoreManager->Load(list->Items);
    successes = Rx::MessageBroker::Default().Receive<StoreManager::StoreManagerIAPSuccess>().Subscribe(
        [this](const StoreManager::StoreManagerIAPSuccess&) { ++published; });
  }
  // The subscription goes first because its handler writes to this fixture. The store's answer
  // function also holds `this` and is replaced before the members are gone; the tuning is global
  // and would otherwise leak into the next test.
  ~StorePurchases() override {
    successes.Dispose();
    Vendors::TestStore::Shutdown();
    Vendors::TestStore::SetAnswer(nullptr);
    Vendors::TestStore::SetAccount("");
    Harrowind::TQV::TuningData::Destroy();
    ReleaseOfflineTestAccount();
  }

  void InstallServices() {
    // Keeps each event with its properties in the order sent, for Event to search.
    analyticsPort->onEvent = [this](const std::string& name, const std::map<std::string, std::string>& properties) {
      events.emplace_back(name, properties);
    };
    screensPort->onSpawnRewardFlyIn = [this](bool) -> IRewardFlyIn* { return &flyIn; };
  }

  StoreManager& store() { return *hub->StoreManager; }
  // Two purchases paid while the game was away, still pending at the store; the store manager
  // starts again and the store delivers them.
  void DeliverTwoWhileAway() {
    // Stands in for a game that went away after paying: answering Pending leaves both transactions
    // unconfirmed, and that is what makes the store deliver them again.
    struct Keep : Vendors::TestStore::IStoreListener {
      void OnInitialized() override {}
      void OnInitializeFailed(Vendors::TestStore::InitializationFailureReason, const std::string&) override {}
      Vendors::TestStore::PurchaseProcessingResult ProcessPurchase(const Vendors::TestStore::Product&) override {
        return Vendors::TestStore::PurchaseProcessingResult::Pending;
      }
      void OnPurchaseFailed(const Vendors::TestStore::Product&, Vendors::TestStore::PurchaseFailureReason) override {}
    } keep;
    Vendors::TestStore::Initialize({{kCoins, kCoins, {}}, {kPack, kPack, {}}}, &keep);
    // The order counts: the coins pack is bought first, so it is also first in the restore queue
    // and first to be granted.
    Vendors::TestStore::InitiatePurchase(kCoins);
    Vendors::TestStore::InitiatePurchase(kPack);
    const auto list = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::IAPList>();
    // Starts the store manager's wrapper again, and the two pending purchases arrive through it
    // outside any request.
    store().Load(list->Items);
  }
  PlayerData& player() { return *hub->playerData; }
  // Searches from the newest popup down, so with several open the latest result is found; null
  // when none is.
  PurchaseConfirmationPopup* Result() const {
    for (auto it = manager->OPEN_DIALOGS.rbegin(); it != manager->OPEN_DIALOGS.rend(); ++it)
      if (auto* popup = dynamic_cast<PurchaseConfirmationPopup*>(it->popup.get())) return popup;
    return nullptr;
  }
  // Asks for a living popup object as well as the name, so an entry whose popup is already gone
  // does not count as open.
  bool ProcessingOpen() const {
    for (const auto& dialog : manager->OPEN_DIALOGS)
      if (dialog.className == "PurchaseProcessingPopup" && dialog.popup) return true;
    return false;
  }
  // Picks the label of the side that applies, success or failure. Empty without a result popup, so
  // comparing it with an expected text fails instead of crashing.
  std::string ResultText() const {
    const PurchaseConfirmationPopup* popup = Result();
    return popup == nullptr ? "" : popup->completed ? popup->successInfo->text : popup->failInfo->text;
  }
  // The first event of that name, or null. The pointer leads into `events` and goes stale when the
  // list is cleared or grows, and the refusal and failure tests clear it between rounds for that
  // reason.
  const std::map<std::string, std::string>* Event(const std::string& name) const {
    for (const auto& [event, properties] : events)
      if (event == name) return &properties;
    return nullptr;
  }
  // Buys through the id overload and writes each callback as text, such as "fail 3" for failure
  // reason number 3. `heard` must live until the result popup is closed, because "confirmed"
  // arrives only then.
  void Buy(const std::string& id, std::vector<std::string>* heard = nullptr) {
    store().PurchaseProduct(
        id, "1",
        [heard](const StoreManager::ProductData& p, const std::string&, const std::string&) {
          if (heard) heard->push_back("success " + p.productID);
        },
        [heard](const StoreManager::ProductData&, const std::string&, PurchaseFailureReason reason) {
          if (heard) heard->push_back("fail " + std::to_string(static_cast<int>(reason)));
        },
        [heard] {
          if (heard) heard->push_back("confirmed");
        });
    runtime.RunFrames(2);
  }
  void CloseResult() {
    PurchaseConfirmationPopup* popup = Result();
    ASSERT_NE(popup, nullptr);
    // Closes by the button's own click event, so the popup's real close path runs, including the
    // callbacks that wait for it.
    popup->YesButton->onClick.Invoke();
    runtime.AdvanceTime(2.0);  // the delayed-close guard and the close clip
    runtime.RunFrames(2);
  }

  // Empty lets the store approve the purchase; a reason makes it fail with that reason.
  std::optional<PurchaseFailureReason> storeAnswer;
  PurchaseAccount* account = nullptr;
  GameData* hub = nullptr;
  GameManager* app = nullptr;
  CountingFlyIn flyIn;
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
  Rx::Disposable successes;
  // How often the success message came over the broker; it is sent only after an inventory refresh
  // that worked.
  int published = 0;
};

// Follows one purchase through its whole path. The balance goes from 1000 to 1500, so the report
// must name 500 coins, while the displayed balance stays at 1000 for the count-up.
TEST_F(StorePurchases, ACheckedPurchaseIsGrantedRecordedShownAndFliesInOnce) {
  ASSERT_EQ(player().CurrentShopSegment.value_or(""), "nunsp");
  std::vector<std::string> heard;
  Buy(kCoins, &heard);
  ASSERT_EQ(account->redeemRequests.size(), 1u);
  EXPECT_EQ(account->redeemRequests[0].ProductId, kCoins);
  EXPECT_NE(account->redeemRequests[0].Receipt.find("TransactionID"), std::string::npos);
  // No "confirmed" yet: that callback belongs to the player closing the result, which happens at
  // the end of the test.
  EXPECT_EQ(heard, std::vector<std::string>{"success dwimbles.coins.500"});
  ASSERT_TRUE(store().LastIAPPurchaseDate);
  EXPECT_EQ(*store().LastIAPPurchaseDate, Start.AddMinutes(5));
  // The first purchase turns the new non-spender into a new spender, which shows that the date was
  // stored before the segment was worked out.
  EXPECT_EQ(player().CurrentShopSegment.value_or(""), "nusp");
  EXPECT_EQ(app->showRemoveAdSale, GameManager::RemoveAdSaleBought);
  EXPECT_EQ(app->currentAppState, GameManager::AppState::Idle);
  EXPECT_TRUE(Vendors::TestStore::PendingProductIds().empty());  // confirmed after the grant

  EXPECT_EQ(published, 1);
  const auto* revenue = Event(StoreManager::RevenueEvent);
  ASSERT_NE(revenue, nullptr);
  EXPECT_EQ(revenue->at("package_id"), kCoins);
  EXPECT_EQ(revenue->at("old_balance_coins"), "1000");
  EXPECT_EQ(revenue->at("balance_coins"), "1500");
  EXPECT_EQ(revenue->at("coins_purchased"), "500");
  EXPECT_EQ(revenue->at("LevelType"), "Others");
  EXPECT_EQ(revenue->at("store"), "TestStore");
  EXPECT_FALSE(revenue->at("transaction_id").empty());
  // The store's own receipt and signature never reach analytics.
  for (const auto& [key, value] : *revenue) EXPECT_EQ(value.find("Payload"), std::string::npos) << key;
  EXPECT_EQ(player().DisplayCoins(), 1000);  // the header counts up from the old balance

  PurchaseConfirmationPopup* popup = Result();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->successContainer->activeSelf());
  EXPECT_FALSE(ProcessingOpen());
  // The confirm and the close button both fire: each tells the caller, the bundle flies in once.
  popup->YesButton->onClick.Invoke();
  popup->closeButton->onClick.Invoke();
  runtime.AdvanceTime(2.0);
  runtime.RunFrames(2);
  EXPECT_EQ(flyIn.bundles, std::vector<std::string>{kCoins});
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "confirmed"), 2);
  EXPECT_EQ(Result(), nullptr);
}

// The grant and the report hang on different answers. The account's answer alone gives the coins,
// the date and the success popup; the message and the revenue event wait for the inventory, which
// fails here.
TEST_F(StorePurchases, AFailedInventoryRefreshSendsNeitherMessageNorRevenueAndTheGrantStays) {
  account->inventoryFails = true;
  Buy(kCoins);
  EXPECT_EQ(player().TotalCoins(), 1500);
  EXPECT_TRUE(store().LastIAPPurchaseDate);
  EXPECT_EQ(published, 0);
  EXPECT_EQ(Event(StoreManager::RevenueEvent), nullptr);
  ASSERT_NE(Result(), nullptr);
  EXPECT_TRUE(Result()->completed);
}

// Three different messages from the account must lead to the same outcome: reason 3,
// SignatureInvalid, one text for the player, and a balance still at 1000.
TEST_F(StorePurchases, ARefusedReceiptGrantsNothingShowsTheFailureAndLeavesTheAppIdle) {
  for (const char* why : {"the receipt is for another product", "already redeemed elsewhere", "no record"}) {
    SCOPED_TRACE(why);
    account->refuse = why;
    events.clear();
    std::vector<std::string> heard;
    Buy(kCoins, &heard);
    EXPECT_EQ(player().TotalCoins(), 1000);
    EXPECT_FALSE(store().LastIAPPurchaseDate);
    EXPECT_EQ(heard, std::vector<std::string>{"fail 3"});
    EXPECT_EQ(ResultText(), "id_string_87");
    EXPECT_FALSE(Result()->completed);
    EXPECT_EQ(app->currentAppState, GameManager::AppState::Idle);
    EXPECT_EQ(Event(StoreManager::RevenueEvent), nullptr);
    EXPECT_EQ(published, 0);
    // The result has to be closed before the next round, or Result would find the old popup again.
    CloseResult();
  }
  // Never confirmed: the store offers them again at the next start.
  EXPECT_EQ(Vendors::TestStore::PendingProductIds().size(), 3u);
  EXPECT_TRUE(flyIn.bundles.empty());
}

// Here the store itself fails, so no receipt exists and the account must never be asked.
TEST_F(StorePurchases, FailuresAndTheDisconnectedStoreShowTheirTexts) {
  struct Case {
    PurchaseFailureReason reason;
    const char* text;
  };
  const auto crashReports = [] {
    std::ifstream file(Vendors::CrashReporter::FilePath());
    std::stringstream text;
    text << file.rdbuf();
    const std::string all = text.str();
    int n = 0;
    // Counts each place where the word occurs in the report file. A file that does not exist reads
    // as empty text and gives 0.
    for (size_t at = all.find("TransactionFailed"); at != std::string::npos; at = all.find("TransactionFailed", at + 1)) ++n;
    return n;
  };
  // The file may hold reports from before, so each round compares with the count just before it:
  // the cancelled purchase adds 0, the other three add 1 each.
  int reports = crashReports();
  for (const Case& c : std::vector<Case>{{PurchaseFailureReason::UserCancelled, "id_string_90"},
                                         {PurchaseFailureReason::PaymentDeclined, "id_string_89"},
                                         {PurchaseFailureReason::ProductUnavailable, "id_string_84"},
                                         {PurchaseFailureReason::Unknown, "id_string_84"}}) {
    SCOPED_TRACE(c.text);
    storeAnswer = c.reason;
    events.clear();
    // Set to Busy on purpose, so that finding Idle afterwards proves the failure path resets it.
    app->currentAppState = GameManager::AppState::Busy;
    std::vector<std::string> heard;
    Buy(kCoins, &heard);
    EXPECT_EQ(heard, std::vector<std::string>{"fail " + std::to_string(static_cast<int>(c.reason))});
    EXPECT_EQ(ResultText(), c.text);
    const auto* fail = Event("IAP_Fail");
    ASSERT_NE(fail, nullptr);
    EXPECT_EQ(fail->at("Error"), PurchaseProcessingPopup::ReasonName(c.reason));
    EXPECT_EQ(app->currentAppState, GameManager::AppState::Idle);
    // The player's own cancel is no fault: nothing reaches the crash reporter.
    const bool reported = c.reason != PurchaseFailureReason::UserCancelled;
    EXPECT_EQ(crashReports(), reports + (reported ? 1 : 0));
    reports = crashReports();
    CloseResult();
  }
  EXPECT_TRUE(account->redeemRequests.empty());

  // An unknown product fails at once, without a popup.
  std::vector<std::string> heard;
  Buy("dwimbles.nothing", &heard);
  // Number 2 is ProductUnavailable, given by the id overload while the wrapper still runs.
  EXPECT_EQ(heard, std::vector<std::string>{"fail 2"});

  // The wrapper not initialised: the disconnected text, and the caller's failure is not called.
  Vendors::TestStore::Shutdown();
  // With the wrapper destroyed the id is no longer judged against the product list; the purchase
  // reaches the overload that shows the disconnected text and returns before any callback.
  Engine::Object::DestroyImmediate(store().IAPManager());
  heard.clear();
  Buy(kCoins, &heard);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(ResultText(), "id_string_117");
}

TEST_F(StorePurchases, TheStatusLineShowsOnlyWithACode) {
  // An empty code must hide the whole label object, not just leave it blank, hence the check on
  // activeSelf.
  for (const std::string code : {"", "E42"}) {
    auto args = std::make_shared<ArgBundle>();
    args->PutBool("Completed", false);
    args->PutString("StatusCode", code);
    manager->ShowPopup<PurchaseConfirmationPopup>(args);
    runtime.RunFrames(2);
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Result()->statusCodeText->gameObject()->activeSelf(), !code.empty());
    CloseResult();
  }
}

// Walks the queue from 2 to 1 to 0. One entry is granted per closed message, and the completion
// runs only after the second message was closed, not after the second grant.
TEST_F(StorePurchases, DeliveredPurchasesAreGrantedInTurnAndAFailureKeepsTheRest) {
  DeliverTwoWhileAway();
  ASSERT_EQ(store().RestorePurchaseQueue().size(), 2u);
  int done = 0;
  store().ProcessRestoredPurchases([&] { ++done; });
  runtime.RunFrames(2);
  EXPECT_EQ(account->grants, 1);
  EXPECT_EQ(store().RestorePurchaseQueue().size(), 1u);
  CloseResult();  // the second waits until the first message closed
  EXPECT_EQ(account->grants, 2);
  // Both packs are paid by now, but the second success message is still open, so the run is not
  // finished.
  EXPECT_EQ(done, 0);
  CloseResult();
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(Vendors::TestStore::PendingProductIds().empty());
  EXPECT_EQ(flyIn.bundles, (std::vector<std::string>{kCoins, kPack}));

  // A refused first entry ends the run with the second still queued.
  DeliverTwoWhileAway();
  // Set after the delivery, so the purchases are queued as usual and only the redeeming fails.
  account->refuse = "no record";
  store().ProcessRestoredPurchases([&] { ++done; });
  runtime.RunFrames(2);
  // The completion also runs when an entry fails, so it means that the run has ended, not that
  // everything was granted.
  EXPECT_EQ(done, 2);
  EXPECT_EQ(account->grants, 2);
  // The refused entry was taken off before it was tried, so the one left is the second purchase.
  EXPECT_EQ(store().RestorePurchaseQueue().size(), 1u);
  EXPECT_EQ(ResultText(), "id_string_87");
  EXPECT_EQ(app->currentAppState, GameManager::AppState::Idle);
}


// The window as the player meets it, drawn offscreen: the store's confirmation bought by mouse
// (by touch in the second round), the success result with its coin picture and green OK, and
// its close raising the balance by the pack and flying the bundle in.
TEST_F(StorePurchases, TheSuccessIsDrawnAndClosedByMouseOrTouch) {
  Engine::Debug::SetConsoleOutput(false);
  Engine::Sdl::OffscreenCanvas canvas(540, 960);
  if (!canvas.ok()) GTEST_SKIP() << "no SDL renderer here";
  Engine::SetGraphicsDevice(canvas.device());
  Vendors::TestStore::SetAnswer(nullptr);  // the confirmation shows
  // Press and release are one frame apart, so the input system sees both; the two frames
  // afterwards let the popups react.
  const auto press = [&](Engine::Vector2 at, bool touch) {
    if (touch) {
      Engine::Input::SimulateTouch(0, Engine::TouchPhase::Began, at);
      runtime.RunFrames(1);
      Engine::Input::SimulateTouch(0, Engine::TouchPhase::Ended, at);
    } else {
      Engine::Input::SimulateMouseButton(0, true, at);
      runtime.RunFrames(1);
      Engine::Input::SimulateMouseButton(0, false, at);
    }
    runtime.RunFrames(2);
  };
  for (const bool touch : {false, true}) {
    SCOPED_TRACE(touch ? "touch" : "mouse");
    // Read anew in each round because the coins add up: 1000 to 1500 with the mouse, then 1500 to
    // 2000 by touch.
    const int32_t before = player().TotalCoins();
    Buy(kCoins);
    // Without an answer function the store waits at its own confirmation, so nothing is granted
    // until the press below.
    ASSERT_TRUE(Vendors::TestStore::IsConfirming());
    press({360.0f, 740.0f}, touch);  // the test purchase's Buy
    runtime.AdvanceTime(1.0);        // the result's open clip
    PurchaseConfirmationPopup* popup = Result();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->completed);
    const Engine::Vector2 yes = CentreOf(popup->YesButton.get());
    const Engine::Vector2 coin = CentreOf(popup->iapImage.get());
    const auto green = canvas.PixelAt(yes + Engine::Vector2(0.0f, 30.0f));
    EXPECT_GT(green.g, green.r + 50);
    int gold = 0;
    // Samples a square around the picture's centre every 4 pixels, 31 by 31 or 961 points. More
    // than 40 of them must be gold, so the check does not depend on the exact artwork.
    for (float dx = -60.0f; dx <= 60.0f; dx += 4.0f)
      for (float dy = -60.0f; dy <= 60.0f; dy += 4.0f) {
        const auto c = canvas.PixelAt(coin + Engine::Vector2(dx, dy));
        gold += c.r > 180 && c.g > 130 && c.b < 110 ? 1 : 0;
      }
    EXPECT_GT(gold, 40) << "the coin picture";
    press(yes, touch);
    runtime.AdvanceTime(2.0);
    EXPECT_EQ(Result(), nullptr);
    // The balance rises by exactly one pack per round, so neither input way buys twice.
    EXPECT_EQ(player().TotalCoins(), before + account->coinsOnGrant);
  }
  EXPECT_EQ(flyIn.bundles, (std::vector<std::string>{kCoins, kCoins}));
  // The canvas is local to this test, so its device is taken out of the engine before the canvas
  // is destroyed.
  Engine::SetGraphicsDevice(nullptr);
  Engine::Debug::SetConsoleOutput(true);
}

}  // namespace
