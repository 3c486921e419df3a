/*
 * Runs the daily bonus's prize popup and its wheel on a headless engine, with a fake store and
 * fake adverts behind the ports. The fixture sets up three bundles and one tuned week; tests that
 * need the popup open it through the popup manager, then read which objects are active and what
 * their labels say. Time passes only as frames are run or the clock is advanced. The landing tests
 * call GiveAwardByAngle themselves, which leaves out the random draw and the spin.
 */
#include "rewards/DailyBonusWheel.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "rewards/DailyBonusPopup.h"
#include "rewards/DailyBonusTemplates.h"
#include "rewards/LivesPopups.h"
#include "rewards/LivesPopupTemplates.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/ports/testing/FakeAdverts.h"
#include "session/ports/testing/ScopedPort.h"
#include "tuning/titledata/TitleData.h"
#include "tuning/titledata/TuningData.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "session/ports/testing/FakeStore.h"
#include "session/ports/testing/ScopedPort.h"

namespace Harrowind::TQV {
namespace {

constexpr const char* kOneWeek = R"({"DailyBonus": [{"Days": [
  {"CatalogItemId": "daily.good", "MediumReward": "daily.medium", "BadReward": "daily.bad"},
  {"CatalogItemId": "daily.good", "MediumReward": "daily.medium", "BadReward": "daily.bad"}]}]})";

class PickPrize : public ::testing::Test {
 protected:
  // Members are built in the order they are declared and before the constructor's body, so the
  // fake store and its port exist before the first component is created. They are also destroyed
  // last, after the runtime.
  std::shared_ptr<Ports::Testing::FakeStore> store = std::make_shared<Ports::Testing::FakeStore>();
  Ports::Testing::ScopedPort<Ports::IStore> storePort{store};
  PickPrize() : runtime(0.02) {
    hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    app = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    app->boosterSprites = RewardPanelTemplates::RewardSprites();
    RewardPanelTemplates::Register();
    manager = UISystem::PopupTemplates::CreatePopupManager();
    DailyBonusTemplates::Register(*manager->popupPrefabGroup);
    LivesPopupTemplates::Register(*manager->popupPrefabGroup);
    good.CatalogItemId = "daily.good";
    good.Items = std::vector<BundleItem>{{"h", "HammerBooster", 2, 0}, {"s", "SwapBooster", 1, 0}};
    good.VirtualCurrencies = std::map<std::string, uint32_t>{{"CO", 100}, {"HE", 2}};
    medium.CatalogItemId = "daily.medium";
    medium.VirtualCurrencies = std::map<std::string, uint32_t>{{"CO", 50}};
    bad.CatalogItemId = "daily.bad";
    bad.Items = std::vector<BundleItem>{{"b", "FizzlitBomb", 1, 0}};
    // Hands out pointers to the fixture's own bundles, so they hold only as long as the fixture;
    // an id other than the three gives null.
    store->bundleByItemId = [this](const std::string& id) -> const Bundle* {
      return id == "daily.good" ? &good : id == "daily.medium" ? &medium : id == "daily.bad" ? &bad : nullptr;
    };
    EXPECT_TRUE(TuningData::Instance().Load(TitleDataMap{{"DailyLoginReward", kOneWeek}}, true));
    bonus = Engine::GameObject::Create("DailyBonus")->AddComponent<DailyBonusPopup>();
    bonus->currentDay = 2;
    bonus->currentWeek = 1;
  }
  ~PickPrize() override {
    // The tuning is reached through one shared instance, so it is dropped here to keep this week
    // out of the next test.
    TuningData::Destroy();
  }
  DailyBonusPickPrize* Open() {
    auto args = std::make_shared<ArgBundle>();
    args->PutObject("DailyBonus", Engine::Ref<DailyBonusPopup>(bonus), false);
    manager->ShowPopup("Harrowind.TQV.DailyBonusPickPrize", nullptr, args, false);
    runtime.RunFrames(3);
    return Engine::Object::FindObjectOfType<DailyBonusPickPrize>();
  }
  // The item classes (or "special") a display shows, slot by slot.
  static std::vector<std::string> Shown(const GiftCombo& box) {
    // Each entry is the slot's count text, not its item class, so the medium bundle gives {"50"}.
    // A special item puts "special:" before its text, which is empty for the bad prize.
    std::vector<std::string> shown;
    for (const GiftReward& slot : box.rewards) {
      if (!slot.giftImage || !slot.giftImage->transform()->parent()->gameObject()->activeSelf()) continue;
      if (slot.specilItem && slot.specilItem->activeSelf()) {
        shown.push_back("special:" + slot.giftCount->text);
        continue;
      }
      shown.push_back(slot.giftCount ? slot.giftCount->text : "");
    }
    return shown;
  }

  Engine::HeadlessRuntime runtime;
  GameData* hub = nullptr;
  GameManager* app = nullptr;
  UISystem::UIPopupManager* manager = nullptr;
  DailyBonusPopup* bonus = nullptr;
  Bundle good, medium, bad;
  std::shared_ptr<Ports::Testing::FakeAdverts> adverts = std::make_shared<Ports::Testing::FakeAdverts>();
  Ports::Testing::ScopedPort<Ports::IAdverts> advertsPort{adverts};
};

