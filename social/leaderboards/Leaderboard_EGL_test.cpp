// The end-game loop's leaderboard tab: one request per showing, the board of its own id, and the
// player's row and position.
#include "social/leaderboards/Leaderboard_EGL.h"

#include <gtest/gtest.h>

#include "platform/engine/ui/Canvas.h"
#include "platform/rx/MessageBroker.h"
#include "ui/mainmenu/profile/PlayerProfilePopup.h"
#include "social/leaderboards/LeaderboardTemplates.h"
#include "testing/leaderboards/LeaderboardFixture.h"

namespace {

using Harrowind::TQV::Leaderboard_EGL;
using LeaderboardTesting::LeaderboardTest;

class LoopTabTest : public LeaderboardTest {
 protected:
  // RunLoop comes first because the tab's Start reads the board id from the current loop. The tab
  // is built hidden, so it is switched on and given one frame; without that Start would not have
  // run and no board update would reach the screen.
  void Build(int32_t seconds) {
    RunLoop("Serum_120", seconds);
    Engine::RectTransform* canvas = Engine::CreateUiObject("Canvas");
    canvas->gameObject()->AddComponent<Engine::Canvas>();
    screen = Harrowind::TQV::LeaderboardTemplates::BuildLeaderboard_EGL(canvas);
    screen->gameObject()->SetActive(true);
    runtime.RunFrames(1);
  }
  int32_t LoopRequests() const { return Requests("EGL Serum_120"); }
  Leaderboard_EGL* screen = nullptr;
};

// With 0 seconds left only the countdown is dropped. Five entries without the player make 5 + 1
// rows, and the second showing finds the board still held, so the request count stays at 1.
TEST_F(LoopTabTest, NoTimeLeftShowsNoCountdownAndStillRequestsOnceWhileTheBoardIsHeld) {
  Build(0);
  account->boards["Serum_120"] = LeaderboardTestAccount::Board(5, 2);
  screen->ShowLeaderboard();
  EXPECT_FALSE(screen->timer->activeSelf());
  EXPECT_EQ(LoopRequests(), 1);
  ASSERT_NE(screen->leaderboardInfo, nullptr);
  EXPECT_EQ(Rows(screen->playerTabs).size(), 6u);
  EXPECT_EQ(Rows(screen->playerTabs)[0]->srumText->text, "500");
  EXPECT_FALSE(Rows(screen->playerTabs)[0]->goldBadge->activeSelf());  // "Serum_" boards get no badges
  screen->ShowLeaderboard();
  EXPECT_EQ(LoopRequests(), 1);
}

TEST_F(LoopTabTest, AnUpdateOfAnotherBoardChangesNothing) {
  Build(600);
  // The update goes out under another id, and the tab's filter drops it before anything is stored.
  leaderboards->UpdateLeaderboardInfo("Serum_60", 1, "Serum", LeaderboardTestAccount::Board(3).Leaderboard, {});
  EXPECT_TRUE(Rows(screen->playerTabs).empty());
  EXPECT_EQ(screen->leaderboardInfo, nullptr);
}

TEST_F(LoopTabTest, AnUnlistedPlayerAt150GetsARowBelowTheListAndThePositionRow) {
  Build(600);
  account->boards["Serum_120"] = LeaderboardTestAccount::Board(20, 2);
  PlayFab::ClientModels::GetLeaderboardAroundPlayerResult around;
  // Position 149 counts from 0 and means rank 150. The added row takes rank 21 from the length of
  // the 20-entry list, while the fixed row takes 150 from this reply.
  around.Leaderboard.push_back({"", account->playFabId, 149, std::nullopt, 3});
  account->around["Serum_120"] = around;
  screen->ShowLeaderboard();
  EXPECT_TRUE(screen->timer->activeSelf());
  const auto rows = Rows(screen->playerTabs);
  ASSERT_EQ(rows.size(), 21u);
  EXPECT_EQ(rows.back()->rankText->text, "21");
  EXPECT_EQ(rows.back()->srumText->text, "0");
  EXPECT_TRUE(screen->currentPlayerPositionObject->activeSelf());
  EXPECT_EQ(screen->currentPlayerPositionTab->rankText->text, "150");
}

// An empty board first (the player alone at rank 1), then the filled one: the player is listed
// once, below the others, and no rank stands twice.
TEST_F(LoopTabTest, ALaterBoardReplacesTheRowsOfTheEarlierOne) {
  Build(600);
  account->boards["Serum_120"] = LeaderboardTestAccount::Board(0, 2);
  screen->ShowLeaderboard();
  ASSERT_EQ(Rows(screen->playerTabs).size(), 1u);
  EXPECT_EQ(Rows(screen->playerTabs)[0]->rankText->text, "1");
  // Sent through the manager without a request. The earlier lone row has to go first: the three
  // entries and the player then make ranks 1 to 4, with the player last at 0.
  leaderboards->UpdateLeaderboardInfo("Serum_120", 1, "Serum", LeaderboardTestAccount::Board(3).Leaderboard, {});
  const auto rows = Rows(screen->playerTabs);
  ASSERT_EQ(rows.size(), 4u);
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->rankText->text, std::to_string(i + 1));
  EXPECT_EQ(rows.back()->srumText->text, "0");
}

TEST_F(LoopTabTest, AProfileChangeRenamesThePlayersRow) {
  Build(600);
  // The last argument lists the player at rank 2, which is index 1 below.
  account->boards["Serum_120"] = LeaderboardTestAccount::Board(4, 2, 2);
  screen->ShowLeaderboard();
  ASSERT_EQ(Rows(screen->playerTabs).size(), 4u);
  // The tab's handler passes nothing of the message on, so the account has to hold the new name
  // before the message goes out.
  account->name = "Thistle";
  Rx::MessageBroker::Default().Publish(Harrowind::TQV::PlayerProfilePopup::UpdatedProfle{"Thistle", "avatar_01"});
  EXPECT_EQ(Rows(screen->playerTabs)[1]->displayName->text, "Thistle");
  EXPECT_EQ(Rows(screen->playerTabs)[0]->displayName->text, "Player 1");
}

}  // namespace
