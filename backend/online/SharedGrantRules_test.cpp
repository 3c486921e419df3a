// The offline account and the local backend answer the game's claims by the same grant rules.
#include <gtest/gtest.h>

#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "backend/offline/LocalFileAccountService.h"
#include "session/ports/testing/FakeStore.h"
#include "session/ports/testing/ScopedPort.h"
#include "backend/online/PlayFabService.h"
#include "backend/offline/testing/OfflineAccountTest.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/playfab/testing/ClientOperationsTestSupport.h"
#include "platform/system/RecordJson.h"
#include "session/hub/GameData.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "testing/backend/LocalBackendServer.h"
#include "tuning/titledata/TuningData.h"
#include "session/ports/testing/ScopedNullPorts.h"

namespace {

namespace fs = std::filesystem;
namespace CM = PlayFab::ClientModels;
namespace M = TQV::PlayFabService::Api::Models;
using Json = nlohmann::ordered_json;
using Harrowind::LocalFileService::LocalFileAccountService;
using Harrowind::LocalFileService::Testing::LevelResult;
using TQV::PlayFabService::PlayFabService;

// Success; the answer's balances are taken into the session's player, as the game's callers do
// (online there is none: the backend holds them).
template <typename T>
bool Applied(const TQV::PlayFabService::PlayFabServiceResponse<T>& answer) {
  // Balances are loaded whenever the answer carries a Result, while the return value depends on
  // IsSuccess alone.
  if (GameData* game = GameData::Instance(); game && answer.Result) game->GetPlayerData()->LoadBalance(answer.Result->Currencies);
  return answer.IsSuccess();
}

// Runs a local backend and gives the offline account the same tables and catalogue, so both sides
// can be held to one set of expected outcomes. The members declared below the constructor are
// already built when its body runs, so the body may use the runtime, the catalogue and the server
// pointer.
class SharedGrants : public ::testing::Test {
 protected:
  Ports::Testing::ScopedNullPorts ports;
  std::shared_ptr<Ports::Testing::FakeStore> store = std::make_shared<Ports::Testing::FakeStore>();
  Ports::Testing::ScopedPort<Ports::IStore> storePort{store};
  SharedGrants() {
    // The offline account reads the backend's own tables and catalogue.
    Harrowind::TQV::TitleDataMap tables;
    // A file's name without its extension is its table key. The Catalog file is parsed and split
    // into items by ItemId instead, where a later item with the same id replaces the earlier one.
    for (const auto& entry : fs::directory_iterator(Testing::LocalBackendServer::BuiltInTablesFolder())) {
      std::ifstream in(entry.path());
      const std::string key = entry.path().stem().string();
      const std::string text(std::istreambuf_iterator<char>(in), {});
      if (key != "Catalog") tables[key] = text;
      else
        for (const Json file = Json::parse(text); const auto& item : file["Catalog"])
          catalog[item["ItemId"].get<std::string>()] = System::FromJson<CM::CatalogItem>(item);
    }
    // EXPECT is used because the fatal ASSERT macros return from the function and cannot be used
    // in a constructor. A failed load is therefore reported with its key and error, and the setup
    // goes on.
    const auto loaded = Harrowind::TQV::TuningData::Instance().Load(tables, false);
    EXPECT_TRUE(loaded) << loaded.key << ": " << loaded.error;
    // The store hands out pointers into the catalog map. They stay valid because the map is not
    // changed after this constructor and a std::map does not move its nodes. An unknown id gives
    // null.
    store->catalogItem = [this](const std::string& id) -> const CM::CatalogItem* {
      const auto it = catalog.find(id);
      return it == catalog.end() ? nullptr : &it->second;
    };
    // The accounts live under the runtime's data path, in the folder that HandOutContainer later
    // edits. Requests ask the server for its port instead of assuming one.
    server = std::make_unique<Testing::LocalBackendServer>(Testing::LocalBackendServer::Options{
        0, (fs::path(Engine::Application::persistentDataPath()) / "backend-accounts").string(), "", false});
  }
  ~SharedGrants() override {
    // The callback holds this fixture's address, and the store is shared, so it is cleared before
    // the catalog member is destroyed.
    store->catalogItem = nullptr;
    // The tables sit in a process-wide instance, so they are dropped here and the next test's
    // constructor loads them afresh.
    Harrowind::TQV::TuningData::Destroy();
  }

