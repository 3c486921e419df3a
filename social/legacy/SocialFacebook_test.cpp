#include "social/legacy/SocialFacebook.h"

#include <gtest/gtest.h>

TEST(SocialFacebook, FriendsOfTheNetwork) {
  const auto friends = SocialFacebook::ReadFriends(R"({"data": [
      {"id": "1", "first_name": "Ada", "installed": true, "picture": {"data": {"url": "http://p/1.jpg"}}},
      {"id": "2", "picture": {"data": {"url": "http://p/2.gif"}}}]})");
  ASSERT_EQ(friends.size(), 2u);
  EXPECT_EQ(friends[0].userId, "FB_1");
  EXPECT_EQ(friends[0].userImageUrl, "http://p/1.jpg");
  EXPECT_FALSE(friends[0].hiddenDueToAppNotInstalled);
  EXPECT_EQ(friends[1].userImageUrl, "");  // a moving picture is none
  EXPECT_TRUE(friends[1].hiddenDueToAppNotInstalled);
  EXPECT_TRUE(friends[1].isHidden());
  EXPECT_TRUE(SocialFacebook::ReadFriends("oops").empty());
  EXPECT_EQ(SocialFacebook::WithoutPrefix("FB_12"), "12");
}

TEST(SocialFacebook, FriendRecords) {
  SocialFriend a("A", "B", "FB_1", "", "", "", SocialServiceType_Facebook);
  const SocialFriend b("C", "D", "FB_1", "u", "m", "x", SocialServiceType_Hive);
  EXPECT_TRUE(a.isDuplicateOf(b));
  EXPECT_FALSE(a.isHidden());
  a.hiddenByUser = true;
  EXPECT_TRUE(a.isHidden());
  SocialFacebook facebook;
  EXPECT_FALSE(facebook.postMessageToFriend(nullptr, "m", "l", "n", "c", "p", nullptr, nullptr));
  EXPECT_FALSE(facebook.postMessage("m", nullptr, nullptr));
  EXPECT_TRUE(facebook.deleteAppRequest(""));
}
