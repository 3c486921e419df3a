/*
 * Drives the level window through the named calls the facade hands to its component, then reads
 * back the window's fields, sprite names and active flags. The fixture makes the component before
 * a test starts and wraps the longer argument lists. Details such as scores, targets or boosters
 * are stored by their own calls, and a displayMenu call builds the menu from them. Player input is
 * either a backButton call or a button's onClick, and its effects are read from the window, the
 * facade's popup and queue, the hub and the log.
 */
#include "ui/legacy/LevelWindowSF.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/playfab/CatalogModels.h"
#include "session/hub/GameManager.h"
#include "session/player/LevelInfo.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/legacy/LevelWindows.h"
#include "ui/legacy/testing/LegacyTestSupport.h"
#include "session/ports/testing/FakeStore.h"
#include "session/ports/testing/ScopedPort.h"

namespace {

using Screen = IScaleformUI::UIScreen;

class LevelWindowSFTest : public LegacyTesting::LegacyTest {
 protected:
  // The base has to be set up before Preload, and the component must exist before a helper
  // dereferences levelWindows(). A fatal assertion here keeps the test body from running at all.
  void SetUp() override {
    LegacyTest::SetUp();
    Preload();  // the level window's component, which the facade makes at its first preload
    ASSERT_NE(facade->levelWindows(), nullptr);
  }

  // The call as the facade hands it to the component.
  void Call(const std::string& name, const ScaleformArgs& args) { ASSERT_TRUE(facade->levelWindows()->CallScaleformMethod(name, &args)); }
  // A failed assertion inside Call ends only Call, so a test carries on past it and its later
  // checks may fail too.
  void Display(int32_t menu, int32_t stars = 0) { Call("displayMenu", {menu, stars, false}); }
  // Each slot takes a booster type, a count, an off flag and an unlock text. The texts are fixed,
  // so the third slot reads "Lv 12" in every test.
  void Boosters(int32_t t1, int32_t q1, bool off1, int32_t t2, int32_t q2, bool off2, int32_t t3, int32_t q3, bool off3) {
    Call("setAvailableBoosters", {t1, q1, off1, std::string("Lv 5"), t2, q2, off2, std::string("Lv 8"), t3, q3, off3,
                                  std::string("Lv 12")});
  }
  // Fills the first of four goals with "3/5" and leaves the other three at zero with empty texts.
  // Only the score, the one-star score and the coins vary between tests.
  void EndDetails(int32_t points, int32_t oneStar, int32_t coins) {
    const std::string none;
    Call("setEndGamePanelDetails", {false, std::string("Out of moves"), points, oneStar, int32_t{0}, coins, int32_t{1},
                                    std::string("3/5"), false, int32_t{0}, none, false, int32_t{0}, none, false, int32_t{0},
                                    none, false});
  }
  // Asks the manager on every use, so it follows a window that has been replaced. A pointer saved
  // from it does not.
  LevelWindowSF* Window() const { return UIManager::SafeInstance()->GetLevelWindowSF(); }
  LWMiddlePanel* Middle() const { return Window()->middlePanel; }
  // A missing image or sprite gives "(none)", so a comparison fails with a readable name instead
  // of dereferencing null.
  static std::string Name(const Engine::Image* image) { return image && image->sprite ? image->sprite->name : "(none)"; }
  // Looks at the whole chain of parents: a widget whose own flag is on still counts as hidden when
  // its group is off.
  static bool Shown(const Engine::Component* c) { return c->gameObject()->activeInHierarchy(); }
  static bool Shown(const Engine::GameObject* go) { return go->activeInHierarchy(); }
};

// The first window is given values unlike the defaults, such as "Mud" for a target, so the
// defaults read later can only come from a new window.
TEST_F(LevelWindowSFTest, LevelCompleteDestroysTheWindowAndTheNextCallGetsAFreshOne) {
  Call("setVariableText", {std::string("7"), std::string("Score 5000"), std::string("Mud"), std::string(""), std::string("1200")});
  EndDetails(900, 1000, 12);
  LevelWindowSF* first = Window();
  EXPECT_EQ(first->levelTitleText->text, "Level 7");
  EXPECT_EQ(first->targetOneType, "Mud");
  Display(LevelWindowSF::LevelComplete);
  EXPECT_TRUE(log.Has("Returning on levelComplete ", Engine::LogType::Log));
  // The old window is gone once this frame has run, so first must not be used below.
  runtime.RunFrames(1);
  // This call has to make the new window, and the flag it sets shows that the call also reached
  // it.
  Call("showLoseProgressText", {true});
  LevelWindowSF* fresh = Window();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->levelText, "Level");
  EXPECT_EQ(fresh->targetOneType, "ScoreAttack");
  EXPECT_EQ(fresh->coinsTxt, "0");
  EXPECT_TRUE(fresh->showLoseProgTxt);
}