  // --- the backend over plain HTTP, as any client may call it
  Json Post(const std::string& path, const Json& body, int* status = nullptr) {
    httplib::Client client("127.0.0.1", server->Port());
    httplib::Headers headers;
    // The header is left out until LogIn has stored a token, which lets the login request itself
    // go through this same method.
    if (!token.empty()) headers.emplace("X-EntityToken", token);
    const auto reply = client.Post(path, headers, body.dump(), "application/json");
    EXPECT_TRUE(reply);
    // A request without a reply is recorded as a failure and gives a null Json, with status left
    // as the caller set it.
    if (!reply) return Json();
    if (status) *status = reply->status;
    return Json::parse(reply->body);
  }
  // Has to run before Call and Balances, as it stores the two credentials they use: the entity
  // token goes with function calls, the session ticket with the /Client requests for inventory and
  // user data. CreateAccount lets a device id without an account log in.
  void LogIn() {
    const Json login = Post("/Client/LoginWithAndroidDeviceID",
                            {{"TitleId", "LOCAL"}, {"AndroidDeviceId", "shared-grants"}, {"CreateAccount", true},
                             {"InfoRequestParameters", {{"GetUserVirtualCurrency", true}}}});
    token = login["data"]["EntityToken"]["EntityToken"].get<std::string>();
    ticket = login["data"]["SessionTicket"].get<std::string>();
  }
  // The function's own envelope ("Errors", "Data").
  Json Call(const std::string& name, const Json& parameters) {
    // Indexing a const Json requires the key to exist, so this suits functions that the service
    // runs, whether they grant or refuse. The unknown-function check further down reads the outer
    // reply from Post for that reason.
    const Json reply = Post("/CloudScript/ExecuteFunction", {{"FunctionName", name}, {"FunctionParameter", parameters}});
    return reply["data"]["FunctionResult"];
  }
  std::map<std::string, int32_t> Balances() {
    // Reads the balance from the server anew on each call, so a comparison sees what the backend
    // holds and not what a claim's answer said. The keys are currency codes such as CO and ST.
    httplib::Client client("127.0.0.1", server->Port());
    const auto reply = client.Post("/Client/GetUserInventory", {{"X-Authorization", ticket}}, "{}", "application/json");
    return Json::parse(reply->body)["data"]["VirtualCurrency"].get<std::map<std::string, int32_t>>();
  }
  static Json Result(int32_t level, bool won, int32_t coins, int32_t books = 0) {
    // Level 1 becomes Level0001. Sixteen bytes hold even the largest int32_t: Level2147483647 is
    // 15 characters and the terminator.
    char name[16];
    std::snprintf(name, sizeof name, "Level%04d", level);
    // No AttemptId is set here. Tests of resending add one to the returned object, and the others
    // go through the rules for results without an id.
    return Json{{"Level", level}, {"LevelName", name}, {"LevelCompleted", won}, {"CoinsEarned", coins}, {"NumSpellbooks", books},
                {"Country", "FR"}, {"LevelType", "progression"}};
  }
  // Builds the level name in the same way as Result, so a start and the result that follows it
  // name the same level.
  static Json Start(int32_t level) {
    char name[16];
    std::snprintf(name, sizeof name, "Level%04d", level);
    return Json{{"Level", level}, {"LevelName", name}, {"LevelType", "progression"}};
  }

