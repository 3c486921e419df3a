/*
 * Drives the offer popups and the no-ads badge through a simulated runtime: a test opens a popup
 * by name, presses its buttons or calls its methods, and moves time on so that routines, store
 * answers and close animations finish. `storeAnswer` picks the purchase's outcome, a failure
 * reason or, when empty, success, and it carries over between purchases within a test. CloseResult
 * then dismisses the purchase's result, which is what lets a bought offer close. Checks read the
 * open popups, the logged events and the captured log lines.
 */
#include "store/OfferPopups.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/core/TestLogCapture.h"
#include "store/NoAdsBanner.h"
#include "store/StorePopup.h"
#include "store/StoreTiles.h"
#include "store/testing/StorePopupFixture.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/framework/popups/MessageBox.h"

namespace {

using Harrowind::TQV::OneTimeOfferPopup;
using Harrowind::TQV::OutofCoinsPopup;
using Harrowind::TQV::RemoveAdsPopup;
using Harrowind::TQV::StorePopup;
using Reason = Vendors::TestStore::PurchaseFailureReason;

// Each list has an entry made to fail: "nowhere" is in the sequence but has no bundle in the
// store, and the remove-ads offer has three items for at most two views. There is no
// StoreAdWatchReward table, so an advert has nothing to grant unless a test adds one.
const char* kShop = R"({"DefaultSegment": "ansp",
  "ShopItems": {"c1": {"ItemId": "c1", "Type": "coin"}, "advert": {"ItemId": "", "Type": "ad"}},
  "Segments": {"ansp": {"FullLayout": {"Items": ["c1", "advert"]}}},
  "Offers": {"Sequences": {"seq": {"Items": [{"ItemId": "dwimbles.coins.1200"}, {"ItemId": "nowhere"}]}}},
  "RemoveAdsOffers": {"Items": [{"ItemId": "dwimbles.removeads"}, {"ItemId": "dwimbles.coins.500"}, {"ItemId": "b3"}]}})";

class OfferPopups : public StoreTesting::StorePopupTest {
 protected:
  // `extra` replaces the default tables rather than adding to them, so a caller that passes its
  // own has to include the shop again.
  explicit OfferPopups(Harrowind::TQV::TitleDataMap extra = {{"SegmentShopDetails", kShop}}) : StorePopupTest(std::move(extra)) {}

  // `before` runs ahead of the popup's first fill, so views added there are filled along with the
  // template's own.
  template <typename T>
  T* Show(const std::string& className, std::shared_ptr<ArgBundle> args = nullptr, std::function<void(T*)> before = nullptr) {
    return ShowAs<T>(className, std::move(args), std::move(before));
  }
  std::shared_ptr<ArgBundle> Offer(int32_t index, const std::string& seq = "seq") {
    auto args = std::make_shared<ArgBundle>();
    args->PutObject("ObjBundle", StoreManager::OneTimeOfferPopupParams{index, seq});
    return args;
  }
  // The open message box (boxes stand outside the popup stack).
  static MessageBox* Box() { return Engine::Object::FindObjectOfType<MessageBox>(); }
  // Time moves first, and the frames then let whatever fell due run. The default second is enough
  // for a purchase to be answered; closes are given two.
  void Settle(double seconds = 1.0) {
    runtime.AdvanceTime(seconds);
    runtime.RunFrames(3);
  }
  // The store opened with an advert ready and "more" pressed: its advert tile.
  StorePackAdWatch* OpenAdvertTile() {
    // Set before the store opens, so that its tiles are built with an advert at hand.
    advertReady = true;
    manager->ShowPopup("StorePopup", nullptr, nullptr, false);
    runtime.RunFrames(3);
    auto* popup = Top<StorePopup>();
    if (popup == nullptr) {
      ADD_FAILURE() << "the store did not open";
      return nullptr;
    }
    popup->OnMoreButtonClick();
    runtime.RunFrames(1);
    for (Engine::Transform* child : popup->ItemContainer->children())
      if (auto* found = child->gameObject()->GetComponent<StorePackAdWatch>()) return found;
    return nullptr;
  }
  // The store's advert watched to its reward and the store given time to answer; false when the
  // store shows no advert tile.
  bool WatchTheStoreAdvert() {
    StorePackAdWatch* tile = OpenAdvertTile();
    if (tile == nullptr) return false;
    // Calls the tile's reward handler directly; no advert is played.
    tile->OnRewardSuccess();
    Settle(2.0);
    return true;
  }
};

