/*
 * Exercises the social manager from its empty state up to replies fetched over HTTP, reading and
 * setting its public fields directly. Some tests hand bytes straight to a static callback; others
 * queue an answer on a local test server, send a request and settle the connection before checking
 * anything. The signed records are built from the same table the manager is constructed with, so a
 * digest mismatch occurs only where a test makes one. Flags and callbacks that a retrieval would
 * have in place are set by hand before the reply is delivered.
 */
#include "social/legacy/SocialManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/engine/Application.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/MainThread.h"
#include "social/legacy/VantorSocialManager.h"
#include "social/legacy/testing/UrlConnectionTestSupport.h"
#include "testing/backend/SocialTestServer.h"

namespace {

using Testing::SocialTestServer;

// A repeatable key table: entry i is i * 31 + 7 cut to a byte, so entries 0, 1, 8 and 9 are 7, 38,
// 255 and 30. It must give the same bytes on each call, because the manager and the expected salt
// are built from separate calls.
std::vector<uint8_t> Table() {
  std::vector<uint8_t> table(4096);
  for (size_t i = 0; i < table.size(); ++i) table[i] = static_cast<uint8_t>(i * 31 + 7);
  return table;
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A blob of game state preceded by its gift text of length n (as written in the length word).
std::vector<uint8_t> GiftBlob(const std::string& text, int32_t n, const std::string& state) {
  // The header is 12 bytes: an eight-byte mark, then n with its lowest byte first, so 99 becomes
  // 63 00 00 00 in hex. Keeping n apart from the text's real length lets a test write a length
  // word that lies.
  std::vector<uint8_t> blob = Bytes("gift....");
  for (int shift = 0; shift < 32; shift += 8) blob.push_back(static_cast<uint8_t>(static_cast<uint32_t>(n) >> shift));
  blob.insert(blob.end(), text.begin(), text.end());
  blob.insert(blob.end(), state.begin(), state.end());
  return blob;
}

SocialFriendRef Friend(const std::string& id, SocialServiceType type = SocialServiceType_Facebook,
                       const std::string& unique = "") {
  // The names are derived from the id, so FB_1 is called FFB_1. A signed record names its sender
  // Ada, which lets a test tell a friend already in the list from one made out of a record.
  return std::make_shared<SocialFriend>("F" + id, "L" + id, id, unique, "", "", type);
}

void Settle(UrlConnection& connection) { Testing::SettleConnection(connection); }

// Gives each test a fresh manager and the helpers that sign records the way that manager checks
// them.
class SocialManagerTest : public ::testing::Test {
 protected:
  // Declared before the manager, so it is built first and destroyed last, and the engine runtime
  // is there for the manager's whole life.
  Engine::HeadlessRuntime runtime;
  // This base address appears as it stands in the URLs the manager builds. Tests that need a reply
  // use the test server's own address instead.
  VantorSocialManager manager{"http://127.0.0.1:1", Table()};

  std::string Salt() const {
    // Only the first 100 bytes of the table go into the salt, together with the interaction slot.
    // The empty-state test compares this with the manager's own salt; if the two drifted apart,
    // the signed records below would be refused.
    const std::vector<uint8_t> table = Table();
    return SocialTestServer::Salt(std::vector<uint8_t>(table.begin(), table.begin() + 100), ServerOptions::InteractionSlot);
  }
  // As the interactions reply signs it: the service type in decimal.
  std::string Record(const std::string& data, const std::string& sender, int32_t type = GiveLife) const {
    return SocialTestServer::Record(Salt(), data, type, sender, "Ada", "Fern", "0", "0", "1.5.0", 9);
  }
  // As a game state's gifts sign it: the service type by name.
  std::string GiftRecord(const std::string& data, const std::string& sender) const {
    return SocialTestServer::Record(Salt(), data, GiveLife, sender, "Ada", "Fern", "0", "SocialServiceType_Facebook", "1.5.0", 9);
  }
};

TEST_F(SocialManagerTest, TheEmptyStateAnswersNothing) {
  EXPECT_FALSE(manager.isLoggedIn(SocialServiceType_Facebook));
  EXPECT_FALSE(manager.SocialManager::isLoggedIn());
  // Logging out of a service that was not registered must simply return.
  manager.logout(SocialServiceType_Facebook);
  // With empty lists even index 0 is out of range, so all three must give null.
  for (const int32_t index : {-1, 0, 1}) {
    EXPECT_EQ(manager.getSocialService(index), nullptr);
    EXPECT_EQ(manager.getFriend(index), nullptr);
  }
  EXPECT_EQ(manager.getFriendWithId("FB_1"), nullptr);
  EXPECT_EQ(manager.getFriendCount(), 0);
  EXPECT_FALSE(manager.deleteAppRequest(0, "r1"));
  EXPECT_FALSE(manager.postMessage(SocialServiceType_Facebook, "m", nullptr, nullptr));
  EXPECT_FALSE(manager.interactWithFriend({Friend("FB_1")}, GiveLife, "d", nullptr, nullptr));
  EXPECT_FALSE(manager.retrieveSocialInteractions(nullptr, nullptr));
  EXPECT_EQ(manager.InteractionSalt(), Salt());
}

TEST_F(SocialManagerTest, TheMetadataQueueLeavesInFifties) {
  // The first id holds an ampersand, an equals sign and a space, so written raw it would add a
  // second u1 parameter to the URL.
  for (int i = 0; i < 120; ++i) manager.metaDataQueue.push_back(Friend(i == 0 ? "FB_1&u1=x y" : "FB_" + std::to_string(i)));
  const std::string first = manager.checkMetaDataQueue();
  // Searching backwards from position 0 makes this a test of how the URL begins. The odd id must
  // arrive escaped as one value, with friend 1 following as the real u1.
  EXPECT_EQ(first.rfind("http://127.0.0.1:1/getmetadata.php?v=1&u0=FB_1%26u1%3Dx%20y&u1=FB_1&", 0), 0u) << first;
  EXPECT_NE(first.find("&u49=FB_49"), std::string::npos);
  EXPECT_EQ(first.find("&u50="), std::string::npos);
  // Building a URL also takes its friends off the queue: 120 goes to 70, then 20, then 0.
  EXPECT_EQ(manager.metaDataQueue.size(), 70u);
  EXPECT_NE(manager.checkMetaDataQueue(), "");
  EXPECT_EQ(manager.metaDataQueue.size(), 20u);
  // Numbering starts again at u0 in each batch, so the last one runs from FB_100 as u0 to FB_119
  // as u19.
  EXPECT_NE(manager.checkMetaDataQueue().find("&u19=FB_119"), std::string::npos);
  EXPECT_TRUE(manager.metaDataQueue.empty());
  // Empty text means there is nothing to ask for.
  EXPECT_EQ(manager.checkMetaDataQueue(), "");
}

TEST_F(SocialManagerTest, PollsAtOnceAndThenEveryThirtySeconds) {
  // The first tick asks for a poll without waiting, and its own 16 ms do not count towards the
  // next interval.
  EXPECT_TRUE(manager.tickSocialPolling(16));
  int32_t steps = 0;
  // Counts the tick that answers true as well: 1875 ticks of 16 ms make exactly 30000, so reaching
  // the interval is enough and it need not be passed. The bound of 5000 ends the loop if no poll
  // comes.
  do {
    ++steps;
  } while (!manager.tickSocialPolling(16) && steps < 5000);
  EXPECT_EQ(steps * 16, 30000);
}

TEST_F(SocialManagerTest, GiftBlobs) {
  struct Case {
    std::vector<uint8_t> blob;
    int32_t start;
    size_t interactions;
  };
  // The unsigned line in the middle must be skipped without ending the read, so two interactions
  // are expected from three lines.
  const std::string records = GiftRecord("r1,1", "FB_1") + "\nnot a record\n" + GiftRecord("r2,1", "FB_2");
  // The expected start tells where the game state begins: 0 when the blob is too short or lacks
  // the mark, 8 when the mark is there but the length is missing, zero or too large, and 12 plus
  // the text's length when the gifts can be read.
  const Case cases[] = {
      {Bytes("gift1234"), 0, 0},                                   // 8 bytes
      {Bytes("nope12345678state"), 0, 0},                          // no mark
      {Bytes("gift123456"), 8, 0},                                 // 10 bytes: no room for the length
      {GiftBlob("", 0, "state"), 8, 0},                            // n = 0
      {GiftBlob("abc", 99, ""), 8, 0},                             // past the end
      {GiftBlob(records, static_cast<int32_t>(records.size()), "STATE"), static_cast<int32_t>(records.size()) + 12, 2},
  };
  for (const Case& c : cases) {
    // No case expects -1, so a call that leaves the start unset fails.
    int32_t start = -1;
    const auto list = manager.getSocialInteractionsFromGamestateData(c.blob, static_cast<int32_t>(c.blob.size()), start);
    EXPECT_EQ(start, c.start);
    EXPECT_EQ(list.size(), c.interactions);
  }
}

TEST_F(SocialManagerTest, TheInteractionQueueRefusesAQueuedId) {
  SocialInteraction interaction;
  interaction.interactionId = "i1";
  // The second call carries an id that is still queued, so the count stays at 1.
  SocialManager::gotSocialInteraction(&manager, interaction);
  SocialManager::gotSocialInteraction(&manager, interaction);
  EXPECT_EQ(manager.getSocialInteractionCount(), 1);
  // The debug push skips the duplicate check, which brings the count to 2 with the same id.
  manager.debugPushSocialInteraction(interaction);
  EXPECT_EQ(manager.getSocialInteractionCount(), 2);
  // Nothing may be popped while a retrieval is running, even though two interactions are waiting.
  manager.retrievingSocialInteractions = true;
  EXPECT_FALSE(manager.popSocialInteraction().has_value());
  manager.retrievingSocialInteractions = false;
  EXPECT_EQ(manager.popSocialInteraction()->interactionId, "i1");
  // Popping also records the id as the last one applied.
  EXPECT_EQ(manager.lastAppliedSocialInteractionId, "i1");
}

TEST_F(SocialManagerTest, OnePersonOnTwoNetworksShowsThroughTheHigherPriority) {
  const SocialFriendRef facebook = Friend("FB_1", SocialServiceType_Facebook, "person");  // priority 2
  const SocialFriendRef hive = Friend("HV_1", SocialServiceType_Hive, "person");          // priority 3
  manager.socialFriends = {facebook, hive};
  // A friend hidden for want of metadata takes no part in the comparison, so neither entry becomes
  // secondary.
  facebook->hiddenDueToMissingMetadata = true;
  manager.detectSecondaryFriends();
  EXPECT_FALSE(facebook->hiddenAsSecondary);
  EXPECT_FALSE(hive->hiddenAsSecondary);
  // Now both are visible and share the same unique id, so the one with priority 2 gives way to the
  // one with 3.
  facebook->hiddenDueToMissingMetadata = false;
  manager.detectSecondaryFriends();
  EXPECT_TRUE(facebook->hiddenAsSecondary);
  EXPECT_FALSE(hive->hiddenAsSecondary);

  manager.setFriendHidden(hive, true);
  // Hiding twice must leave a single entry in the list, which holds user ids; one unhide then
  // empties it and clears the friend's flag.
  manager.setFriendHidden(hive, true);
  EXPECT_EQ(manager.hiddenFriends, (std::vector<std::string>{"HV_1"}));
  EXPECT_TRUE(manager.isFriendHiddenByUser(*hive));
  manager.setFriendHidden(hive, false);
  EXPECT_TRUE(manager.hiddenFriends.empty());
  EXPECT_FALSE(hive->hiddenByUser);
}

TEST_F(SocialManagerTest, RepliesFromTheServerReachTheirCallbacks) {
  SocialTestServer server;
  manager.socialFriends = {Friend("FB_1"), Friend("FB_2")};
  // Starts both friends hidden, so that the reply's effect on FB_1 alone can be seen.
  for (const auto& social : manager.socialFriends) social->hiddenDueToMissingMetadata = true;
  UrlConnection connection;

  // Metadata: a known friend takes it, colons and all; the hub's map wants a refresh.
  server.Answer("/meta", "FB_1:12:abc\nFB_9:3\nnothing");
  ASSERT_TRUE(connection.NewRequest(server.BaseAddress() + "/meta", &SocialManager::gotMetaDataCallback,
                                    &SocialManager::gotMetaDataFailedCallback, &manager, 5.0f));
  Settle(connection);
  // The line is split at its first colon only. FB_9 matches no friend and the last line has no
  // colon, so neither changes anything, and FB_2 stays hidden because the reply does not mention
  // it.
  EXPECT_EQ(manager.getFriend(0)->metaData, "12:abc");
  EXPECT_FALSE(manager.getFriend(0)->hiddenDueToMissingMetadata);
  EXPECT_TRUE(manager.getFriend(1)->hiddenDueToMissingMetadata);
  EXPECT_TRUE(manager.isMapUpdateNeeded());
  // The progress is the number at the front of the metadata: 12 from "12:abc".
  EXPECT_EQ(VantorSocialManager::getLevelProgressForFriend(*manager.getFriend(0)), 12);

  // Interactions: id and record pairs; a wrong digest is dropped, an unknown sender joins.
  std::vector<SocialInteraction> heard;
  manager.retrievingSocialInteractionsUserCallback = [&](void*, const SocialInteraction& i) { heard.push_back(i); };
  manager.pRetrievingSocialInteractionsUserData = &manager;
  std::string forged = Record("r9,1", "FB_2");
  // Overwrites in place, so the record keeps its length and must be refused for its content.
  forged.replace(forged.size() - 40, 4, "0000");
  // The closing i4 has no record after it and is dropped; with i2 forged, only i1 and i3 are
  // heard.
  server.Answer("/interactions", "i1\n" + Record("r1,1", "FB_1") + "\ni2\n" + forged + "\ni3\n" + Record("r3,1", "FB_5") + "\ni4");
  manager.retrievingSocialInteractions = true;
  ASSERT_TRUE(connection.NewRequest(server.BaseAddress() + "/interactions", &SocialManager::gotSocialInteractionsCallback,
                                    &SocialManager::gotSocialInteractionsFailedCallback, &manager, 5.0f));
  Settle(connection);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].interactionId, "i1");
  EXPECT_EQ(heard[0].interactionData, "r1,1");
  EXPECT_EQ(heard[0].socialFriend.firstName, "FFB_1");  // the known friend's record
  EXPECT_EQ(heard[1].socialFriend.userId, "FB_5");
  EXPECT_EQ(manager.getFriendCount(), 3);
  // The sender who joins has no metadata yet and so starts hidden.
  EXPECT_TRUE(manager.getFriend(2)->hiddenDueToMissingMetadata);
  EXPECT_FALSE(manager.retrievingSocialInteractions);
  EXPECT_FALSE(manager.retrievingSocialInteractionsUserCallback);