  // Declared before the server, so it is destroyed after it and outlasts it.
  Engine::HeadlessRuntime runtime;
  Harrowind::Utilities::Testing::TestLogCapture log;
  // Held by pointer so that a test can stop the server, change its account files and start another
  // one on the same folder.
  std::unique_ptr<Testing::LocalBackendServer> server;
  std::string token, ticket;
  // Owns the items that the store's callback points to.
  std::map<std::string, CM::CatalogItem> catalog;
};

TEST_F(SharedGrants, InflatedRepeatedAndUnknownClaimsAreRefusedAndTheBalanceKept) {
  LogIn();
  const auto start = Balances();
  // The coin totals in these tests, such as 510 and 540, are counted from this starting balance,
  // so nothing further is worth checking if it differs.
  ASSERT_EQ(start.at("CO"), 500);

  // Claims no level can give: each an error in the game's envelope, nothing granted.
  const std::vector<std::pair<std::string, Json>> refused{
      {"2,000,000,000 coins", Result(1, true, 2000000000)},
      {"Level 999", Result(999, true, 10)},
      {"a level not unlocked yet", Result(5, true, 10)},
      {"2,000,000,000 spell books", Result(1, true, 10, 2000000000)},
      {"negative coins", Result(1, true, -50)}};
  // The whole balance map is compared after each claim, so a stray grant in any currency shows up
  // under the claim that caused it.
  for (const auto& [what, parameters] : refused) {
    const Json answer = Call("LevelComplete", parameters);
    EXPECT_FALSE(answer["Errors"].empty()) << what;
    EXPECT_EQ(Balances(), start) << what;
  }

  // The same won result 50 times without a start: one first win, one star.
  for (int i = 0; i < 50; ++i) Call("LevelComplete", Result(1, true, 10));
  // The answers of the loop are ignored on purpose, since the balance tells how many were granted:
  // 500 + 10 = 510 coins. Had all 50 counted, it would be 1000.
  auto now = Balances();
  EXPECT_EQ(now.at("ST"), 1);
  EXPECT_EQ(now.at("CO"), 510);
  // A replay needs a started attempt: one grant per start.
  Call("LevelStart", Start(1));
  // The start above is used up by the first of these two results, so the identical second one is
  // refused. The star count goes from 1 to 2, not 3.
  EXPECT_TRUE(Call("LevelComplete", Result(1, true, 10))["Errors"].empty());
  EXPECT_FALSE(Call("LevelComplete", Result(1, true, 10))["Errors"].empty());
  EXPECT_EQ(Balances().at("ST"), 2);

  // An unknown function is the service's error, the balance unchanged.
  now = Balances();
  // Starts at 0 so that a request without a reply cannot pass for the expected 400.
  int status = 0;
  // Post is used directly because this error stands at the top level of the reply, not in a
  // function's own envelope.
  const Json unknown =
      Post("/CloudScript/ExecuteFunction", {{"FunctionName", "GiveMeCoins"}, {"FunctionParameter", {{"Amount", 1000}}}}, &status);
  EXPECT_EQ(status, 400);
  EXPECT_EQ(unknown.value("error", ""), "CloudScriptNotFound");
  // The comparison is with the balance read just before the call, since the replay above has
  // changed it since the start of the test.
  EXPECT_EQ(Balances(), now);
}

TEST_F(SharedGrants, AResultSentTwiceWithOneAttemptIdIsGrantedOnce) {
  LogIn();
  Call("LevelStart", Start(1));
  Json result = Result(1, true, 40, 3);
  // The id marks one attempt, and the very same object is sent twice below, as a client does when
  // it did not get the first answer.
  result["AttemptId"] = "7f1c2d3e-0000-4000-8000-000000000001";
  const Json first = Call("LevelComplete", result);
  ASSERT_TRUE(first["Errors"].empty());
  const auto after = Balances();
  const Json again = Call("LevelComplete", result);
  // With an id, a repeat is a success that returns the first answer's data. Without one, the
  // second result in the test above is an error. Either way the balance stays as it was.
  EXPECT_TRUE(again["Errors"].empty());
  EXPECT_EQ(again["Data"], first["Data"]);
  EXPECT_EQ(Balances(), after);
  // 500 + 40 = 540 coins, so the second sending added nothing.
  EXPECT_EQ(after.at("CO"), 540);
  EXPECT_EQ(after.at("ST"), 1);

  // A replay whose start never arrived (the backend was away) still counts, once, by its own id.
  Json replay = Result(1, true, 30);
  // A new id makes this a different attempt, although the level is the same and no LevelStart was
  // called for it.
  replay["AttemptId"] = "7f1c2d3e-0000-4000-8000-000000000002";
  EXPECT_TRUE(Call("LevelComplete", replay)["Errors"].empty());
  EXPECT_TRUE(Call("LevelComplete", replay)["Errors"].empty());
  // 540 + 30 = 570. Two grants would have given 600.
  EXPECT_EQ(Balances().at("CO"), 570);
  EXPECT_EQ(Balances().at("ST"), 2);

  // An older client's result without an id is still taken by the other rules.
  Call("LevelStart", Start(2));
  EXPECT_TRUE(Call("LevelComplete", Result(2, true, 20))["Errors"].empty());
  EXPECT_EQ(Balances().at("ST"), 3);
}

// A mini-game play pays one chest, and the sticker its chest carries is granted once.
TEST_F(SharedGrants, AMiniGamePlayAndItsStickerArePaidOnce) {
  LogIn();
  // Reports the total number of plays so far, not an increase. The progress is JSON text inside
  // the JSON body, hence the inner dump. The lambda returns nothing, which ASSERT needs.
  const auto play = [&](int32_t plays) {
    httplib::Client client("127.0.0.1", server->Port());
    const Json body{{"Data", {{"MiniGameProgress", Json{{"TotalPlays", plays}}.dump()}}}};
    const auto reply = client.Post("/Client/UpdateUserData", {{"X-Authorization", ticket}}, body.dump(), "application/json");
    ASSERT_TRUE(reply && reply->status == 200);
  };
  // Each call is a fresh claim, so the same lambda shows a refusal before the chest, a grant after
  // it and a refusal again.
  const auto sticker = [&] { return Call("GrantCollectibleReward", {{"rewardType", "default"}, {"data", "{}"}}); };
  EXPECT_FALSE(Call("ClaimMiniGameRewards", {{"RewardId", "Coins_50"}})["Errors"].empty()) << "no play recorded";
  EXPECT_FALSE(sticker()["Errors"].empty()) << "no sticker earned";
  play(1);
  // Taken after the play is recorded, so that the 50 coins below can come from the claim alone.
  const auto start = Balances();
  EXPECT_TRUE(Call("ClaimMiniGameRewards", {{"RewardId", "Coins_50"}})["Errors"].empty());
  const auto paid = Balances();
  EXPECT_EQ(paid.at("CO"), start.at("CO") + 50);
  // A different reward id does not help: the play has been spent on the first chest, whichever
  // reward it paid.
  EXPECT_FALSE(Call("ClaimMiniGameRewards", {{"RewardId", "Coins_250"}})["Errors"].empty()) << "the same play again";
  EXPECT_EQ(Balances(), paid);
  const Json first = sticker();
  EXPECT_TRUE(first["Errors"].empty());
  EXPECT_FALSE(first["Data"]["Collectibles"]["Items"].empty());
  EXPECT_FALSE(sticker()["Errors"].empty()) << "one sticker per chest";
  // The total rises from 1 to 2, which leaves one unpaid play and so allows one more chest.
  play(2);
  EXPECT_TRUE(Call("ClaimMiniGameRewards", {{"RewardId", "Coins_250"}})["Errors"].empty()) << "the next play";
  // Measured from the balance after the first chest, so this also shows that the sticker claims in
  // between changed no coins.
  EXPECT_EQ(Balances().at("CO"), paid.at("CO") + 250);
}

// The same calls, one after another, through the offline account and the online one: each has the
// same outcome (granted or refused) on both, and the balances end alike.
TEST_F(SharedGrants, EveryClaimHasTheSameOutcomeOfflineAndOnTheBackend) {
  using Step = std::function<void(IAccountService&, std::function<void(bool)>)>;
  // With coins, the request has an amount and the CO currency. Without them, both stay unset and
  // RewardId names the item asked for.
  const auto advert = [](const std::string& rewardId, std::optional<int32_t> coins) {
    M::WatchAdRewardRequest r;
    r.RewardId = rewardId;
    r.Amount = coins;
    if (coins) r.CurrencyCode = "CO";
    return r;
  };
  // Asks for a single index of the trophy room's rewards. The steps use 0, which is granted, and
  // 99, which lies past the table.
  const auto event = [](int32_t index) {
    M::ClaimEventRewardRequest r;
    r.RewardKey = M::ClaimEventRewardRequest::RewardKey_TrophyRoom;
    r.RewardIndices = {index};
    return r;
  };
  const auto survey = [](const std::string& id) {
    M::ClaimSurveyRewardRequest r;
    r.RewardId = id;
    return r;
  };
  const auto miniGame = [](const std::string& id) {
    M::ClaimMiniGameRewardRequest r;
    r.RewardId = id;
    return r;
  };
  // The large quantity is part of the claim: both steps that use this ask for a reward without a
  // purchase and are to be refused.
  const auto reward = [](const std::string& id) {
    M::GrantRewardRequest r;
    r.RewardId = id;
    r.Quantity = 100000;
    return r;
  };
  // The order is part of the test, since steps build on earlier ones. LevelStart opens the attempt
  // that is then won, the recorded play allows one mini-game chest, and that chest allows one
  // sticker. Moving a step can change its outcome and those after it, and the expected list below
  // follows the same order.
  const std::vector<std::pair<std::string, Step>> steps{
      {"LevelStart", [](IAccountService& s, auto done) {
         M::LevelStartRequest r;
         r.Level = 1;
         r.LevelName = "Level0001";
         s.LevelStart(r, [done](const auto& a) { done(a.IsSuccess()); });
       }},
      {"LevelComplete won", [&](IAccountService& s, auto done) { s.LevelComplete(LevelResult(1, true, 40), [done](const auto& a) { done(a.IsSuccess()); }); }},
      {"LevelComplete 2e9 coins", [&](IAccountService& s, auto done) { s.LevelComplete(LevelResult(1, true, 2000000000), [done](const auto& a) { done(a.IsSuccess()); }); }},
      {"LevelComplete Level 999", [&](IAccountService& s, auto done) { s.LevelComplete(LevelResult(999, true, 10), [done](const auto& a) { done(a.IsSuccess()); }); }},
      {"WatchAdReward coins", [&](IAccountService& s, auto done) { s.GetWatchAdReward(advert("", 40), [done](const auto& a) { done(a.IsSuccess()); }); }},
      {"WatchAdReward coins again", [&](IAccountService& s, auto done) { s.GetWatchAdReward(advert("", 40), [done](const auto& a) { done(a.IsSuccess()); }); }},
      {"WatchAdReward booster", [&](IAccountService& s, auto done) { s.GetWatchAdReward(advert("RowBooster", {}), [done](const auto& a) { done(a.IsSuccess()); }); }},
      {"WatchAdReward other item", [&](IAccountService& s, auto done) { s.GetWatchAdReward(advert("Acorn", {}), [done](const auto& a) { done(a.IsSuccess()); }); }},
      {"SpendCurrency", [](IAccountService& s, auto done) { s.SpendCurrency(100, "CO", [done](const auto& a) { done(Applied(a)); }); }},
      {"SpendCurrency above the balance", [](IAccountService& s, auto done) { s.SpendCurrency(100000, "CO", [done](const auto& a) { done(a.IsSuccess()); }); }},
      {"PurchaseExtraMoves above the balance", [](IAccountService& s, auto done) { s.PurchaseExtraMoves(1, 0, "CO", [done](const auto& a) { done(Applied(a)); }); }},
      {"AddLives", [](IAccountService& s, auto done) { s.AddLives(1, [done](const auto& a) { done(a.IsSuccess()); }); }},
      {"RefillLives without the price", [](IAccountService& s, auto done) { s.RefillLives(0, "CO", [done](const auto& a) { done(a.IsSuccess()); }); }},
      {"PostLogin", [](IAccountService& s, auto done) { s.PostLogin({}, [done](const auto& a) { done(a.IsSuccess()); }); }},
      {"ClaimEventRewards", [&](IAccountService& s, auto done) { s.ClaimEventRewards(event(0), [done](const auto& a) { done(a.IsSuccess()); }); }},
      {"ClaimEventRewards past the table", [&](IAccountService& s, auto done) { s.ClaimEventRewards(event(99), [done](const auto& a) { done(a.IsSuccess()); }); }},
      {"ClaimSurveyRewards", [&](IAccountService& s, auto done) { s.ClaimSurveyRewards(survey("Coins_100"), [done](const auto& a) { done(a.IsSuccess()); }); }},
      {"ClaimSurveyRewards again", [&](IAccountService& s, auto done) { s.ClaimSurveyRewards(survey("Coins_100"), [done](const auto& a) { done(a.IsSuccess()); }); }},
      {"ClaimSurveyRewards no survey pays", [&](IAccountService& s, auto done) { s.ClaimSurveyRewards(survey("Coins_250"), [done](const auto& a) { done(a.IsSuccess()); }); }},
      {"UpdateUserData a mini-game play", [](IAccountService& s, auto done) {
         // Records one play, which the next step's chest uses up, so the chest claim after it is
         // refused.
         TQV::PlayFabService::UpdateUserDataRequestArgs r;
         r.PlayFabRequest.Data["MiniGameProgress"] = R"({"TotalPlays":1,"TotalSkps":0,"ReplayCoins":0,"ReplayAds":0})";
         s.UpdateUserData(r, [done](const auto& a) { done(a.IsSuccess()); });
       }},
      {"ClaimMiniGameRewards", [&](IAccountService& s, auto done) { s.ClaimMiniGameRewards(miniGame("Coins_50"), [done](const auto& a) { done(a.IsSuccess()); }); }},
      {"ClaimMiniGameRewards the same play again", [&](IAccountService& s, auto done) { s.ClaimMiniGameRewards(miniGame("Coins_50"), [done](const auto& a) { done(a.IsSuccess()); }); }},
      {"ClaimMiniGameRewards no chest pays", [&](IAccountService& s, auto done) { s.ClaimMiniGameRewards(miniGame("Coins_5000"), [done](const auto& a) { done(a.IsSuccess()); }); }},
      {"GrantReward coupon without a purchase", [&](IAccountService& s, auto done) { s.GrantReward(reward("CoinsCoupon"), [done](const auto& a) { done(a.IsSuccess()); }); }},
      {"GrantReward gold cart without a purchase", [&](IAccountService& s, auto done) { s.GrantReward(reward("GoldCartDailyReward"), [done](const auto& a) { done(a.IsSuccess()); }); }},
      {"ClaimDailyRewards without a record", [](IAccountService& s, auto done) { s.ClaimDailyRewards({}, [done](const auto& a) { done(a.IsSuccess()); }); }},
      {"ClaimWelcomeBackRewards", [](IAccountService& s, auto done) {
         M::ClaimWelcomeBackRewardsRequest r;
         r.WaitTimeDays = 30;
         s.ClaimWelcomeBackRewards(r, [done](const auto& a) { done(a.IsSuccess()); });
       }},
      {"GrantCollectibleReward", [](IAccountService& s, auto done) {
         // Granted because the Coins_50 chest earlier in the list was paid. The identical step
         // that follows finds no sticker left and is refused.
         s.GrantCollectibleReward(M::DefaultRewardCollectible{}, [done](const auto& a) { done(a.IsSuccess()); });
       }},
      {"GrantCollectibleReward a default sticker not due", [](IAccountService& s, auto done) {
         s.GrantCollectibleReward(M::DefaultRewardCollectible{}, [done](const auto& a) { done(a.IsSuccess()); });
       }},
      {"ClearBadges", [](IAccountService& s, auto done) {
         M::ClearBadgesRequest r;
         r.Clear = true;
         s.ClearBadges(r, [done](const auto& a) { done(a.IsSuccess()); });
       }},
      {"ClaimCollectiblesCompleteReward", [](IAccountService& s, auto done) {
         M::ClaimCollectiblesCompleteRewardRequest r;
         r.collectionId = "none";
         s.ClaimCollectiblesCompleteReward(r, [done](const auto& a) { done(a.IsSuccess()); });
       }},
      {"ClaimSupportItems of a container not held", [](IAccountService& s, auto done) {
         // This is expected to succeed although the container is not held: an unknown container
         // does not turn the claim into an error.
         M::ClaimSupportItemsRequest r;
         r.ContainerIds = {"not-held"};
         r.Avatars = {"Owl"};
         r.Collectible = M::SupportRewardCollectible{};
         s.ClaimSupportItems(r, [done](const auto& a) { done(a.IsSuccess()); });
       }},
  };
  // Plays the steps one at a time, waiting for each answer before the next call, as later steps
  // rely on what earlier ones changed. The result has one entry per step, at the step's own index.
  const auto play = [&](IAccountService& service) {
    std::vector<bool> outcomes;
    for (const auto& [name, step] : steps) {
      // Left empty until the callback runs, which tells a missing answer from a refused claim. A
      // missing answer fails the test and is entered as false, so the later entries keep their
      // places.
      std::optional<bool> ok;
      step(service, [&](bool success) { ok = success; });
      EXPECT_TRUE(PlayFab::Testing::PumpUntil([&] { return ok.has_value(); })) << name;
      outcomes.push_back(ok.value_or(false));
    }
    return outcomes;
  };

  auto online = std::make_unique<PlayFabService>(
      std::make_unique<PlayFab::PlayFabRestClient>(PlayFab::PlayFabSettings{"LOCAL", server->BaseAddress(), 5}), "LOCAL");
  bool loggedIn = false;
  // The flag is set on success only, so a refused login makes the wait below fail and ends the
  // test.
  online->Login({}, [&](const auto& r) { loggedIn = r.IsSuccess(); });
  ASSERT_TRUE(PlayFab::Testing::PumpUntil([&] { return loggedIn; }));
  // Runs before NewAccountGame creates the offline session. With a GameData present, Applied would
  // load the backend's balances into that session's player and blur the final comparison.
  const auto onlineOutcomes = play(*online);
  std::optional<CM::GetUserInventoryResult> inventory;
  // A failed read becomes an empty result, which ends the wait. The at() lookups at the end then
  // throw instead of comparing made-up balances.
  online->GetUserInventory([&](const auto& r) { inventory = r.Result.value_or(CM::GetUserInventoryResult{}); });
  ASSERT_TRUE(PlayFab::Testing::PumpUntil([&] { return inventory.has_value(); }));

  // The offline account works on this session's player, so its balances are read from here at the
  // end, while the online ones come from the inventory fetched above.
  GameData* game = Harrowind::LocalFileService::Testing::NewAccountGame();
  LocalFileAccountService offline;
  offline.Login([](const CM::LoginResult&) {});
  const auto offlineOutcomes = play(offline);

  // A refused claim is one line with its reason, online and offline.
  const std::string why = "2000000000 coins are more than Level0001 can give";
  // Both sides give the same reason text, and the offline line differs by its prefix. The claim
  // behind it is the third step.
  EXPECT_TRUE(log.Has("LevelComplete refused: " + why, Engine::LogType::Warning));
  EXPECT_TRUE(log.Has("Offline LevelComplete refused: " + why, Engine::LogType::Warning));
  // Comparing step by step names the claim on which the two sides differ, which the comparison of
  // whole lists below would not.
  for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(onlineOutcomes[i], offlineOutcomes[i]) << steps[i].first;
  // The fixed list catches a rule that is wrong in the same way on both sides. It has one entry
  // per step in the order of steps, so a new step needs its value at the same position: the third,
  // false, is the claim of 2e9 coins.
  EXPECT_EQ(onlineOutcomes, (std::vector<bool>{true, true, false, false, true, false, true, false, true, false, false, true,
                                                false, true, true, false, true, false, false, true, true, false, false,
                                                false, false, false, true, true, false, true, true, true}));
  // Equal outcomes could still hide different amounts, so coins, stars and HE are compared after
  // the last step as well.
  EXPECT_EQ(inventory->VirtualCurrency.at("CO"), game->playerData->GetCurrencyValue("CO"));
  EXPECT_EQ(inventory->VirtualCurrency.at("ST"), game->playerData->GetCurrencyValue("ST"));
  EXPECT_EQ(inventory->VirtualCurrency.at("HE"), game->playerData->GetCurrencyValue("HE"));
}

}  // namespace