TEST_F(OfferPopups, TheOneTimeOfferRecordsItsViewAndAsksBeforeItCloses) {
  std::vector<std::string> closedWith;
  auto args = Offer(0);
  args->AddListner("OnClose", [&](const ArgBundle& bundle) {
    // Tells whether the listener got the popup's own arguments, known by their "ObjBundle" entry,
    // or some other bundle.
    closedWith.push_back(bundle.ContainsKey("ObjBundle") ? "own" : "other");
  });
  auto* offer = Show<OneTimeOfferPopup>("OneTimeOfferPopup", args);
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->bundleView->ItemId, "dwimbles.coins.1200");
  const auto* seen = LastEvent("Smart_Adaptive_Sale");
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(seen->at("sales_content_id"), "dwimbles.coins.1200");
  EXPECT_EQ(seen->at("sales_offer_seq"), "seq");
  EXPECT_EQ(seen->at("sales_offer_index"), "0");

  // The back key does nothing while the spinner stands in for the close button.
  PressBack();
  EXPECT_EQ(Box(), nullptr);
  EXPECT_TRUE(IsOpen("OneTimeOfferPopup"));

  // The length of the close button's wait: after it the spinner is gone and the button takes
  // presses.
  Settle(5.0);
  offer->closeButton->onClick.Invoke();
  runtime.RunFrames(3);
  auto* box = Box();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->title->text, "Are you sure?");
  // Answering no must leave the offer open and OnClose uncalled; the same button then has to be
  // able to ask again.
  box->NoButton->onClick.Invoke();
  Settle();
  EXPECT_TRUE(IsOpen("OneTimeOfferPopup"));
  EXPECT_TRUE(closedWith.empty());

  offer->closeButton->onClick.Invoke();
  runtime.RunFrames(3);
  MessageBox* confirm = Box();
  ASSERT_NE(confirm, nullptr);
  // A second press while the box closes counts for nothing.
  confirm->YesButton->onClick.Invoke();
  confirm->YesButton->onClick.Invoke();
  Settle(2.0);
  EXPECT_FALSE(IsOpen("OneTimeOfferPopup"));
  // One entry shows that OnClose was called once, although yes was pressed twice.
  EXPECT_EQ(closedWith, (std::vector<std::string>{"own"}));
  EXPECT_EQ(Count("Smart_Adaptive_Sale_Close"), 1);
  ASSERT_NE(LastEvent("Smart_Adaptive_Sale_Close"), nullptr);
  EXPECT_EQ(LastEvent("Smart_Adaptive_Sale_Close")->at("sales_content_id"), "dwimbles.coins.1200");
}

TEST_F(OfferPopups, TheCloseEventLacksTheContentWhenTheItemIsGone) {
  // The item's bundle is missing: the offer stays with the template's view and still records.
  auto* offer = Show<OneTimeOfferPopup>("OneTimeOfferPopup", Offer(1));
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(Count("Smart_Adaptive_Sale"), 1);
  // Takes the sequence away while the offer is open. The close handler looks the item up anew and
  // finds none, but it still has the index from the popup's arguments.
  Harrowind::TQV::TuningData::Instance().Load(
      Harrowind::TQV::TitleDataMap{{"SegmentShopDetails", R"({"DefaultSegment": "ansp", "ShopItems": {}, "Segments": {}})"}}, false);
  Settle(5.0);
  offer->closeButton->onClick.Invoke();
  runtime.RunFrames(3);
  ASSERT_NE(Box(), nullptr);
  Box()->YesButton->onClick.Invoke();
  Settle(2.0);
  const auto* closed = LastEvent("Smart_Adaptive_Sale_Close");
  ASSERT_NE(closed, nullptr);
  EXPECT_FALSE(closed->contains("sales_content_id"));
  EXPECT_EQ(closed->at("sales_offer_index"), "1");
}

TEST_F(OfferPopups, ABadOfferClosesAtOnce) {
  // In turn: a negative index, an empty sequence id, an index past the sequence's two items, and
  // arguments without the offer's parameters.
  for (const auto& args : {Offer(-1), Offer(0, ""), Offer(5), std::make_shared<ArgBundle>()}) {
    Show<OneTimeOfferPopup>("OneTimeOfferPopup", args);
    Settle(2.0);
    EXPECT_FALSE(IsOpen("OneTimeOfferPopup"));
  }
  // Being opened is not enough to count as seen: the popup has to find its item before it logs a
  // view.
  EXPECT_EQ(Count("Smart_Adaptive_Sale"), 0);
}

