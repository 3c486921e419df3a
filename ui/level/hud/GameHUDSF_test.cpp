/*
 * Drives the level HUD the way its callers do, by direct calls, button clicks, legacy calls by
 * name and a published message, and checks what the panels show and what reaches the facade. The
 * HudTest fixture supplies the HUD, the board, the player data and a recording facade, whose
 * boosterClicked stays at -1 until a slot is reported. ApplyLevel puts Tinkerby, Brawnick, Loggart
 * and NibblordCake in slots 0 to 3, and many expectations rest on that order. Popups, the tip's
 * close and the score progress need frames to pass, so those tests run the runtime before they
 * look.
 */
#include "ui/level/hud/GameHUDSF.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/rx/MessageBroker.h"
#include "session/hub/StoreManagerIAPSuccess.h"

#include "ui/framework/popups/LockedItemPopup.h"
#include "ui/legacy/ScreenComponents.h"
#include "ui/legacy/UIManager.h"
#include "ui/level/hud/testing/HudTestSupport.h"
#include "ui/level/start/BoosterUnlockLevel.h"
#include "ui/level/start/PurchaseBoosterPopup.h"

namespace Harrowind::TQV::Testing {
namespace {

class GameHud : public HudTest {
 protected:
  // Counts over the facade's whole record, so an unchanged number after a later step proves that
  // no further sound was played.
  int Sounds() const {
    return static_cast<int>(std::count(facade->calls.begin(), facade->calls.end(), "ObjectiveCompleteSound"));
  }
};
using BoosterType = BoosterInfo::BoosterType;

// Looks at the HUD before any level is applied: the click blocker is up, while the boosters and
// the skip panel are hidden until they are asked for.
TEST_F(GameHud, RegistersAsTheLevelsHudAndTheLegacyPanel) {
  EXPECT_EQ(MatchThree::ILevelHud::Current(), hud);
  EXPECT_EQ(UIManager::GameHUDSF.get(), hud);
  EXPECT_TRUE(hud->clickBlocker->activeSelf());
  EXPECT_FALSE(hud->boosterPanel->gameObject()->activeSelf());
  EXPECT_FALSE(hud->SkipFinalePanel->activeSelf());
}

TEST_F(GameHud, SlotsPastTheCountStayLockedWithTheirTooltip) {
  hud->InitializeLevelHud();
  // A count of 2 means that the two empty names are not parsed; as booster names they would be
  // refused and the whole call dropped.
  hud->SetBoosterInfo(2, {"Tinkerby", "Brawnick", "", ""}, {3, -1, 0, 0});
  EXPECT_TRUE(hud->boosterPanel->gameObject()->activeSelf());
  EXPECT_FALSE(Booster(0)->Locked());
  EXPECT_TRUE(Booster(0)->button->interactable());
  EXPECT_EQ(Booster(0)->itemCountText->text, "3");
  // An amount of -1 is a locked booster, counted "+".
  EXPECT_TRUE(Booster(1)->Locked());
  EXPECT_FALSE(Booster(1)->button->interactable());
  EXPECT_EQ(Booster(1)->itemCountText->text, "+");
  for (int32_t slot : {2, 3}) {
    SCOPED_TRACE(slot);
    EXPECT_TRUE(Booster(slot)->Locked());
    EXPECT_FALSE(Booster(slot)->button->interactable());
    EXPECT_TRUE(Booster(slot)->GetComponentInChildren<TooltipTrigger>(true)->gameObject()->activeSelf());
  }
  EXPECT_EQ(hud->boostType[0], BoosterType::Tinkerby);
  // Slots past the count keep the value they were built with, so no booster update by type can
  // land on them.
  EXPECT_EQ(hud->boostType[2], BoosterType::_Count);
}

TEST_F(GameHud, ASlotIsBoundOnce) {
  ApplyLevel();
  // Slot 0 changes from Tinkerby to Loggart. The slot's record and its count, 5, follow the call,
  // but the button was bound by ApplyLevel and is not given a type again.
  hud->SetBoosterInfo(4, {"Loggart", "Brawnick", "Tinkerby", "NibblordCake"}, {5, 2, 1, 0});
  EXPECT_EQ(hud->boostType[0], BoosterType::Loggart);
  EXPECT_EQ(Booster(0)->boosterType(), BoosterType::Tinkerby);  // the button keeps its first booster
  EXPECT_EQ(Booster(0)->itemCountText->text, "5");
  Booster(1)->button->onClick.Invoke();
  EXPECT_EQ(facade->boosterClicked, 1);  // one handler, not two
}

// A booster name the type does not have is a caller's mistake: logged, and nothing changes.
TEST_F(GameHud, AnUnknownBoosterNameChangesNothing) {
  ApplyLevel();
  // Created after ApplyLevel, so the counts below cover the calls of this test.
  LogLines log;
  // Tinkerby at index 0 is valid and Hammer at index 1 is not. The names are checked before
  // anything is applied, so even slot 0 keeps its 3 instead of taking the 9.
  EXPECT_NO_THROW(hud->SetBoosterInfo(4, {"Tinkerby", "Hammer", "Loggart", "NibblordCake"}, {9, 9, 9, 9}));
  EXPECT_NO_THROW(hud->UpdateBoosterInfo("Hammer", 7));
  // A number is refused even where it could be read as a type's value, because the parsed type's
  // name must equal the text.
  EXPECT_NO_THROW(hud->UpdateBoosterInfo("4", 7));
  // One line from SetBoosterInfo, which stops at the bad name, and one from UpdateBoosterInfo. The
  // legacy call further down adds the third.
  EXPECT_EQ(log.Count("no booster type is named 'Hammer'"), 2);
  EXPECT_EQ(log.Count("no booster type is named '4'"), 1);
  for (int32_t slot = 0; slot < 4; ++slot) EXPECT_NE(Booster(slot)->itemCountText->text, "9");
  EXPECT_EQ(Booster(0)->itemCountText->text, "3");
  // By name through the legacy layer too.
  auto* screen = Engine::GameObject::Create("GameHUD")->AddComponent<GameHUD>();
  const ScaleformArgs args{std::string("Hammer"), int32_t{7}};
  EXPECT_NO_THROW(screen->CallScaleformMethod("updateBoosterInfo", &args));
  EXPECT_EQ(log.Count("no booster type is named 'Hammer'"), 3);
}

TEST_F(GameHud, UpdateBoosterInfoSetsTheCountOfTheSlotOfThatType) {
  ApplyLevel();
  hud->UpdateBoosterInfo("Loggart", 0);
  // A count of 0 is shown as "+", the same text a locked slot gets.
  EXPECT_EQ(Booster(2)->itemCountText->text, "+");
  // A real type name, so it passes the name check and then matches no slot.
  hud->UpdateBoosterInfo("Random3Booster", 4);  // held by no slot
  for (int32_t slot : {0, 1, 3}) EXPECT_NE(Booster(slot)->itemCountText->text, "4");
}

TEST_F(GameHud, ATapWithUsesWaitsForAnIdleBoard) {
  ApplyLevel();
  // Brawnick has uses here, so the busy board is the one thing that stops the tap.
  board->ChangeState(MatchThreeState::Falling, true);
  Booster(1)->button->onClick.Invoke();
  EXPECT_EQ(facade->boosterClicked, -1);
  EXPECT_FALSE(hud->boosterPanel->boosterTip->activeSelf());
  board->ChangeState(MatchThreeState::Idle, true);
  // The tap has to be made again: the refused one was not kept for the moment the board came to
  // rest.
  Booster(1)->button->onClick.Invoke();
  EXPECT_EQ(facade->boosterClicked, 1);
}

// An aimed booster raises its button above the dim, shows the tip, and the tip's close reports
// the slot again so that level play cancels the aim.
TEST_F(GameHud, AnAimedBoosterShowsItsTipUntilClosed) {
  ApplyLevel();
  Booster(0)->button->onClick.Invoke();
  // The report is made in the click itself, without waiting for a frame.
  EXPECT_EQ(facade->boosterClicked, 0);
  auto* canvas = Booster(0)->GetComponent<Engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->overrideSorting);
  EXPECT_EQ(canvas->sortingOrder, 2);
  EXPECT_TRUE(Booster(0)->IsActivated());
  EXPECT_FALSE(Booster(0)->button->interactable());
  EXPECT_TRUE(hud->boosterPanel->boosterTip->activeSelf());
  const auto* row = TuningData::Instance().Get<BoosterList>()->GetData(BoosterType::Tinkerby);
  // The tip's title is the name in the tuning row of the button's type.
  EXPECT_EQ(hud->boosterPanel->boosterTipTxt->textLabels[0]->text, row->Name);