  // A friend's game state with its gifts, told through the request's record.
  const std::string gifts = GiftRecord("r4,1", "FB_1");
  const std::vector<uint8_t> blob = GiftBlob(gifts, static_cast<int32_t>(gifts.size()), "STATE");
  server.Answer("/state", std::string(blob.begin(), blob.end()));
  auto stateConnection = std::make_shared<UrlConnection>();
  int32_t offset = -1;
  int32_t length = -1;
  size_t interactions = 0;
  // The static callback is handed only the connection, so this entry ties the connection to the
  // listener and must be in the list before the reply is settled.
  SocialManager::ConnectionCallback record;
  record.urlConnection = stateConnection;
  record.userData = &manager;
  record.callback = SocialManager::RetrieveGamestateForFriendCallback(
      [&](void*, const SocialFriendRef&, const std::vector<SocialInteraction>* list, const std::vector<uint8_t>*, int32_t o,
          int32_t n) {
        interactions = list != nullptr ? list->size() : 0;
        offset = o;
        length = n;
      });
  manager.connectionCallbacks.push_back(record);
  manager.retrieveGamestateForFriendUser = manager.getFriend(0);
  manager.retrievingGamestateForFriend = true;
  ASSERT_TRUE(stateConnection->NewRequest(server.BaseAddress() + "/state", &SocialManager::retrieveGamestateForFriendCallback,
                                          &SocialManager::retrieveGamestateForFriendFailedCallback, &manager, 5.0f));
  Settle(*stateConnection);
  EXPECT_EQ(interactions, 1u);
  EXPECT_EQ(offset, static_cast<int32_t>(gifts.size()) + 12);
  // The length covers only the state after the gifts, here the five letters of STATE.
  EXPECT_EQ(length, 5);
  EXPECT_FALSE(manager.retrievingGamestateForFriend);
}

