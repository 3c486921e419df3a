// The online account against the local backend, beside the offline account given the same calls.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sys/stat.h>

#include "backend/offline/LocalFileAccountService.h"
#include "backend/online/KeychainManager.h"
#include "backend/online/PlayFabService.h"
#include "backend/offline/testing/OfflineAccountTest.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/playfab/testing/ClientOperationsTestSupport.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "testing/backend/BackendTestServer.h"
#include "testing/backend/LocalBackendServer.h"
#include "tuning/titledata/TuningData.h"
#include "session/ports/testing/ScopedNullPorts.h"

namespace {

namespace fs = std::filesystem;
namespace CM = PlayFab::ClientModels;
namespace M = TQV::PlayFabService::Api::Models;
using TQV::PlayFabService::PlayFabService;
using TQV::PlayFabService::PlayFabServiceResponse;
using Harrowind::LocalFileService::LocalFileAccountService;

using Balances = std::map<std::string, int32_t>;

// Pumps until done() holds. Callbacks write to the callers' locals by reference, so a test waits
// here before it leaves their scope.
bool Wait(const std::function<bool()>& done) { return PlayFab::Testing::PumpUntil(done); }

// Gives each test a local backend, the tuning tables and helpers that turn callbacks into plain
// return values. The helpers take IAccountService, so the same code drives the online and the
// offline account.
class OnLocalBackend : public ::testing::Test {
 protected:
  Ports::Testing::ScopedNullPorts ports;
  // A table file that can't be opened yields an empty string here, so it is left to Load to report
  // it. The check is an EXPECT because gtest's fatal assertions can't be used in a constructor.
  OnLocalBackend() : accounts(fs::path(Engine::Application::persistentDataPath()) / "backend-accounts") {
    Harrowind::TQV::TitleDataMap tables;
    for (const char* key : {"VirtualCurrency", "TitleConstants", "ExtraMoves", "LevelList"}) {
      std::ifstream in(fs::path(Testing::LocalBackendServer::BuiltInTablesFolder()) / (std::string(key) + ".json"));
      tables[key] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    const auto loaded = Harrowind::TQV::TuningData::Instance().Load(tables, false);
    EXPECT_TRUE(loaded) << loaded.key << ": " << loaded.error;
    server = std::make_unique<Testing::LocalBackendServer>(Testing::LocalBackendServer::Options{0, accounts.string(), "", false});
  }
  // The tables sit in a process-wide instance and would otherwise still be loaded when the next
  // test begins.
  ~OnLocalBackend() override {
    Harrowind::TQV::TuningData::Destroy();
  }

  // Reads the server's address at the moment of the call, so a server must be running, and after a
  // server is replaced a new service has to be made for the new one. Each service owns its own
  // client.
  std::unique_ptr<PlayFabService> NewOnline() {
    return std::make_unique<PlayFabService>(
        std::make_unique<PlayFab::PlayFabRestClient>(PlayFab::PlayFabSettings{"LOCAL", server->BaseAddress(), 5}), "LOCAL");
  }
  static std::optional<CM::LoginResult> LogIn(IAccountService& service) {
    std::optional<PlayFabServiceResponse<CM::LoginResult>> response;
    service.Login({}, [&](const auto& r) { response = r; });
    EXPECT_TRUE(Wait([&] { return response.has_value(); }));
    return response && response->Result ? response->Result : std::nullopt;
  }

  // The table of calls both accounts get, each waited for; `apply` takes the balances an answer
  // reports as the game's callers take them.
  void Play(IAccountService& service, const std::function<void(const M::CurrencyChanges&)>& apply) {
    // Counts calls still open. run raises it to 1, the answer brings it back to 0, and then the
    // next call goes out, so each call works on the balances and level state the one before it
    // left.
    int32_t pending = 0;
    const auto run = [&](const std::function<void(std::function<void()>)>& call) {
      ++pending;
      call([&] { --pending; });
      ASSERT_TRUE(Wait([&] { return pending == 0; }));
    };
    run([&](auto done) {
      M::LevelStartRequest start;
      start.Level = 1;
      start.LevelName = "Level0001";
      service.LevelStart(start, [done](const auto&) { done(); });
    });
    // The win comes before the spending because the 500 coins of a new account can't cover 100 +
    // 900 + 900 = 1900. With the win there are 500 + 2000 = 2500.
    run([&](auto done) {
      M::LevelCompleteRequest result;
      result.Level = 1;
      result.LevelName = "Level0001";
      result.LevelCompleted = true;
      result.CoinsEarned = 2000;  // enough left for the lives refill
      service.LevelComplete(result, [done](const auto&) { done(); });
    });
    run([&](auto done) {
      // The balances are applied before done() lets the next call start. For the offline account
      // this order matters: its balances live in the player data that apply writes, and the next
      // price is paid from there.
      service.SpendCurrency(100, "CO", [&, done](const auto& r) {
        if (r.Result) apply(r.Result->Currencies);
        done();
      });
    });
    run([&](auto done) {
      service.PurchaseExtraMoves(1, 900, "CO", [&, done](const auto& r) {
        if (r.Result) apply(r.Result->Currencies);
        done();
      });
    });
    run([&](auto done) {
      service.AddLives(1, [&, done](const auto& r) {
        if (r.Result) apply(r.Result->Currencies);
        done();
      });
    });
    run([&](auto done) {
      service.RefillLives(900, "CO", [&, done](const auto& r) {
        if (r.Result) apply(r.Result->Currencies);
        done();
      });
    });
    run([&](auto done) {
      TQV::PlayFabService::UpdateUserDataRequestArgs args;
      args.PlayFabRequest.Data = {{"TutorialStep", "3"}, {"Unwanted", ""}};
      service.UpdateUserData(args, [done](const auto&) { done(); });
    });
  }

  // A failed read turns into an empty result, so the wait ends and the comparison fails on content
  // instead of on a timeout. Just the values are kept, as other fields of a record could differ
  // between two accounts.
  static std::map<std::string, std::string> UserData(IAccountService& service, const std::vector<std::string>& keys) {
    std::optional<CM::GetUserDataResult> result;
    service.GetUserData(keys, [&](const auto& r) { result = r.Result.value_or(CM::GetUserDataResult{}); });
    EXPECT_TRUE(Wait([&] { return result.has_value(); }));
    std::map<std::string, std::string> out;
    for (const auto& [key, record] : result->Data) out[key] = record.Value;
    return out;
  }
  // Items are given as a bare count, since the item instances of two accounts need not share ids.
  static std::pair<Balances, size_t> Inventory(IAccountService& service) {
    std::optional<CM::GetUserInventoryResult> result;
    service.GetUserInventory([&](const auto& r) { result = r.Result.value_or(CM::GetUserInventoryResult{}); });
    EXPECT_TRUE(Wait([&] { return result.has_value(); }));
    return {Balances(result->VirtualCurrency.begin(), result->VirtualCurrency.end()), result->Inventory.size()};
  }

  // Order matters here: the runtime is built before accounts asks for the persistent data path,
  // and server, declared last, is destroyed first, while the runtime and the log still exist.
  Engine::HeadlessRuntime runtime;
  Harrowind::Utilities::Testing::TestLogCapture log;
  fs::path accounts;
  std::unique_ptr<Testing::LocalBackendServer> server;
};

// Demands the same end state from both accounts. Comparing the balances with fixed numbers as well
// catches the case where both are wrong in the same way.
TEST_F(OnLocalBackend, TheSameCallsLeaveTheOfflineAndTheOnlineAccountAlike) {
  // Online: the backend keeps the account.
  auto online = NewOnline();
  const auto login = LogIn(*online);
  ASSERT_TRUE(login);
  EXPECT_TRUE(login->NewlyCreated);
  ASSERT_TRUE(login->InfoResultPayload);
  EXPECT_EQ(login->InfoResultPayload->UserVirtualCurrency, (std::map<std::string, int32_t>{{"CO", 500}, {"HE", 5}, {"ST", 0}}));
  // Online the backend has taken them already.
  Play(*online, [](const M::CurrencyChanges&) {});
  const auto [onlineBalances, onlineItems] = Inventory(*online);

  // Offline: the session's player data is the account; it starts as the backend's new accounts do.
  GameData* game = Harrowind::LocalFileService::Testing::NewAccountGame();
  LocalFileAccountService offline;
  offline.Login([](const CM::LoginResult&) {});
  // Balance is the total after the change, not the difference, so it is set and not added. at()
  // throws on a currency the player data doesn't know.
  Play(offline, [&](const M::CurrencyChanges& changes) {
    for (const auto& [code, change] : changes) game->playerData->Currencies.at(code).SetValue(change.Balance);
  });
  const auto [offlineBalances, offlineItems] = Inventory(offline);

  EXPECT_EQ(onlineBalances, offlineBalances);
  // CO: 500 + 2000 - 100 - 900 - 900 = 600. HE is back at its starting 5 after the refill, and ST
  // has gone from 0 to 1 with the won level.
  EXPECT_EQ(onlineBalances, (Balances{{"CO", 600}, {"HE", 5}, {"ST", 1}}));
  EXPECT_EQ(onlineItems, offlineItems);
  const std::vector<std::string> keys{"LevelNumberPlayed", "LevelNumberCompleted", "TutorialStep", "Unwanted"};
  EXPECT_EQ(UserData(*online, keys), UserData(offline, keys));
  EXPECT_EQ(UserData(*online, keys).at("TutorialStep"), "3");
}

// The account has to survive both the service and the server. What ties the second login to the
// first is the device id kept by KeychainManager together with the files in the accounts folder.
TEST_F(OnLocalBackend, ASecondServiceOnTheSameDeviceReadsTheAccountBack) {
  auto first = NewOnline();
  const auto created = LogIn(*first);
  ASSERT_TRUE(created);
  bool spent = false;
  first->SpendCurrency(120, "CO", [&](const auto& r) { spent = r.IsSuccess(); });
  ASSERT_TRUE(Wait([&] { return spent; }));
  first.reset();

  // The account outlives the server too.
  server.reset();
  server = std::make_unique<Testing::LocalBackendServer>(Testing::LocalBackendServer::Options{0, accounts.string(), "", false});
  auto second = NewOnline();
  const auto again = LogIn(*second);
  ASSERT_TRUE(again);
  EXPECT_FALSE(again->NewlyCreated);
  EXPECT_EQ(again->PlayFabId, created->PlayFabId);
  // 500 - 120 = 380: the spend was written to the account's file, not just held by the server that
  // is gone.
  EXPECT_EQ(again->InfoResultPayload->UserVirtualCurrency.at("CO"), 380);

  // The account files are the owner's alone, and the device id is no file name.
  const std::string deviceId = KeychainManager::GetValue(PlayFabService::DeviceIdKey);
  for (const auto& entry : fs::directory_iterator(accounts)) {
    EXPECT_EQ(entry.path().filename().string().find(deviceId), std::string::npos);
    struct stat info {};
    ASSERT_EQ(::stat(entry.path().c_str(), &info), 0);
    // The mask drops the file-type bits of st_mode and leaves the permissions; 0600 is read and
    // write for the owner and nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u) << entry.path();
  }
  struct stat prefs {};
  Engine::PlayerPrefs::Save();
  ASSERT_EQ(::stat(Engine::PlayerPrefs::FilePath().c_str(), &prefs), 0);
  EXPECT_EQ(prefs.st_mode & 0777, 0600u);
}

TEST_F(OnLocalBackend, ChosenCoinsNeedDebugGrantsAndBadBodiesAreRefused) {
  auto online = NewOnline();
  ASSERT_TRUE(LogIn(*online));
  std::optional<PlayFabServiceResponse<M::CheatAddCurrencyResult>> cheat;
  M::CheatAddCurrencyRequest request;
  request.Amount = 1000000;
  request.CurrencyCode = "CO";
  online->CheatAddCurrency(request, [&](const auto& r) { cheat = r; });
  ASSERT_TRUE(Wait([&] { return cheat.has_value(); }));
  EXPECT_FALSE(cheat->IsSuccess());
  EXPECT_EQ(Inventory(*online).first.at("CO"), 500);

  // A field of the wrong type or a number out of range is an error answer.
  for (const auto& body : {Testing::BackendTestServer::Json{{"Data", {{"A", 5}}}},
                           Testing::BackendTestServer::Json{{"KeysToRemove", "A"}}}) {
    std::optional<PlayFab::PlayFabError> error;
    online->Client().Post("/Client/UpdateUserData", PlayFab::AuthKind::SessionTicket, body, [](const auto&) {},
                          [&](const PlayFab::PlayFabError& e) { error = e; });
    ASSERT_TRUE(Wait([&] { return error.has_value(); }));
    EXPECT_EQ(error->Error, PlayFab::PlayFabErrorCode::InvalidParams);
  }
  std::optional<PlayFab::PlayFabError> error;
  // 99999999999 is beyond the 32-bit range, whose largest signed value is 2147483647; the answer
  // has to be an error and not a count cut to fit.
  online->Client().Post("/Client/ConsumeItem", PlayFab::AuthKind::SessionTicket,
                        Testing::BackendTestServer::Json{{"ItemInstanceId", "x"}, {"ConsumeCount", 99999999999}}, [](const auto&) {},
                        [&](const PlayFab::PlayFabError& e) { error = e; });
  ASSERT_TRUE(Wait([&] { return error.has_value(); }));
  EXPECT_EQ(error->Error, PlayFab::PlayFabErrorCode::InvalidParams);
}

// The steps build on each other's balance, so a changed price or an added purchase shifts the
// numbers further down.
TEST_F(OnLocalBackend, PurchasesConsumesUnlocksAndLeaderboardsChangeTheAccount) {
  // A small shop of its own: a two-use hammer and a chest holding one and some coins.
  const fs::path tables = fs::path(Engine::Application::persistentDataPath()) / "tables";
  fs::create_directories(tables);
  std::ofstream(tables / "VirtualCurrency.json") << R"([{"CurrencyCode": "CO", "InitialDeposit": 1000}])";
  std::ofstream(tables / "Leaderboards.json") << R"({"Countries": ["FR"]})";
  std::ofstream(tables / "Catalog.json") << R"({"CatalogVersion": "1", "Catalog": [
      {"ItemId": "Hammer", "ItemClass": "HammerBooster", "Consumable": {"UsageCount": 2}, "VirtualCurrencyPrices": {"CO": 300}},
      {"ItemId": "Chest", "ItemClass": "Chest", "Container": {"ItemContents": ["Hammer"], "VirtualCurrencyContents": {"CO": 50}},
       "VirtualCurrencyPrices": {"CO": 100}}]})";
  // The old server is dropped first: a plain assignment would build the new one while the old
  // still runs on the same accounts folder.
  server.reset();
  server = std::make_unique<Testing::LocalBackendServer>(Testing::LocalBackendServer::Options{0, accounts.string(), tables.string(), false});
  auto online = NewOnline();
  ASSERT_TRUE(LogIn(*online));

  // Sends the price the caller believes in, which the backend compares with its catalog. The
  // response is returned whole, as some callers look at the error.
  const auto buy = [&](const std::string& id, uint32_t price) {
    TQV::PlayFabService::PurchaseItemRequestArgs args;
    args.PlayFabRequest.ItemId = id;
    args.PlayFabRequest.VirtualCurrency = "CO";
    args.PlayFabRequest.Price = price;
    std::optional<PlayFabServiceResponse<CM::PurchaseItemResult>> response;
    online->PurchaseItem(args, [&](const auto& r) { response = r; });
    EXPECT_TRUE(Wait([&] { return response.has_value(); }));
    return *response;
  };
  const auto consume = [&](const std::string& instance) {
    TQV::PlayFabService::ConsumeItemRequestArgs args;
    args.PlayFabRequest.ItemInstanceId = instance;
    args.PlayFabRequest.ConsumeCount = 1;
    std::optional<PlayFabServiceResponse<CM::ConsumeItemResult>> response;
    online->ConsumeItem(args, [&](const auto& r) { response = r; });
    EXPECT_TRUE(Wait([&] { return response.has_value(); }));
    return *response;
  };
  EXPECT_EQ(buy("Hammer", 1).error->playFabError->Error, static_cast<PlayFab::PlayFabErrorCode>(1053));  // not its price
  const auto hammer = buy("Hammer", 300);
  ASSERT_TRUE(hammer.IsSuccess());
  const std::string instance = hammer.Result->Items.at(0).ItemInstanceId;
  // UsageCount 2 allows two consumes, 2 to 1 to 0; the instance is then gone and the third one
  // fails.
  EXPECT_EQ(consume(instance).Result->RemainingUses, 1);
  EXPECT_EQ(consume(instance).Result->RemainingUses, 0);
  EXPECT_FALSE(consume(instance).IsSuccess());  // used up and gone

  const auto chest = buy("Chest", 100);
  ASSERT_TRUE(chest.IsSuccess());
  TQV::PlayFabService::UnlockContainerInstanceRequestArgs unlock;
  unlock.PlayFabRequest.ContainerItemInstanceId = chest.Result->Items.at(0).ItemInstanceId;
  std::optional<PlayFabServiceResponse<CM::UnlockContainerItemResult>> opened;
  online->UnlockItemContainer(unlock, [&](const auto& r) { opened = r; });
  ASSERT_TRUE(Wait([&] { return opened.has_value(); }));
  ASSERT_TRUE(opened->IsSuccess());
  // 1000 - 300 - 100 + 50 = 650, which also shows that the refused purchase at price 1 cost
  // nothing. The used-up hammer and the opened chest are no longer in the list, so one item is
  // left.
  const auto [balances, items] = Inventory(*online);
  EXPECT_EQ(balances.at("CO"), 1000 - 300 - 100 + 50);
  EXPECT_EQ(items, 1u);  // the chest's hammer
  // Two of these go through, 650 to 350 to 50; the third is already refused and its answer is not
  // looked at. The checked purchase below then meets the same 50 coins.
  for (int i = 0; i < 3; ++i) buy("Hammer", 300);
  EXPECT_EQ(buy("Hammer", 300).error->playFabError->Error, PlayFab::PlayFabErrorCode::InsufficientFunds);

  // A won level's spell books count on the weekly board and the player's country board.
  M::LevelCompleteRequest result;
  result.Level = 1;
  result.LevelCompleted = true;
  result.NumSpellbooks = 3;
  result.CountryCode = "FR";
  bool completed = false;
  online->LevelComplete(result, [&](const auto&) { completed = true; });
  ASSERT_TRUE(Wait([&] { return completed; }));
  for (const char* statistic : {"DavudAzOvuvudu", "DavudAzOvuvudu_FR"}) {
    SCOPED_TRACE(statistic);
    std::optional<CM::GetLeaderboardResult> page;
    online->GetClashofLeaderboard(statistic, [&](const auto& r, const std::string&) { page = r.Result; });
    ASSERT_TRUE(Wait([&] { return page.has_value(); }));
    ASSERT_EQ(page->Leaderboard.size(), 1u);
    EXPECT_EQ(page->Leaderboard[0].StatValue, 3);
    EXPECT_EQ(page->Leaderboard[0].PlayFabId, online->PlayFabMasterAccountId());
  }
  std::optional<CM::GetLeaderboardAroundPlayerResult> around;
  // This call hands over the bare result instead of a response with an error part, so it is stored
  // as it comes.
  online->GetPlayerAround([&](const auto& r, const std::string&) { around = r; }, "DavudAzOvuvudu");
  ASSERT_TRUE(Wait([&] { return around.has_value(); }));
  ASSERT_EQ(around->Leaderboard.size(), 1u);
  EXPECT_EQ(around->Leaderboard[0].StatValue, 3);
}

}  // namespace

