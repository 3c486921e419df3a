/*
 * Drives the popup panel by displaying menus directly, by opening popups through the facade and by
 * firing the layouts' buttons, then checks what is visible, which handlers are attached and what
 * state is left. The fixture builds the popup screen for each test and holds pointers to the panel
 * and its two layouts. DisplayMenu takes effect at once, while a popup from the facade needs a
 * frame to arrive. Handler counts matter throughout, because many menus share the same few buttons
 * and a leftover handler would answer for the wrong menu.
 */
#include "ui/legacy/PopUpsSF.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/audio/AudioDevice.h"
#include "platform/engine/ui/RectTransform.h"
#include "session/hub/AudioData.h"
#include "ui/legacy/PopUpLayouts.h"
#include "ui/legacy/testing/LegacyTestSupport.h"

namespace {

using Screen = IScaleformUI::UIScreen;

// The audio device is a member, while panel, blue and pink point at objects the UI owns.
class PopUpsSFTest : public LegacyTesting::LegacyTest {
 protected:
  // The base set-up comes first because hub and facade are used right after it. The clips get
  // known file names so that Plays can tell a menu change from a button press. A failed ASSERT
  // here keeps the test body from running, so the tests use the three pointers without checking
  // them.
  void SetUp() override {
    LegacyTest::SetUp();
    Engine::SetAudioDevice(&device);
    hub->AudioClips->ViewChangeSound = Engine::AudioClip::Create("view", 0.1f, "view.wav");
    hub->AudioClips->ButtonSound = Engine::AudioClip::Create("button", 0.1f, "button.wav");
    facade->CreateUI(Screen::PopUps);
    panel = UIManager::SafeInstance()->GetPopUpsSF();
    ASSERT_NE(panel, nullptr);
    blue = panel->blueBGPopUps.get();
    pink = panel->pinkBGPopUps.get();
    ASSERT_NE(blue, nullptr);
    ASSERT_NE(pink, nullptr);
  }
  // The engine was given the address of a member, so it has to let go before the fixture is
  // destroyed.
  void TearDown() override { Engine::SetAudioDevice(nullptr); }

