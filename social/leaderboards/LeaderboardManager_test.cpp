// A group's status out of a backend reply's statuses.
#include <gtest/gtest.h>

#include "social/leaderboards/LeaderboardManager.h"

namespace {

using Harrowind::TQV::LeaderboardManager;

TEST(LeaderboardManager, TheGroupsStatusIsReadAndAMissingOrUnreadableOneGivesNone) {
  std::map<std::string, System::Json> statuses;
  statuses["DavudAzOvuvudu"] = System::Json{{"id", "DavudAzOvuvudu_DE"}, {"gid", "DavudAzOvuvudu"}, {"v", 12}};
  statuses["Serum"] = System::Json("not a status");
  LeaderboardManager manager;
  const auto status = manager.ProcessLeaderboardStatus(statuses, "DavudAzOvuvudu");
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->LeaderboardId, "DavudAzOvuvudu_DE");
  EXPECT_EQ(status->LeaderboardVersion, 12);
  EXPECT_FALSE(manager.ProcessLeaderboardStatus(statuses, "Serum").has_value());
  EXPECT_FALSE(manager.ProcessLeaderboardStatus(statuses, "Other").has_value());
}

}  // namespace
