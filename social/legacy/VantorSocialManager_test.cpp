/*
 * Tests the manager with no social service registered, so nothing needs a network. Handlers are
 * called directly with made-up replies, and the public callback slots are read or filled to see
 * whether an ask is pending, told or cleared.
 */
#include "social/legacy/VantorSocialManager.h"

#include <gtest/gtest.h>

#include "platform/engine/HeadlessRuntime.h"

namespace {

class VantorSocialManagerTest : public ::testing::Test {
 protected:
  Engine::HeadlessRuntime runtime;
  VantorSocialManager manager{"http://127.0.0.1:1", {}};
};

TEST_F(VantorSocialManagerTest, TheInvitePromptClosesWithoutADialog) {
  manager.setShowingFriendInvitePrompt(true);
  // Calls go through the interface, as the game makes them, so the overrides are what gets tested.
  ISocialManager& game = manager;
  game.triggerInviteFriendDialog();
  EXPECT_FALSE(game.isShowingFriendInvitePrompt());
  game.StopGettingHighScores();  // holds no request
  EXPECT_EQ(manager.connectionCallback.urlConnection, nullptr);
}

TEST_F(VantorSocialManagerTest, LevelProgressIsTheMetadataBeforeItsFirstColon) {
  // Both "" and ":3" leave nothing before the colon and give -1, as does "a1", which is not a
  // number.
  const std::pair<std::string, int32_t> cases[] = {{"12:abc", 12}, {"7", 7}, {"", -1}, {"a1", -1}, {":3", -1}};
  for (const auto& [meta, progress] : cases) {
    SocialFriend social;
    social.metaData = meta;
    EXPECT_EQ(VantorSocialManager::getLevelProgressForFriend(social), progress) << meta;
  }
}

TEST_F(VantorSocialManagerTest, AppRequestRepliesForAPendingAsk) {
  int32_t told = 0;
  // Starts with one friend and success true, the opposite of what is expected, so the checks below
  // cannot pass unless the callback ran.
  std::vector<SocialFriendRef> toldFriends{std::make_shared<SocialFriend>()};
  bool toldSuccess = true;
  const auto ask = [&] {
    manager.requestLives(
        [&](void*, const std::vector<SocialFriendRef>& friends, bool success) {
          ++told;
          toldFriends = friends;
          toldSuccess = success;
        },
        &manager);
  };
  // Recipients none of whom is a known friend: the ask stays pending.
  ask();
  manager.requestLivesFacebookCallback(R"({"request": "r1", "to": ["5", "6"]})");
  EXPECT_EQ(told, 0);
  EXPECT_TRUE(manager.requestLifeUserCallback);
  // A reply without recipients fails the ask with no friends.
  for (const char* reply : {R"({"request": "r1"})", R"({"request": "r1", "to": []})", "cancelled"}) {
    // Asked again for each reply because a failed one empties the slot. The first round replaces
    // the ask still pending from above, so three replies give three calls.
    ask();
    manager.requestLivesFacebookCallback(reply);
  }
  EXPECT_EQ(told, 3);
  EXPECT_TRUE(toldFriends.empty());
  EXPECT_FALSE(toldSuccess);
  EXPECT_FALSE(manager.requestLifeUserCallback);

  std::string requestId;
  std::vector<std::string> ids;
  EXPECT_TRUE(VantorSocialManager::parseFacebookResponse(R"({"request": "r2", "to": ["5", 6]})", requestId, ids));
  EXPECT_EQ(requestId, "r2");
  EXPECT_EQ(ids, (std::vector<std::string>{"FB_5", "FB_6"}));
}

TEST_F(VantorSocialManagerTest, NoDataFailsASaveDownloadOnce) {
  int32_t told = 0;
  bool success = true;
  manager.loadingAndSyncingSave = true;
  manager.loadAndSyncSaveUserCallback = [&](void*, bool ok) {
    ++told;
    success = ok;
  };
  // Must not be null, or retrieveCallback would skip the callback.
  manager.pLoadAndSyncSaveUserData = &manager;
  const std::string reply = "NO_DATA";
  const std::vector<uint8_t> bytes(reply.begin(), reply.end());
  VantorSocialManager::retrieveCallback(&manager, "FB_1", &bytes, static_cast<int32_t>(bytes.size()));
  // The first reply emptied the slot, so this one finds nobody to tell and the count stays at one.
  VantorSocialManager::retrieveCallback(&manager, "FB_1", &bytes, static_cast<int32_t>(bytes.size()));
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(success);
  EXPECT_FALSE(manager.loadingAndSyncingSave);
}

TEST_F(VantorSocialManagerTest, RequestsWithoutAServiceSendNothing) {
  // True although nothing is sent: the ask is merely stored. returnItem below passes on the answer
  // of interactWithFriend, which is false here.
  EXPECT_TRUE(manager.requestItem(4, nullptr, nullptr));
  EXPECT_EQ(manager.lastRequestedEpisodeIndex, 4);
  EXPECT_FALSE(manager.returnItem(std::make_shared<SocialFriend>(), 3, nullptr, nullptr));
  EXPECT_FALSE(manager.downloadAndSyncSave(nullptr, nullptr));
  EXPECT_FALSE(manager.uploadSave(true, nullptr, nullptr));
  EXPECT_EQ(manager.InteractionSalt(), "");  // an empty table
}

}  // namespace