  // Counts the voices whose file is the name plus .wav, so "view" matches "view.wav". The count
  // grows over a test, which is why callers compare it with an earlier reading.
  size_t Plays(const std::string& name) const {
    size_t n = 0;
    for (const auto& voice : device.Voices()) n += voice.request.file == name + ".wav" ? 1 : 0;
    return n;
  }
  // Asks about the whole chain of parents: an object switched on under a hidden layout is not up,
  // and neither is null.
  static bool Up(const Engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  static bool Up(const Engine::GameObject* go) { return go && go->activeInHierarchy(); }
  static float X(const Engine::Component* c) { return c->transform()->localPosition().x; }
  // Fires the event directly, without asking whether the button is visible or enabled; tests check
  // that separately.
  static void Click(Engine::Button* button) { button->onClick.Invoke(); }
  // A popup shown through the facade, its queued menu call delivered.
  void ShowThroughFacade(PopUps::Popup popup) {
    facade->ShowPopup(popup, 0);
    runtime.RunFrames(1);
  }

  Engine::NullAudioDevice device;
  PopUpsSF* panel = nullptr;
  BlueBGPopUps* blue = nullptr;
  PinkBGPopUps* pink = nullptr;
};

TEST_F(PopUpsSFTest, TheComponentFindsThePanelBuiltOnceFromBothLayouts) {
  EXPECT_EQ(UIManager::SafeInstance()->GetPopUpsSF(), panel);
  ShowThroughFacade(PopUps::Popup::Settings);
  EXPECT_EQ(panel->currentMenu, PopUpsSF::SettingsMenu);
  EXPECT_TRUE(Up(pink->settingsPopup));
  EXPECT_FALSE(Up(blue->basego));
  // This error would mean that the facade's call had found no panel to deliver to.
  EXPECT_FALSE(log.Has("Method: 'DisplayMenu' ppsf is null", Engine::LogType::Error));
  // The layouts outlive the scene.
  Engine::SceneManager::LoadScene("WorldMap");
  runtime.RunFrames(2);
  EXPECT_EQ(UIManager::SafeInstance()->GetPopUpsSF(), panel);
  EXPECT_NE(panel->pinkBGPopUps.get(), nullptr);
}

TEST_F(PopUpsSFTest, ShowingTheShownMenuAgainLeavesOneSetOfListeners) {
  panel->DisplayMenu(PopUpsSF::SettingsMenu);
  const size_t listeners = panel->ListenerCount();
  // The six are close, the two toggles, invite, help and legal.
  EXPECT_EQ(listeners, 6u);
  panel->DisplayMenu(PopUpsSF::SettingsMenu);
  EXPECT_EQ(panel->ListenerCount(), listeners);
  EXPECT_EQ(pink->helpBtn->onClick.Count(), 1u);
  EXPECT_EQ(pink->notifiToggle->onValueChanged.Count(), 1u);
  // One press opens the help once: a second listener would have paged on.
  Click(pink->helpBtn);
  EXPECT_EQ(panel->currentMenu, PopUpsSF::HelpOneBtn);
  // Moving on to the help menu removed the settings handlers, so the button just pressed has none
  // left.
  EXPECT_EQ(pink->helpBtn->onClick.Count(), 0u);
}

TEST_F(PopUpsSFTest, AnUnknownNumberWithAMenuShownClosesTheScreen) {
  ShowThroughFacade(PopUps::Popup::Settings);
  ASSERT_TRUE(facade->IsUIActive(Screen::PopUps));
  // None is a popup number the panel has no menu for; with settings up it is treated as a request
  // to hide.
  panel->DisplayMenu(static_cast<int32_t>(PopUps::Popup::None));
  EXPECT_TRUE(log.Has("You forgot to include a menu for the hideMenu() call", Engine::LogType::Warning));
  EXPECT_EQ(panel->currentMenu, panel->None);
  EXPECT_FALSE(facade->IsUIActive(Screen::PopUps));
  EXPECT_FALSE(Up(pink->basego));
  EXPECT_EQ(panel->ListenerCount(), 0u);
}

// With no menu shown there is nothing to close, so the screen stays empty and input stays on, yet
// the menu-change sound plays once per call.
TEST_F(PopUpsSFTest, NumbersBelowZeroWithNoMenuLayNothingOutButSound) {
  for (int32_t menu : {-1, -2, -3, 99}) {
    // Read again in each round, since the sounds of earlier rounds still count.
    const size_t before = Plays("view");
    panel->DisplayMenu(menu);
    EXPECT_EQ(panel->currentMenu, panel->None) << menu;
    EXPECT_EQ(Plays("view"), before + 1) << menu;
    EXPECT_FALSE(Up(pink->basego)) << menu;
    EXPECT_FALSE(Up(blue->basego)) << menu;
    EXPECT_FALSE(Up(blue->tutorialPanelgo)) << menu;
    EXPECT_TRUE(panel->inputEnabled);
  }
}

// Each row gives a menu and the one the back key should reach from it: a credits page goes to the
// page before it, the first page to settings.
TEST_F(PopUpsSFTest, CreditsPagesShowNothingWhileTheBackKeyWalksUp) {
  struct Case {
    int32_t from, to;
  };
  const Case cases[] = {{PopUpsSF::CreditsOne, PopUpsSF::SettingsMenu}, {PopUpsSF::CreditsTwo, PopUpsSF::CreditsOne},
                        {PopUpsSF::CreditsThree, PopUpsSF::CreditsTwo},  {PopUpsSF::CreditsFour, PopUpsSF::CreditsThree},
                        {PopUpsSF::CreditsFive, PopUpsSF::CreditsFour},  {PopUpsSF::GameInfo, PopUpsSF::LegalInfo},
                        {PopUpsSF::DevInfo, PopUpsSF::LegalInfo},        {PopUpsSF::LegalInfo, PopUpsSF::SettingsMenu}};
  for (const Case& c : cases) {
    // Starts each row from no menu, so the step before cannot influence where Back leads.
    panel->HideMenu(false, 0);
    panel->DisplayMenu(c.from);
    EXPECT_EQ(panel->currentMenu, c.from);
    // Named by exclusion: the other three rows do lay out a window, so the check for an empty
    // screen must skip them.
    const bool credits = c.from != PopUpsSF::GameInfo && c.from != PopUpsSF::DevInfo && c.from != PopUpsSF::LegalInfo;
    if (credits) {
      EXPECT_FALSE(Up(pink->basego) || Up(blue->basego)) << c.from;
    }
    panel->BackButton();
    EXPECT_EQ(panel->currentMenu, c.to) << c.from;
  }
  // The popups the facade lands on them with.
  panel->HideMenu(false, 0);
  ShowThroughFacade(PopUps::Popup::EndGame);
  EXPECT_EQ(panel->currentMenu, PopUpsSF::CreditsFive);
  EXPECT_FALSE(Up(pink->basego) || Up(blue->basego));
}

TEST_F(PopUpsSFTest, TheLicenceCloseMarksTheClickWithoutHiding) {
  panel->DisplayMenu(PopUpsSF::EULA);
  const size_t sounds = Plays("button");
  Click(blue->baseGreenBtn);
  // The click is recorded and heard, but the menu number and the window stay.
  EXPECT_TRUE(panel->closeClicked);
  EXPECT_EQ(panel->currentMenu, PopUpsSF::EULA);
  EXPECT_TRUE(Up(blue->basego));
  EXPECT_EQ(Plays("button"), sounds + 1);
  // The flag then takes the layout down when asked.
  panel->OnCloseClickedHidePopup(PopUpsSF::PopupType::BLUE);
  EXPECT_FALSE(panel->closeClicked);
  EXPECT_FALSE(Up(blue->basego));
}

TEST_F(PopUpsSFTest, ThePurchaseWindowsCloseForgetsThePendingPurchase) {
  ShowThroughFacade(PopUps::Popup::PurchaseWindow);
  // Sets up a purchase to return to, so that the -1 below shows the close cleared it and not that
  // it was never set.
  hub->SetReturnToPurchaseID(4);
  facade->ShouldReturnToPurchaseWindow = true;
  Click(pink->closeBtn);
  EXPECT_EQ(hub->ReturnToPurchaseID(), -1);
  EXPECT_EQ(hub->PendingPurchaseID(), -1);
  EXPECT_FALSE(facade->ShouldReturnToPurchaseWindow);
  EXPECT_TRUE(facade->ResumeTimer);
  EXPECT_EQ(panel->currentMenu, panel->None);
  EXPECT_FALSE(facade->IsUIActive(Screen::PopUps));
}

// The handlers are called directly, not through the buttons, so the test covers the handler's own
// once-per-display guard and not the listener bookkeeping.
TEST_F(PopUpsSFTest, OncePerDisplayButtonsActOnce) {
  struct Case {
    int32_t menu;
    std::function<void()> press;
    const char* logged;
  };
  PopUpsSF* p = panel;
  const Case cases[] = {{PopUpsSF::LevelGate, [p] { p->OnPlayLevelBtnClicked(); }, "OnPlayLevelBtnClicked"},
                        {PopUpsSF::LevelGateComplete, [p] { p->OnHammersCompleteBtnClicked(); }, "OnHammersCompleteBtnClicked"},
                        {PopUpsSF::LevelGate, [p] { p->OnLevelGateBuyBtnClicked(); }, "OnLevelGateBuyBtnClicked"},
                        {PopUpsSF::LevelGate, [p] { p->OnEarnHammersBtnClicked(); }, "OnEarnVantorItemsBtnClicked"}};
  for (const Case& c : cases) {
    panel->DisplayMenu(c.menu);
    c.press();
    c.press();
    EXPECT_EQ(Count(c.logged), 1) << c.logged;
    // Displaying the menu again arms the button once more: two presses before it logged one line,
    // and the press after it brings the total to two.
    panel->DisplayMenu(c.menu);  // a new display
    c.press();
    EXPECT_EQ(Count(c.logged), 2) << c.logged;
    panel->HideMenu(false, 0);
    // Empties the log so the next row counts from zero.
    log.lines.clear();
  }
  // The rows set one flag each and nothing in the loop clears them, so they are checked together
  // at the end.
  EXPECT_TRUE(facade->popUps()->shouldPlayLevel && facade->popUps()->shouldRemoveObstacle &&
              facade->popUps()->shouldBuyIAP && facade->popUps()->shouldEarnItems);
}

TEST_F(PopUpsSFTest, NamedCallsFillTheNextMenusTexts) {
  // In order: icon type, title, description, price, quantity and whether moves are sold. A
  // quantity of 1 leaves the text empty; 5 reads "+5".
  const ScaleformArgs one{std::string("X7Moves"), std::string("Moves"), std::string("More"), std::string("0.99"),
                          int32_t{1}, true};
  facade->popUps()->CallScaleformMethod("setIAPDetails", &one);
  EXPECT_EQ(panel->quantityText, "");
  ScaleformArgs five = one;
  // Position 4 is the quantity; the other arguments stay as they were.
  five[4] = System::Object(int32_t{5});
  facade->popUps()->CallScaleformMethod("setIAPDetails", &five);
  EXPECT_EQ(panel->quantityText, "+5");
  EXPECT_EQ(panel->priceText, "0.99");

  panel->SetTimeToNextChallenge(6, "Gate", "Wait", 90, "L1", "L2", "L3");
  // The call with 4 changes nothing: texts, seconds and levels still hold what the call with 6
  // gave.
  panel->SetTimeToNextChallenge(4, "Other", "Other", 5, "X", "Y", "Z");
  EXPECT_EQ(panel->mainText, "Gate");
  EXPECT_EQ(panel->altText, "Wait");
  EXPECT_FLOAT_EQ(panel->secondsRemainingHammer, 90.0f);
  EXPECT_EQ(panel->hammerLevels[2], "L3");
}

// 3725 seconds are 3600 + 2 * 60 + 5, so 1:02:05 with the hour unpadded. Fractions are cut, not
// rounded: 59.5 reads 00:59 and 0.5 reads 00:00.
TEST_F(PopUpsSFTest, CountdownTextsReadHoursOnlyWhenThereAreAny) {
  EXPECT_EQ(PopUpsSF::CountdownText(3725.0f), "1:02:05");
  EXPECT_EQ(PopUpsSF::CountdownText(59.5f), "00:59");
  EXPECT_EQ(PopUpsSF::CountdownText(0.5f), "00:00");
}

TEST_F(PopUpsSFTest, TheStarterPackClosesWithOkInTheFrameItsCountdownRunsOut) {
  panel->UpdateStarterPackTimer(10);
  ShowThroughFacade(PopUps::Popup::StarterPack);
  ASSERT_EQ(panel->currentMenu, PopUpsSF::StarterPack);
  // Shortens the running countdown to one second. The first update writes 00:01 and then takes off
  // 0.6, leaving 0.4; the second leaves -0.2 with the menu still open; the third finds the value
  // below zero and closes.
  panel->UpdateStarterPackTimer(1);
  panel->CustomUpdate(0.6f);
  EXPECT_EQ(pink->pktimeLeftNumTxt->text, "00:01");
  panel->CustomUpdate(0.6f);
  EXPECT_EQ(panel->currentMenu, PopUpsSF::StarterPack);
  EXPECT_NE(facade->PopupResult(), PopUps::ResultType::Ok);
  panel->CustomUpdate(0.6f);  // at -0.2 seconds
  EXPECT_EQ(facade->PopupResult(), PopUps::ResultType::Ok);
  EXPECT_EQ(panel->currentMenu, panel->None);
}

// Runs with no menu, with settings and with the gate itself, as the countdown is handled in
// CustomUpdate whichever menu is up.
TEST_F(PopUpsSFTest, AHammerCountdownAtZeroKeepsThePlayButtonOnAndWhiteUnderAnyMenu) {
  for (int32_t menu : {panel->None, static_cast<int32_t>(PopUpsSF::SettingsMenu), static_cast<int32_t>(PopUpsSF::LevelGate)}) {
    if (menu != panel->None) panel->DisplayMenu(menu);
    // Turned off first, so the enabled button below must be the update's doing.
    panel->EnableEarnHammerBtn(false);
    panel->secondsRemainingHammer = 0.0f;
    panel->CustomUpdate(0.016f);
    EXPECT_TRUE(pink->glPlayBtn->enabled()) << menu;
    EXPECT_EQ(Engine::Color32(pink->glPlayBtnTxt->color), Engine::Color32(255, 255, 255, 255)) << menu;
    EXPECT_EQ(pink->glDescplayNowTxt->text, panel->playNow);
  }
  // Counting down on the gate, the button waits, greyed.
  panel->secondsRemainingHammer = 65.0f;
  panel->CustomUpdate(1.0f);
  EXPECT_FALSE(pink->glPlayBtn->enabled());
  // The text is written before the elapsed second comes off, so it still reads 65 seconds.
  EXPECT_EQ(pink->glDescplayNowTxt->text, "01:05");
  // 102 of 255 is a grey of 0.4.
  EXPECT_EQ(Engine::Color32(pink->glPlayBtnTxt->color), Engine::Color32(102, 102, 102, 255));
}

// Two buttons 200 wide stand at 110 and -110: half a width is 100, which leaves 10 on each side of
// the middle, a gap of 20. A single button stands at 0.
TEST_F(PopUpsSFTest, FooterButtonsStandByTheirWidths) {
  blue->SetBaseFooterButtonsUI(true, true, 200.0f, 200.0f);
  EXPECT_FLOAT_EQ(X(blue->baseGreenBtn), 110.0f);
  EXPECT_FLOAT_EQ(X(blue->baseOrangeBtn), -110.0f);
  EXPECT_EQ(blue->baseGreenBtn->transform()->parent(), blue->baseFootergo->transform());
  // Fills the panel's texts before the social menu reads its title, body and button label from
  // them.
  panel->SetText(std::vector<std::string>(86, "t"));  // any texts
  panel->DisplayMenu(PopUpsSF::Facebook);
  EXPECT_TRUE(Up(blue->baseGreenBtn));
  EXPECT_FALSE(Up(blue->baseOrangeBtn));
  EXPECT_FLOAT_EQ(X(blue->baseGreenBtn), 0.0f);
  EXPECT_FLOAT_EQ(dynamic_cast<Engine::RectTransform*>(blue->baseGreenBtn->transform())->rect().width, 300.0f);
  // Neither: both parked, the footer 100 high; the long footer parks its three the same way.
  pink->SetBaseFooterLongButtonsUI(false, true, false);
  // One long button makes the footer 250 high; with none it falls to 100.
  EXPECT_FLOAT_EQ(dynamic_cast<Engine::RectTransform*>(pink->baseFootergo->transform())->rect().height, 250.0f);
  pink->SetBaseFooterLongButtonsUI(false, false, false);
  EXPECT_EQ(pink->baseLongOrangeBtn->transform()->parent(), pink->baseLongButtonsgo->transform());
  EXPECT_FLOAT_EQ(dynamic_cast<Engine::RectTransform*>(pink->baseFootergo->transform())->rect().height, 100.0f);
  pink->SetBaseFooterButtonsUI(false, false, 200.0f, 200.0f);
  // A parked button is recognised by its parent: it hangs under the button store again and no
  // longer in the footer.
  EXPECT_EQ(pink->baseGreenBtn->transform()->parent(), pink->baseButtonsgo->transform());
}

// Groups stand 200 apart around the middle: one at 0, two at -100 and 100, three at -200, 0 and
// 200. Requirements of 0 and 4 lay out no group.
TEST_F(PopUpsSFTest, TheLevelGateLaysOneHammerRowPerRequiredHammer) {
  struct Case {
    int32_t required;
    std::vector<float> xs;
  };
  const Case cases[] = {{1, {0.0f}}, {2, {-100.0f, 100.0f}}, {3, {-200.0f, 0.0f, 200.0f}}, {0, {}}, {4, {}}};
  for (const Case& c : cases) {
    // The first number is the hammers held and the second the hammers required, so one is held in
    // all the cases.
    panel->SetReqNumOfHammers(1, c.required);
    panel->DisplayMenu(PopUpsSF::LevelGate);
    // Group numbers start at 1, while the position list and the hammers array start at 0.
    for (int32_t p = 1; p <= 3; ++p) {
      Engine::GameObject* group = pink->HammerGroup(p);
      const bool shown = p <= static_cast<int32_t>(c.xs.size());
      // Uses activeSelf, so a group must itself be switched off; a hidden parent would not be
      // enough.
      ASSERT_EQ(group->activeSelf(), shown) << c.required << " " << p;
      if (!shown) continue;
      EXPECT_FLOAT_EQ(group->transform()->localPosition().x, c.xs[p - 1]);
      EXPECT_FLOAT_EQ(group->transform()->localPosition().y, 112.0f);
      // One hammer held: the first earned, the rest still to earn.
      EXPECT_EQ(Up(pink->hammers[p - 1].activeImg), p == 1);
      EXPECT_EQ(Up(pink->hammers[p - 1].disabledImg), p != 1);
    }
  }
}

TEST_F(PopUpsSFTest, HelpPagesLeaveTheRightButtonsWithOneHandlerEach) {
  // One text per page, so the body text tells which page is showing.
  panel->helpDescriptions = {"p0", "p1", "p2", "p3", "p4"};
  panel->DisplayMenu(PopUpsSF::SettingsMenu);
  Click(pink->helpBtn);
  ASSERT_EQ(panel->currentMenu, PopUpsSF::HelpOneBtn);
  EXPECT_TRUE(Up(blue->baseGreenBtn));
  EXPECT_FALSE(Up(blue->baseOrangeBtn));
  // Reads the counts afresh on each call, green first and orange second.
  auto handlers = [&] { return std::pair{blue->baseGreenBtn->onClick.Count(), blue->baseOrangeBtn->onClick.Count()}; };
  Click(blue->baseGreenBtn);  // next: page 1
  EXPECT_EQ(panel->currentMenu, PopUpsSF::HelpTwoBtn);
  EXPECT_EQ(blue->baseBodyDescTxt->text, "p1");
  Click(blue->baseGreenBtn);  // next: page 2
  Click(blue->baseOrangeBtn);  // back: page 1
  EXPECT_EQ(blue->baseBodyDescTxt->text, "p1");
  EXPECT_TRUE(blue->IsBothBaseButtonsActive());
  EXPECT_EQ(handlers(), std::pair(size_t{1}, size_t{1}));
  // Three presses from page 1 pass 2 and 3 and end on 4, where Next loses both its place and its
  // handler.
  for (int i = 0; i < 3; ++i) Click(blue->baseGreenBtn);  // to the last page: Back only
  EXPECT_EQ(blue->baseBodyDescTxt->text, "p4");
  EXPECT_FALSE(Up(blue->baseGreenBtn));
  EXPECT_TRUE(Up(blue->baseOrangeBtn));
  EXPECT_EQ(handlers(), std::pair(size_t{0}, size_t{1}));
  Click(blue->baseOrangeBtn);  // back from the last page: both again, each working once
  EXPECT_EQ(blue->baseBodyDescTxt->text, "p3");
  EXPECT_TRUE(blue->IsBothBaseButtonsActive());
  EXPECT_EQ(handlers(), std::pair(size_t{1}, size_t{1}));
  // Three presses from page 3 pass 2 and 1 and end on 0, which is a change of menu and not just of
  // page.
  for (int i = 0; i < 3; ++i) Click(blue->baseOrangeBtn);  // back to page 0: Next only
  EXPECT_EQ(panel->currentMenu, PopUpsSF::HelpOneBtn);
  EXPECT_EQ(blue->baseBodyDescTxt->text, "p0");
  EXPECT_FALSE(Up(blue->baseOrangeBtn));
  EXPECT_EQ(blue->baseGreenBtn->onClick.Count(), 1u);
  // The back key on page 0 returns to settings.
  panel->BackButton();
  EXPECT_EQ(panel->currentMenu, PopUpsSF::SettingsMenu);
  EXPECT_FALSE(Up(blue->basego));
}

// Page 0 has Next alone, page 1 both buttons and page 2 Back alone. A button that is up must have
// one handler, whichever way the page was reached.
TEST_F(PopUpsSFTest, WhatsNewPagesLeaveTheRightButtonsWithOneHandlerEach) {
  panel->DisplayMenu(PopUpsSF::WhatsNew);
  EXPECT_TRUE(Up(blue->baseGreenBtn));
  EXPECT_FALSE(Up(blue->baseOrangeBtn));
  Click(blue->baseGreenBtn);
  Click(blue->baseGreenBtn);  // the last page: Back only
  EXPECT_EQ(panel->whatsNewIndex, 2);
  EXPECT_FALSE(Up(blue->baseGreenBtn));
  Click(blue->baseOrangeBtn);
  EXPECT_EQ(panel->whatsNewIndex, 1);
  EXPECT_TRUE(blue->IsBothBaseButtonsActive());
  EXPECT_EQ(blue->baseGreenBtn->onClick.Count(), 1u);
  EXPECT_EQ(blue->baseOrangeBtn->onClick.Count(), 1u);
  Engine::GameObject* page = blue->whatsNewInfoArraygo[1];
  EXPECT_TRUE(page->activeSelf());
  // Finds the two texts by the names of their objects; other texts on the page are passed over.
  for (Engine::Text* text : page->GetComponentsInChildren<Engine::Text>()) {
    if (text->gameObject()->name == "TitleTxt") {
      EXPECT_EQ(text->text, "Dodididu new outfits!");
    }
    if (text->gameObject()->name == "InfoTxt") {
      EXPECT_EQ(text->text, "New Clothes");
    }
  }
  Click(blue->baseOrangeBtn);  // page 0 again, shown as a page change
  EXPECT_EQ(panel->whatsNewIndex, 0);
  EXPECT_EQ(panel->currentMenu, PopUpsSF::WhatsNew);
  EXPECT_EQ(blue->baseGreenBtn->onClick.Count(), 1u);
  EXPECT_EQ(blue->baseOrangeBtn->onClick.Count(), 0u);
}

// The fifth argument, the quantity, is 5 throughout, yet the seven-moves offer shows its own fixed
// figures in its place.
TEST_F(PopUpsSFTest, SevenMovesReadsTheNewQuantityOverTheStruckOldOne) {
  struct Case {
    bool moves;
    const char* now;
    const char* was;
  };
  for (const Case& c : {Case{true, "+7", "+5"}, Case{false, "+20", "+15"}}) {
    panel->SetIAPDetails("X7Moves", "Title", "Desc", "0.99", 5, c.moves);
    panel->DisplayMenu(PopUpsSF::PurchaseWindow);
    EXPECT_EQ(pink->iapPurchaseNumTxt->text, c.now);
    EXPECT_EQ(pink->iapPurchaseNumTxtStrike->text, c.was);
    EXPECT_TRUE(Up(pink->iapPurchaseNumTxtStrike));
    EXPECT_TRUE(Up(pink->iapPurchaseImgStarsBG));
    EXPECT_FLOAT_EQ(X(pink->iapPurchaseNumTxt), 150.0f);
    // X7Moves shows the picture of X7Moves2Hammers in both cases.
    EXPECT_EQ(pink->iapPurchaseImg->sprite, pink->GetBoostericonType("X7Moves2Hammers"));
  }
  // An ordinary purchase on the same layout afterwards must read its own quantity and lose the
  // struck figure the offer left behind.
  panel->SetIAPDetails("IncreaseLives", "Lives", "Desc", "1.99", 5, false);
  panel->DisplayMenu(PopUpsSF::PurchaseWindow);
  EXPECT_EQ(pink->iapPurchaseNumTxt->text, "+5");
  EXPECT_FALSE(Up(pink->iapPurchaseNumTxtStrike));
  EXPECT_FALSE(Up(pink->iapPurchaseIcon));
  ASSERT_NE(pink->iapPurchaseImg->sprite, nullptr);
  EXPECT_EQ(pink->iapPurchaseImg->sprite->name, "ExtraLives");
}

TEST_F(PopUpsSFTest, TheShopWithNoCurrencyShowsTheEmptyText) {
  panel->noIAP = "No shop";
  // A marker: with no currency chosen the shop leaves the title alone, so the word must survive.
  pink->baseTitleTxt->text = "Before";
  panel->DisplayMenu(PopUpsSF::CurrencyShop);
  EXPECT_EQ(pink->baseTitleTxt->text, "Before");
  EXPECT_TRUE(Up(pink->baseBodyDescText));
  EXPECT_EQ(pink->baseBodyDescText->text, "No shop");
  EXPECT_FALSE(Up(pink->iapShopPopup));
  // With a currency, entries of that currency fill the shop and the empty text goes.
  panel->SetCurrencyPanelDetails(0, 1);
  panel->DisplayMenu(PopUpsSF::CurrencyShop);
  EXPECT_TRUE(Up(pink->iapShopPopup));
  // The shop is open but still empty, so the empty text shows until an entry arrives.
  EXPECT_TRUE(Up(pink->iapNoShopTxt));
  panel->AddStoreEntry("Stars", "0.99", "50", 2, 1);
  // An entry for currency 0 sent while the star shop, currency 1, is open takes no place in it, so
  // the container still holds one child.
  panel->AddStoreEntry("Coins", "0.99", "500", 7, 0);
  EXPECT_EQ(pink->iapShopContainer->transform()->childCount(), 1);
  EXPECT_FALSE(Up(pink->iapNoShopTxt));
  EXPECT_EQ(pink->baseTitleTxt->text, panel->starShopText);
}

TEST_F(PopUpsSFTest, AHiddenClothingNoteStaysHiddenOnEpisodeComplete) {
  // Goes from 1, which hides the note, to 0, which shows it, so the second round also proves that
  // the hiding does not stick.
  for (int32_t clothing : {1, 0}) {
    panel->SetEpisodeCompleteDetails(clothing, "a", "b", "c", "d");
    panel->DisplayMenu(PopUpsSF::EpisodeComplete);
    EXPECT_EQ(Up(pink->baseSubPopup), clothing == 0) << clothing;
    EXPECT_TRUE(Up(pink->episodeRayAnimgo));
    EXPECT_EQ(pink->epCompTxt->text, "b");
  }
  panel->HideMenu(false, 0);
  // Asks the object itself: with the layout hidden, activeInHierarchy would be false even if the
  // hide step had left the rays on.
  EXPECT_FALSE(pink->episodeRayAnimgo->activeSelf());
}

// Covers two pink result menus and one blue one, opened twice each. A handler surviving the first
// hide would give a count of 1 after it and 2 on the second display.
TEST_F(PopUpsSFTest, ReopenedMenusAttachEachHandlerOnce) {
  struct Case {
    int32_t menu;
    std::vector<Engine::Button*> buttons;
  };
  const Case cases[] = {{PopUpsSF::OutOfLives, {pink->olGetMoreLivesBtn, pink->dressDwimbletteBtn, pink->closeBtn, pink->tamblinBtn}},
                        {PopUpsSF::LevelGateComplete, {pink->glcRepairBtn, pink->closeBtn}},
                        {PopUpsSF::Facebook, {blue->closeBtn, blue->baseGreenBtn}}};
  for (const Case& c : cases) {
    for (int round = 0; round < 2; ++round) {
      panel->DisplayMenu(c.menu);
      for (Engine::Button* button : c.buttons) EXPECT_EQ(button->onClick.Count(), 1u) << c.menu << " " << button->gameObject()->name;
      panel->HideMenu(false, 0);
      for (Engine::Button* button : c.buttons) EXPECT_EQ(button->onClick.Count(), 0u) << c.menu;
    }
  }
}

// The tutorial popup lands on help page 0. Hiding it through the facade sets no close click and
// shows no menu afterwards, the case in which HideStep must take the help layout down by itself.
TEST_F(PopUpsSFTest, AHelpPageClosedFromOutsideTakesItsLayoutDown) {
  ShowThroughFacade(PopUps::Popup::TutorialMessage);
  ASSERT_EQ(panel->currentMenu, PopUpsSF::HelpOneBtn);
  ASSERT_TRUE(Up(blue->basego));
  ASSERT_TRUE(facade->HidePopup());
  EXPECT_EQ(panel->currentMenu, panel->None);
  EXPECT_FALSE(blue->gameObject()->activeSelf());
}

TEST_F(PopUpsSFTest, SettingsTogglesFlipTheirStateAndLabel) {
  panel->onText = "On";
  panel->offText = "Off";
  panel->DisplayMenu(PopUpsSF::SettingsMenu);
  // The rest of the test relies on notifications starting out on, so that is checked first.
  ASSERT_TRUE(pink->notifiToggle->isOn());
  ASSERT_NE(hub->Prefs(), nullptr);
  EXPECT_EQ(pink->notifiToggleTxt->text, "On");
  const bool before = hub->Prefs()->NotificationsEnabled();
  // Unlike SetIsOnWithoutNotify this fires the event, just as a press would, so the panel's flag,
  // the label and the stored preference all change.
  pink->notifiToggle->SetIsOn(false);
  EXPECT_FALSE(panel->notificationsActive);
  EXPECT_EQ(pink->notifiToggleTxt->text, "Off");
  // Compared with the earlier reading, so the test does not depend on what the preference was at
  // the start.
  EXPECT_NE(hub->Prefs()->NotificationsEnabled(), before);
  // The named call sets the toggle without firing it.
  panel->SetNotificationState(true);
  EXPECT_TRUE(pink->notifiToggle->isOn());
  // Still changed once: had the named call fired the toggle, the handler would have run a second
  // time.
  EXPECT_EQ(hub->Prefs()->NotificationsEnabled(), !before);
  // Hiding puts the settings panel back under its layout.
  panel->HideMenu(false, 0);
  EXPECT_EQ(pink->settingsPopup->transform()->parent(), pink->transform());
}

}  // namespace
