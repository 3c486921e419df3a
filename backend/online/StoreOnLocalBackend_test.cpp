// Store purchases and the catalogue of the online account against the local backend: a receipt the
// test store signed is granted once, with the product's contents from the backend's catalogue;
// every other receipt is refused with the service's error and grants nothing. The offline account
// lists the same catalogue.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "backend/offline/LocalFileAccountService.h"
#include "backend/online/PlayFabService.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/Application.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/playfab/testing/ClientOperationsTestSupport.h"
#include "platform/vendors/receipts/TestStoreReceipt.h"
#include "testing/backend/LocalBackendServer.h"
#include "session/ports/testing/ScopedNullPorts.h"

namespace {

namespace fs = std::filesystem;
namespace CM = PlayFab::ClientModels;
namespace M = TQV::PlayFabService::Api::Models;
using Json = nlohmann::ordered_json;
using PlayFab::PlayFabErrorCode;
using TQV::PlayFabService::PlayFabService;
using TQV::PlayFabService::PlayFabServiceResponse;
using Vendors::TestStoreReceipt;

// Answers reach their callbacks while this pumps, so a test has to wait here before it reads
// anything a callback writes.
bool Wait(const std::function<bool()>& done) { return PlayFab::Testing::PumpUntil(done); }

// One account logged in on a backend of its own. The helpers turn the asynchronous calls into
// plain ones: each sends, waits for the callback and hands back what it stored, so a test reads as
// a sequence of purchases and balances.
class StoreOnLocalBackend : public ::testing::Test {
 protected:
  Ports::Testing::ScopedNullPorts ports;
  // Login comes first because Receipt writes online.UserId() into what it signs. The wait ends on
  // any answer to the login, whether it succeeded or not.
  StoreOnLocalBackend()
      : server(Testing::LocalBackendServer::Options{0, (fs::path(Engine::Application::persistentDataPath()) / "accounts").string(), "",
                                                    false}),
        online(std::make_unique<PlayFab::PlayFabRestClient>(PlayFab::PlayFabSettings{"LOCAL", server.BaseAddress(), 5}), "LOCAL") {
    bool done = false;
    online.Login({}, [&](const auto&) { done = true; });
    EXPECT_TRUE(Wait([&] { return done; }));
  }

  // Issues a receipt for the logged-in user. Passing another key gives one that is right in every
  // field and wrong only in its signature.
  std::string Receipt(const std::string& order, const std::string& product, const std::string& key = TestStoreReceipt::DefaultKey) {
    return TestStoreReceipt::Issue({order, product, online.UserId(), 0}, key);
  }
  // Sends one redemption and waits for its answer. The catalogue version is the "1" that the
  // listing test below reads. If no answer comes, the wait is reported as a failure and an empty
  // response is returned, so the caller need not test for a missing one.
  PlayFabServiceResponse<M::RedeemStorePurchaseResult> Redeem(const std::string& product, const std::string& receipt) {
    std::optional<PlayFabServiceResponse<M::RedeemStorePurchaseResult>> answer;
    M::RedeemStorePurchaseRequest request;
    request.ProductId = product;
    request.Receipt = receipt;
    request.CatalogVersion = "1";
    online.RedeemStorePurchase(request, [&](const auto& r) { answer = r; });
    EXPECT_TRUE(Wait([&] { return answer.has_value(); }));
    return answer.value_or(PlayFabServiceResponse<M::RedeemStorePurchaseResult>{});
  }
  // Success here means that no service error was given, which also covers an error without a
  // playFabError. The refusal test therefore checks IsSuccess as well as the code.
  static PlayFabErrorCode Code(const PlayFabServiceResponse<M::RedeemStorePurchaseResult>& r) {
    return r.error && r.error->playFabError ? r.error->playFabError->Error : PlayFabErrorCode::Success;
  }
  // The coins and the number of items the backend holds, read back from it.
  std::pair<int32_t, size_t> Held() {
    // Coins come first, items second. A failed read is taken as an empty inventory and shows as
    // {0, 0}; an account without a "CO" entry counts as 0 coins.
    std::optional<CM::GetUserInventoryResult> result;
    online.GetUserInventory([&](const auto& r) { result = r.Result.value_or(CM::GetUserInventoryResult{}); });
    EXPECT_TRUE(Wait([&] { return result.has_value(); }));
    const auto coins = result->VirtualCurrency.find("CO");
    return {coins == result->VirtualCurrency.end() ? 0 : coins->second, result->Inventory.size()};
  }
  // Writes the pot as JSON text under the account's "MagicPot" key, with an expiry one hour ahead
  // so that it is still running when the test buys it. The wait ends only on a successful write; a
  // refused one fails the assertion.
  void StorePot(int32_t coins) {
    const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    TQV::PlayFabService::UpdateUserDataRequestArgs args;
    args.PlayFabRequest.Data = {{"MagicPot", Json{{"CurrentCoins", coins}, {"WinStreak", 0}, {"ExpirySecs", now + 3600}}.dump()}};
    bool stored = false;
    online.UpdateUserData(args, [&](const auto& r) { stored = r.IsSuccess(); });
    ASSERT_TRUE(Wait([&] { return stored; }));
  }