TEST_F(SocialManagerTest, RefusedAndMalformedInteractionRepliesDeliverNothing) {
  int32_t heard = 0;
  for (const std::string& reply : {std::string("BAD_VERSION"), std::string("NO_DATA"), std::string("<html>"),
                                   std::string("i1")}) {
    // Installed again for each reply, since taking a reply can clear it; a cleared callback would
    // keep the count at 0 for the wrong reason.
    manager.retrievingSocialInteractionsUserCallback = [&](void*, const SocialInteraction&) { ++heard; };
    manager.pRetrievingSocialInteractionsUserData = &manager;
    UrlConnection connection;
    SocialManager::gotSocialInteractionsCallback(&manager, Bytes(reply), connection);
  }
  EXPECT_EQ(heard, 0);  // a lone line is no pair
  EXPECT_EQ(manager.getFriendCount(), 0);

  // A record with a bad number or too few fields is dropped; the rest is read.
  std::vector<std::string> ids;
  manager.retrievingSocialInteractionsUserCallback = [&](void*, const SocialInteraction& i) { ids.push_back(i.interactionId); };
  manager.pRetrievingSocialInteractionsUserData = &manager;
  // The record after i2 has ten fields and the one after i3 only three. Both good records come
  // from the same sender.
  const std::string reply = "i1\n" + Record("r1,1", "FB_1") + "\ni2\nd:x:FB_1:A:B:0:1:aa:9:z\ni3\na:b:c\ni4\n" +
                            Record("r4,1", "FB_1");
  UrlConnection connection;
  SocialManager::gotSocialInteractionsCallback(&manager, Bytes(reply), connection);
  EXPECT_EQ(ids, (std::vector<std::string>{"i1", "i4"}));
  EXPECT_EQ(manager.getFriendCount(), 1);  // the unknown sender, once
}

