/*
 * Opens mini-game and key-collection popups through the fixture's manager, presses their buttons
 * by invoking the click handlers, and checks player data, session flags and the calls recorded in
 * `games`. Coin spends and reward claims stay pending there until a test answers them by hand, so
 * the order is tap, let time pass, answer, then check. The first fixture covers the out-of-moves,
 * reward and start popups. The second covers the key window, whose end and pause times the popup
 * writes and the menu widget reads. Session flags, kept tiers and sticker books are static, so
 * tests set or reset them where a leftover would matter.
 */
#include "collectibles/KeyCollectionPopup.h"
#include "collectibles/MiniGamePopups.h"
#include "collectibles/testing/CollectiblesTestSupport.h"
#include "collectibles/testing/MiniGameTestSupport.h"
#include "models/collectibles/CollectibleListViewModel.h"
#include "events/kinds/LiveEventsService.h"
#include "events/screens/WidgetKeyCollect.h"
#include "events/screens/WidgetManager.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "foundation/data/DateUtils.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "foundation/core/TestLogCapture.h"
#include "session/player/Bundle.h"
#include "ui/framework/rewardpanels/RewardObjects.h"
#include "session/ports/testing/FakeStore.h"
#include "session/ports/testing/ScopedPort.h"
#include <set>

namespace Harrowind::TQV::Testing {
namespace {

class MiniGamePopupsTest : public MiniGameTest {
 protected:
  // Shows the popup by name and runs three frames before looking it up on top of the stack.
  // Callers check the result for null before using it.
  MiniGameOutofMoves* OpenOutOfMoves() {
    manager->ShowPopup("MiniGameOutofMoves", nullptr, std::make_shared<ArgBundle>(), false);
    runtime.RunFrames(3);
    return Top<MiniGameOutofMoves>();
  }
  // The tier ("Bronze", "Silver" or "Gold") reaches the popup through the "RewardType" argument,
  // which picks the chest and its reward when the popup shows.
  MiniGameRewardPopup* OpenReward(const std::string& tier) {
    auto bundle = std::make_shared<ArgBundle>();
    bundle->PutString("RewardType", tier);
    manager->ShowPopup("MiniGameRewardPopup", nullptr, bundle, false);
    runtime.RunFrames(3);
    return Top<MiniGameRewardPopup>();
  }
  // This balance drops on the tap itself, before the backend spend is sent, so tests can read it
  // without advancing time.
  int32_t Coins() const { return hub->playerData->TotalCoins(); }
};

// The price is 100: with 99 coins the tap opens the out-of-coins popup and leaves the balance
// alone, with 100 it goes through.
TEST_F(MiniGamePopupsTest, ACoinTryAgainNeedsThePriceAndSpendsOnce) {
  SetCoins(99);
  MiniGameOutofMoves* popup = OpenOutOfMoves();
  ASSERT_NE(popup, nullptr);
  popup->tryagainCoins->onClick.Invoke();
  EXPECT_EQ(TopPopup(), "OutofCoinsPopup");
  EXPECT_EQ(Coins(), 99);
  // The out-of-moves popup is still open underneath, so `popup` can be tapped again once the popup
  // above it is gone.
  manager->dismissTopMostPopup();
  runtime.RunFrames(2);

  SetCoins(100);
  popup->tryagainCoins->onClick.Invoke();
  popup->tryagainCoins->onClick.Invoke();  // the second tap finds no offer
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(games->spends.empty()) << "the spend waits 2 s";
  // Just over the 2 s delay. A single recorded spend shows that the second tap queued nothing.
  runtime.AdvanceTime(2.1);
  ASSERT_EQ(games->spends.size(), 1u);
  EXPECT_EQ(games->spends[0].amount, 100);
  // The replay is already counted here, while the spend is still unanswered.
  EXPECT_EQ(hub->playerData->miniGameProgress->ReplayCoins, 1);
  MiniGameAccount::Succeed(games->spends[0], 0);
  // A first game recorded no tiers: the retried game cannot end in bronze.
  EXPECT_TRUE(MiniGameSession::miniGameTryAgain);
  EXPECT_TRUE(MiniGameSession::miniGameRewards.empty());
  // 25 is beyond the 20 that Board_12 shows for bronze, yet the tier is Silver, because a
  // try-again is running with no recorded tiers.
  EXPECT_EQ(MemoryGame::RewardTypeFor({"Board_12", 14, 20, 14, 13, 6}, 25), "Silver");
}

// Covers the way back after a refused spend: 150 - 100 = 50 on the tap, then 150 again in both the
// total and the shown balance, with no try-again flag left set.
TEST_F(MiniGamePopupsTest, AFailedCoinSpendGivesTheCoinsBackAndOffersAgain) {
  SetCoins(150);
  MiniGameOutofMoves* popup = OpenOutOfMoves();
  ASSERT_NE(popup, nullptr);
  popup->tryagainCoins->onClick.Invoke();
  EXPECT_EQ(Coins(), 50);
  runtime.AdvanceTime(2.1);
  ASSERT_EQ(games->spends.size(), 1u);
  MiniGameAccount::Fail(games->spends[0]);
  EXPECT_EQ(Coins(), 150);
  EXPECT_EQ(hub->playerData->DisplayCoins(), 150);
  EXPECT_FALSE(MiniGameSession::miniGameTryAgain);
  // The first tap unbound the button, so this one works only because the failure bound it again.
  // It needs its own 2 s wait before the second spend appears.
  popup->tryagainCoins->onClick.Invoke();
  runtime.AdvanceTime(2.1);
  EXPECT_EQ(games->spends.size(), 2u);
}

TEST_F(MiniGamePopupsTest, AnAdvertTryAgainLeavesTheTryAgainFlagAsItWas) {
  // Both starting values are needed: false shows that the advert does not set the flag, true that
  // it does not clear it.
  for (const bool before : {false, true}) {
    MiniGameSession::miniGameTryAgain = before;
    MiniGameOutofMoves* popup = OpenOutOfMoves();
    ASSERT_NE(popup, nullptr);
    popup->tryagianAd->onClick.Invoke();
    EXPECT_EQ(adsShown.back(), "OutOfMoves");
    EXPECT_EQ(MiniGameSession::miniGameTryAgain, before);
    runtime.RunFrames(30);
  }
  // One advert replay for each of the two passes above.
  EXPECT_EQ(hub->playerData->miniGameProgress->ReplayAds, 2);
  // From the reward popup the advert makes the next game a try-again.
  MiniGameSession::miniGameTryAgain = false;
  MiniGameRewardPopup* reward = OpenReward("Silver");
  ASSERT_NE(reward, nullptr);
  reward->tryagianAd->onClick.Invoke();
  EXPECT_TRUE(MiniGameSession::miniGameTryAgain);
}

// Opening the popup is enough to fix the tiers of a retry. Gold cannot be improved, so it offers
// no retry and keeps no tiers; Silver keeps itself and Gold; Bronze keeps all three.
TEST_F(MiniGamePopupsTest, TheChestDecidesWhatATryAgainMayStillYield) {
  struct Case {
    const char* chest;
    bool tryAgainArea;
    std::set<std::string> kept;
  };
  const Case cases[] = {{"Gold", false, {}}, {"Silver", true, {"Silver", "Gold"}}, {"Bronze", true, {"Bronze", "Silver", "Gold"}}};
  for (const auto& c : cases) {
    MiniGameRewardPopup* popup = OpenReward(c.chest);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->extraContent->activeSelf(), c.tryAgainArea) << c.chest;
    std::set<std::string> kept;
    // Only the tier names are collected, so the comparison ignores the rewards stored with them.
    for (const auto& [tier, one] : MiniGameSession::miniGameRewards) kept.insert(tier);
    EXPECT_EQ(kept, c.kept) << c.chest;
    EXPECT_EQ(popup->currentChest->chestType, c.chest);
    ASSERT_TRUE(popup->rewardDetails);
    manager->dismissTopMostPopup();
    runtime.RunFrames(30);
  }
}

TEST_F(MiniGamePopupsTest, NoStickerAtOrBelowTheCollectiblesUnlockLevel) {
  // The gold chest's only reward carries sticker weights; stickers come past level 24.
  for (const auto& [level, sticker] : std::vector<std::pair<int32_t, bool>>{{24, false}, {25, true}}) {
    // SelectLevel counts from zero: level 24 is index 23 and has no sticker, level 25 is index 24
    // and has one.
    SelectLevel(level - 1);
    MiniGameRewardPopup* popup = OpenReward("Gold");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CheckStickerReward(), sticker) << "level " << level;
    // The chest's own flag must agree with the popup's rule, since the chest uses it when it
    // presents the reward.
    EXPECT_EQ(popup->currentChest->hasCollectable, sticker);
    manager->dismissTopMostPopup();
    runtime.RunFrames(30);
  }
}