  // The order of these members matters. The runtime is up before the server's options ask for the
  // persistent data path, and the server exists before the client asks for its address.
  // Destruction runs the other way, so the client goes while its server still stands.
  Engine::HeadlessRuntime runtime;
  Harrowind::Utilities::Testing::TestLogCapture log;
  Testing::LocalBackendServer server;
  PlayFabService online;
};

// Each product pays its catalogue contents once: a pack its coins, the pot the account's own
// collected coins up to its capacity (160), the gold cart its instant coins of which its bundle's
// are a part, the starter pack its coins and boosters.
TEST_F(StoreOnLocalBackend, ASignedReceiptIsGrantedOnceWithTheProductsContents) {
  // 400 collected coins are more than the pot can pay, so the 160 expected below shows the cap at
  // work and not just the stored amount.
  StorePot(400);
  // What one purchase must add: coins, inventory entries, and the purchase date expected besides
  // "LastIAPPurchaseDate", null where there is none.
  struct Case {
    const char* product;
    int32_t coins;
    size_t items;
    const char* date;
  };
  int order = 0;
  // All four run on the same account, so each is measured from the balance just before it.
  // Together they add 500 + 160 + 500 + 1000 = 2160 coins and 0 + 1 + 0 + 3 = 4 items.
  for (const Case& c : {Case{"dwimbles.coins.500", 500, 0, nullptr}, Case{"dwimbles.magicpot", 160, 1, nullptr},
                        Case{"dwimbles.goldcart", 500, 0, "GoldCartPurchaseDate"}, Case{"dwimbles.starterpack", 1000, 3, "SPPurchaseDate"}}) {
    SCOPED_TRACE(c.product);
    const auto [coins, items] = Held();
    // Each case gets an order id of its own, TS-1 to TS-4, so ReceiptAlreadyUsed can come only
    // from the deliberate repeat.
    const std::string receipt = Receipt("TS-" + std::to_string(++order), c.product);
    const auto granted = Redeem(c.product, receipt);
    // Fatal, because the lines below dereference Result.
    ASSERT_TRUE(granted.IsSuccess()) << static_cast<int>(Code(granted));
    EXPECT_TRUE(granted.Result->Granted);
    EXPECT_EQ(granted.Result->PurchaseDates.count("LastIAPPurchaseDate"), 1u);
    if (c.date) {
      EXPECT_EQ(granted.Result->PurchaseDates.count(c.date), 1u);
    }
    EXPECT_EQ(Held(), std::make_pair(coins + c.coins, items + c.items));

    // The same receipt again grants nothing.
    EXPECT_EQ(Code(Redeem(c.product, receipt)), PlayFabErrorCode::ReceiptAlreadyUsed);
    // The same totals as after the first redemption: the refusal added neither coins nor items.
    EXPECT_EQ(Held(), std::make_pair(coins + c.coins, items + c.items));
  }
  // The pot ended with its purchase: bought again, it pays nothing more.
  const int32_t coins = Held().first;
  // A new order id makes this a purchase of its own and not a repeat, so it succeeds; only the
  // coins stay as they were.
  ASSERT_TRUE(Redeem("dwimbles.magicpot", Receipt("TS-pot-again", "dwimbles.magicpot")).IsSuccess());
  EXPECT_EQ(Held().first, coins);
}

TEST_F(StoreOnLocalBackend, AForgedOrMalformedReceiptIsRefusedAndGrantsNothing) {
  // Used three times: as the source of the altered receipt, as a valid receipt presented for the
  // wrong product, and at the end for the product it was signed for.
  const std::string genuine = Receipt("TS-1", "dwimbles.coins.500");
  // A receipt is JSON text nested in JSON text: the outer object holds "Payload" as a string,
  // which holds "json" as a string. The product id is changed in the innermost layer and the
  // layers are written back from the inside out, with the old signature left in place. The ordered
  // Json type keeps the members in their sequence.
  Json altered = Json::parse(genuine);
  Json payload = Json::parse(altered["Payload"].get<std::string>());
  Json data = Json::parse(payload["json"].get<std::string>());
  data["productId"] = "dwimbles.coins.30000";
  payload["json"] = data.dump();
  altered["Payload"] = payload.dump();
  // InvalidReceipt is the default code, so a case names a code only when it expects another.
  struct Case {
    const char* name;
    std::string product;
    std::string receipt;
    PlayFabErrorCode code = PlayFabErrorCode::InvalidReceipt;
  };
  // Each case is wrong in one respect. The other player's receipt carries the right key, and the
  // unknown product's is properly signed for this user, so it is the catalogue that refuses it.
  const Case cases[] = {
      {"its data altered after signing", "dwimbles.coins.30000", altered.dump()},
      {"signed with a guessed key", "dwimbles.coins.30000", Receipt("TS-2", "dwimbles.coins.30000", "a-guessed-key")},
      {"another player's", "dwimbles.coins.500", TestStoreReceipt::Issue({"TS-3", "dwimbles.coins.500", "someone-else", 0},
                                                                         TestStoreReceipt::DefaultKey)},
      {"for another product than asked", "dwimbles.coins.30000", genuine},
      {"not JSON", "dwimbles.coins.500", "{\"Store\":"},
      {"no receipt at all", "dwimbles.coins.500", ""},
      {"a product the catalogue does not hold", "dwimbles.unknown", Receipt("TS-4", "dwimbles.unknown"),
       static_cast<PlayFabErrorCode>(1047)},
  };
  // One baseline serves all cases, since none may move it; comparing after each one names the case
  // that did.
  const auto before = Held();
  for (const Case& c : cases) {
    const auto answer = Redeem(c.product, c.receipt);
    EXPECT_FALSE(answer.IsSuccess()) << c.name;
    EXPECT_EQ(Code(answer), c.code) << c.name;
    EXPECT_EQ(Held(), before) << c.name;
  }
  // Refused, the genuine receipt is still good for its own product, once.
  EXPECT_TRUE(Redeem("dwimbles.coins.500", genuine).IsSuccess());
  EXPECT_EQ(Held().first, before.first + 500);
  // The key travels nowhere and is written in no log line.
  for (const auto& line : log.lines) EXPECT_EQ(line.message.find(TestStoreReceipt::DefaultKey), std::string::npos) << line.message;
}

TEST_F(StoreOnLocalBackend, TheOfflineAccountListsTheWholeCatalogueTheBackendDoes) {
  // Takes the service by its interface, so both accounts are asked in exactly the same way. The
  // result is a set of ids: order and repeats do not count, and the items' other fields are not
  // compared.
  const auto items = [](IAccountService& service, const std::string& version) {
    std::optional<CM::GetCatalogItemsResult> result;
    TQV::PlayFabService::GetCatalogItemsRequestArgs request;
    request.PlayFabRequest.CatalogVersion = version;
    service.GetCatalogItems(request, [&](const std::string& answered, const auto& r) {
      EXPECT_EQ(answered, version);
      // This holds for the unknown version "2" too: it must be answered as a success without
      // items, not as an error.
      EXPECT_TRUE(r.IsSuccess());
      result = r.Result.value_or(CM::GetCatalogItemsResult{});
    });
    EXPECT_TRUE(Wait([&] { return result.has_value(); }));
    std::set<std::string> ids;
    for (const auto& item : result->Catalog) ids.insert(item.ItemId);
    return ids;
  };
  Harrowind::LocalFileService::LocalFileAccountService offline;
  offline.Login([](const CM::LoginResult&) {});
  const auto listed = items(online, "1");
  EXPECT_EQ(items(offline, "1"), listed);
  // Two empty lists would also be equal, so a few known products are looked up by name.
  for (const char* id : {"dwimbles.starterpack", "dwimbles.goldcart", "dwimbles.magicpot", "dwimbles.coins.30000", "dwimbles.bundle.summer"})
    EXPECT_EQ(listed.count(id), 1u) << id;
  // A version neither holds is an empty catalogue for both.
  EXPECT_TRUE(items(online, "2").empty());
  EXPECT_TRUE(items(offline, "2").empty());
}

}  // namespace