TEST_F(PickPrize, TheHintsHoldTheDaysThreeBundlesAndTheBadOneShowsItsSpecialItem) {
  DailyBonusPickPrize* popup = Open();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->hintRewards.size(), 3u);
  // A multiset compares the three displays without regard to which box holds which bundle.
  std::multiset<std::vector<std::string>> hints;
  for (const auto& box : popup->hintRewards) hints.insert(Shown(*box));
  const std::multiset<std::vector<std::string>> expected{{"2", "1", "100", "2"}, {"50"}, {"special:"}};
  EXPECT_EQ(hints, expected);
}

TEST_F(PickPrize, TheQualityDrawIsTwentyFiveFiftyAndTwentyFourInNinetyNine) {
  // The cases are the two ends of each band: 1 to 25 is 25 rolls, 26 to 75 is 50 and 76 to 99 is
  // 24.
  const std::vector<std::pair<int32_t, std::string>> cases{{1, "bad"}, {25, "bad"}, {26, "medium"}, {75, "medium"}, {76, "good"}, {99, "good"}};
  for (const auto& [roll, quality] : cases) EXPECT_EQ(DailyBonusWheel::GetPriorityBaseReward(roll), quality) << roll;
}

TEST_F(PickPrize, TheDiscTurnsFifteenTurnsPlusItsSectorInFourSeconds) {
  DailyBonusPickPrize* popup = Open();
  DwimbleRandomPrizeWheel* disc = popup->dailyBonusWheel->wheelMotion.get();
  disc->SetPrizeAngle(120.0f);
  disc->TurnWheel();
  runtime.RunFrames(100);  // 2 s
  EXPECT_FALSE(disc->FinishedMoving());
  // A frame lasts 0.02 s. With the first 100 frames this makes 210, or 4.2 s, just past the 4 s of
  // the spin.
  runtime.RunFrames(110);
  EXPECT_TRUE(disc->FinishedMoving());
  // Fifteen turns are 15 * 360 = 5400 degrees; with the sector's 120 the disc ends at -5520, not
  // wrapped into a single turn.
  EXPECT_FLOAT_EQ(disc->Circle->localRotation(), -(120.0f + 5400.0f));
}

TEST_F(PickPrize, LandingOn240RevealsThe120SectorFirstAndThe360HalfASecondLater) {
  DailyBonusPickPrize* popup = Open();
  DailyBonusWheel* wheel = popup->dailyBonusWheel.get();
  // The angles are drawn at random when the wheel is made, so they are fixed here: 240 must mean
  // medium, 120 bad and 360 good.
  wheel->prizes = {{"bad", 120.0f}, {"medium", 240.0f}, {"good", 360.0f}};
  // The index is the place in wheelRewards (0 for 360 degrees, 1 for 120, 2 for 240), and the
  // second child is what a reveal switches on.
  const auto revealed = [&](size_t i) { return wheel->wheelRewards[i]->transform()->GetChild(1)->gameObject()->activeSelf(); };
  wheel->GiveAwardByAngle(240.0f);
  EXPECT_EQ(wheel->landedPrize(), "medium");
  runtime.RunFrames(2);
  EXPECT_TRUE(revealed(2)) << "the sector won";
  EXPECT_TRUE(revealed(1));
  EXPECT_FALSE(revealed(0));
  EXPECT_EQ(Shown(*wheel->wheelRewards[1]), (std::vector<std::string>{"special:"}));
  // Another 30 frames are 0.6 s, enough for the half-second wait before the last sector.
  runtime.RunFrames(30);
  EXPECT_TRUE(revealed(0));
  EXPECT_EQ(Shown(*wheel->wheelRewards[0]), (std::vector<std::string>{"2", "1", "100", "2"}));
}

// The wheel spins once: after the reveal its spent buttons leave, the outcome and the close show.
TEST_F(PickPrize, AfterTheRevealTheSpentButtonsGiveWayToTheOutcomeAndTheClose) {
  DailyBonusPickPrize* popup = Open();
  DailyBonusWheel* wheel = popup->dailyBonusWheel.get();
  runtime.AdvanceTime(4.0);  // the hints, then the buttons
  const auto holderShown = [](Engine::Button* button) { return button->transform()->parent()->gameObject()->activeSelf(); };
  ASSERT_TRUE(holderShown(wheel->randomButton.get()));
  EXPECT_FALSE(popup->wonLabel->activeSelf());
  wheel->GiveAwardByAngle(120.0f);
  runtime.AdvanceTime(3.0);
  EXPECT_FALSE(holderShown(wheel->randomButton.get()));
  EXPECT_FALSE(holderShown(wheel->watchVideo.get()));
  EXPECT_TRUE(popup->wonLabel->activeSelf());
  EXPECT_TRUE(popup->CloseBtn->gameObject()->activeInHierarchy());
  EXPECT_TRUE(popup->CloseBtn->IsInteractable());
}

TEST_F(PickPrize, AFailedAdvertOpensTheNoAdvertNoticeAndASuccessChangesNothing) {
  DailyBonusPickPrize* popup = Open();
  popup->dailyBonusWheel->OnWatchVideoButtonClick();
  runtime.RunFrames(3);
  EXPECT_EQ(Engine::Object::FindObjectOfType<NoAdAvailablePopup>(), nullptr);
  adverts->rewarded = false;
  popup->dailyBonusWheel->OnWatchVideoButtonClick();
  runtime.RunFrames(3);
  EXPECT_NE(Engine::Object::FindObjectOfType<NoAdAvailablePopup>(), nullptr);
  // Both clicks must have asked for an advert, the failed one too, under the same placement name.
  EXPECT_EQ(adverts->placements, (std::vector<std::string>{"DailyBonusWheel", "DailyBonusWheel"}));
}

}  // namespace
}  // namespace Harrowind::TQV
