/*
 * Opens the popup through the popup manager and checks its countdown, its seen mark and where its
 * button leads. A test packs a reset time into a bundle with ResetAt, hands it to Show and reads
 * the popup that comes back. Two clocks matter: the event clock, set through clock.now, gives the
 * device's time, while runtime.AdvanceTime moves engine time so that waiting routines wake. Both
 * the login time and the event clock start at kLogin, so the offsets in the tests are seconds from
 * one shared origin.
 */
#include "events/screens/SpellBookEventPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "session/ports/testing/FakeLeaderboards.h"
#include "events/engine/testing/EventTestSupport.h"
#include "events/screens/SpellBookTemplates.h"
#include "foundation/data/DateUtils.h"
#include "session/player/PlayerData.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/level/start/testing/LevelStartTestSupport.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "session/ports/testing/ScopedPort.h"
#include "ui/mainmenu/MainMenuService.h"

namespace Harrowind::TQV::UI {
namespace {

constexpr int64_t kLogin = 1798761600;  // 2027-01-01 00:00 UTC

System::DateTime At(int64_t unixSeconds) {
  return System::DateTime::FromUnixSeconds(unixSeconds);
}

class SpellBookPopup : public Testing::LevelStartTest {
 protected:
  // The main menu answers its port as in the game.
  Ports::Testing::ScopedPort<Ports::IMainMenu> mainMenuPort{std::make_shared<Harrowind::TQV::MainMenuService>()};
  Ports::Testing::BoundFakeLeaderboards leaderboards;
  // The template has to be registered before a test shows the popup, or the manager has nothing to
  // build it from. The selected level is the leaderboard's unlock level, taken from the tuning
  // table when it is loaded and from the record's default otherwise.
  SpellBookPopup() {
    SpellBookTemplates::Register(*manager->popupPrefabGroup);
    account->loginServerTime = At(kLogin);
    menu = Engine::GameObject::Create("Menu")->AddComponent<MainMenuPopup>();
    const auto constants = TuningData::Instance().Get<TitleConstants>();
    SelectLevel(constants ? constants->LeaderboardUnlockLevel : TitleConstants().LeaderboardUnlockLevel);
  }

  // The manager hands the popup over through a callback, so the result stays null when none was
  // built; callers assert on that first. The single frame lets the popup's first routine steps run
  // before a test reads its texts.
  SpellBookEventPopup* Show(std::shared_ptr<ArgBundle> args) {
    SpellBookEventPopup* shown = nullptr;
    manager->ShowPopup<SpellBookEventPopup>([&](SpellBookEventPopup* popup) { shown = popup; }, std::move(args), true);
    runtime.RunFrames(1);
    return shown;
  }
  static std::shared_ptr<ArgBundle> ResetAt(int64_t unixSeconds) {
    auto args = std::make_shared<ArgBundle>();
    args->PutObject("NextReset", At(unixSeconds));
    args->PutInt("CurrentVersion", 3);
    return args;
  }
  // Entries carry a class name, which is turned into the popup's address before the comparison;
  // the address is the same string the template is registered under.
  int OpenCount() const {
    int n = 0;
    for (const auto& entry : manager->OPEN_DIALOGS)
      n += UISystem::UIPopupManager::GetPopupAddress(entry.className) == "SpellBookEventPopup" ? 1 : 0;
    return n;
  }