// Continue sends one claim and does not send another after a failure; the back key is the way to
// retry. Only a successful answer sets rewardsClaim and hides the try-again area.
TEST_F(MiniGamePopupsTest, AFailedClaimLeavesContinueInertAndTheBackKeyClaimsAgain) {
  MiniGameRewardPopup* popup = OpenReward("Bronze");
  ASSERT_NE(popup, nullptr);
  popup->continueButton->onClick.Invoke();
  ASSERT_EQ(games->claims.size(), 1u);
  EXPECT_EQ(games->claims[0].first.RewardId, "ChestB");
  // The first field of the response is the error and the second the value, so an error without a
  // value is a failed claim.
  games->claims[0].second(S::PlayFabServiceResponse<bool>{S::PlayFabServiceError{}, std::nullopt});
  EXPECT_FALSE(popup->rewardsClaim);
  popup->continueButton->onClick.Invoke();
  EXPECT_EQ(games->claims.size(), 1u) << "continue is inert";
  popup->CloseOnBackButton();
  ASSERT_EQ(games->claims.size(), 2u);
  games->claims[1].second(S::PlayFabServiceResponse<bool>{std::nullopt, true});
  EXPECT_TRUE(popup->rewardsClaim);
  EXPECT_FALSE(popup->extraContent->activeSelf());
  // Four seconds leave room for the chest to fly in, open and bring up the tap-to-continue button.
  runtime.AdvanceTime(4.0);
  EXPECT_TRUE(popup->currentChest->IsOpened());
  EXPECT_TRUE(popup->taptoContinueButton->gameObject()->activeSelf());
}