TEST_F(OfferPopups, ACancelledPaymentKeepsTheOfferADeclinedOneClosesIt) {
  auto* offer = Show<OneTimeOfferPopup>("OneTimeOfferPopup", Offer(0));
  storeAnswer = Reason::UserCancelled;
  // The big button here and the view's own button below lead to the same purchase, so the two
  // halves cover both.
  offer->bigBuyButton->onClick.Invoke();
  Settle();
  CloseResult();
  EXPECT_TRUE(IsOpen("OneTimeOfferPopup"));
  EXPECT_FALSE(offer->pendingTransaction);

  storeAnswer = Reason::PaymentDeclined;
  offer->bundleView->buyButton->onClick.Invoke();
  Settle();
  CloseResult();
  Settle(2.0);
  EXPECT_FALSE(IsOpen("OneTimeOfferPopup"));
}

TEST_F(OfferPopups, TheWrapperStartingWhileAnOfferIsOpenFillsItAgainWithOneListenerPerButton) {
  auto* offer = Show<OneTimeOfferPopup>("OneTimeOfferPopup", Offer(0));
  store().OnInitializedSuccess.Invoke();
  store().OnInitializedSuccess.Invoke();
  runtime.RunFrames(1);
  // One from opening and one from each of the two start events.
  EXPECT_EQ(Count("Smart_Adaptive_Sale"), 3);
  EXPECT_EQ(offer->bundleView->buyButton->onClick.Count(), 1u);
  EXPECT_EQ(offer->bigBuyButton->onClick.Count(), 1u);
  // Refilling also restarts the wait for the close button.
  EXPECT_TRUE(offer->closeButtonSpinner->activeSelf());
}

TEST_F(OfferPopups, RemoveAdsFillsTheViewsItHasAndABoughtOneStoresTwo) {
  auto* popup = Show<RemoveAdsPopup>("RemoveAdsPopup", nullptr, [](RemoveAdsPopup* shown) {
    Engine::GameObject* second = Engine::Object::Instantiate(PurchaseTemplates::BundleRegularViewTemplate, shown->transform());
    shown->bundleViews.emplace_back(second->GetComponent<BundleRegularView>());
  });
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->bundleViews.size(), 2u);
  EXPECT_EQ(popup->bundleViews[0]->ItemId, "dwimbles.removeads");
  EXPECT_EQ(popup->bundleViews[1]->ItemId, "dwimbles.coins.500");

  // With no countdown over, either failure leaves this offer open, where the one-time offer closes
  // on a declined payment.
  for (const Reason reason : {Reason::UserCancelled, Reason::PaymentDeclined}) {
    storeAnswer = reason;
    popup->bundleViews[0]->buyButton->onClick.Invoke();
    Settle();
    CloseResult();
    EXPECT_TRUE(IsOpen("RemoveAdsPopup"));
  }

  int stopped = 0;
  auto subscription = Rx::MessageBroker::Default().Receive<RemoveAdsPopup::StopAdsPurchased>().Subscribe(
      [&](const RemoveAdsPopup::StopAdsPurchased&) { ++stopped; });
  const auto constants = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::TitleConstants>();
  // The highest index whose level reaches the cap exactly: LevelCap - 1 plus one is LevelCap,
  // which is not below it, so the event must lack "level_id".
  hub->levelInfo->SetSelectedLevelIndex(constants->LevelCap - 1);
  storeAnswer.reset();
  // Buys the coins bundle, not the remove-ads one, to show that any purchase from this popup turns
  // the adverts off.
  popup->bundleViews[1]->buyButton->onClick.Invoke();
  Settle();
  EXPECT_EQ(app->showRemoveAdSale, GameManager::RemoveAdSaleBought);
  EXPECT_EQ(stopped, 1);
  const auto* sale = LastEvent("RemoveAds_Sale");
  ASSERT_NE(sale, nullptr);
  EXPECT_FALSE(sale->contains("level_id"));
  EXPECT_EQ(sale->at("ProductId"), "dwimbles.coins.500");
  EXPECT_TRUE(IsOpen("RemoveAdsPopup"));  // until the success is confirmed
  CloseResult();
  Settle(2.0);
  EXPECT_FALSE(IsOpen("RemoveAdsPopup"));
  // The subscriber writes to the local `stopped`, so it must not outlive the test.
  subscription.Dispose();
}

