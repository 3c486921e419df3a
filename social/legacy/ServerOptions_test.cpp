#include "social/legacy/ServerOptions.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "social/legacy/UrlConnection.h"
#include "testing/backend/SocialTestServer.h"

namespace {

std::vector<uint8_t> Table(uint8_t first) {
  std::vector<uint8_t> table(200);
  for (size_t i = 0; i < table.size(); ++i) table[i] = static_cast<uint8_t>(first + i * 7);
  return table;
}

TEST(ServerOptions, SaltsComeFromTheTableAndTheirSlotAlone) {
  const ServerOptions one("http://a", Table(1), 100, 30000, nullptr);
  const ServerOptions two("http://b", Table(1), 100, 10, nullptr);
  const ServerOptions other("http://a", Table(2), 100, 30000, nullptr);
  const std::string salts[] = {one.getInteractionSalt(), one.getInteractionQuerySalt(), one.getGamestateSalt()};
  for (const std::string& salt : salts) {
    EXPECT_EQ(salt.size(), ServerOptions::saltLength);
    EXPECT_EQ(salt.find_first_not_of(ServerOptions::alphaNumeric), std::string::npos);
  }
  EXPECT_NE(salts[0], salts[1]);
  EXPECT_NE(salts[1], salts[2]);
  EXPECT_EQ(two.getInteractionSalt(), salts[0]);  // another client, the same table
  EXPECT_NE(other.getInteractionSalt(), salts[0]);
  // Only the first 100 bytes count, and the server derives the same.
  std::vector<uint8_t> longer = Table(1);
  longer[150] ^= 0xFF;
  EXPECT_EQ(ServerOptions("", longer, 100, 0, nullptr).getGamestateSalt(), salts[2]);
  const std::vector<uint8_t> table = Table(1);
  const std::vector<uint8_t> first100(table.begin(), table.begin() + 100);
  EXPECT_EQ(Testing::SocialTestServer::Salt(first100, ServerOptions::InteractionSlot), salts[0]);

  uint8_t key[16] = {};
  uint8_t salt[16] = {};
  one.getSaveKey(key, sizeof key);
  one.getSaveSalt(salt, sizeof salt);
  EXPECT_NE(std::vector<uint8_t>(key, key + 16), std::vector<uint8_t>(salt, salt + 16));
}

TEST(ServerOptions, AnEmptyTableGivesEmptySalts) {
  const ServerOptions options("", {}, 100, 0, nullptr);
  EXPECT_EQ(options.getInteractionSalt(), "");
  EXPECT_EQ(options.getSaltString(ServerOptions::InteractionSlot, 0), "");
  uint8_t key[4] = {9, 9, 9, 9};
  options.getGlobalSaveKey(key, sizeof key);
  EXPECT_EQ(std::vector<uint8_t>(key, key + 4), (std::vector<uint8_t>{9, 9, 9, 9}));
  EXPECT_EQ(ServerOptions("", Table(1), 100, 0, nullptr).getSaltString(ServerOptions::InteractionSlot, 0), "");
}

TEST(ServerOptions, AGivenMangleFunctionMakesTheBytes) {
  const ServerOptions options("", Table(1), 100, 0, [](uint8_t* d, uint32_t n, const uint8_t*, uint32_t) {
    for (uint32_t i = 0; i < n; ++i) d[i] = 7;
    return true;
  });
  uint8_t key[3] = {};
  options.getSaveKey(key, sizeof key);
  EXPECT_EQ(std::vector<uint8_t>(key, key + 3), (std::vector<uint8_t>{7, 7, 7}));
}

TEST(ServerOptions, VersionReplies) {
  struct Case {
    std::string reply;
    bool newer;
  };
  const Case cases[] = {
      {R"({"version":"1.5.1"})", true},
      {R"({"version":"1.5.0"})", false},
      {R"({"build":"9.9.9"})", false},
      {"", false},
  };
  for (const Case& c : cases) {
    ServerOptions options("", {}, 0, 0, nullptr);
    UrlConnection connection;
    options.versionCheckConnection = std::make_shared<UrlConnection>();
    ServerOptions::CheckForAppUpdatesSuccess(&options, std::vector<uint8_t>(c.reply.begin(), c.reply.end()), connection);
    EXPECT_EQ(options.foundNewerVersion(), c.newer) << c.reply;
    EXPECT_EQ(options.versionCheckConnection, nullptr);
  }
  // A version that is no number fails the reply, so the connection tells the failure handler.
  ServerOptions options("", {}, 0, 0, nullptr);
  UrlConnection connection;
  const std::string reply = R"({"version":"1.x"})";
  EXPECT_THROW(ServerOptions::CheckForAppUpdatesSuccess(&options, std::vector<uint8_t>(reply.begin(), reply.end()), connection),
               std::runtime_error);
  EXPECT_FALSE(options.foundNewerVersion());
}

}  // namespace