TEST_F(MiniGamePopupsTest, TheChestShowsItsBundleInTheFittingRowAndOpensWithoutOne) {
  // The sprites must be in place before the popup opens, because the row's pictures are filled in
  // while the chest is still closed.
  app->boosterSprites = RewardPanelTemplates::RewardSprites();
  Bundle gold;
  gold.CatalogItemId = "ChestG";
  // The hammer has a count of 2 and no duration, so its cell reads "2"; the lives have 3600
  // seconds and no count, so theirs shows a time. With the one currency below that makes three
  // rewards, hence combo3.
  gold.Items = std::vector<BundleItem>{{"hammer", "HammerBooster", 2, 0}, {"lives", "UnlimitedLivesBooster", 0, 3600}};
  gold.VirtualCurrencies = std::map<std::string, uint32_t>{{"CO", 250}};
  auto store = std::make_shared<Ports::Testing::FakeStore>();
  // Hands out a pointer to the local `gold`, which therefore has to outlive the popup using it.
  // Other ids give null, which is how the bronze chest ends up without a bundle.
  store->bundleByItemId = [&gold](const std::string& id) -> const Bundle* { return id == "ChestG" ? &gold : nullptr; };
  Ports::Testing::ScopedPort<Ports::IStore> storePort(store);

  MiniGameRewardPopup* popup = OpenReward("Gold");
  ASSERT_NE(popup, nullptr);
  MiniGameChest& chest = *popup->currentChest;
  ASSERT_EQ(chest.currentCombo.get(), chest.combo3.get());
  EXPECT_FALSE(chest.combo3->activeSelf()) << "inside the closed chest";
  const auto& cells = chest.combo3->GetComponent<GiftCombo>()->rewards;
  const std::vector<std::pair<std::string, std::string>> shown = {
      {"HammerBooster", "2"}, {"UnlimitedLivesBooster", "<sprite=7>" + DateUtils::GetCompactReadableTimeDuration(3600, 2)}, {"CO", "250"}};
  // Items come first, in bundle order, and the currency follows them.
  ASSERT_EQ(chest.rewardItems.size(), shown.size());
  for (size_t i = 0; i < shown.size(); ++i) {
    EXPECT_NE(cells[i].giftImage->sprite, nullptr) << i;
    EXPECT_EQ(cells[i].giftImage->sprite, app->boosterSprites->GetSpriteByLabel(shown[i].first)) << i;
    EXPECT_EQ(cells[i].giftCount->text, shown[i].second) << i;
  }
  EXPECT_EQ(chest.rewardItems[2]->name, "CO");  // the coins fly to the coin counter
  popup->continueButton->onClick.Invoke();
  ASSERT_EQ(games->claims.size(), 1u);
  games->claims[0].second(S::PlayFabServiceResponse<bool>{std::nullopt, true});
  runtime.AdvanceTime(4.0);
  EXPECT_TRUE(chest.combo3->activeSelf());
  EXPECT_FALSE(chest.combo2->activeSelf());
  // `chest` and `cells` refer into this popup and are not used after it is dismissed.
  manager->dismissTopMostPopup();
  runtime.RunFrames(30);

  // The bronze reward names no bundle: no row, yet the claimed chest opens and goes on.
  Utilities::Testing::TestLogCapture log;
  popup = OpenReward("Bronze");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->currentChest->currentCombo.get(), nullptr);
  EXPECT_TRUE(popup->currentChest->rewardItems.empty());
  EXPECT_TRUE(log.Has("[MiniGame] no bundle for the reward ChestB", Engine::LogType::Warning));
  popup->continueButton->onClick.Invoke();
  ASSERT_EQ(games->claims.size(), 2u);
  games->claims[1].second(S::PlayFabServiceResponse<bool>{std::nullopt, true});
  runtime.AdvanceTime(4.0);
  EXPECT_TRUE(popup->currentChest->IsOpened());
  EXPECT_TRUE(popup->taptoContinueButton->gameObject()->activeSelf());
}

