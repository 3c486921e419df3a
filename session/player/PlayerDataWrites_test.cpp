/*
 * Checks what PlayerData sends to the backend when its setters run, and what it leaves in memory.
 * The fixture's account records each write as a map of key to text plus a retry flag, so the tests
 * call a setter and then read account->writes. Most setters are checked first for the exact keys
 * they send, and later tests parse the texts for the value forms. Log lines are checked too, since
 * for some failures the log is what tells them from success.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "session/player/PlayerData.h"
#include "session/player/testing/PlayerDataTestSupport.h"
#include "session/ports/AdvertsPort.h"
#include "session/ports/testing/FakeTutorial.h"
#include "session/ports/testing/ScopedPort.h"

namespace {

using Json = nlohmann::ordered_json;
using PlayerDataWritesTest = PlayerDataTest;

// Runs each setter alone and compares the full set of keys it sent, so a setter that begins to
// send a neighbouring record as well fails here. A new setter that writes to the backend belongs
// in this table.
TEST_F(PlayerDataWritesTest, EachWriteSendsOnlyItsKeys) {
  // The interstitial's write also counts it for the session: no adverts here.
  const Ports::Testing::ScopedPort<Ports::IAdverts> adverts(std::make_shared<Ports::NullAdverts>());
  struct Case {
    // Printed with a failed check, since the cases share the same assertion lines.
    const char* what;
    std::function<void(PlayerData&)> write;
    // The exact set, not a minimum: an extra key fails just as a missing one does.
    std::set<std::string> keys;
  };
  // Two cases send a pair of keys in one write: the promo code goes with its remaining count, and
  // the mini-game reset sends its keys together with the end time. Splitting either into two
  // writes would break the size check below.
  const Case cases[] = {
      {"tutorial", [](PlayerData& p) { p.SetTutorialVariable("t1", "2"); }, {"TutorialProgress"}},
      {"tutorial removed", [](PlayerData& p) { p.RemoveTutorialVariable("t1"); }, {"TutorialProgress"}},
      {"story", [](PlayerData& p) { p.SetStorylVariable("s", "1"); }, {"StoryProgress"}},
      {"daily bonus", [](PlayerData& p) { p.ResetSaveDailyBonus(2, 1, 2, "good"); }, {"DailyBonus"}},
      {"coupon", [](PlayerData& p) { p.SaveCoinsCouponData(true, 5, 1); }, {"CoinsCoupon"}},
      {"key collection", [](PlayerData& p) { p.SaveKeyCollection(1, 2); }, {"KeyCollection"}},
      {"promo code", [](PlayerData& p) { p.SavePromoCode("c", 1, 0); }, {"Promocode", "PromocodeRewardsRemainingCount"}},
      {"mini-game reset", [](PlayerData& p) { p.ResetMiniGame(3, 100); }, {"MiniGameKeys", "MiniGameEndTime"}},
      {"mini-game end", [](PlayerData& p) { p.SaveMiniGameEndTime(5'000'000'000); }, {"MiniGameEndTime"}},
      {"mini-game progress", [](PlayerData& p) { p.SaveMiniGameProgress(); }, {"MiniGameProgress"}},
      {"coin pot", [](PlayerData& p) { p.SaveMagicPot(); }, {"MagicPot"}},
      {"content", [](PlayerData& p) { p.SetContentViewed("c"); }, {"ContentViewed"}},
      {"survey", [](PlayerData& p) { p.SetSurveyViewed("s"); }, {"SurveyViewed"}},
      {"login time", [](PlayerData& p) { p.SetWelcomeBackLoginTime(); }, {"LastLogin"}},
      {"score mode", [](PlayerData& p) { p.SetScoreSystemMode("Hard"); }, {"ScoreSystemMode"}},
      {"leaderboard version", [](PlayerData& p) { p.SetSpellBookEventVersion("8"); }, {"SpellBookEventVersion"}},
      {"remove-ads sale", [](PlayerData& p) { p.SetRemoveAdSale(2); }, {"RemoveAd_Sale"}},
      {"offer wall", [](PlayerData& p) { p.SaveOFWTransaction("tx"); }, {"OFWTransactionId"}},
      {"interstitial", [](PlayerData& p) { p.InterstitialShown(); }, {"TotalInterstitialShown"}},
      {"sale purchase", [](PlayerData& p) { p.TrackFeatureSalePurchase("sale", "coins"); }, {"SalesTrack"}},
      {"sale view", [](PlayerData& p) { p.TrackFeatureSalePopupViewed("sale"); }, {"SalesTrack"}},
      {"offer purchase", [](PlayerData& p) { p.TrackOneTimeOfferItemPurchase("seq", "coins"); }, {"SalesTrack"}},
      {"offer view", [](PlayerData& p) { p.TrackOneTimeOfferPopupViewed("seq", 2); }, {"SalesTrack"}},
      {"any map", [](PlayerData& p) { p.SavePlayerData({{"PreBoosterAd", "{}"}}); }, {"PreBoosterAd"}},
  };
  for (const Case& c : cases) {
    // A new player for each case keeps one setter's state from changing what the next one sends.
    // The account is shared, so its list has to be cleared before the setter runs.
    PlayerData player;
    account->writes.clear();
    c.write(player);
    // Stops the test here when nothing was sent, because writes[0] is read below.
    ASSERT_EQ(account->writes.size(), 1u) << c.what;
    std::set<std::string> sent;
    for (const auto& [key, text] : account->writes[0].data) sent.insert(key);
    EXPECT_EQ(sent, c.keys) << c.what;
    EXPECT_FALSE(account->writes[0].showRetryRequestPrompt) << c.what;
  }
}

// The campaign setter compares each value with the one it holds and sends just those that changed,
// with the retry prompt allowed. The write count is cumulative through the test.
TEST_F(PlayerDataWritesTest, OnlyTheCampaignWriteMayOfferARetry) {
  PlayerData player;
  player.UpdateAppsFlyerCampaign("spring", "42");
  ASSERT_EQ(account->writes.size(), 1u);
  EXPECT_TRUE(account->writes[0].showRetryRequestPrompt);
  EXPECT_EQ(account->writes[0].data, (std::map<std::string, std::string>{{"AF_Campaign", "spring"}, {"AF_CampaignId", "42"}}));
  // Unchanged, empty or missing values send nothing.
  player.UpdateAppsFlyerCampaign("spring", "42");
  player.UpdateAppsFlyerCampaign("", std::nullopt);
  EXPECT_EQ(account->writes.size(), 1u);
  // The name changes from spring to summer while the id stays 42, so the second write carries
  // AF_Campaign alone.
  player.UpdateAppsFlyerCampaign("summer", "42");
  ASSERT_EQ(account->writes.size(), 2u);
  EXPECT_EQ(account->writes[1].data, (std::map<std::string, std::string>{{"AF_Campaign", "summer"}}));
}

// Follows the daily bonus record through three calls: an ordinary day, day 0 and a day past the
// end of the prize list.
TEST_F(PlayerDataWritesTest, DailyBonusDayAndPrize) {
  PlayerData player;
  player.ResetSaveDailyBonus(3, 2, 3, "great");
  // Day is sent as a number, but Week and NextDayTime are sent as text. Rewards is a JSON list
  // stored as text inside the record, so it needs a second parse. Day 3's prize sits at index 2,
  // and the next day is due 86400 seconds after kNow.
  Json sent = Json::parse(account->writes.back().data.at("DailyBonus"));
  EXPECT_EQ(sent.at("Day"), 3);
  EXPECT_EQ(sent.at("Week"), "2");
  EXPECT_EQ(sent.at("NextDayTime"), std::to_string(kNow + 86400));
  EXPECT_EQ(Json::parse(sent.at("Rewards").get<std::string>())[2], "great");
  EXPECT_TRUE(Logged("Daily Bonus7__3RewardDay3typegreat"));
  EXPECT_TRUE(Logged("Bonus Time Updated Successfully"));

  // Day 0 is stored as day 1, due now.
  player.ResetSaveDailyBonus(0, 1, 0, "good");
  sent = Json::parse(account->writes.back().data.at("DailyBonus"));
  EXPECT_EQ(sent.at("Day"), 1);
  EXPECT_EQ(sent.at("NextDayTime"), std::to_string(kNow));
  // Kept as the raw text, so the comparison after the day 8 call shows the list unchanged
  // character for character.
  const std::string rewards = sent.at("Rewards");

  // Day 8 lies outside the list: logged, the list kept, the map still sent.
  const size_t before = account->writes.size();
  player.ResetSaveDailyBonus(8, 1, 8, "bad");
  EXPECT_TRUE(Logged("Daily Bonus Parsing Error"));
  ASSERT_EQ(account->writes.size(), before + 1);
  sent = Json::parse(account->writes.back().data.at("DailyBonus"));
  EXPECT_EQ(sent.at("Day"), 8);
  EXPECT_EQ(sent.at("Rewards"), rewards);
  EXPECT_EQ(PlayerData::GetNextBonusTimeLeft(), 0);  // no session player
}

// An empty name must reach neither the local save nor the backend, while a real name reaches both
// once.
TEST_F(PlayerDataWritesTest, TutorialWithAnEmptyNameDoesNothing) {
  auto tutorial = std::make_shared<Ports::Testing::FakeTutorial>();
  Ports::Testing::ScopedPort<ITutorial> bound(tutorial);
  // A reference, so each check below reads the current count and not the one at this point.
  const int32_t& localWrites = tutorial->saveWrites;
  PlayerData player;
  player.SetTutorialVariable("", "1");
  EXPECT_EQ(localWrites, 0);
  EXPECT_TRUE(account->writes.empty());
  player.SetTutorialVariable("step", "4");
  EXPECT_EQ(localWrites, 1);
  // The record goes out whole, and the refused empty name has left no entry in it.
  EXPECT_EQ(account->writes.back().data.at("TutorialProgress"), R"({"step":"4"})");
  // Clearing locally keeps the backend's copy until the next write.
  player.ResetAllTutorial();
  EXPECT_EQ(player.GetTutorialVariable("step"), "");
  EXPECT_EQ(account->writes.size(), 1u);
}

// Pins the text forms that the backend stores and the edge values of the viewed flags and
// counters.
TEST_F(PlayerDataWritesTest, ValueForms) {
  PlayerData player;
  player.SavePromoCode("spring", 250, 3);
  // The promo record holds 250 as a JSON number, while the remaining count travels under its own
  // key as plain text.
  EXPECT_EQ(account->writes.back().data.at("Promocode"), R"({"spring":250})");
  EXPECT_EQ(account->writes.back().data.at("PromocodeRewardsRemainingCount"), "3");
  EXPECT_TRUE(Logged("Promo Code Updated Successfully"));

  // An entry alone does not mean viewed: "0" and an empty text both read as false.
  player.contentViewed["intro"] = "0";
  EXPECT_FALSE(player.GetContentViewed("intro"));
  player.SetContentViewed("intro");
  EXPECT_TRUE(player.GetContentViewed("intro"));
  player.contentViewed["blank"] = "";
  EXPECT_FALSE(player.GetContentViewed("blank"));

  // The stored count is one more than the number passed, so 2 becomes 3. A negative number creates
  // no entry.
  player.TrackOneTimeOfferPopupViewed("seq", 2);
  EXPECT_EQ(player.SalesTracking.Offers.at("seq").OffersViewed, 3);
  player.TrackOneTimeOfferPopupViewed("other", -1);
  EXPECT_FALSE(player.SalesTracking.Offers.contains("other"));

  account->loginServerTime = System::DateTime(2024, 3, 1, 12, 30, 0, System::DateTimeKind::Utc);
  player.SetWelcomeBackLoginTime();
  // The first 19 characters cover the date and time down to the second; what follows them is left
  // unchecked.
  EXPECT_EQ(account->writes.back().data.at("LastLogin").substr(0, 19), "2024-03-01T12:30:00");

  player.SavePlayerData({{"GoldCartProgress", "{}"}});
  EXPECT_TRUE(Logged("PlayerData Updated Successfully"));
}

}  // namespace

namespace {

// The badge queries are static and look at the session's player, so the hub must be started and
// its own player used; a local PlayerData would not be seen. The reply replaces the whole record:
// the collectibles badge goes and the avatars badge from the reply takes its place.
TEST_F(PlayerDataWritesTest, ClearedBadgesReplaceTheSessionRecord) {
  GameData* hub = StartHub();
  ASSERT_NE(hub, nullptr);
  PlayerData& player = *hub->playerData;
  player.SetBadges(NotificationBadgeData::Create(R"({"items":[{"id":"1","type":"collectibles","data":{"collectionId":"c1"}}]})"));
  EXPECT_TRUE(PlayerData::hasCollectibleBadge());
  // The reply has to be in place before the call, since the checks directly after it expect the
  // reply to have been handled.
  account->clearBadgesReply.Result.emplace();
  account->clearBadgesReply.Result->Badges = Json::parse(R"({"items":[{"id":"2","type":"avatars"}]})");
  TQV::PlayFabService::Api::Models::ClearBadgesRequest request;
  request.Clear = true;
  request.Type = "collectibles";
  player.ClearNotificationBadges(request);
  ASSERT_EQ(account->clearBadgesRequests.size(), 1u);
  EXPECT_FALSE(PlayerData::hasCollectibleBadge());
  EXPECT_TRUE(PlayerData::hasAvatarBadge());
  EXPECT_TRUE(Logged("The Response isTrue"));

  // A failed reply leaves the badges.
  account->clearBadgesReply.error.emplace();
  player.ClearNotificationBadges(request);
  EXPECT_TRUE(PlayerData::hasAvatarBadge());
  EXPECT_TRUE(Logged("The Response isFalse"));
}

}  // namespace