TEST_F(LevelWindowSFTest, ADisplayWhileAMenuIsShownTakesItDownAndHandsOn) {
  Display(LevelWindowSF::FailedQuit);
  LevelWindowSF* window = Window();
  EXPECT_EQ(window->currentMenu, LevelWindowSF::FailedQuit);
  EXPECT_TRUE(Shown(Middle()->levelQuitGo));
  // The hide gates input off; the level select it hands on to opens it again.
  Call("setInputEnabled", {false});
  Display(LevelWindowSF::LevelSelect, 1);
  EXPECT_EQ(window->currentMenu, LevelWindowSF::LevelSelect);
  EXPECT_TRUE(window->inputEnabled);
  EXPECT_FALSE(Shown(Middle()->levelQuitGo));
  EXPECT_TRUE(Shown(Middle()->levelHelpersGo));
  EXPECT_TRUE(Shown(window->buttonPanel->playBtn));

  Display(LevelWindowSF::KeepPlaying);
  EXPECT_EQ(window->currentMenu, LevelWindowSF::KeepPlaying);
  EXPECT_FALSE(Shown(Middle()->levelHelpersGo));
  // Hiding level select leaves the helpers group under the middle panel, the parent the template
  // gives it, so a later menu finds it there.
  EXPECT_EQ(Middle()->levelHelpersGo->transform()->parent(), Middle()->transform());
  EXPECT_TRUE(Shown(window->buttonPanel->playOnBtn));
  EXPECT_FALSE(Shown(window->closeBtn));
}

// The same display call has two outcomes: with no menu up it builds the failed panel, and with one
// up it hides the window and asks for a popup.
TEST_F(LevelWindowSFTest, FailedObjectiveIsBuiltWithNoMenuAndOpensTheTryAgainPopupOverOne) {
  // The popup request needs a GameManager with a popup manager to reach.
  auto* app = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  app->popupManager = UISystem::PopupTemplates::CreatePopupManager();
  EndDetails(900, 1000, 0);
  Display(LevelWindowSF::FailedObjective);
  LevelWindowSF* window = Window();
  EXPECT_EQ(window->currentMenu, LevelWindowSF::FailedObjective);
  EXPECT_TRUE(Shown(Middle()->levelFailedGo));
  EXPECT_TRUE(Shown(window->buttonPanel->replayBtn));
  EXPECT_EQ(window->buttonPanel->replayBtn->transform()->localPosition().x, 0);
  // The error is absent here and present at the end, which proves that only the second display
  // asked for the popup.
  EXPECT_FALSE(log.Has("No prefab was found for LevelTryagainPopup", Engine::LogType::Error));

  Display(LevelWindowSF::FailedObjective);
  EXPECT_EQ(window->currentMenu, LevelWindowSF::None);
  EXPECT_FALSE(window->gameObject()->activeSelf());
  // The manager here has no template for it: asking for it by class is what shows.
  EXPECT_TRUE(log.Has("No prefab was found for LevelTryagainPopup", Engine::LogType::Error));
}