TEST_F(MiniGamePopupsTest, TheOpenedChestShowsTheCollectedStickersOwnPicture) {
  // The table must be loaded first, because the progress on the next line is created from it.
  ASSERT_TRUE(TuningData::Instance().Load(TitleDataMap{{"Collectibles", StickerTable()}}, false));
  hub->playerData->CollectibleProgress = CollectibleProgress::Create(TuningData::Instance().Get<Collectibles>().get(), {}, {});
  const auto books = CollectibleListViewModel::FromJson(StickerBooks());
  CollectibleListViewModel::Instance() = books;
  M::GrantCollectibleRewardResult granted;
  granted.Collectibles = M::CollectiblesResult{};
  // The granted entry names the sticker first and its book last, the reverse of GetItemView("B",
  // "b2") below.
  granted.Collectibles->Items.push_back({"b2", 0, "B"});
  // No error and a result, meaning success. It is set before the claim so that the chest finds it
  // when it collects the sticker.
  games->grantCollectibleReply = {std::nullopt, granted};
  SelectLevel(24);  // past the sticker unlock: the gold reward carries a sticker

  MiniGameRewardPopup* popup = OpenReward("Gold");
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->currentChest->hasCollectable);
  popup->continueButton->onClick.Invoke();
  ASSERT_EQ(games->claims.size(), 1u);
  games->claims[0].second(S::PlayFabServiceResponse<bool>{std::nullopt, true});
  runtime.AdvanceTime(4.0);
  const MiniGameChest& chest = *popup->currentChest;
  EXPECT_TRUE(chest.stickerContainer->activeSelf());
  ASSERT_TRUE(chest.stickerImage->gameObject()->activeSelf());
  const auto picture = books->GetItemView("B", "b2")->GetAsset();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(chest.stickerImage->sprite, picture);
  // The instance is static, so it is cleared to keep these books out of later tests.
  CollectibleListViewModel::Instance() = nullptr;
}

