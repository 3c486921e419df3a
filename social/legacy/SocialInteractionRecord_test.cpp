#include "social/legacy/SocialInteractionRecord.h"

#include <gtest/gtest.h>

#include "testing/backend/SocialTestServer.h"

namespace {

using Testing::SocialTestServer;

constexpr const char* kSalt = "Ab3dEf6hIj9lMn";

std::string Signed(const std::string& data, const std::string& serviceField = "0",
                   const std::string& serviceInDigest = "SocialServiceType_Facebook") {
  return SocialTestServer::Record(kSalt, data, 2, "FB_7", "Ada", "Fern", serviceField, serviceInDigest, "1.5.0", 42);
}

TEST(SocialInteractionRecord, ReadsASignedRecordFromTheEnd) {
  const auto interaction = SocialInteraction::deserialize(Signed("req:9,1"), kSalt);
  ASSERT_TRUE(interaction.has_value());
  EXPECT_EQ(interaction->interactionData, "req:9,1");  // its own colon kept
  EXPECT_EQ(interaction->interactionType, 2);
  EXPECT_EQ(interaction->appVersion, "1.5.0");
  EXPECT_EQ(interaction->age, 42);
  EXPECT_EQ(interaction->interactionId, "");
  EXPECT_FALSE(SocialInteraction::deserialize(Signed("req:9,1"), "another salt").has_value());
}

TEST(SocialInteractionRecord, FieldCounts) {
  const std::string ten = Signed("d");
  const auto fields = SocialInteractionRecord::Split(ten);
  ASSERT_TRUE(fields.has_value());
  EXPECT_EQ(fields->data, "d");
  EXPECT_EQ(fields->userId, "FB_7");
  const std::string nine = ten.substr(ten.find(':') + 1);
  EXPECT_FALSE(SocialInteractionRecord::Split(nine).has_value());
  EXPECT_FALSE(SocialInteraction::deserialize(nine, kSalt).has_value());
  EXPECT_FALSE(SocialInteraction::deserialize("", kSalt).has_value());
}

TEST(SocialInteractionRecord, TheServiceTypeEntersTheDigestByName) {
  struct Case {
    std::string field;
    std::string inDigest;
  };
  const Case cases[] = {{"x", "SocialServiceType_Facebook"}, {"1", "SocialServiceType_Gamecenter"}, {"7", "7"}};
  for (const Case& c : cases) EXPECT_TRUE(SocialInteraction::deserialize(Signed("d", c.field, c.inDigest), kSalt)) << c.field;
  EXPECT_FALSE(SocialInteraction::deserialize(Signed("d", "7", "SocialServiceType_Facebook"), kSalt));
}

TEST(SocialInteractionRecord, AnUpperCaseDigestDoesNotMatch) {
  std::string record = Signed("d");
  const auto fields = SocialInteractionRecord::Split(record);
  ASSERT_TRUE(fields.has_value());
  std::string upper = fields->digest;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  ASSERT_NE(upper, fields->digest);
  record.replace(record.find(fields->digest), fields->digest.size(), upper);
  EXPECT_FALSE(SocialInteraction::deserialize(record, kSalt).has_value());
}

}  // namespace
