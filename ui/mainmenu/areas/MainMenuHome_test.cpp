/*
 * Checks the home tab, the areas tab's opening choice and the tab badges on a menu built by
 * MainMenuTemplates. The fixture loads a small mini-game tuning, builds the menu and puts a
 * recording countdown where the scene's panel would be. Tests then set the keys, the selected
 * level, the badges or the server clock, call the menu's own methods, and read back what is
 * active, what was saved and how the countdown was started. Time moves by setting the clock, so no
 * test waits for a window to end.
 */
#include "ui/mainmenu/areas/MainMenuHome.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/data/DateUtils.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "session/hub/NotificationBadgeData.h"
#include "tuning/titledata/TitleData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/BonusLevels.h"
#include "tuning/tables/AppTableRegistration.h"
#include "tuning/tables/LevelTableRegistration.h"
#include "tuning/tables/RewardTableRegistration.h"
#include "ui/framework/widgets/CountdownPanel.h"
#include "ui/level/start/testing/LevelStartTestSupport.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/MainMenuTemplates.h"
#include "ui/mainmenu/areas/MainMenuAreas.h"
#include "session/ports/testing/FakeTutorial.h"
#include "session/ports/testing/ScopedFake.h"
#include "session/ports/testing/ScopedPort.h"
#include "ui/mainmenu/MainMenuService.h"

namespace Harrowind::TQV::Testing {
namespace {

// A whole Unix second, so the expected window and cool-down ends are plain sums.
constexpr int64_t kNow = 1'800'000'000;

// The countdown as the live-event screens' panel counts it: what it was last started with.
class RecordingCountdown : public KTZ::Framework::UI::CountdownPanel {
 public:
  // -1 stands for never started, which a start with 0 seconds could not be mistaken for.
  int64_t started = -1;
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<RecordingCountdown>(*this); }
  // Records the seconds and counts nothing down, so the callback set by CheckMiniGame does not
  // fire by itself and windows end in these tests through the clock alone.
  Engine::GameObject* StartTimer(int64_t totalSeconds, bool) override {
    started = totalSeconds;
    return gameObject();
  }
};

class MainMenuHomeTest : public LevelStartTest {
 protected:
  // The main menu answers its port as in the game.
  Ports::Testing::ScopedPort<Ports::IMainMenu> mainMenuPort{std::make_shared<Harrowind::TQV::MainMenuService>()};
  // The order matters: tables are registered before tuning is loaded into them, and the menu is
  // built and run for two frames before a test touches it. The countdown is assigned by hand
  // because the templates leave timerPanel unset.
  MainMenuHomeTest() {
    canvas = Engine::CreateUiObject("Canvas");
    canvas->gameObject()->AddComponent<Engine::Canvas>();
    TuningData& store = TuningData::Instance();
    RegisterRewardTables(store);
    RegisterLevelTables(store);
    // The expected times come from these numbers: a window of 24 hours, 86400 seconds, and a
    // cool-down of 48 hours, 172800 seconds.
    EXPECT_TRUE(store.Load(TitleDataMap{{"MiniGameTuning", R"({"EndTime": 24, "CoolDownTime": 48})"}}, true));
    menu = MainMenuTemplates::Build(canvas);
    runtime.RunFrames(2);
    home = menu->mainHome.get();
    countdown = Engine::GameObject::Create("Countdown")->AddComponent<RecordingCountdown>();
    home->timerPanel = countdown;
  }

  // The backend's clock stands half-way into this Unix second now.
  void SetServerNow(int64_t seconds) {
    // The time since startup is taken off because the account's clock adds it to the login time.
    // The half second leaves room for the test's own running time: the clock reads the same whole
    // second until another half second has gone by.
    account->loginServerTime = DateUtils::ToDateTime(seconds) + System::TimeSpan::FromSeconds(0.5) -
                               System::TimeSpan::FromSeconds(static_cast<double>(Engine::Time::realtimeSinceStartup()));
  }
  // The latest value written under the key, or an empty string if there was none; later writes
  // replace earlier ones.
  std::string Written(const std::string& key) const {
    std::string value;
    for (const auto& write : account->writes)
      if (const auto found = write.data.find(key); found != write.data.end()) value = found->second;
    return value;
  }
  // CheckMiniGame changes both the frame and the button's interactability, so a restored play
  // button has to have both back.
  bool PlayShown() const { return menu->playButtonFrame->activeSelf() && menu->playButton->interactable(); }

