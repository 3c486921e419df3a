// Real-money purchases through the game's own store manager and purchase popups over its menu.
// Online against the local backend on 127.0.0.1: a coin pack and the coin pot are granted once,
// the balance read back from the backend; a transaction the store delivers again and a row written
// into the test store's file grant nothing and tell the player why. Offline, a written row grants
// nothing either.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/testing/GameOnMenu.h"
#include "platform/vendors/TestStore.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/player/PlayerData.h"
#include "store/PurchasePopups.h"
#include "store/StoreManager.h"
#include "testing/backend/LocalBackendServer.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/StoreProductLists.h"

namespace Dwimbles {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Vendors::TestStore;

constexpr const char* kAlreadyMade = "This purchase was already made.";
constexpr const char* kNotVerified = "The purchase could not be verified and nothing was added to your game.";

class StoreReceipts : public Testing::GameOnMenu {
 protected:
  ~StoreReceipts() override { TestStore::SetAnswer(nullptr); }

  static StoreManager& Store() { return *GameData::Instance()->StoreManager; }
  static int64_t Coins() { return GameData::Instance()->GetPlayerData()->TotalCoins(); }

  // Frames run until the condition holds, with real time for the backend's answers.
  bool Until(const std::function<bool()>& done, int seconds = 20) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done() && std::chrono::steady_clock::now() < until) {
      runtime.RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // The purchase's result popup, once shown; null when none came.
  PurchaseConfirmationPopup* Result() {
    PurchaseConfirmationPopup* shown = nullptr;
    Until([&] {
      UISystem::UIBasePopup* top = Popups()->getTopMostPopup(false);
      shown = top != nullptr ? top->gameObject()->GetComponent<PurchaseConfirmationPopup>() : nullptr;
      return shown != nullptr;
    });
    // Its open animation played, its texts set.
    runtime.AdvanceTime(1.0);
    runtime.RunFrames(2);
    return shown;
  }
  void Close(PurchaseConfirmationPopup* result) {
    result->YesButton->onClick.Invoke();
    runtime.AdvanceTime(4.0);
    runtime.RunFrames(120);
  }
  // Bought from the test store as a player confirms it: "granted", or the text of the failure.
  std::string Buy(const std::string& productId) {
    TestStore::SetAnswer([](const std::string&) { return std::nullopt; });
    Store().PurchaseProduct(productId, Store().GetCatalogVersionForItem(productId), nullptr, nullptr, nullptr);
    return ResultText();
  }
  // The store started again delivers what its file holds pending; the next one is granted, and the
  // text of its result comes back.
  std::string DeliverNext(bool restart) {
    if (restart) Store().Load(Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::IAPList>()->Items);
    Store().ProcessRestoredPurchases(nullptr);
    return ResultText();
  }
  std::string ResultText() {
    PurchaseConfirmationPopup* result = Result();
    if (result == nullptr) return "no result";
    const std::string text = result->completed ? "granted" : result->failInfo->text;
    Close(result);
    return text;
  }

  static Json Transactions() { return Json::parse(std::ifstream(TestStore::TransactionsPath())); }
  static void WriteTransactions(const Json& file) { std::ofstream(TestStore::TransactionsPath()) << file.dump(); }
  // A row as a player would write it: a new transaction of the dearest pack, with a receipt copied
  // from a genuine one and altered to name it, the signature kept.
  static Json WrittenRow(const std::string& genuine, const std::string& account) {
    Json receipt = Json::parse(genuine);
    Json payload = Json::parse(receipt["Payload"].get<std::string>());
    Json data = Json::parse(payload["json"].get<std::string>());
    data["orderId"] = "TS-written";
    data["productId"] = "dwimbles.coins.30000";
    data["accountId"] = account;
    payload["json"] = data.dump();
    receipt["Payload"] = payload.dump();
    receipt["TransactionID"] = "TS-written";
    return Json{{"TransactionID", "TS-written"}, {"ProductId", "dwimbles.coins.30000"}, {"Account", account}, {"Pending", true},
                {"Receipt", receipt.dump()}};
  }
};

TEST_F(StoreReceipts, OfflineARowWrittenIntoTheStoresFileGrantsNothing) {
  ASSERT_NE(StartToMenu(), nullptr);
  ASSERT_EQ(Buy("dwimbles.coins.500"), "granted");
  const int64_t coins = Coins();
  Json file = Transactions();
  ASSERT_EQ(file["transactions"].size(), 1u);
  file["transactions"].push_back(
      WrittenRow(file["transactions"][0]["Receipt"].get<std::string>(), AccountService::Instance().TitleUserId().value_or("")));
  WriteTransactions(file);
  EXPECT_EQ(DeliverNext(true), kNotVerified);
  EXPECT_EQ(Coins(), coins);
}

class OnlineStoreReceipts : public StoreReceipts {
 protected:
  OnlineStoreReceipts() : server(::Testing::LocalBackendServer::Options{0, dataDir + "-accounts", "", false}) {}
  ~OnlineStoreReceipts() override {
    std::error_code ec;
    fs::remove_all(dataDir + "-accounts", ec);
  }
  void AdjustOptions(AppOptions& options) override {
    options.titleId = "LOCAL";
    options.backendAddress = server.BaseAddress();
  }
  // The coins the backend holds, read back from it.
  int32_t BackendCoins() {
    std::optional<int32_t> coins;
    AccountService::Instance().GetUserInventory([&](const auto& r) {
      coins = r.Result && r.Result->VirtualCurrency.count("CO") ? r.Result->VirtualCurrency.at("CO") : -1;
    });
    EXPECT_TRUE(Until([&] { return coins.has_value(); }));
    return coins.value_or(-1);
  }