namespace {

// The grants the account pays by its own records: the coupon's second grant once per redeemed
// purchase while the stored coupon runs; the pot's coins only reported; the gold cart's coins once
// a day while its purchase runs. The client's quantity counts for nothing.
TEST_F(OnLocalBackend, RewardGrantsFollowTheAccountsOwnRecords) {
  auto online = NewOnline();
  ASSERT_TRUE(LogIn(*online));
  const auto grant = [&](IAccountService& service, const std::string& rewardId) {
    std::optional<PlayFabServiceResponse<M::GrantRewardResult>> answer;
    M::GrantRewardRequest request;
    request.RewardId = rewardId;
    request.Quantity = 100000;
    service.GrantReward(request, [&](const auto& r) { answer = r; });
    EXPECT_TRUE(Wait([&] { return answer.has_value(); }));
    return answer.value_or(PlayFabServiceResponse<M::GrantRewardResult>{});
  };
  // Nothing bought: no coupon coins, no gold cart, a pot of nothing.
  EXPECT_FALSE(grant(*online, "CoinsCoupon").IsSuccess());
  EXPECT_FALSE(grant(*online, "GoldCartDailyReward").IsSuccess());
  EXPECT_FALSE(grant(*online, "Anything").IsSuccess());
  // The pot differs from the other grants: with no record it still succeeds and reports a change
  // of 0.
  const auto empty = grant(*online, "MagicPotCoins");
  ASSERT_TRUE(empty.IsSuccess() && empty.Result && empty.Result->AddCurrency);
  EXPECT_EQ(empty.Result->AddCurrency->BalanceChange, 0);
  // Service and server are both gone before the files are edited, so neither reads or writes them
  // meanwhile.
  online.reset();
  server.reset();

  // The records a redeemed purchase leaves: 1000 coins bought with a running coupon, a pot of 130
  // paid with its purchase, a gold cart bought an hour ago.
  const auto soon = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count() + 3600;
  for (const auto& entry : fs::directory_iterator(accounts)) {
    std::ifstream in(entry.path());
    // The last argument turns parse exceptions off: unreadable text gives a discarded value, which
    // isn't an object and is skipped below. The stream is closed before the same path is written.
    auto account = Testing::BackendTestServer::Json::parse(in, nullptr, false);
    in.close();
    if (!account.is_object()) continue;
    const auto record = [](const std::string& value) { return Testing::BackendTestServer::Json{{"Value", value}}; };
    account["ReadOnlyData"]["LastIAPRedeemed"] = record(R"({"Coins": 1000, "Doubled": false, "PotCoins": 130})");
    const std::time_t hourAgo = std::time(nullptr) - 3600;
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%SZ", std::gmtime(&hourAgo));
    account["ReadOnlyData"]["GoldCartPurchaseDate"] = record(date);
    account["UserData"]["CoinsCoupon"] =
        record(R"({"CoinCouponEnable": true, "CoinsCouponEndDate": )" + std::to_string(soon) + "}");
    std::ofstream(entry.path()) << account.dump();
  }
  server = std::make_unique<Testing::LocalBackendServer>(Testing::LocalBackendServer::Options{0, accounts.string(), "", false});
  online = NewOnline();
  ASSERT_TRUE(LogIn(*online));
  const int32_t start = Inventory(*online).first.at("CO");

  const auto coupon = grant(*online, "CoinsCoupon");
  ASSERT_TRUE(coupon.IsSuccess() && coupon.Result && coupon.Result->AddCurrency);
  EXPECT_EQ(coupon.Result->AddCurrency->BalanceChange, 1000);
  EXPECT_FALSE(grant(*online, "CoinsCoupon").IsSuccess()) << "twice for one purchase";
  const auto pot = grant(*online, "MagicPotCoins");
  ASSERT_TRUE(pot.IsSuccess() && pot.Result && pot.Result->AddCurrency);
  EXPECT_EQ(pot.Result->AddCurrency->BalanceChange, 130);
  const auto cart = grant(*online, "GoldCartDailyReward");
  ASSERT_TRUE(cart.IsSuccess() && cart.Result && cart.Result->AddCurrency);
  // The day's amount is taken from the answer and just has to be above 0, so the test doesn't
  // depend on the tuned value.
  const int32_t daily = cart.Result->AddCurrency->BalanceChange;
  EXPECT_GT(daily, 0);
  EXPECT_FALSE(grant(*online, "GoldCartDailyReward").IsSuccess()) << "twice in a day";
  EXPECT_EQ(Inventory(*online).first.at("CO"), start + 1000 + daily) << "the pot's coins came with its purchase";
}

}  // namespace