TEST_F(SocialManagerTest, APictureLandsUnderItsHexNameInsideThePicturesFolder) {
  SocialTestServer server;
  std::string png = "\x89PNG\r\n\x1a\n";
  // The explicit length of 16 is needed because the text starts with a zero byte, which would
  // otherwise end it at once. With the signature this makes 24 bytes, just enough for a width of 2
  // and a height of 3.
  png += std::string("\0\0\0\x0dIHDR\0\0\0\x02\0\0\0\x03", 16);
  server.Answer("/p.png", png);
  server.Answer("/bad.png", "not a picture");
  // Used raw in a path, this id would climb out of the pictures folder.
  const SocialFriendRef peer = Friend("../x");
  peer->userImageUrl = server.BaseAddress() + "/p.png";
  const SocialFriendRef broken = Friend("FB_2");
  broken->userImageUrl = server.BaseAddress() + "/bad.png";
  manager.updateFriendUserImage(peer);
  manager.updateFriendUserImage(peer);  // already queued
  manager.updateFriendUserImage(broken);
  EXPECT_EQ(manager.userImageQueue.size(), 2u);
  // Each check starts one download, so each must settle before the next.
  for (int i = 0; i < 2; ++i) {
    manager.checkUserImageQueue();
    EXPECT_TRUE(manager.IsRetrievingImages());
    Settle(*manager.userImageUrlConnection);
  }
  EXPECT_FALSE(manager.IsRetrievingImages());
  const std::filesystem::path data = Engine::Application::persistentDataPath();
  ASSERT_NE(peer->userImage, nullptr);
  EXPECT_EQ(peer->userImage->width, 2);
  EXPECT_EQ(peer->userImage->height, 3);
  // The name is the id's bytes in hex: two dots, a slash and an x give 2e, 2e, 2f and 78. The
  // ending is .jpg even for a PNG.
  EXPECT_TRUE(std::filesystem::exists(data / "SocialPictures" / "2e2e2f78.jpg"));
  EXPECT_FALSE(std::filesystem::exists(data.parent_path() / "x.jpg"));
  EXPECT_FALSE(std::filesystem::exists(data / "x.jpg"));
  EXPECT_EQ(broken->userImage, nullptr);
  // Bytes that do not decode leave neither a picture nor a file behind.
  EXPECT_FALSE(std::filesystem::exists(data / "SocialPictures" / "46425f32.jpg"));
}

}  // namespace