  Engine::RectTransform* canvas = nullptr;
  MainMenuPopup* menu = nullptr;
  MainMenuHome* home = nullptr;
  RecordingCountdown* countdown = nullptr;
};

TEST_F(MainMenuHomeTest, FourKeysChangeNothingAndTheFifthOpensAWindowOnTheServerClock) {
  SetServerNow(kNow);
  app->miniGameKeys = 4;
  // Shown by hand, so that the check below proves four keys leave the panel alone.
  home->keysPanel->SetActive(true);
  EXPECT_FALSE(home->CheckMiniGame());
  EXPECT_TRUE(home->keysPanel->activeSelf());
  EXPECT_TRUE(PlayShown());
  EXPECT_EQ(countdown->started, -1);

  app->miniGameKeys = 5;
  // Sets the clock again to regain the full half second of leeway before the exact comparisons.
  SetServerNow(kNow);
  EXPECT_TRUE(home->CheckMiniGame());
  EXPECT_EQ(app->miniGameEndTime, kNow + 24 * 3600);
  EXPECT_EQ(Written("MiniGameEndTime"), std::to_string(kNow + 24 * 3600));
  EXPECT_FALSE(home->keysPanel->activeSelf());
  EXPECT_FALSE(menu->playButtonFrame->activeSelf());
  EXPECT_FALSE(menu->playButton->interactable());
  EXPECT_TRUE(menu->miniGameButtonFrame->activeSelf());
  // Whole seconds left, the half second gone cut off.
  EXPECT_EQ(countdown->started, 24 * 3600 - 1);
  // The play button asks the home tab first.
  EXPECT_TRUE(menu->CheckBonusLevel());
}

// Covers both sides of the limit: now equal to the end is still open, now one second past it is
// not.
TEST_F(MainMenuHomeTest, AWindowEndingThisSecondIsOpenAndOneSecondLaterItEndsWithTheCoolDown) {
  app->miniGameKeys = 5;
  app->miniGameEndTime = kNow;
  SetServerNow(kNow);
  EXPECT_TRUE(home->CheckMiniGameTimer());
  SetServerNow(kNow + 1);
  // CheckMiniGame finds the window passed and ends it through ResetMiniGame, so this one call has
  // to account for all the checks that follow.
  EXPECT_FALSE(home->CheckMiniGame());
  EXPECT_EQ(app->miniGameKeys, 0);
  EXPECT_EQ(app->miniGameEndTime, 0);
  EXPECT_EQ(Written("MiniGameKeys"), "0");
  EXPECT_EQ(Written("MiniGameEndTime"), "0");
  EXPECT_TRUE(PlayShown());
  EXPECT_FALSE(menu->miniGameButtonFrame->activeSelf());
  // The cool-down runs from the second of the reset, kNow + 1, and not from the window's end at
  // kNow.
  EXPECT_EQ(hub->playerData->GetKeyCollectionData().NextTime, kNow + 1 + 48 * 3600);
}

TEST_F(MainMenuHomeTest, WithoutTheMiniGameTuningNoWindowOpens) {
  // Replaces the fixture's valid tuning with unreadable text. The assertion after it makes sure
  // the table is really gone; otherwise the test would not reach the case it is about.
  TuningData::Instance().Load(TitleDataMap{{"MiniGameTuning", "not json"}}, true);
  ASSERT_FALSE(TuningData::Instance().Get<MiniGameTuning>());
  app->miniGameKeys = 5;
  EXPECT_FALSE(home->CheckMiniGame());
  EXPECT_EQ(app->miniGameEndTime, 0);
  EXPECT_TRUE(PlayShown());
}

// Two conditions are varied one at a time: the selected level has to match the entry's levelId of
// 6, and the saved "Curr" must not already stand at that level.
TEST_F(MainMenuHomeTest, ABonusLevelForTheSelectedIndexShowsTheBonusButton) {
  ASSERT_TRUE(TuningData::Instance().Load(TitleDataMap{{"BonusLevels", R"({"items": [{"Id": 3, "levelId": 6, "levelName": "Level0002"}]})"}}, true));
  SelectLevel(5);
  EXPECT_FALSE(menu->CheckBonusLevel());
  SelectLevel(6);
  // Level 6 now matches, but "Curr" at 6 holds the bonus back; with 5 it is offered.
  hub->playerData->bonusLevelData["Curr"].SetasInt(6);
  EXPECT_FALSE(menu->CheckBonusLevel());
  hub->playerData->bonusLevelData["Curr"].SetasInt(5);
  ASSERT_TRUE(menu->CheckBonusLevel());
  EXPECT_TRUE(menu->bonusButtonFrame->activeSelf());
  // The menu's play fields now point at the bonus frame and button, so code that works on the play
  // button reaches the bonus button.
  EXPECT_EQ(menu->playButtonFrame.get(), menu->bonusButtonFrame.get());
  EXPECT_EQ(menu->playButton.get(), menu->bonuButton.get());
  ASSERT_TRUE(menu->bonusLevelInfo);
  EXPECT_EQ(menu->bonusLevelInfo->levelName, "Level0002");
  // Played as a bonus level: it takes no life and the win pays the bonus.
  EXPECT_NE(std::dynamic_pointer_cast<BonusLevels::Data>(menu->bonusLevelInfo->levelData()), nullptr);
}

TEST_F(MainMenuHomeTest, TheAreasTabOpensOnCollectionsForANewStickerBadgeUnlessATutorialRuns) {
  MainMenuAreas* areas = menu->areasController.get();
  ASSERT_NE(areas, nullptr);
  // Reads the selected tab's identifier; a negative index, meaning no selection, becomes "none"
  // instead of indexing the list.
  const auto selected = [&] {
    const auto& tabs = areas->tabController->visibleTabs();
    const int32_t index = areas->tabController->selectedTabIndex();
    return index >= 0 ? tabs[static_cast<size_t>(index)].Identifier : std::string("none");
  };
  // Each call makes a fresh list with a single sticker badge, so no badge from an earlier step is
  // in it.
  const auto badges = [&](std::map<std::string, std::string> data) {
    NotificationBadgeData list;
    list.AddBadge(NotificationBadgeData::TypeCollectibles, std::move(data));
    hub->playerData->SetBadges(list);
  };
  menu->MapButtonWrap(true);
  EXPECT_EQ(selected(), "episodes");
  badges({{"collectionId", "c1"}});
  areas->OnShow(true);
  EXPECT_EQ(selected(), "collections");
  // The badge is still there; without auto-select it is ignored.
  areas->OnShow(false);
  EXPECT_EQ(selected(), "episodes");
  Ports::Testing::ScopedFake<Ports::Testing::FakeTutorial, ITutorial> tutorial;
  // Badge and auto-select would both lead to "collections", so the active overlay alone explains
  // "episodes".
  tutorial->overlayActive = true;
  areas->OnShow(true);
  EXPECT_EQ(selected(), "episodes");
  tutorial->overlayActive = false;
  // With the overlay off again, the missing "collectionId" is the one reason left for "episodes".
  badges({{"stickerId", "s1"}});
  areas->OnShow(true);
  EXPECT_EQ(selected(), "episodes");
  // The tab badge shows for any sticker badge.
  runtime.RunFrames(1);
  EXPECT_TRUE(menu->mapButton->transform()->Find("Badge")->gameObject()->activeSelf());
}

TEST_F(MainMenuHomeTest, AvatarBadgesAloneShowTheSettingsTabBadgeOnly) {
  // Picks the menu field by the first letter: "map" gives mapButton, anything else settingsButton.
  const auto badge = [&](const char* tab) { return menu->*(tab[0] == 'm' ? &MainMenuPopup::mapButton : &MainMenuPopup::settingsButton); };
  const auto shown = [&](const char* tab) { return badge(tab)->transform()->Find("Badge")->gameObject()->activeSelf(); };
  EXPECT_FALSE(shown("map"));
  EXPECT_FALSE(shown("settings"));
  NotificationBadgeData list;
  list.AddBadge(NotificationBadgeData::TypeAvatars, {{"AvatarId", "a1"}});
  list.AddBadge(NotificationBadgeData::TypeAvatars, {{"AvatarId", "a2"}});
  // No frame is run after this, so the badge has to change through the update event and not
  // through the controller's Start.
  hub->playerData->SetBadges(list);
  EXPECT_FALSE(shown("map"));
  EXPECT_TRUE(shown("settings"));
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
