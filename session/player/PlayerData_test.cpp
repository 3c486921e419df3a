/*
 * Checks how PlayerData is filled from its three sources: the login payload of text records, the
 * inventory reply and the locally saved JSON. Tests build a payload with the fixture's helpers,
 * load it, then look at the player, at the GameManager that receives some of the values, and at
 * the writes the load caused. Unreadable and missing records get as much attention as good ones,
 * because one bad text must not stop the rest. The GameManager instance and the Constants are
 * shared state, so a test that depends on them sets them itself.
 */
#include "session/player/PlayerData.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/rx/MessageBroker.h"
#include "session/hub/GameManager.h"
#include "session/player/testing/PlayerDataTestSupport.h"
#include "tuning/tables/Constants.h"

namespace {

using Json = nlohmann::ordered_json;

// Adds the payload filler and a GameManager to the common fixture, for tests that start from a
// login.
class PlayerDataLoadTest : public PlayerDataTest {
 protected:
  // The three records written when missing are present, so a load sends nothing of its own.
  static std::map<std::string, std::string> Written(std::map<std::string, std::string> data) {
    // try_emplace leaves a value the test already gave, so a test can pass its own CoinsCoupon,
    // for example, and still have the other two filled in.
    data.try_emplace("DailyBonus", R"({"Day":1})");
    data.try_emplace("KeyCollection", R"({"NextTime":0,"EndTime":0})");
    data.try_emplace("CoinsCoupon", "{}");
    return data;
  }
  // Some loaded values, such as the purchase count and the game event id, are kept on the
  // GameManager and not on the player. Tests that check them must create it before the load.
  GameManager* App() { return Engine::GameObject::Create("GameManager")->AddComponent<GameManager>(); }
};

// The flag is compared with the exact text "1"; it is not parsed as a boolean, so "true" counts as
// false.
TEST_F(PlayerDataLoadTest, OnlyTheTextOneMakesALegacyUser) {
  struct Case {
    const char* text;
    bool legacy;
  };
  for (const Case& c : {Case{"1", true}, Case{"true", false}, Case{"0", false}, Case{"", false}}) {
    // A new player each time, so the true of the first case cannot carry over into the others.
    PlayerData player;
    player.Load(Payload(Written({{"LegacyGameUser", c.text}})));
    EXPECT_EQ(player.LegacyGameUser, c.legacy) << c.text;
  }
}

// With 40 held by the app, a loaded 12 is ignored and a loaded 41 is taken. A stale record
// therefore cannot move the id backwards.
TEST_F(PlayerDataLoadTest, GameEventIdOnlyRises) {
  GameManager* app = App();
  ASSERT_NE(GameManager::Instance(), nullptr);
  app->gameEventId = 40;
  // The player can be a temporary, because the id lands on the GameManager.
  PlayerData().Load(Payload(Written({{"GameEventId", "12"}})));
  EXPECT_EQ(app->gameEventId, 40);
  PlayerData().Load(Payload(Written({{"GameEventId", "41"}})));
  EXPECT_EQ(app->gameEventId, 41);
}

// Covers the three ways the status can come about. The record wins when both keys are present, the
// version alone builds a status with a fixed group and leaderboard id, and with neither key the
// status stays empty.
TEST_F(PlayerDataLoadTest, SpellbookStatusFromItsRecordOrFromTheEventVersion) {
  PlayerData fromVersion;
  fromVersion.Load(Payload(Written({{"SpellBookEventVersion", "7"}})));
  ASSERT_TRUE(fromVersion.SpellbookStatus.has_value());
  EXPECT_EQ(fromVersion.SpellbookStatus->GroupId, "DavudAzOvuvudu");
  EXPECT_EQ(fromVersion.SpellbookStatus->LeaderboardId, "DavudAzOvuvudu");
  EXPECT_EQ(fromVersion.SpellbookStatus->LeaderboardVersion, 7);

  PlayerData both;
  // The two versions differ on purpose: 2 shows that the record was used, 7 would show that the
  // event version had overwritten it.
  both.Load(Payload(Written({{"SpellBookEventVersion", "7"}, {"SpellbookStatus", R"({"id":"W","gid":"g3","v":2})"}})));
  ASSERT_TRUE(both.SpellbookStatus.has_value());
  EXPECT_EQ(both.SpellbookStatus->GroupId, "g3");
  EXPECT_EQ(both.SpellbookStatus->LeaderboardVersion, 2);

  PlayerData neither;
  neither.Load(Payload(Written({})));
  EXPECT_FALSE(neither.SpellbookStatus.has_value());
}

// A text that fails to parse must leave the old map whole, neither emptied nor half filled, and
// must not keep the story record from loading.
TEST_F(PlayerDataLoadTest, AGuardedKeyThatDoesNotReadKeepsItsValue) {
  PlayerData player;
  player.tutorialVariables = {{"kept", "1"}};
  player.Load(Payload(Written({{"TutorialProgress", "{not json"}, {"StoryProgress", R"({"s1":"done"})"}})));
  EXPECT_TRUE(Logged("Could not read TutorialProgress"));
  EXPECT_EQ(player.tutorialVariables, (std::map<std::string, std::string>{{"kept", "1"}}));
  EXPECT_EQ(player.GetStorylVariable("s1"), "done");
}

// Keys the load once read without a guard: one bad text is logged and the rest still loads.
TEST_F(PlayerDataLoadTest, ABadTextNoLongerStopsTheLoad) {
  // NumberOfPurchase and CumulativePrice are among the keys, and their values go to the
  // GameManager.
  App();
  // A key that gains a guarded reader in the load should be added here. The list mixes numbers,
  // lists and objects, and "{broken" is valid for none of them.
  const char* keys[] = {"Tracking",   "SpellBookCounter", "NumberOfPurchase", "CumulativePrice", "MiniGameEndTime",
                        "Badges",     "AvatarsUnlocked",  "TotalInterstitialShown", "LvlEng",  "SpellbookStatus",
                        "SalesTrack", "IsLTE"};
  for (const char* key : keys) {
    PlayerData player;
    // The shop segment and the session count act as witnesses: one comes from the user data and
    // one from the second map, and both must arrive whichever key is broken.
    player.Load(Payload(Written({{key, "{broken"}, {"ShpSeg", "whales"}}), {{"SessionCount", "12"}}));
    EXPECT_TRUE(Logged(std::string("Could not read ") + key)) << key;
    EXPECT_EQ(player.CurrentShopSegment, "whales") << key;
    EXPECT_EQ(player.SessionCount, 12) << key;
  }
  PlayerData player;
  // An unreadable session count leaves the optional empty, so a caller can tell it from a real 0.
  player.Load(Payload(Written({}), {{"NewsGifts", "[1"}, {"SessionCount", "x"}}));
  EXPECT_TRUE(Logged("Could not read NewsGifts"));
  EXPECT_FALSE(player.SessionCount.has_value());
}

// One broad payload that follows each record to the place where the game reads it.
TEST_F(PlayerDataLoadTest, RecordsAndCountersFromTheirKeys) {
  GameManager* app = App();
  PlayerData player;
  // Counts the badge events so the check below can require exactly one for the load.
  int32_t badgeEvents = 0;
  auto subscription =
      Rx::MessageBroker::Default().Receive<PlayerData::BadgeDataUpdateEvent>().Subscribe([&](const auto&) { ++badgeEvents; });
  player.Load(Payload(
      Written({{"NumberOfPurchase", "3"},
               {"CumulativePrice", "12.5"},
               {"CoinsCoupon", R"({"CoinCouponEnable":true,"CoinCouponNextDay":4})"},
               {"MagicPot", R"({"CurrentCoins":40,"ExpirySecs":1800000000})"},
               {"LvlEng", "{}"},
               {"Badges", R"({"items":[{"id":"b1","type":"avatars","timestamp":"2024-01-02T03:04:05","data":{}}]})"},
               {"Tracking", R"({"Serums":{"val":"5"}})"},
               {"AvatarsUnlocked", R"(["a1","a2"])"},
               {"SalesTrack", R"({"Offers":{"seq":{"OffersViewed":2}}})"},
               {"ContentViewed", R"({"intro":"1"})"}}),
      {{"NewsGifts", R"({"g":{"n1":{"i":"coins"}}})"}, {"CollectibleRewards", R"({"r":"{\"book1\":[0,1]}"})"}}));
  // The purchase record sets the count and also marks the player as a spender.
  EXPECT_EQ(app->numberOfPurchase, 3);
  EXPECT_TRUE(app->IsSpender);
  EXPECT_DOUBLE_EQ(app->cumulativePrice, 12.5);
  EXPECT_TRUE(app->CoinCoupon);
  EXPECT_EQ(player.coinsCoupon.CoinCouponNextDay, 4);
  EXPECT_EQ(player.MagicPot.CurrentCoins, 40);
  EXPECT_TRUE(player.IsMagicPotActive());
  // The engagement record was an empty object, which is a valid text and leaves the defaults.
  EXPECT_TRUE(player.Engagement.days.empty());
  EXPECT_EQ(player.Engagement.Score, 0);
  EXPECT_EQ(player.Badges().items.size(), 1u);
  EXPECT_EQ(badgeEvents, 1);
  EXPECT_EQ(player.trackingDataSet["Serums"].val, "5");
  EXPECT_EQ(player.AvatarsUnlocked.size(), 2u);
  EXPECT_EQ(player.SalesTracking.Offers.at("seq").OffersViewed, 2);
  EXPECT_TRUE(player.GetContentViewed("intro"));
  // The group level "g" is dropped: gifts are found directly by their own id, "n1".
  EXPECT_EQ(player.TitleNewsGifts.Gifts.at("n1").ItemId, "coins");
  // The value under "r" is JSON held as text, so it is parsed a second time; book1 with [0,1]
  // gives two stickers.
  EXPECT_EQ(player.CollectedStickerBooks.at("book1").size(), 2u);
  // No MiniGameProgress was given, yet the load leaves a fresh one with zero plays, not an empty
  // optional.
  ASSERT_TRUE(player.miniGameProgress.has_value());
  EXPECT_EQ(player.miniGameProgress->TotalPlays, 0);
  EXPECT_TRUE(player.IsFirstSessionSinceLocalMidnight());
  EXPECT_EQ(player.lastPlayerLogin, System::DateTime::FromUnixSeconds(kNow));
  EXPECT_TRUE(player.UserData.has_value());
  // LoadDone drops the raw user data, while the values already decoded stay on the player.
  player.LoadDone();
  EXPECT_FALSE(player.UserData.has_value());
  EXPECT_TRUE(account->writes.empty());
  // The default broker is shared and the handler refers to a local counter, so the subscription
  // must end before the test returns.
  subscription.Dispose();
}

// The offer timers are written under the store's names; a record of the older one-letter form
// still loads.
TEST_F(PlayerDataLoadTest, OfferTimersWriteTheStoresNamesAndReadTheOlderForm) {
  PlayerData::IAPTimers timers;
  timers.Timers["welcome"].Expiration = System::DateTime::FromUnixSeconds(kNow + 3600);
  timers.Timers["welcome"].StartDate = System::DateTime::FromUnixSeconds(kNow);
  const Json written = System::ToJson(timers);
  ASSERT_TRUE(written.contains("Timers")) << written.dump();
  EXPECT_TRUE(written["Timers"]["welcome"].contains("Expiration")) << written.dump();
  EXPECT_TRUE(written["Timers"]["welcome"].contains("StartDate")) << written.dump();
  // The one-letter names are accepted on reading but must not be written.
  EXPECT_FALSE(written.contains("t"));

  const Json& full = written["Timers"]["welcome"];
  // Builds the older form by hand from the same two date texts, so both forms must load to equal
  // times and only the names differ.
  const Json older{{"t", {{"welcome", {{"e", full["Expiration"]}, {"s", full["StartDate"]}}}}}};
  for (const std::string& text : {older.dump(), written.dump()}) {
    // Prints the text in use when a check fails, which tells the two forms apart.
    SCOPED_TRACE(text);
    PlayerData player;
    player.Load(Payload(Written({{"IAPTimers", text}})));
    const auto timer = player.GetIAPTimer("welcome");
    ASSERT_TRUE(timer.has_value());
    EXPECT_EQ(timer->StartDate, System::DateTime::FromUnixSeconds(kNow));
    EXPECT_EQ(timer->Expiration, System::DateTime::FromUnixSeconds(kNow + 3600));
  }
}

// An empty payload makes the load create the daily bonus, the key collection and the coupon, and
// send each one in a write of its own. The other tests use Written to avoid these three writes.
TEST_F(PlayerDataLoadTest, MissingRecordsAreWrittenAtOnce) {
  PlayerData player;
  player.Load(Payload({}));
  const auto bonus = WritesOf("DailyBonus");
  ASSERT_EQ(bonus.size(), 1u);
  const Json sent = Json::parse(bonus[0].data.at("DailyBonus"));
  EXPECT_EQ(sent.at("Day"), 1);
  EXPECT_EQ(sent.at("Week"), "1");
  // The first bonus is due at kNow, so a new player can collect it at once.
  EXPECT_EQ(sent.at("NextDayTime"), std::to_string(kNow));
  // Rewards is a JSON list held as text: seven days, each with the prize "good".
  EXPECT_EQ(Json::parse(sent.at("Rewards").get<std::string>()), Json(std::vector<std::string>(7, "good")));
  const auto keys = WritesOf("KeyCollection");
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(Json::parse(keys[0].data.at("KeyCollection")), Json::parse(R"({"NextTime":0,"EndTime":0})"));
  const auto coupon = WritesOf("CoinsCoupon");
  ASSERT_EQ(coupon.size(), 1u);
  EXPECT_EQ(Json::parse(coupon[0].data.at("CoinsCoupon")).at("CoinCouponNextDay"), 2);
  // Three writes of one key each; merging them into a single write would fail here.
  EXPECT_EQ(account->writes.size(), 3u);
  for (const auto& w : account->writes) EXPECT_EQ(w.data.size(), 1u);
}

// Compares the two ways balances and items arrive: the login payload and the later inventory
// reply.
TEST_F(PlayerDataLoadTest, CurrenciesAndInventoryFromThePayload) {
  auto payload = Payload(Written({}));
  payload.UserVirtualCurrency = {{"HE", 3}, {"CO", 250}, {"ST", 9}};
  payload.UserVirtualCurrencyRechargeTimes["HE"].RechargeMax = 5;  // the zero date: due at once
  PlayFab::ClientModels::ItemInstance empty;
  // A stack with no uses left, which the login load filters out and the inventory reply does not.
  empty.ItemId = empty.ItemClass = "HammerBooster";
  empty.ItemInstanceId = "h0";
  empty.RemainingUses = 0;
  PlayFab::ClientModels::ItemInstance hammers = empty;
  hammers.ItemInstanceId = "h1";
  hammers.RemainingUses = 4;
  payload.UserInventory = {empty, hammers};
  PlayerData player;
  player.Load(payload);
  EXPECT_EQ(player.Lives(), 3);
  EXPECT_EQ(player.GetMaxNumLives(), 5);
  EXPECT_EQ(player.NextLivesRechargeTimestamp(), 0);
  // The payload gave a recharge maximum but no rate: the lives currency has a rate of 48, and
  // coins, which do not recharge, have 0.
  EXPECT_EQ(player.Currencies.at("HE").RechargeRate, 48);
  EXPECT_EQ(player.Currencies.at("CO").RechargeRate, 0);
  EXPECT_EQ(player.DisplayCoins(), 250);
  EXPECT_EQ(player.UserInventory.Items.size(), 1u);
  // The recharge is already due and 3 is below the maximum of 5, so one update adds a life.
  player.UpdateLivesTimer();
  EXPECT_EQ(player.Lives(), 4);

  PlayFab::ClientModels::GetUserInventoryResult reply;
  reply.Inventory = {empty, hammers};
  reply.VirtualCurrency = {{"CO", 300}};
  player.Load(&reply);
  // The reply replaces the inventory without dropping the used-up stack, so both instances count
  // here, where the login load kept one.
  EXPECT_EQ(player.UserInventory.Items.size(), 2u);
  EXPECT_EQ(player.TotalCoins(), 300);
}

// Saves a player to the local form, loads it into a new one and saves again. Comparing the two
// saved forms covers each field the form holds, beyond those checked one by one.
TEST_F(PlayerDataLoadTest, LocalFormRoundTripsItsCounters) {
  PlayerData saved;
  saved.overallWins = 12;
  saved.overallLosses = 3;
  saved.totalPlayTime = 600;
  saved.numSessions = 4;
  saved.matchStarted = true;
  saved.lastSessionLength = 55;
  saved.SetNumHammers(2);
  saved.SetMaxLivesUpgraded(true);
  saved.SetPurchasedStarterPack(true);
  saved.SetIsFirstInstall(false);
  saved.SetCurrencyData("CO", 900, 0, 0, 0);
  const Json node = saved.Save();
  EXPECT_EQ(node.at("tc"), 900);
  // The offer time was never set, so it is still the zero date: 1 January of year 1 lies
  // 62135596800 seconds before the Unix epoch.
  EXPECT_DOUBLE_EQ(node.at("st").get<double>(), -62135596800.0);

  PlayerData restored;
  restored.Load(&node);
  Json expected = node;
  // The only expected difference, because the saved form writes the coin balance but the load
  // ignores it.
  expected["tc"] = 0;  // the coins come from the backend, not from here
  EXPECT_EQ(restored.Save(), expected);
  EXPECT_EQ(restored.overallWins, 12);
  EXPECT_EQ(restored.NumHammers(), 2);
  EXPECT_TRUE(restored.matchStarted);
  EXPECT_TRUE(restored.MaxLivesUpgraded());
  EXPECT_FALSE(restored.IsFirstInstall());
  EXPECT_EQ(restored.timeStarterOfferExpires.Year(), 1);

  // The balances and lifetime coins in the form are not read back.
  const Json balances = Json::parse(R"({"tc":5,"tp":6,"l":7,"lrt":8,"lc":9})");
  PlayerData untouched;
  untouched.Load(&balances);
  EXPECT_EQ(untouched.TotalCoins(), 0);
  EXPECT_EQ(untouched.GetCurrencyValue("ST"), 0);
  EXPECT_EQ(untouched.Lives(), 0);
  EXPECT_EQ(untouched.NextLivesRechargeTimestamp(), 0);
  EXPECT_EQ(untouched.lifetimeCoins, 0);
  // Every flag missing reads false, the first-install flag too.
  EXPECT_FALSE(untouched.IsFirstInstall());

  // A starter-offer time the calendar cannot hold (a damaged save) is skipped, not a crash.
  const Json damaged = Json::parse(R"({"st": 1e300, "ow": 2.9})");
  PlayerData tolerant;
  tolerant.Load(&damaged);
  // The bad time leaves the zero date in place and the rest of the form is still read; 2.9 loses
  // its fraction and becomes 2.
  EXPECT_EQ(tolerant.timeStarterOfferExpires.Year(), 1);
  EXPECT_EQ(tolerant.overallWins, 2);
}

// Separates a saved zero date from a missing one. A present "st" is taken as it is, even when the
// level lies in the offer range, while a missing one lets the level start the offer.
TEST_F(PlayerDataLoadTest, NeverSetStarterOfferStaysYearOneInTheOfferRange) {
  using Harrowind::TQV::Constants;
  // The offer range is levels 5 to 20 and it lasts 3 days. These values are static, so they are
  // put back to 0 at the end and do not leak into other tests.
  Constants::starterPackStartLevel = 5;
  Constants::starterPackEndLevel = 20;
  Constants::starterPackNumDays = 3;
  PlayerData saved;
  const Json node = saved.Save();
  Json inRange = node;
  // Level 7 lies inside the range, so here only the saved "st" holds the offer back.
  inRange["hl"] = 7;
  PlayerData restored;
  restored.Load(&inRange);
  EXPECT_EQ(restored.timeStarterOfferExpires.Year(), 1);
  EXPECT_EQ(restored.HighestLevelCompleted(), 7);

  // Without "st" the range starts the offer; so does reaching a level in it.
  inRange.erase("st");
  PlayerData started;
  started.Load(&inRange);
  // Three days are 259200 seconds; the tolerance of 5 allows for time passing between the load and
  // the check.
  EXPECT_NEAR(started.TimeTillStarterOfferExpiresSeconds(), 3 * 86400.0, 5.0);
  PlayerData player;
  // Level 4 is below the start of the range and changes nothing; level 6 is inside it and starts
  // the three days.
  player.SetHighestLevelCompleted(4);
  EXPECT_EQ(player.timeStarterOfferExpires.Year(), 1);
  player.SetHighestLevelCompleted(6);
  EXPECT_NEAR(player.TimeTillStarterOfferExpiresSeconds(), 3 * 86400.0, 5.0);
  Constants::starterPackStartLevel = Constants::starterPackEndLevel = Constants::starterPackNumDays = 0;
}

// A record without "v" gets version -1, not 0, so it cannot be mistaken for a real leaderboard
// whose version is 0. The comparison itself treats -1 as an ordinary value, so an Info that also
// holds -1 is equal. Null compares as unequal.
TEST(LeaderboardStatus, MissingVersionMatchesNoLeaderboard) {
  const auto status = LeaderboardStatus::Create(R"({"id":"W","gid":"g"})");
  EXPECT_EQ(status.LeaderboardVersion, -1);
  const LeaderboardStatus::Info zero{"W", "g", 0};
  EXPECT_FALSE(status.Equals(&zero));
  EXPECT_FALSE(status.Equals(nullptr));
  const LeaderboardStatus::Info same{"W", "g", -1};
  EXPECT_TRUE(status.Equals(&same));
  const auto dated = LeaderboardStatus::Create(R"({"id":"W","gid":"g","v":3,"t":"2024-05-06T07:00:00Z"})");
  ASSERT_TRUE(dated.NextReset.has_value());
  EXPECT_EQ(dated.NextReset->Day(), 6);
  // The root must be an object; a list raises an exception, which callers of Create have to
  // expect.
  EXPECT_ANY_THROW(LeaderboardStatus::Create("[]"));
}

// Reads the one-letter names of the backend's form. The four marker values differ, so a swapped
// name would show: "c" must give completed 2, not the 3 of "m".
TEST(PlayerEngagement, EmptyObjectAndMarkers) {
  const auto empty = PlayerEngagement::Create("{}");
  EXPECT_TRUE(empty.days.empty());
  EXPECT_EQ(empty.MaxScore, 0);
  const auto read = PlayerEngagement::Create(R"({"d":[{"m":3,"p":4,"c":2,"s":1}],"es":7,"ms":9})");
  ASSERT_EQ(read.days.size(), 1u);
  EXPECT_EQ(read.days[0].completed, 2);
  EXPECT_EQ(read.Score, 7);
  EXPECT_EQ(read.MaxScore, 9);
}

}  // namespace

namespace {

// The typed readers parse the raw user data on demand, so they work between Load and LoadDone.
// Each one returns the caller's default for a missing or unreadable text.
TEST_F(PlayerDataLoadTest, TypedReadersOfTheKeptUserData) {
  PlayerData player;
  player.Load(Payload(Written({{"n", "42"}, {"d", "1.5e2"}, {"big", "5000000000"}, {"bad", "x"}, {"when", "2024-02-03T10:00:00Z"},
                               {"map", R"({"a":"1"})"}, {"pot", R"({"CurrentCoins":7})"}, {"badpot", "[]"}})));
  EXPECT_EQ(player.LoadInt("n", -1), 42);
  EXPECT_EQ(player.LoadInt("bad", -1), -1);
  // 5000000000 is above the 32-bit maximum of 2147483647, so LoadInt gives the default and not a
  // cut-off number. LoadLong reads the same text in full.
  EXPECT_EQ(player.LoadInt("big", -1), -1);
  EXPECT_EQ(player.LoadLong("big", -1), 5'000'000'000);
  EXPECT_DOUBLE_EQ(player.LoadDouble("d", 0), 150.0);
  ASSERT_TRUE(player.LoadDate("when").has_value());
  EXPECT_EQ(player.LoadDate("when")->Day(), 3);
  EXPECT_FALSE(player.LoadDate("bad").has_value());
  std::map<std::string, std::string> map;
  player.LoadDictionary("map", map);
  EXPECT_EQ(map.at("a"), "1");
  // A failed read leaves the entries from the earlier good read in the map.
  player.LoadDictionary("bad", map);
  EXPECT_TRUE(Logged("Could not read bad"));
  EXPECT_EQ(map.size(), 1u);
  using Pot = KTZ::TQV::Playfab::MagicPotPlayerData;
  EXPECT_EQ(player.LoadObject("pot", Pot()).CurrentCoins, 7);
  // A non-default WinStreak proves that the caller's own object comes back, not a freshly made
  // one.
  Pot fallback;
  fallback.WinStreak = 3;
  EXPECT_EQ(player.LoadObject("badpot", fallback).WinStreak, 3);
  EXPECT_TRUE(Logged("Could not read badpot"));
  EXPECT_EQ(player.LoadObject("missing", fallback).WinStreak, 3);
  player.LoadDone();
  // The same key gave 42 above; once LoadDone has dropped the raw data, the default comes back.
  EXPECT_EQ(player.LoadInt("n", -1), -1);
}

// Feeds the text that the app itself sent back into a login load, so the writer and the reader
// cannot drift apart unnoticed.
TEST_F(PlayerDataLoadTest, TheAdvertBoosterRecordComesBackAtLogin) {
  GameManager* app = App();
  // The load puts the boosters on the hub, so it has to be running first.
  GameData* hub = StartHub();
  app->SavePreAdBoosterAdData(1, 1234, 3);
  const auto writes = WritesOf("PreBoosterAd");
  ASSERT_EQ(writes.size(), 1u);
  const std::string text = writes[0].data.at("PreBoosterAd");
  EXPECT_EQ(Json::parse(text), Json::parse(R"({"WatchVideoCount":"1","AvailableTime":"1234","Rewards":"2"})"));

  // Cleared so that the 1 and the 1234 checked below can only come from the loaded record.
  app->preboosterAdcount = 0;
  app->preboosterAdAvailable = 0;
  PlayerData player;
  player.Load(Payload(Written({{"PreBoosterAd", text}})));
  EXPECT_EQ(app->preboosterAdcount, 1);
  EXPECT_EQ(app->preboosterAdAvailable, 1234);
  ASSERT_EQ(hub->WatchAdBoosters.size(), 2u);
  EXPECT_EQ(hub->WatchAdBoosters[0].boosterType, ::EBlockType::PowerTileHorizontal);
  EXPECT_EQ(hub->WatchAdBoosters[1].boosterType, ::EBlockType::PowerTileSmallBomb);
}

}  // namespace