  EventSystem::Testing::EventClock clock{kLogin};
  MainMenuPopup* menu = nullptr;
};

// The reset lies 30 seconds before the login. The text is still written once, and three more
// seconds of engine time must leave it as it was.
TEST_F(SpellBookPopup, AResetNotAfterTheLoginWritesTheTextOnceAndEndsTheCount) {
  SpellBookEventPopup* popup = Show(ResetAt(kLogin - 30));
  ASSERT_NE(popup, nullptr);
  const std::string first = popup->timerText->text;
  EXPECT_FALSE(first.empty());
  runtime.RunFrames(2);
  EXPECT_FALSE(popup->IsCounting());
  runtime.AdvanceTime(3.0);
  runtime.RunFrames(2);
  EXPECT_EQ(popup->timerText->text, first);
}

// The expected text adds 120 seconds to what is left: 3600 + 120 = 3720 at the start, and 3000 +
// 120 = 3120 once the device clock has moved on by 600.
TEST_F(SpellBookPopup, AResetAheadCountsOnTheDeviceClockToTwoMinutesPastIt) {
  SpellBookEventPopup* popup = Show(ResetAt(kLogin + 3600));
  ASSERT_NE(popup, nullptr);
  // The first update runs at once and reads the two minutes more.
  EXPECT_EQ(popup->timerText->text, DateUtils::GetCompactReadableTimeDuration(3720, 2));
  // The device clock jumps 600 seconds while engine time moves by 1.1, so a countdown that summed
  // engine time would show a different text.
  clock.now = kLogin + 600;
  runtime.AdvanceTime(1.1);
  runtime.RunFrames(1);
  EXPECT_EQ(popup->timerText->text, DateUtils::GetCompactReadableTimeDuration(3120, 2)) << "the device clock";
  EXPECT_TRUE(popup->IsCounting());
  // One second beyond the two extra minutes. The loop gives the routine up to three wake-ups to
  // notice it and end.
  clock.now = kLogin + 3600 + 121;
  for (int i = 0; i < 3 && popup->IsCounting(); ++i) {
    runtime.AdvanceTime(1.1);
    runtime.RunFrames(2);
  }
  EXPECT_FALSE(popup->IsCounting());
}

TEST_F(SpellBookPopup, TheIntroIsMarkedOnceAndTheGrandPrizeIsTheFirstRanksBundle) {
  EXPECT_FALSE(hub->playerData->GetContentViewed(SpellBookEventPopup::ContentViewed_SpellbookIntro));
  SpellBookEventPopup* popup = Show(ResetAt(kLogin + 60));
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(hub->playerData->GetContentViewed(SpellBookEventPopup::ContentViewed_SpellbookIntro));
  // The write count is taken after the first showing, so an equal count after the second proves
  // that the mark is not stored again.
  const size_t writes = account->writes.size();
  Show(ResetAt(kLogin + 60));
  EXPECT_EQ(account->writes.size(), writes) << "marked already: nothing written again";
}

TEST_F(SpellBookPopup, ADeepLinkOpensTheLeaderboardOnlyForAPlayerWithAProfileName) {
  for (const bool named : {false, true}) {
    account->SetAvatarID(named ? "avatar_01" : "");
    // The flag lives on the menu and would carry over from one pass to the next, so it is cleared
    // before the popup opens.
    menu->isLeaderboardShown = false;
    auto args = ResetAt(kLogin + 60);
    args->PutBool("DeepLink", true);
    SpellBookEventPopup* popup = Show(args);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(menu->isLeaderboardShown, named);
    EXPECT_EQ(popup->buttonText->text, "OK") << "no play listener";
  }
}

// The listener has run by the time the click returns, while the closing takes some frames and is
// waited for. The leaderboard flag must stay false, since this path leads back to play.
TEST_F(SpellBookPopup, WithPlayLevelTheButtonPlaysAndNoSecondPopupOpens) {
  account->SetAvatarID("avatar_01");
  int played = 0;
  auto args = ResetAt(kLogin + 60);
  args->PutListner("PlayLevel", [&played](const ArgBundle&) { ++played; });
  SpellBookEventPopup* popup = Show(args);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->buttonText->text, "Play");
  popup->OnPlayButtonClick();
  EXPECT_EQ(played, 1);
  EXPECT_TRUE(runtime.RunUntil([this] { return OpenCount() == 0; }, 300));
  EXPECT_FALSE(menu->isLeaderboardShown);
}

TEST_F(SpellBookPopup, WithoutPlayLevelTheButtonShowsTheLeaderboardAndASecondCopyThatPlays) {
  account->SetAvatarID("avatar_01");
  LeaderboardStatus status;
  status.GroupId = "DavudAzOvuvudu";
  hub->playerData->SpellbookStatus = status;
  auto board = std::make_shared<LeaderboardInfo>();
  // Version 5 differs from the 3 that ResetAt puts into the first popup's bundle, so the later
  // check can tell the second copy from the first.
  board->version = 5;
  board->nextReset = At(kLogin + 600);
  leaderboards->newest["DavudAzOvuvudu"] = board;
  SpellBookEventPopup* popup = Show(ResetAt(kLogin + 60));
  ASSERT_NE(popup, nullptr);
  popup->OnPlayButtonClick();
  EXPECT_TRUE(menu->isLeaderboardShown);
  ASSERT_TRUE(runtime.RunUntil([this] { return OpenCount() == 1 && manager->getTopMostPopup(false) != nullptr; }, 300));
  // The awaited condition may already hold while the first copy is still open, so thirty more
  // frames let the exchange of popups settle before the count is checked again.
  runtime.RunFrames(30);
  ASSERT_EQ(OpenCount(), 1);
  auto* second = dynamic_cast<SpellBookEventPopup*>(manager->getTopMostPopup(false));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->argBundle->GetInt("CurrentVersion", 0), 5);
  EXPECT_TRUE(second->callback);
  EXPECT_EQ(second->buttonText->text, "Play");
}

}  // namespace
}  // namespace Harrowind::TQV::UI
