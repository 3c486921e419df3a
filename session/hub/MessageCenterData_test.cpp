/*
 * Checks how interactions become messages, which repeats are refused, and how the list survives
 * saving, loading and removal. From builds the interactions; the plain tests need no session, and
 * those on MessageCenterHub start one because removal and the friend limit go through GameData.
 * The last test covers the notification badges, which need no session either.
 */
#include "session/hub/MessageCenterData.h"

#include <gtest/gtest.h>

#include "session/hub/GameData.h"
#include "session/hub/NotificationBadgeData.h"
#include "session/hub/SessionTestSupport.h"

namespace {

using Type = MessageCenterData::MessageCenterMessageType;

SocialInteraction From(const std::string& sender, int32_t type, const std::string& data) {
  SocialInteraction interaction;
  interaction.socialFriend = SocialFriend("Ada", "Fern", sender, "", "", "", SocialServiceType_Facebook);
  // Larger than 32 bits on purpose, to show the cut in AddMessage.
  interaction.age = (int64_t{1} << 32) + 7;
  interaction.interactionType = type;
  interaction.interactionData = data;
  return interaction;
}

TEST(MessageCenterData, RepeatedRequestsFromOneSender) {
  MessageCenterData centre;
  EXPECT_TRUE(centre.AddMessage(From("s1", 0, "r1")));
  EXPECT_FALSE(centre.AddMessage(From("s1", 0, "r2")));  // a second life request, whatever the episode
  EXPECT_TRUE(centre.AddMessage(From("s2", 0, "r3")));
  // The same sender is accepted again because the type differs: repeats are counted within one
  // type.
  EXPECT_TRUE(centre.AddMessage(From("s1", 1, "r4,2")));
  EXPECT_TRUE(centre.AddMessage(From("s1", 1, "r5,3")));  // an item request for another episode
  EXPECT_FALSE(centre.AddMessage(From("s1", 1, "r6,3")));
  ASSERT_EQ(centre.getMessageCount(), 4);
  const auto* first = centre.getMessage(0);
  EXPECT_EQ(first->senderName, "Ada Fern");
  EXPECT_EQ(first->age, 7);  // cut to 32 bits
  // Four messages are held, so index 4 is the first one past the end.
  EXPECT_EQ(centre.getMessage(4), nullptr);
  EXPECT_EQ(centre.getMessage(-1), nullptr);
}

TEST(MessageCenterData, WhatEachGiftReads) {
  // One row per interaction: its type and data, whether it is accepted, and the fields expected.
  // For a rejected row the fields after `added` are never compared, so their zeros are fillers.
  struct Case {
    int32_t type;
    const char* data;
    bool added;
    Type kind;
    int32_t episode, hammers;
    // Expected hammerCSGift: true only when the data carries a hammer quantity of its own.
    bool ownQuantity;
    int32_t booster;
  };
  // The rows cover quantities given and left out, a part that is no number, both ends outside the
  // booster range, a currency other than 0 or 1, and an unknown type. Expected -1 and 1 are the
  // defaults of fields that the type does not fill.
  for (const Case& c : {
           Case{3, "r,3,5", true, Type::GiveItem, 3, 5, true, -1},
           Case{3, "r,3", true, Type::GiveItem, 3, 1, false, -1},
           Case{3, "r,x", false, Type::None, 0, 0, false, 0},
           Case{6, "12,2", true, Type::GiveBooster, -1, 1, false, 11},
           Case{6, "13,2", false, Type::None, 0, 0, false, 0},
           Case{6, "0,2", false, Type::None, 0, 0, false, 0},
           Case{7, "2,100", false, Type::None, 0, 0, false, 0},
           Case{5, "4", true, Type::ReturnItem, 4, 1, false, -1},
           Case{42, "", true, Type::None, -1, 1, false, -1},
       }) {
    // A new list for each row, so no row is refused as a repeat of an earlier one.
    MessageCenterData centre;
    EXPECT_EQ(centre.AddMessage(From("s", c.type, c.data)), c.added) << c.type << " " << c.data;
    if (!c.added) continue;
    const auto& m = centre.messages.back();
    EXPECT_EQ(m.type, c.kind) << c.data;
    EXPECT_EQ(m.episodeIndex, c.episode) << c.data;
    EXPECT_EQ(m.hammerQuantity, c.hammers) << c.data;
    EXPECT_EQ(m.hammerCSGift, c.ownQuantity) << c.data;
    EXPECT_EQ(m.boosterType, c.booster) << c.data;
  }
}

TEST(MessageCenterData, ASavedListLoadsBackWholeAndABadEntryIsDroppedAlone) {
  Harrowind::Utilities::Testing::TestLogCapture log;
  MessageCenterData centre;
  ASSERT_TRUE(centre.AddMessage(From("s1", 3, "req,3,5")));
  // "2" is the episode here, as a returned item carries no request id; the empty id must still be
  // written as "fi".
  ASSERT_TRUE(centre.AddMessage(From("s2", 5, "2")));  // no app-request id
  ASSERT_TRUE(centre.AddMessage(From("s3", 7, "1,250")));
  auto saved = centre.Save();
  EXPECT_TRUE(saved["m"][0]["hcs"].is_boolean());
  EXPECT_EQ(saved["m"][1]["fi"], "");

  // Puts an entry whose type is text in second place, so that good messages on both sides show
  // that loading goes on after it.
  saved["m"].insert(saved["m"].begin() + 1, nlohmann::ordered_json{{"t", "x"}});
  MessageCenterData loaded;
  loaded.Load(&saved);
  ASSERT_EQ(loaded.getMessageCount(), 3);
  // Comparing the saved forms checks every stored field and the order at once.
  EXPECT_EQ(loaded.Save(), centre.Save());
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);

