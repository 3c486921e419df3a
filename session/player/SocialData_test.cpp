/*
 * Checks the gift rules and the JSON form of SocialData. The day rules run in a fixture that fixes
 * both the clock and the time zone, since their outcome depends on the local calendar; the other
 * tests need neither. Entries are often put straight into the public lists to start from a known
 * state.
 */
#include "session/player/SocialData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/system/Clock.h"
#include "platform/system/DateTime.h"

namespace {

using Json = nlohmann::ordered_json;

TEST(SocialData, SaveFormRoundTrips) {
  SocialData social;
  // The text is compared as a whole, which also fixes the member order, since ordered_json keeps
  // the order of insertion.
  EXPECT_EQ(social.Save().dump(), R"({"ik":"","lt":[],"it":[],"ie":[]})");
  social.lastSocialInteractionKey = "k9";
  social.lifeTimestamps = {{"f1", 1700000000}};
  social.receiveItemEpisodes = {{"f2", 4}, {"f3", 1}};
  const Json saved = social.Save();
  EXPECT_EQ(saved.dump(), R"({"ik":"k9","lt":[{"i":"f1","t":1700000000}],"it":[],"ie":[{"i":"f2","t":4},{"i":"f3","t":1}]})");

  SocialData loaded;
  // This entry is in no saved list, so the comparison fails if Load adds to the lists instead of
  // replacing them.
  loaded.itemTimestamps = {{"stale", 1}};
  loaded.Load(&saved);
  EXPECT_EQ(loaded.Save(), saved);
  loaded.Load(nullptr);  // nothing changes
  EXPECT_EQ(loaded.Save(), saved);
  // The empty element reads as an empty id and 0, 9.9 is cut to 9, and the absent "ik" clears the
  // key loaded before.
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

// The device's clock at a UTC instant and in a time zone, put back afterwards.
class GiftClock : public ::testing::Test {
 protected:
  void SetUp() override {
    // The value is copied into a string because a later setenv may invalidate the pointer from
    // getenv. Whether TZ was set is kept apart, as an unset variable differs from an empty one.
    const char* old = std::getenv("TZ");
    hadZone_ = old != nullptr;
    if (hadZone_) oldZone_ = old;
  }
  void TearDown() override {
    System::Clock::SetSources({}, {});
    if (hadZone_) setenv("TZ", oldZone_.c_str(), 1);
    else unsetenv("TZ");
  }
  // Freezes the clock at the given instant. The ticks are captured by value, since the source is
  // called after this method has returned.
  void At(const char* zone, const char* utc) {
    setenv("TZ", zone, 1);
    const int64_t ticks = System::DateTime::Parse(utc, System::DateTimeStyles::AdjustToUniversal).Ticks();
    System::Clock::SetSources([ticks] { return ticks; }, {});
  }
  static int32_t UnixSeconds(const char* utc) {
    const auto at = System::DateTime::Parse(utc, System::DateTimeStyles::AdjustToUniversal);
    return static_cast<int32_t>((at - System::DateTime::UnixEpoch).TotalSeconds());
  }

 private:
  bool hadZone_ = false;
  std::string oldZone_;
};

TEST_F(GiftClock, OneLifeAndOneItemAFriendADay) {
  // Berlin is at UTC+1 on this date, so now is 13:00 on 10 March and the stamp below is 13:00 on 9
  // March.
  At("Europe/Berlin", "2026-03-10T12:00:00Z");
  SocialData social;
  social.lifeTimestamps = {{"f1", UnixSeconds("2026-03-09T12:00:00Z")}};
  EXPECT_TRUE(social.GiftLifeToFriend("f1"));  // yesterday's gift
  EXPECT_EQ(social.lifeTimestamps[0].timestamp, UnixSeconds("2026-03-10T12:00:00Z"));
  EXPECT_FALSE(social.GiftLifeToFriend("f1"));  // again today
  EXPECT_TRUE(social.GiftLifeToFriend("f2"));   // a first gift
  EXPECT_TRUE(social.GiftItemToFriend("f1"));   // items are counted apart
  EXPECT_FALSE(social.GiftItemToFriend("f1"));
  EXPECT_FALSE(social.GiftLifeToFriend(std::nullopt));
  // The renewed gift to f1 changed its entry in place and only f2 was added; the refused calls
  // added nothing.
  EXPECT_EQ(social.lifeTimestamps.size(), 2u);
}

// Zone names of the Etc/GMT form carry an inverted sign: GMT+8 lies eight hours behind UTC.
TEST_F(GiftClock, WestOfUtcALateGiftBlocksOnlyUntilLocalMidnight) {
  // 23:30 at UTC-8 is already the next day in UTC.
  At("Etc/GMT+8", "2026-03-11T07:30:00Z");
  SocialData social;
  EXPECT_TRUE(social.GiftLifeToFriend("f1"));
  At("Etc/GMT+8", "2026-03-11T07:50:00Z");  // 23:50, the same local day
  EXPECT_FALSE(social.GiftLifeToFriend("f1"));
  At("Etc/GMT+8", "2026-03-11T08:10:00Z");  // 00:10 the next local day
  // The recorded gift of 07:30 UTC fell on 10 March locally and now it is 11 March there. Both
  // instants share the UTC date 11 March, so comparing UTC days would refuse this gift.
  EXPECT_TRUE(social.GiftLifeToFriend("f1"));
}

TEST(SocialData, AReceivedItemRaisesTheFriendsEpisodeOnly) {
  SocialData social;
  EXPECT_FALSE(social.ReceiveItemFromFriend(std::nullopt, 1));
  EXPECT_TRUE(social.ReceiveItemFromFriend("f1", 5));
  // A lower episode is refused and must not pull the stored 5 down, which the check after the next
  // call confirms.
  EXPECT_FALSE(social.ReceiveItemFromFriend("f1", 3));
  EXPECT_FALSE(social.ReceiveItemFromFriend("f1", 5));
  EXPECT_EQ(social.receiveItemEpisodes[0].timestamp, 5);
  EXPECT_TRUE(social.ReceiveItemFromFriend("f1", 6));
  EXPECT_EQ(social.receiveItemEpisodes[0].timestamp, 6);
  EXPECT_EQ(social.receiveItemEpisodes.size(), 1u);
}

}  // namespace