namespace {

// The support claim over a container the account holds and a news page with a gift: the same
// grant offline and on the backend, and a repeat of the claim grants nothing more.
class SupportClaim : public SharedGrants {
 protected:
  // The account file gets a support container as customer support puts it there; the server reads
  // its accounts again when it starts.
  void HandOutContainer(const std::string& instanceId) {
    const std::string folder = (fs::path(Engine::Application::persistentDataPath()) / "backend-accounts").string();
    // The server is stopped before its files are edited, so that it is not running on accounts
    // that change underneath it.
    server.reset();
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() != ".json") continue;
      Json account = Json::parse(std::ifstream(entry.path()));
      // Each account file in the folder gets the container, so the account must have logged in
      // once before this is called, or there is no file to change.
      account["Inventory"].push_back({{"ItemId", "cs.compensation"}, {"ItemInstanceId", instanceId}, {"ItemClass", "Support"}});
      // The temporary stream is closed at the end of this statement, so the file is fully written
      // before the server starts and reads it.
      std::ofstream(entry.path()) << account.dump();
    }
    // This is a new server object, so clients made for the earlier one have to be replaced. The
    // test connects again after this call.
    server = std::make_unique<Testing::LocalBackendServer>(Testing::LocalBackendServer::Options{0, folder, "", false});
  }
  // Counts inventory entries, not uses: one entry with three uses counts as 1 here and as 3 in
  // Uses.
  static size_t Count(const std::vector<std::string>& ids, const std::string& id) {
    return static_cast<size_t>(std::count(ids.begin(), ids.end(), id));
  }
  // The uses held of an item, however the holder stacks its instances.
  template <typename Items>
  static int32_t Uses(const Items& items, const std::string& id) {
    // An item without a use count stands for one use. Entries with 2 uses, 1 use and no count add
    // up to 4, the same as a single entry with 4.
    int32_t total = 0;
    for (const auto& item : items)
      if (item.ItemId == id) total += item.RemainingUses.value_or(1);
    return total;
  }
};