TEST_F(LevelWindowSFTest, BoostersSentWhileTheGroupIsOffWaitForLevelSelect) {
  // One slot for each state: type 0 owned twice, type 1 unlocked with none left, type 2 locked.
  Boosters(0, 2, false, 1, 0, false, 2, 0, true);
  EXPECT_TRUE(Window()->updateAvailableBoosters);
  Display(LevelWindowSF::FailedQuit);  // another menu keeps them pending
  EXPECT_TRUE(Window()->updateAvailableBoosters);
  Display(LevelWindowSF::LevelSelect);
  EXPECT_FALSE(Window()->updateAvailableBoosters);
  const LWMiddlePanel::BoosterSlot* slots = Middle()->boosters;
  // A count of 2 gives "active" with the number, a count of 0 gives "available" with the plus, and
  // the off flag gives "disabled" with the unlock text.
  EXPECT_EQ(Name(slots[0].bg), "active");
  EXPECT_EQ(slots[0].numTxt->text, "2");
  EXPECT_TRUE(Shown(slots[0].numTxt));
  EXPECT_EQ(Name(slots[1].bg), "available");
  EXPECT_TRUE(Shown(slots[1].plusImg));
  EXPECT_EQ(Name(slots[2].bg), "disabled");
  EXPECT_EQ(slots[2].lvlTxt->text, "Lv 12");
  EXPECT_TRUE(Shown(slots[2].lvlTxt));
  // The picture follows the booster type sent for the slot, here type 1.
  EXPECT_EQ(Name(slots[1].img), "lw_booster_1");

  // While level select is up they apply at once; a third of type 5 hides the third slot.
  Boosters(0, 1, false, 1, 1, false, 5, 0, false);
  // The info button is not a child of the slot's button, so both have to be hidden.
  EXPECT_FALSE(Shown(slots[2].btn));
  EXPECT_FALSE(Shown(slots[2].infoBtn));
  EXPECT_TRUE(Shown(slots[1].btn));
}

TEST_F(LevelWindowSFTest, BoosterPressesFollowTheSlotsBackground) {
  // Level select goes up first, so the boosters apply as soon as they are sent.
  Display(LevelWindowSF::LevelSelect);
  Boosters(0, 2, false, 1, 0, false, 2, 0, true);
  LWMiddlePanel::BoosterSlot* slots = Middle()->boosters;
  // The background's sprite name is the slot's state: a press on "active" selects the booster and
  // a press on "selected" takes it back, in the hub as well.
  slots[0].btn->onClick.Invoke();
  EXPECT_EQ(Name(slots[0].bg), "selected");
  EXPECT_TRUE(Shown(slots[0].checkImg));
  ASSERT_EQ(hub->SelectedPregameBoosters.size(), 1u);
  slots[0].btn->onClick.Invoke();
  EXPECT_EQ(Name(slots[0].bg), "active");
  EXPECT_TRUE(hub->SelectedPregameBoosters.empty());

  slots[2].btn->onClick.Invoke();  // locked
  EXPECT_EQ(facade->ActivePopup(), PopUps::Popup::UnlockBoosters);

  // A picture no booster bears names no booster: nothing is picked or bought.
  slots[0].img->sprite = nullptr;
  slots[0].btn->onClick.Invoke();
  // The slot still reads "active", so the press got as far as the lookup and changed nothing.
  EXPECT_EQ(Name(slots[0].bg), "active");
  EXPECT_TRUE(hub->SelectedPregameBoosters.empty());
  EXPECT_TRUE(log.Has("No booster picture named ", Engine::LogType::Warning));
}

TEST_F(LevelWindowSFTest, WithInputOffOnlyTheBoosterInfoAnswers) {
  Display(LevelWindowSF::LevelSelect);
  Boosters(0, 2, false, 1, 0, false, 2, 0, false);
  Call("setInputEnabled", {false});
  LWMiddlePanel::BoosterSlot* slots = Middle()->boosters;
  slots[0].btn->onClick.Invoke();
  EXPECT_EQ(Name(slots[0].bg), "active");
  // Call demands a true result, so the back call is accepted even with input off; it just changes
  // nothing.
  Call("backButton", {});
  Window()->closeBtn->onClick.Invoke();
  EXPECT_EQ(Window()->currentMenu, LevelWindowSF::LevelSelect);
  slots[1].infoBtn->onClick.Invoke();
  EXPECT_EQ(facade->ActivePopup(), PopUps::Popup::UnlockBoosters);
}

TEST_F(LevelWindowSFTest, StarsOpenTheFlowersInTurn) {
  struct Case {
    int32_t stars;
    const char* flowers[3];
  };
  // Flowers open from the left, and stars beyond the third change nothing: 5 looks like 3.
  const Case cases[] = {{0, {"bud", "bud", "bud"}}, {2, {"flower1", "flower2", "bud"}}, {5, {"flower1", "flower2", "flower3"}}};
  for (const Case& c : cases) {
    Display(LevelWindowSF::LevelSelect, c.stars);
    const LWTopPanel* top = Window()->topPanel;
    EXPECT_EQ(Name(top->flower1), c.flowers[0]) << c.stars;
    EXPECT_EQ(Name(top->flower2), c.flowers[1]) << c.stars;
    EXPECT_EQ(Name(top->flower3), c.flowers[2]) << c.stars;
    // An unearned flower stays visible as a bud.
    EXPECT_TRUE(Shown(top->flower3));
  }
}