TEST_F(MiniGamePopupsTest, TheStartPopupShowsTheTiersOfThePlayersBoard) {
  SelectLevel(9);
  manager->ShowPopup("MiniGameStartPopup", nullptr, std::make_shared<ArgBundle>(), false);
  runtime.RunFrames(3);
  auto* popup = Top<MiniGameStartPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->boardType, "Board_12");
  EXPECT_EQ(popup->bronzeMovesText->text, ">20 moves");
  EXPECT_EQ(popup->silverMovesText->text, "14-19 moves");
  EXPECT_EQ(popup->goldMovesText->text, "<13 moves");
  bool skipped = false;
  auto bundle = std::make_shared<ArgBundle>();
  // The listener is added after the popup is already showing, so this also checks that the popup
  // reads its arguments at the moment of the tap.
  bundle->PutListner("OnSkip", [&](const ArgBundle&) { skipped = true; });
  popup->argBundle = bundle;
  popup->skipButton->onClick.Invoke();
  popup->skipButton->onClick.Invoke();  // a second tap while it closes
  EXPECT_TRUE(skipped);
  // Two taps count one skip, as the first answer blocks later ones while the popup closes.
  EXPECT_EQ(hub->playerData->miniGameProgress->TotalSkps, 1);
}

// --- the key window

class KeyCollectionTest : public MiniGameTest {
 protected:
  // A backend clock of today's kind: a window never opened ends long before it.
  KeyCollectionTest() {
    if (games != nullptr) games->loginServerTime = System::DateTime(2027, 3, 1, 12, 0, 0);
  }
  // Returns a reference to the player's own record, so each call sees what a popup or widget has
  // just written.
  KeyCollectionData& Window() { return hub->playerData->GetKeyCollectionData(); }
};

// The window is active only while its end is ahead and no pause is running. A pause runs while
// NextTime is ahead of the clock.
TEST_F(KeyCollectionTest, WindowReadsOnTheBackendClock) {
  const int64_t now = 1'000'000;
  KeyCollectionData window;
  window.EndTime = now + 10;
  EXPECT_TRUE(window.isEventActive(now));
  window.NextTime = now + 100;  // a pause runs, even with the end still ahead
  EXPECT_FALSE(window.isEventActive(now));
  EXPECT_TRUE(window.NextEventTime(now));
  // Zero and negative times both mean that no pause is set.
  for (const int64_t none : {int64_t{0}, int64_t{-5}}) {
    window.NextTime = none;
    EXPECT_FALSE(window.NextEventTime(now)) << none;
  }
  window.EndTime = now - 1;  // run out with no pause: closed, and may open again
  EXPECT_FALSE(window.isEventActive(now));
  EXPECT_FALSE(window.NextEventTime(now));
}

// Showing the popup starts a 24 h window (86,400 s), and closing it must not end that window.
// OnShowTimeEnd does: it zeroes the end and starts a pause of 48 h.
TEST_F(KeyCollectionTest, ThePopupOpensTheWindowAsItShowsAndItsCloseLeavesItOpen) {
  manager->ShowPopup("KeyCollectionPopup", nullptr, std::make_shared<ArgBundle>(), false);
  runtime.RunFrames(3);
  auto* popup = Top<KeyCollectionPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->timerText->text, DateUtils::GetCompactReadableTimeDuration(24 * 3600));
  EXPECT_EQ(KeyCollection::GetRemainTime(), 86'400);
  EXPECT_TRUE(KeyCollection::isEventActive());
  popup->closeButton->onClick.Invoke();
  runtime.RunFrames(60);
  EXPECT_EQ(manager->getTopMostPopup(false), nullptr);
  EXPECT_TRUE(KeyCollection::isEventActive());
  KeyCollection::OnShowTimeEnd();
  EXPECT_FALSE(KeyCollection::isEventActive());
  EXPECT_EQ(Window().EndTime, 0);
  EXPECT_EQ(Window().NextTime, KeyCollection::Now() + 48 * 3600);
}

// The menu's key widget in its place, with a record of the window already taken.
struct KeyWidget {
  KeyWidget() {
    place = Engine::CreateUiObject("KeyCollectWidget")->gameObject();
    Engine::RectTransform* rect = Engine::CreateUiObject("Keys", place->transform());
    // Inactive before the widget is added, so its setup waits for Create(), after the fields are
    // assigned and the test has saved its window record.
    rect->gameObject()->SetActive(false);
    count = Engine::CreateUiObject("Count", rect)->gameObject()->AddComponent<Engine::Text>();
    bar = Engine::CreateUiObject("Bar", rect)->gameObject()->AddComponent<FillBar>();
    timer = Engine::CreateUiObject("Timer", rect)->gameObject()->AddComponent<UI::TimerPanel>();
    widget = rect->gameObject()->AddComponent<UI::WidgetKeyCollect>();
    widget->keyCountText = count;
    widget->fillBar = bar;
    widget->timePanel = timer;
  }
  void Create() { widget->gameObject()->SetActive(true); }  // its creation sets it up
  // Reads the parent place, not the child that holds the widget, because the widget shows or hides
  // the whole place.
  bool Shown() const { return place->activeSelf(); }