TEST_F(OfferPopups, ATimerEndingDuringAPurchaseWaitsForItsEnd) {
  // Failing first and succeeding second takes both ways out: a failure closes because the timer is
  // over, a success because its result was confirmed.
  for (const bool fails : {true, false}) {
    auto* popup = Show<RemoveAdsPopup>("RemoveAdsPopup");
    if (fails) storeAnswer = Reason::PaymentDeclined;
    else storeAnswer.reset();
    popup->bundleViews[0]->buyButton->onClick.Invoke();
    // Called by hand in place of a countdown, while the purchase is still unanswered; the popup
    // must only remember it.
    popup->OnTimerComplete();
    runtime.RunFrames(1);
    EXPECT_TRUE(IsOpen("RemoveAdsPopup"));
    Settle();
    if (!fails) {
      EXPECT_TRUE(IsOpen("RemoveAdsPopup"));  // until the success is confirmed
    }
    CloseResult();
    Settle(2.0);
    EXPECT_FALSE(IsOpen("RemoveAdsPopup")) << (fails ? "failure" : "success");
  }
}

TEST_F(OfferPopups, OutOfCoinsLeadsToTheStoreExceptInKidSafeMode) {
  Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 1);
  auto* popup = Show<OutofCoinsPopup>("OutofCoinsPopup");
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->getMoreCoinsButton->gameObject()->activeSelf());
  // Called directly, since the button is hidden: the method has to refuse by itself.
  popup->OnGetMoreCoinsClick();
  Settle();
  EXPECT_FALSE(IsOpen("StorePopup"));
  EXPECT_TRUE(IsOpen("OutofCoinsPopup"));

  Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 0);
  // The same open popup now goes on to the store, as the mode is read at each press.
  popup->OnGetMoreCoinsClick();
  Settle(2.0);
  EXPECT_FALSE(IsOpen("OutofCoinsPopup"));
  EXPECT_TRUE(IsOpen("StorePopup"));
}

class AdvertRewards : public OfferPopups {
 protected:
  // Repeats the shop, because the given tables replace the default ones, and adds a reward list
  // with a single entry, so the draw can only give "b1".
  AdvertRewards() : OfferPopups({{"SegmentShopDetails", kShop}, {"StoreAdWatchReward", R"([{"RewardId": "b1"}])"}}) {}
};

TEST_F(AdvertRewards, AWatchedAdvertPresentsADrawnEntryUnderItsRewardKeyAndClosesTheStore) {
  Harrowind::Utilities::Testing::TestLogCapture log;
  ASSERT_TRUE(WatchTheStoreAdvert());
  // The line names the reward key, then index 0 and the drawn id "b1".
  EXPECT_TRUE(log.Has("[Rewards] ShowEventBundleReward : StoreAdWatchReward,0,b1", Engine::LogType::Log));
  EXPECT_FALSE(IsOpen("StorePopup"));
}

TEST_F(OfferPopups, AnAdvertWithNoRewardEntryGrantsNothingAndClosesTheStore) {
  Harrowind::Utilities::Testing::TestLogCapture log;
  ASSERT_TRUE(WatchTheStoreAdvert());
  EXPECT_TRUE(log.Has("StoreAdWatchReward has no entry: the advert grants nothing", Engine::LogType::Warning));
  EXPECT_FALSE(IsOpen("StorePopup"));
}

}  // namespace

namespace {

TEST_F(OfferPopups, TheNoAdsBadgeExplainsItselfAndGoesOnceRemoveAdsIsBought) {
  Engine::GameObject* badge = Engine::GameObject::Create("NoAds");
  badge->AddComponent<Engine::Button>();
  auto* banner = badge->AddComponent<KTZ::TQV::Store::NoAdsBanner>();
  // The frame lets the badge wake and enable, which finds the button and adds its listener.
  runtime.RunFrames(1);
  ASSERT_TRUE(banner->m_button);
  EXPECT_EQ(banner->m_button->onClick.Count(), 1u);
  banner->m_button->onClick.Invoke();
  runtime.RunFrames(2);
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(Box()->title->text, "NO ADS\nafter any purchase");
  EXPECT_TRUE(badge->activeSelf());

  // Set straight on the game's state with no event sent; the badge notices at its next Update.
  app->showRemoveAdSale = GameManager::RemoveAdSaleBought;
  runtime.RunFrames(1);
  EXPECT_FALSE(badge->activeSelf());
  EXPECT_EQ(banner->m_button->onClick.Count(), 0u);  // a hidden badge takes no taps
}

}  // namespace