  // The pot's record the backend holds.
  std::string BackendPot() {
    std::optional<std::string> pot;
    AccountService::Instance().GetUserData({"MagicPot"}, [&](const auto& r) {
      pot = r.Result && r.Result->Data.count("MagicPot") ? r.Result->Data.at("MagicPot").Value : "";
    });
    Until([&] { return pot.has_value(); });
    return pot.value_or("");
  }

  ::Testing::LocalBackendServer server;
};

TEST_F(OnlineStoreReceipts, ACoinPackAndTheCoinPotAreGrantedOnceAndAReplayOrAWrittenRowShowsWhyItIsNot) {
  ASSERT_NE(StartToMenu(), nullptr);
  const int32_t start = BackendCoins();
  ASSERT_GE(start, 0);
  ASSERT_EQ(Buy("dwimbles.coins.500"), "granted");
  EXPECT_EQ(BackendCoins(), start + 500);
  EXPECT_EQ(Coins(), start + 500);

  // The pot holding 130 coins, as the game stores it with the backend.
  PlayerData* player = GameData::Instance()->GetPlayerData().get();
  player->MagicPot.Activate(AccountService::Instance().GetCurrentServerTime().AddDays(2));
  player->MagicPot.CurrentCoins = 130;
  player->SaveMagicPot();
  ASSERT_TRUE(Until([&] { return BackendPot().find("\"CurrentCoins\":130") != std::string::npos; }));
  ASSERT_EQ(Buy("dwimbles.magicpot"), "granted");
  EXPECT_EQ(BackendCoins(), start + 630);

  // The pack's transaction delivered again, and a row written beside it.
  Json file = Transactions();
  std::string genuine;
  for (Json& row : file["transactions"])
    if (row["ProductId"] == "dwimbles.coins.500") {
      row["Pending"] = true;
      genuine = row["Receipt"].get<std::string>();
    }
  ASSERT_FALSE(genuine.empty());
  file["transactions"].push_back(WrittenRow(genuine, AccountService::Instance().TitleUserId().value_or("")));
  WriteTransactions(file);
  EXPECT_EQ(DeliverNext(true), kAlreadyMade);
  EXPECT_EQ(DeliverNext(false), kNotVerified);
  EXPECT_EQ(BackendCoins(), start + 630);
  EXPECT_EQ(Coins(), start + 630);
  // The replayed one is forgotten by the store; the written one is never confirmed.
  EXPECT_EQ(TestStore::PendingProductIds(), std::vector<std::string>{"dwimbles.coins.30000"});
}

}  // namespace
}  // namespace Dwimbles