  Engine::GameObject* place = nullptr;
  Engine::Text* count = nullptr;
  FillBar* bar = nullptr;
  UI::TimerPanel* timer = nullptr;
  UI::WidgetKeyCollect* widget = nullptr;
};

TEST_F(KeyCollectionTest, TheMenuKeyWidgetShowsTheKeysAndTheTimeLeftWhileTheWindowIsOpen) {
  struct Case {
    const char* name;
    int64_t endIn;  // seconds from now; 0: no window
    int64_t pauseIn;
    int32_t keys;
    bool shown;
  };
  // The widget shows only with an active window and fewer than five keys. The "pausing" case has
  // 600 s left but stays hidden, because the pause wins over the end time.
  for (const Case& c : {Case{"open, 3 of 5", 600, 0, 3, true}, Case{"open, no key yet", 600, 0, 0, true},
                        Case{"open, all keys held", 600, 0, 5, false}, Case{"run out", -1, 0, 2, false},
                        Case{"pausing", 600, 900, 2, false}, Case{"never opened", 0, 0, 2, false}}) {
    const int64_t now = KeyCollection::Now();
    // The pause time is the first argument and the end time the second. A zero is passed on as
    // zero, not as `now`, so that it still means "not set".
    hub->playerData->SaveKeyCollection(c.pauseIn != 0 ? now + c.pauseIn : 0, c.endIn != 0 ? now + c.endIn : 0);
    app->miniGameKeys = c.keys;
    KeyWidget key;
    key.Create();
    EXPECT_EQ(key.Shown(), c.shown) << c.name;
    // Compared through std::string, since comparing two char pointers would test addresses and not
    // the text.
    if (c.name == std::string("open, 3 of 5")) {
      EXPECT_EQ(key.count->text, "3/5");
      // 3 of 5 keys fill 3 / 5 = 0.6 of the bar.
      EXPECT_FLOAT_EQ(key.bar->fillAmount(), 0.6f);
      EXPECT_EQ(key.timer->TimerValue, 600);
    }
  }
}

TEST_F(KeyCollectionTest, TheWidgetsTimerEndClosesTheWindowAndThePopupsCloseShowsIt) {
  // The popup's close asks the live events to refresh their key widget.
  const Ports::Testing::ScopedPort<ILiveEvents> events{std::make_shared<EventSystem::LiveEventsService>()};
  KeyWidget key;
  key.Create();
  EXPECT_FALSE(key.Shown());
  Engine::GameObject* menu = Engine::GameObject::Create("EventWidgets");
  auto* widgets = menu->AddComponent<UI::WidgetManager>();
  // The manager is given the place, which stays reachable while the widget's own child is hidden
  // along with it.
  widgets->WidgetKeyCollect = key.place;

  manager->ShowPopup("KeyCollectionPopup", nullptr, std::make_shared<ArgBundle>(), false);
  runtime.RunFrames(3);
  auto* popup = Top<KeyCollectionPopup>();
  ASSERT_NE(popup, nullptr);
  // The window has been open since the popup showed; it is the close that makes the hidden widget
  // refresh and appear.
  popup->closeButton->onClick.Invoke();
  runtime.RunFrames(60);
  EXPECT_TRUE(key.Shown());
  // Some time passes while the frames run, so up to 5 s may be missing from the 24 h.
  EXPECT_NEAR(key.timer->TimerValue, 86'400, 5);
  EXPECT_EQ(key.count->text, "0/5");

  // Ending the timer hides the widget and closes the window for good until the 48 h pause has
  // passed.
  key.widget->OnTimeEnds();
  EXPECT_FALSE(key.Shown());
  EXPECT_FALSE(KeyCollection::isEventActive());
  EXPECT_EQ(Window().NextTime, KeyCollection::Now() + 48 * 3600);
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
