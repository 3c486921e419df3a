#include "session/player/SocialData.h"

#include <gtest/gtest.h>

namespace {

using Json = nlohmann::ordered_json;

TEST(SocialData, SaveFormRoundTrips) {
  SocialData social;
  EXPECT_EQ(social.Save().dump(), R"({"ik":"","lt":[],"it":[],"ie":[]})");
  social.lastSocialInteractionKey = "k9";
  social.lifeTimestamps = {{"f1", 1700000000}};
  social.receiveItemEpisodes = {{"f2", 4}, {"f3", 1}};
  const Json saved = social.Save();
  EXPECT_EQ(saved.dump(), R"({"ik":"k9","lt":[{"i":"f1","t":1700000000}],"it":[],"ie":[{"i":"f2","t":4},{"i":"f3","t":1}]})");

  SocialData loaded;
  loaded.itemTimestamps = {{"stale", 1}};
  loaded.Load(&saved);
  EXPECT_EQ(loaded.Save(), saved);
  loaded.Load(nullptr);  // nothing changes
  EXPECT_EQ(loaded.Save(), saved);
  const Json sparse = Json::parse(R"({"lt": [{}, {"i": "f4", "t": 9.9}]})");
  loaded.Load(&sparse);
  EXPECT_EQ(loaded.Save().dump(), R"({"ik":"","lt":[{"i":"","t":0},{"i":"f4","t":9}],"it":[],"ie":[]})");
}

TEST(SocialData, ItemsFromAFriendAreReceivedForLaterEpisodesOnly) {
  SocialData social;
  social.receiveItemEpisodes = {{"f1", 4}};
  EXPECT_FALSE(social.CanReceiveItemFromFriend(std::nullopt, 9));
  EXPECT_TRUE(social.CanReceiveItemFromFriend("f2", 0));
  EXPECT_FALSE(social.CanReceiveItemFromFriend("f1", 4));
  EXPECT_TRUE(social.CanReceiveItemFromFriend("f1", 5));
}

}  // namespace
