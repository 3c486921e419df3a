#include "tuning/tables/TitleConstants.h"

#include <gtest/gtest.h>

#include "tuning/build/SupportedContent.h"
#include "tuning/tables/TitleVariable.h"

namespace Harrowind::TQV {
namespace {

class TitleConstantsTest : public ::testing::Test {
 protected:
  void SetCap(int32_t cap) {
    SupportedContent::SetSessionAsset([cap] {
      auto content = std::make_shared<SupportedContent>();
      content->LevelCap = cap;
      return content;
    });
  }
  void TearDown() override { SupportedContent::SetSessionAsset({}); }
};

TEST_F(TitleConstantsTest, EmptyObjectGivesTheDefaults) {
  SetCap(2000);
  const auto t = TitleConstants::Create("{}");
  EXPECT_EQ(t->LevelCap, 0);
  EXPECT_EQ(t->HeartRefillCurrency, "CO");
  EXPECT_EQ(t->LeaderboardUnlockLevel, 15);
  EXPECT_EQ(t->batchInterval, 60000);
  EXPECT_TRUE(t->CanStackErrorPopups);
  EXPECT_FALSE(t->DefaultCatalog);
  EXPECT_EQ(t->FacebookLikeUrl, TitleConstants::DefaultFacebookLikeUrl);
}

TEST_F(TitleConstantsTest, LevelCapIsCappedByTheSupportedContent) {
  struct Case {
    const char* json;
    int32_t supported;
    int32_t expected;
  };
  for (const Case& c : {Case{R"({"LevelCap": 5000})", 2000, 2000}, Case{R"({"LevelCap": 1500})", 2000, 1500},
                        Case{R"({"LevelCap": "1200"})", 2000, 1200}, Case{R"({"LevelCap": 900})", 0, 0}}) {
    SetCap(c.supported);
    EXPECT_EQ(TitleConstants::Create(c.json)->LevelCap, c.expected) << c.json;
  }
  // No asset in the session hub: an empty one stands in, with cap 0.
  SupportedContent::SetSessionAsset([] { return std::shared_ptr<SupportedContent>(); });
  EXPECT_EQ(TitleConstants::Create(R"({"LevelCap": 900})")->LevelCap, 0);
}

TEST_F(TitleConstantsTest, MembersMayComeAsTextAndBadTextRaises) {
  SetCap(10);
  const auto t = TitleConstants::Create(R"({"DailyLoginBonus": "true", "CostPerCoin": "0.5", "batchInterval": "120000"})");
  EXPECT_TRUE(t->DailyLoginBonus);
  EXPECT_FLOAT_EQ(t->CostPerCoin, 0.5f);
  EXPECT_EQ(t->batchInterval, 120000);
  EXPECT_ANY_THROW(TitleConstants::Create(R"({"HeartRefillCost": "ten"})"));
  EXPECT_ANY_THROW(TitleConstants::Create("not json"));
}

TEST_F(TitleConstantsTest, OverridesAndLoginSwitches) {
  TitleConstants t;
  t.LevelCap = 40;
  t.LoadOverrides({{"HeartRefillCost", "ten"}, {"LevelCap", "ten"}, {"DwimbleWheel", "TRUE"}, {"DailyLoginBonus", "yes"},
                   {"Android_DwimbleWheelSessionLimit", "3"}, {"DefaultCatalog", "v2"}});
  EXPECT_EQ(t.HeartRefillCost, 0);
  EXPECT_EQ(t.LevelCap, 40);
  EXPECT_TRUE(t.DwimbleWheel);
  EXPECT_FALSE(t.DailyLoginBonus);
  EXPECT_EQ(t.DwimbleWheelSessionLimit, 3);
  EXPECT_EQ(t.DefaultCatalog, "v2");

  for (const auto& [value, allowed] : {std::pair{0, false}, std::pair{-1, false}, std::pair{1, true}}) {
    t.AllowFBLogin = value;
    EXPECT_EQ(t.AllowFacebookLogin(), allowed) << value;
  }
}

TEST(TitleVariable, ReadsOverItsDefaults) {
  const auto v = TitleVariable::Create(R"({"RemoveAdCap": true})");
  EXPECT_TRUE(v->RemoveAdCap);
  EXPECT_EQ(v->AdCapacity, 2);
  EXPECT_EQ(v->RemoveAdCapSegmentId, "");
}

}  // namespace
}  // namespace Harrowind::TQV