TEST_F(LevelWindowSFTest, ScoreAndCoinsOfKeepPlaying) {
  struct Case {
    int32_t points, oneStar, coins;
    const char* border;
    const char* value;
    const char* coinsShown;
  };
  // Reaching the one-star score exactly counts as a pass, so 1000 of 1000 is green. Coins get a
  // plus sign only when there are some: 0 shows "0", 7 shows "+7".
  const Case cases[] = {{900, 1000, 0, "red", "900/1000", "0"}, {1000, 1000, 7, "green", "1000/1000", "+7"}};
  for (const Case& c : cases) {
    EndDetails(c.points, c.oneStar, c.coins);
    // The details go in before the display that shows them. The second pass displays over the menu
    // of the first, so it also covers the change from red to green.
    Display(LevelWindowSF::KeepPlaying);
    EXPECT_EQ(Name(Middle()->scoreBorder), c.border);
    EXPECT_EQ(Middle()->scoreNumTxt->text, c.value);
    EXPECT_EQ(Middle()->numCoinsTxt->text, c.coinsShown);
    EXPECT_EQ(Shown(Middle()->scoreFlowerFailImg), c.points < c.oneStar);
  }
  // One goal with details: the small head, not the big one.
  EXPECT_TRUE(Shown(Middle()->goals[0].bg));
  EXPECT_FALSE(Shown(Middle()->goals[1].bg));
  EXPECT_EQ(Middle()->goals[0].numText->text, "3/5");
  EXPECT_TRUE(Shown(Middle()->miniDwimbletteHead));
  EXPECT_FALSE(Shown(Middle()->dwimbletteHead));
}

TEST_F(LevelWindowSFTest, KeepPlayingGoesBackOnlyWithTheLoseProgressText) {
  Display(LevelWindowSF::KeepPlaying);
  // Without the lose-progress flag the back call is accepted but leaves the menu up and
  // shouldContinue false.
  Call("backButton", {});
  EXPECT_EQ(Window()->currentMenu, LevelWindowSF::KeepPlaying);
  EXPECT_FALSE(facade->levelWindows()->shouldContinue);
  Call("showLoseProgressText", {true});
  // The menu is built again after the flag is set, and the text is checked on that build.
  Display(LevelWindowSF::KeepPlaying);
  EXPECT_TRUE(Shown(Middle()->loseProgressTxt));
  Call("backButton", {});
  EXPECT_EQ(Window()->currentMenu, LevelWindowSF::None);
  EXPECT_TRUE(facade->levelWindows()->shouldContinue);
}

TEST_F(LevelWindowSFTest, TheInviteCardIsAddedOnceUntilAClearTakesEffect) {
  Engine::Transform* list = Window()->bottomPanel->scrollingList->transform();
  Call("setVariableText", {std::string("3"), std::string("a"), std::string("Mud"), std::string("b"), std::string("0")});
  // Two requests in a row add one card.
  Call("displayHighscoreFriendMessage", {false, std::string()});
  Call("displayHighscoreFriendMessage", {false, std::string()});
  EXPECT_EQ(list->childCount(), 1);
  auto* card = list->GetChild(0)->gameObject()->GetComponent<PlayerCardListItem>();
  EXPECT_EQ(Name(card->cardBG), "facebook");
  // The same level number leaves the flag alone; a level-select build clears it.
  Call("setVariableText", {std::string("3"), std::string("a"), std::string("Mud"), std::string("b"), std::string("0")});
  Call("clearHighScoreList", {});
  Call("displayHighscoreFriendMessage", {false, std::string()});
  EXPECT_EQ(list->childCount(), 1);
  Display(LevelWindowSF::LevelSelect);
  // The count reaches 2 because the first card is still a child of the list; what the clear resets
  // is the flag that held back another card.
  Call("displayHighscoreFriendMessage", {false, std::string()});
  EXPECT_EQ(list->childCount(), 2);
}