  // A message missing its members reads them as 0; the list is added to, not replaced.
  const nlohmann::ordered_json sparse = {{"m", {{{"n", "Bo"}}}}};
  loaded.Load(&sparse);
  ASSERT_EQ(loaded.getMessageCount(), 4);
  // 0 and not the -1 of a new message, which shows that Load clears the defaults before reading.
  EXPECT_EQ(loaded.messages.back().episodeIndex, 0);
  EXPECT_EQ(loaded.messages.back().type, Type::RequestLife);
  loaded.Load(nullptr);
  EXPECT_EQ(loaded.getMessageCount(), 4);
}

class MessageCenterHub : public SessionTest {};


TEST_F(MessageCenterHub, RemovingDeletesTheAppRequestAndReportsTheCount) {
  FakeScaleformUI* facade = StartHubWithFacade();
  ASSERT_NE(facade, nullptr);
  auto social = std::make_shared<FakeSocialManager>();
  GameData::Instance()->socialManager = social;
  MessageCenterData centre;
  ASSERT_TRUE(centre.AddMessage(From("s1", 2, "req1")));
  ASSERT_TRUE(centre.AddMessage(From("s2", 5, "1")));
  // Index 5 is outside the list: nothing is removed, but the count of 2 is reported all the same.
  centre.removeMessage(5);
  EXPECT_TRUE(facade->Called("SetNumberMessages 2"));
  // Removes the later message first, so the other one keeps index 0.
  centre.removeMessage(1);
  centre.removeMessage(0);
  // Only the life gift had a request id, so the returned item causes no call to the network.
  EXPECT_EQ(social->deleted, (std::vector<std::string>{"req1"}));
  EXPECT_TRUE(facade->Called("SetNumberMessages 0"));
}

TEST_F(MessageCenterHub, AnItemGiftAFriendCanNoLongerSendIsDiscarded) {
  GameData* hub = StartHub();
  // Records an item already received from s1 for episode 3, the pair that the first gift below
  // repeats.
  hub->socialData->receiveItemEpisodes.push_back({"s1", 3});
  auto social = std::make_shared<FakeSocialManager>();
  social->friends.emplace_back("", "", "s1", "", "", "", SocialServiceType_Facebook);
  hub->socialManager = social;
  MessageCenterData centre;
  EXPECT_FALSE(centre.AddMessage(From("s1", 3, "r,3")));
  EXPECT_TRUE(centre.AddMessage(From("s1", 3, "r,4")));
  // s9 is not among the friends, so the receive limit is not asked and the gift passes; the next
  // one fails as a repeat.
  EXPECT_TRUE(centre.AddMessage(From("s9", 3, "r,3")));
  EXPECT_FALSE(centre.AddMessage(From("s9", 3, "r,3")));  // already held
}

TEST(NotificationBadgeData, ClearingACollectionKeepsOtherBadges) {
  NotificationBadgeData badges;
  badges.AddBadge(NotificationBadgeData::TypeCollectibles, {{"collectionId", "c1"}, {"itemId", "a"}});
  // Shares collection "c1" but has another type, so it must outlast the clearing of that
  // collection.
  badges.AddBadge(NotificationBadgeData::TypeAvatars, {{"collectionId", "c1"}});
  badges.AddBadge(NotificationBadgeData::TypeCollectibles, {{"collectionId", "c2"}});
  // The 36 characters are 32 hexadecimal digits and four hyphens.
  EXPECT_EQ(badges.items[0].id.size(), 36u);
  EXPECT_NE(badges.items[0].id, badges.items[1].id);
  badges.RemoveCollectibleNotificationsFromCollection("c1");
  ASSERT_EQ(badges.items.size(), 2u);
  EXPECT_EQ(badges.items[0].type, NotificationBadgeData::TypeAvatars);
  EXPECT_EQ(badges.items[1].data.at("collectionId"), "c2");
  badges.RemoveNotificationsOfType(NotificationBadgeData::TypeCollectibles);
  ASSERT_EQ(badges.items.size(), 1u);
  EXPECT_EQ(badges.items[0].type, NotificationBadgeData::TypeAvatars);
}

}  // namespace