  facade->boosterClicked = -1;
  hud->closeBoosterTip();
  // Both calls go through the close button's event. A second CloseTip would leave a third entry in
  // boosterReports.
  hud->closeBoosterTip();  // a second tap while closing does nothing more
  // The close waits for the button's animator to reach its normal state, so the tip is still up
  // until frames have run.
  runtime.RunFrames(2);
  // Level play reads and clears the report within those frames, so the record holds it.
  EXPECT_EQ(facade->boosterReports, (std::vector<int32_t>{0, 0}));
  EXPECT_FALSE(hud->boosterPanel->boosterTip->activeSelf());
  EXPECT_FALSE(canvas->overrideSorting);
  EXPECT_EQ(canvas->sortingOrder, 1);
  EXPECT_FALSE(Booster(0)->IsActivated());
}

TEST_F(GameHud, ANonAimedBoosterReportsItsSlotWithoutATip) {
  hud->InitializeLevelHud();
  // Eldermoss is not one of the types that block input, so the tap is reported while the tip
  // branch is skipped and the button is never raised.
  GiveBooster(BoosterType::Eldermoss, 2);
  hud->SetBoosterInfo(1, {"Eldermoss", "", "", ""}, {2, 0, 0, 0});
  Booster(0)->button->onClick.Invoke();
  EXPECT_EQ(facade->boosterClicked, 0);
  EXPECT_FALSE(hud->boosterPanel->boosterTip->activeSelf());
  EXPECT_FALSE(Booster(0)->IsActivated());
}

// The notice tells the level the booster really unlocks at, in any board state.
TEST_F(GameHud, ALockedBoosterOpensTheLockedNotice) {
  ApplyLevel();
  // The inventory locks by item class, taken from the tuning row, while the HUD asks by booster
  // type; both must lead to the same item.
  hub->playerData->UserInventory.LockItem(TuningData::Instance().Get<BoosterList>()->GetData(BoosterType::Loggart)->ItemClass);
  // A moving board shows that the lock is tested before the idle check.
  board->ChangeState(MatchThreeState::Falling, true);
  Booster(2)->button->onClick.Invoke();
  runtime.RunFrames(2);
  auto* notice = dynamic_cast<LockedItemPopup*>(manager->getTopMostPopup(false));
  ASSERT_NE(notice, nullptr);
  const auto* row = TuningData::Instance().Get<BoosterList>()->GetData(BoosterType::Loggart);
  EXPECT_EQ(notice->description->text, row->Name + " unlocks at level " + std::to_string(row->UnlockLevel));
  EXPECT_EQ(notice->description->text, LockedBoosterDescription(*row));
  // The notice takes the place of the report, so level play hears nothing of the tap.
  EXPECT_EQ(facade->boosterClicked, -1);
}

TEST_F(GameHud, ABoosterWithoutUsesOpensThePurchaseAndThenFires) {
  ApplyLevel();
  SetCoins(5000);
  // The purchase opens on a moving board too, as no booster is used yet.
  board->ChangeState(MatchThreeState::Falling, true);
  Booster(3)->button->onClick.Invoke();
  runtime.RunFrames(2);
  auto* purchase = dynamic_cast<PurchaseBoosterPopup*>(manager->getTopMostPopup(false));
  ASSERT_NE(purchase, nullptr);
  // BoosterIndex carries the booster type's value, not the slot number.
  EXPECT_EQ(purchase->argBundle->GetInt("BoosterIndex", -1), static_cast<int32_t>(BoosterType::NibblordCake));
  // The board must rest before the popup closes: its listener repeats the tap, and that tap now
  // has uses and goes through the idle check.
  board->ChangeState(MatchThreeState::Idle, true);
  // The listener reads the remaining uses from the inventory, so the boosters must be there before
  // it runs. The 3 given here becomes the button's text.
  GiveBooster(BoosterType::NibblordCake, 3);
  // Without this 1 the listener takes the close for a cancelled purchase and returns at once.
  purchase->argBundle->PutInt("Purchase", 1);
  purchase->argBundle->GetListner("OnClose")(*purchase->argBundle);
  EXPECT_EQ(Booster(3)->itemCountText->text, "3");
  EXPECT_EQ(facade->boosterClicked, 3);
}

TEST_F(GameHud, ObjectiveSlotsTickOffOnce) {
  ApplyLevel();
  EXPECT_TRUE(hud->targetsPanel->targets[1]->activeSelf());
  // The applied level has two goals, so slot 2 stays hidden.
  EXPECT_FALSE(hud->targetsPanel->targets[2]->activeSelf());
  EXPECT_EQ(GoalText(0)->text, "10");
  ASSERT_NE(hud->targetsPanel->icons[0]->sprite, nullptr);

  hud->UpdateObjectiveItem(0, "10", true);  // the same text: the success is not shown
  EXPECT_FALSE(GoalCheck(0)->activeSelf());
  // Slot 0 gets a new number, while slot 1 is met: its check replaces its text and the sound plays
  // once.
  hud->UpdateObjectiveInfo({"4", "0", "", ""}, {false, true, false, false});
  EXPECT_EQ(GoalText(0)->text, "4");
  EXPECT_TRUE(GoalCheck(1)->activeSelf());
  EXPECT_FALSE(GoalText(1)->gameObject()->activeSelf());
  EXPECT_EQ(Sounds(), 1);
  // Even a changed text with no success leaves the slot as it was, so a late update can't take a
  // finished goal back.
  hud->UpdateObjectiveItem(1, "3", false);  // a checked slot never changes again
  EXPECT_EQ(GoalText(1)->text, "0");
  EXPECT_TRUE(GoalCheck(1)->activeSelf());
}

TEST_F(GameHud, TheCounterNamesItsLimit) {
  hud->InitializeLevelHud();
  struct Case {
    int32_t type;
    const char* label;
    const char* sprite;
  };
  // Time comes first and moves second on the same HUD, so the second pass proves that the label
  // and the picture are replaced, not just set once.
  for (const Case& c : {Case{2, "Time:", "time"}, Case{1, "Moves:", "moves"}}) {
    SCOPED_TRACE(c.label);
    hud->SetLimitInfo(c.type, 17);
    EXPECT_EQ(hud->targetsPanel->movesLeftTxt->text, "17");
    EXPECT_EQ(hud->targetsPanel->levelType->text, c.label);
    EXPECT_TRUE(hud->targetsPanel->levelType->gameObject()->activeSelf());
    ASSERT_NE(hud->targetsPanel->levelTypeImg->sprite, nullptr);
    EXPECT_EQ(hud->targetsPanel->levelTypeImg->sprite->name, c.sprite);
  }
  hud->UpdateLimitValue(16);
  EXPECT_EQ(hud->targetsPanel->movesLeftTxt->text, "16");
}

TEST_F(GameHud, ScreenPointsOfSlotsItHasOnly) {
  ApplyLevel();
  // The values just outside the valid slots 0 to 3 give the zero point instead of reading past the
  // array.
  for (int32_t slot : {-1, 4}) {
    EXPECT_FLOAT_EQ(hud->getTargetLocation(slot).x, 0.0f);
    EXPECT_FLOAT_EQ(hud->getTargetLocation(slot).y, 0.0f);
  }
  const Engine::Vector2 first = hud->getTargetLocation(0);
  const Engine::Vector2 second = hud->getTargetLocation(1);
  EXPECT_GT(first.x, 0.0f);
  // Slots run from left to right, so the second must lie further right than the first.
  EXPECT_GT(second.x, first.x);
  // There is one reward target, number 0; any other index tried here gives zero.
  EXPECT_FLOAT_EQ(hud->getRewardLocation(1).x, 0.0f);
  EXPECT_GT(hud->getRewardLocation(0).x, 0.0f);
  EXPECT_GT(hud->getRainbowBombChargerLocation().x, 0.0f);
}

// A score level's single goal ticks when the score passes the first star, once star thresholds
// are known; without them nothing moves and the goal is not shown as met before play.
TEST_F(GameHud, TheScoreProgressNeedsItsThresholds) {
  hud->InitializeLevelHud();
  hud->SetObjectiveInfo(1, {1, 0, 0, 0}, {"", "", "", ""});
  hud->UpdateScore(5000);
  runtime.RunFrames(60);
  // The markers start at -1. A score of 5000 against them must not count as past the first star.
  EXPECT_LE(hud->targetPct, 0);
  EXPECT_EQ(hud->currentPct, 0);
  EXPECT_FALSE(GoalCheck(0)->activeSelf());

  hud->SetStarValue(100, 200, 400);
  EXPECT_FLOAT_EQ(hud->marker1Pct, 12.0f);
  hud->UpdateScore(150);
  // With thresholds of 100, 200 and 400, the first star sits at 12 percent and a score of 150 maps
  // to 19, which lies beyond it.
  EXPECT_EQ(hud->targetPct, 19);
  // The target is set at once, but currentPct climbs to it as frames pass, and the goal ticks on
  // that way.
  runtime.RunFrames(30);
  EXPECT_EQ(hud->currentPct, 19);
  EXPECT_TRUE(GoalCheck(0)->activeSelf());
  EXPECT_EQ(hud->currentStar, 1);
  EXPECT_EQ(Sounds(), 1);
  // 300 also passes the second threshold of 200, yet the goal is already ticked and stays silent.
  hud->UpdateScore(300);
  runtime.RunFrames(30);
  EXPECT_EQ(Sounds(), 1);  // at most once
}

// The legacy layer reaches each named operation by the call's name, arguments in order.
TEST_F(GameHud, NamedCallsReachTheirOperations) {
  ApplyLevel();
  auto* screen = Engine::GameObject::Create("GameHUD")->AddComponent<GameHUD>();
  runtime.RunFrames(1);
  // A row holds the legacy call's name, its arguments in the order the caller sends them, and a
  // check of what the HUD shows afterwards.
  struct Case {
    const char* call;
    ScaleformArgs args;
    std::function<bool()> reached;
  };
  // The rows share one HUD and run from top to bottom, so state carries over: setObjectiveInfo
  // opens three slots before updateObjectiveInfo ticks slot 2. The German texts differ from the
  // defaults, so the check can't pass by accident. setLimitBoost and addCoins have empty bodies,
  // and for them it is enough that the name is found.
  const std::vector<Case> cases = {
      {"updateLimitValue", {int32_t{7}}, [&] { return hud->targetsPanel->movesLeftTxt->text == "7"; }},
      {"setLimitInfo", {int32_t{2}, int32_t{30}},
       [&] { return hud->targetsPanel->levelType->text == "Time:" && hud->targetsPanel->movesLeftTxt->text == "30"; }},
      {"updateBoosterInfo", {std::string("Brawnick"), int32_t{6}}, [&] { return Booster(1)->itemCountText->text == "6"; }},
      {"setBoosterInfo",
       {int32_t{4}, std::string("Tinkerby"), std::string("Brawnick"), std::string("Loggart"), std::string("NibblordCake"),
        int32_t{8}, int32_t{2}, int32_t{1}, int32_t{-1}},
       [&] { return Booster(0)->itemCountText->text == "8" && Booster(3)->Locked(); }},
      {"updateScore", {int32_t{0}}, [&] { return hud->currentScore == 0 && hud->targetPct == 0; }},
      {"setStarValue", {int32_t{10}, int32_t{20}, int32_t{40}}, [&] { return hud->markerScore3 == 40.0f; }},
      {"setLimitBoost", {true}, [] { return true; }},
      {"addCoins", {int32_t{30}}, [] { return true; }},
      {"hideBoosters", {false}, [&] { return !Booster(0)->IsActivated(); }},
      {"hideGameTip", {true}, [&] { return !hud->boosterPanel->boosterTip->activeSelf(); }},
      {"playWinAnimation", {std::string("win")}, [&] { return facade->Called("OnWinAnimationComplete"); }},
      {"setText",
       {std::string("a"), std::string("b"), int32_t{1}, std::string("Zuege:"), std::string("Ziele"),
        std::string("Zeit:"), std::string("g"), std::string("h")},
       [&] { return hud->MovesText == "Zuege:" && hud->TimeText == "Zeit:" && hud->targetsPanel->targetTxt->text == "Ziele"; }},
      {"setObjectiveInfo",
       {int32_t{3}, int32_t{3}, int32_t{4}, int32_t{5}, int32_t{0}, std::string("1"), std::string("2"), std::string("3"),
        std::string("")},
       [&] { return hud->numObjectives == 3 && hud->targetsPanel->targets[2]->activeSelf() && GoalText(2)->text == "3"; }},
      {"updateObjectiveInfo",
       {std::string("9"), std::string("8"), std::string("0"), std::string(""), false, false, true, false},
       [&] { return GoalText(0)->text == "9" && GoalText(1)->text == "8" && GoalCheck(2)->activeSelf(); }},
  };
  LogLines log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    EXPECT_TRUE(screen->CallScaleformMethod(c.call, &c.args));
    EXPECT_TRUE(c.reached());
  }
  EXPECT_EQ(log.Count("not found"), 0);
}

TEST_F(GameHud, ThePurchaseMessageRefreshesEveryCount) {
  ApplyLevel();
  // The boosters go straight into the inventory and no HUD call follows, so the 4 can reach the
  // button through the message alone. Slot 0 keeps its 3 because its uses did not change.
  GiveBooster(BoosterType::NibblordCake, 4);
  Rx::MessageBroker::Default().Publish(StoreManagerIAPSuccess{});
  EXPECT_EQ(Booster(3)->itemCountText->text, "4");
  EXPECT_EQ(Booster(0)->itemCountText->text, "3");
}

TEST_F(GameHud, TheSkipFinalePanelAndTheClickBlocker) {
  int skips = 0;
  hud->AddListenerSkipFinale([&] { ++skips; });
  hud->ToggleSkipFinalePanel(true);
  EXPECT_TRUE(hud->SkipFinalePanel->activeSelf());
  hud->clickSkipFinale->onClick.Invoke();
  EXPECT_EQ(skips, 1);
  // The blocker starts out shown, so switching it off is a visible change.
  hud->ToggleClickBlocker(false);
  EXPECT_FALSE(hud->clickBlocker->activeSelf());
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