TEST_F(LevelWindowSFTest, TargetsAndHeaderOfLevelSelect) {
  Call("setLevelType", {std::string("TimeAttack")});
  Call("setVariableText", {std::string("12"), std::string(""), std::string("ScoreAttack"), std::string("Reach 3000"),
                           std::string("0")});
  Display(LevelWindowSF::LevelSelect);
  LevelWindowSF* window = Window();
  EXPECT_EQ(window->levelTitleText->text, "Level 12");
  // The button's picture is found by the level type's name, and the hover picture by that name
  // with "Hover" added.
  EXPECT_EQ(Name(window->levelInfoBtn->GetComponent<Engine::Image>()), "TimeAttack");
  ASSERT_NE(window->levelInfoHoverSprite, nullptr);
  EXPECT_EQ(window->levelInfoHoverSprite->name, "TimeAttackHover");
  // An empty first target moves the second up, alone in the middle.
  EXPECT_EQ(window->topPanel->target1Txt->text, "Reach 3000");
  EXPECT_EQ(window->topPanel->target1->transform()->localPosition(), (Engine::Vector3{0, 0, 0}));
  EXPECT_FALSE(Shown(window->topPanel->target2));
  EXPECT_EQ(Name(window->topPanel->target1Img), "ScoreAttackIcon");
  // Arguments that do not fit reach the facade, which drops the call.
  const ScaleformArgs wrong{int32_t{1}};
  // displayMenu takes three arguments and gets one. The component is called directly because Call
  // expects a normal return.
  EXPECT_THROW(facade->levelWindows()->CallScaleformMethod("displayMenu", &wrong), System::ArgumentException);
}

TEST_F(LevelWindowSFTest, AnEmptySlotsPlusOpensThePurchaseWindowForItsBooster) {
  // Static, because the fake store hands out this item's address and the pointer must stay valid
  // after the test body ends.
  static PlayFab::ClientModels::CatalogItem item;
  item.DisplayName = "Bomb";
  item.Consumable = PlayFab::ClientModels::CatalogItemConsumableInfo{};
  item.Consumable->UsageCount = 3;
  item.VirtualCurrencyPrices = {{"CO", 250}};
  auto store = std::make_shared<Ports::Testing::FakeStore>();
  // Only type 1 is on sale, three uses for 250 CO; other types get null.
  store->boosterCatalogItem = [](int32_t type) { return type == 1 ? &item : nullptr; };
  Ports::Testing::ScopedPort<Ports::IStore> storePort(store);
  Display(LevelWindowSF::LevelSelect);
  Boosters(0, 0, false, 1, 0, false, 2, 0, false);
  // Taken just before the press, so entries queued earlier do not count towards the two expected.
  const int32_t queued = facade->GetQueueCount();
  Middle()->boosters[1].btn->onClick.Invoke();
  EXPECT_EQ(facade->ActivePopup(), PopUps::Popup::PurchaseWindow);
  EXPECT_EQ(hub->PendingPurchaseID(), 1);
  EXPECT_EQ(hub->lastPurchaseUI, LastPurchaseUI::PreGame);
  EXPECT_TRUE(facade->ReturnToLevelSelectFromPurchase);
  EXPECT_EQ(facade->GetQueueCount(), queued + 2);  // the purchase details, then the popup
  EXPECT_EQ(Window()->currentMenu, LevelWindowSF::None);
  // A booster the store does not sell in counted uses opens nothing.
  facade->levelWindows()->BuyBooster(0);
  // The store returns null for type 0, so the pending purchase is still the 1 left by the press.
  EXPECT_EQ(hub->PendingPurchaseID(), 1);
}

TEST_F(LevelWindowSFTest, NextLevelMovesTheSelectionOnUnlessItIsTheHighestCompleted) {
  // Index 0 differs from the highest completed, -1, so the selection moves on to 1.
  hub->levelInfo->SetSelectedLevelIndex(0);
  facade->levelWindows()->PlayNextLevel(0);
  EXPECT_EQ(hub->levelInfo->SelectedLevelIndex(), 1);
  // Nothing completed yet: -1 is the highest completed, and the window closes for the map.
  hub->levelInfo->SetSelectedLevelIndex(-1);
  // A menu is put up first so that its closing can be seen.
  Display(LevelWindowSF::FailedQuit);
  facade->levelWindows()->PlayNextLevel(0);
  EXPECT_EQ(hub->levelInfo->SelectedLevelIndex(), -1);
  EXPECT_EQ(Window()->currentMenu, LevelWindowSF::None);
}

}  // namespace