TEST_F(SupportClaim, AHeldContainerAndANewsGiftAreGrantedOnceOfflineAndOnTheBackend) {
  M::ClaimSupportItemsRequest request;
  // Both lists pair a valid id with an unknown one, so the claim has to grant the one and pass
  // over the other without failing as a whole.
  request.ContainerIds = {"support-1", "not-held"};
  request.NewsIds = {"winter_gift_2027", "no-such-news"};

  // Online, over the game's own client: its account gets the container between two logins.
  const auto connect = [&] {
    // Reads the server's address at each call, so a connection made after a restart reaches the
    // server that is running then.
    auto service = std::make_unique<PlayFabService>(
        std::make_unique<PlayFab::PlayFabRestClient>(PlayFab::PlayFabSettings{"LOCAL", server->BaseAddress(), 5}), "LOCAL");
    bool loggedIn = false;
    service->Login({}, [&](const auto& r) { loggedIn = r.IsSuccess(); });
    EXPECT_TRUE(PlayFab::Testing::PumpUntil([&] { return loggedIn; }));
    return service;
  };
  // This first login is there to make the account's file. The service is dropped at once, before
  // the server it talks to is replaced.
  connect().reset();
  HandOutContainer("support-1");
  auto online = connect();
  const auto inventory = [&] {
    std::optional<CM::GetUserInventoryResult> result;
    // A failed read gives an empty inventory, so the wait still ends and the checks that follow
    // report the difference.
    online->GetUserInventory([&](const auto& r) { result = r.Result.value_or(CM::GetUserInventoryResult{}); });
    EXPECT_TRUE(PlayFab::Testing::PumpUntil([&] { return result.has_value(); }));
    return result.value_or(CM::GetUserInventoryResult{});
  };
  // Keeps order and duplicates, so comparing two of these lists also notices an extra entry of an
  // item already held.
  const auto ids = [](const CM::GetUserInventoryResult& r) {
    std::vector<std::string> out;
    for (const auto& item : r.Inventory) out.push_back(item.ItemId);
    return out;
  };
  std::optional<M::ClaimSupportItemsResult> first, again;
  const auto claim = [&](IAccountService& service, std::optional<M::ClaimSupportItemsResult>& into) {
    bool done = false;
    // A refused claim also ends the wait but leaves the target empty. The ASSERT below leaves just
    // this lambda, so the test itself checks that a result arrived.
    service.ClaimSupportItems(request, [&](const auto& r) {
      if (r.IsSuccess()) into = r.Result.value_or(M::ClaimSupportItemsResult{});
      done = true;
    });
    ASSERT_TRUE(PlayFab::Testing::PumpUntil([&] { return done; }));
  };
  const auto before = inventory();
  // Confirms that the edited file was read. Without the container in place, its absence after the
  // claim would prove nothing.
  ASSERT_EQ(Count(ids(before), "cs.compensation"), 1u);
  const int32_t coinsBefore = before.VirtualCurrency.at("CO");
  claim(*online, first);
  ASSERT_TRUE(first.has_value());
  const auto after = inventory();
  EXPECT_EQ(after.VirtualCurrency.at("CO"), coinsBefore + 250);
  const auto held = ids(after);
  // The container is used up by the claim, which is part of why a second claim has nothing left to
  // grant.
  EXPECT_EQ(Count(held, "cs.compensation"), 0u);
  // The gain is taken as a difference because the account may hold boosters already. These two
  // numbers are then the yardstick for the offline account.
  const int32_t hammers = Uses(after.Inventory, "HammerBooster") - Uses(before.Inventory, "HammerBooster");
  const int32_t swaps = Uses(after.Inventory, "SwapBooster") - Uses(before.Inventory, "SwapBooster");
  EXPECT_GT(hammers, 0);
  EXPECT_GT(swaps, 0);
  ASSERT_TRUE(first->ReadOnlyUserData.has_value());
  // The claimed gift's id is kept in the read-only data under NewsGifts.
  EXPECT_NE(first->ReadOnlyUserData->Value.at("NewsGifts").find("winter_gift_2027"), std::string::npos);
  claim(*online, again);
  // Repeating the claim is not an error: it succeeds, and the coins and the item list stay as the
  // first claim left them.
  EXPECT_TRUE(again.has_value());
  EXPECT_EQ(inventory().VirtualCurrency.at("CO"), coinsBefore + 250);
  EXPECT_EQ(ids(inventory()), held);

  // Offline, the same claim on the session's own inventory.
  GameData* game = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
  // This player is put together by hand, with 500 coins and the container as its one added item,
  // so the figures below can be worked out from here.
  game->playerData = std::make_shared<PlayerData>();
  game->levelInfo = std::make_shared<LevelInfo>();
  game->playerData->Currencies["CO"] = CurrencyData("CO", 500, 0, 0, int64_t{0});
  InventoryItem container;
  container.ItemId = "cs.compensation";
  // Has to match an id in the request's ContainerIds, as the same request object is used for both
  // accounts.
  container.InstanceId = "support-1";
  game->playerData->UserInventory.Items.push_back(container);
  LocalFileAccountService offline;
  offline.Login([](const CM::LoginResult&) {});
  std::optional<M::ClaimSupportItemsResult> offlineFirst, offlineAgain;
  const auto offlineIds = [&] {
    std::vector<std::string> ids;
    for (const auto& item : game->playerData->UserInventory.Items) ids.push_back(item.ItemId);
    return ids;
  };
  claim(offline, offlineFirst);
  ASSERT_TRUE(offlineFirst.has_value());
  // 500 + 250 = 750, the same gain as online.
  EXPECT_EQ(game->playerData->GetCurrencyValue("CO"), 750);
  const auto offlineHeld = offlineIds();
  EXPECT_EQ(Count(offlineHeld, "cs.compensation"), 0u);
  // This is the total held, not a difference. It can be compared with the online gain because no
  // hammer was put into this inventory beforehand.
  EXPECT_EQ(Uses(game->playerData->UserInventory.Items, "HammerBooster"), hammers) << "the container's hammer and the news gift";
  EXPECT_EQ(Uses(game->playerData->UserInventory.Items, "SwapBooster"), swaps);
  ASSERT_TRUE(offlineFirst->ReadOnlyUserData.has_value());
  // Compares the whole read-only record, so the offline account must write the claimed gifts in
  // the same form as the backend.
  EXPECT_EQ(offlineFirst->ReadOnlyUserData->Value, first->ReadOnlyUserData->Value);
  claim(offline, offlineAgain);
  EXPECT_TRUE(offlineAgain.has_value());
  // A second grant would have made it 1000.
  EXPECT_EQ(game->playerData->GetCurrencyValue("CO"), 750);
  EXPECT_EQ(offlineIds(), offlineHeld);
}

}  // namespace
