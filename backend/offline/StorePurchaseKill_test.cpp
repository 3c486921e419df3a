// A player buying coin packs is killed at random moments and the game started again, a few hundred
// times: every transaction the store kept must end granted exactly once, and nothing granted
// without one. Each run is a child process that buys in a loop until the parent kills it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/offline/LocalFileAccountService.h"
#include "backend/offline/SaveFile.h"
#include "session/ports/testing/FakeStore.h"
#include "session/ports/testing/ScopedPort.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/RecordJson.h"
#include "platform/vendors/TestStore.h"
#include "session/hub/GameData.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TitleData.h"
#include "tuning/titledata/TuningData.h"

namespace {

using Harrowind::LocalFileService::LocalFileAccountService;
using Harrowind::LocalFileService::SaveData;
using Harrowind::LocalFileService::SaveFile;
using Vendors::TestStore;
namespace CM = PlayFab::ClientModels;
namespace Models = TQV::PlayFabService::Api::Models;

constexpr const char* kPack = "dwimbles.coins.500";
constexpr int32_t kPackCoins = 100;

// The grant step as the store manager runs it: the account checks and grants, then the store is
// told; every delivery stays pending until then.
class Granting : public TestStore::IStoreListener {
 public:
  explicit Granting(LocalFileAccountService& account) : account_(account) {}
  void OnInitialized() override {}
  void OnInitializeFailed(TestStore::InitializationFailureReason, const std::string&) override {}
  TestStore::PurchaseProcessingResult ProcessPurchase(const TestStore::Product& bought) override {
    Models::RedeemStorePurchaseRequest request;
    request.ProductId = bought.definition.id;
    request.TransactionId = bought.transactionID;
    request.Receipt = bought.receipt;
    account_.RedeemStorePurchase(request, [&bought](const auto& response) {
      if (response.IsSuccess()) TestStore::ConfirmPendingPurchase(bought);
    });
    return TestStore::PurchaseProcessingResult::Pending;
  }
  void OnPurchaseFailed(const TestStore::Product&, TestStore::PurchaseFailureReason) override {}

 private:
  LocalFileAccountService& account_;
};

// One start of the game: the saved balance is the player's, the delivered purchases are granted,
// then it buys until killed (or stops at once with `buy` false).
[[noreturn]] void RunGame(const std::string& folder, bool buy, int started = -1) {
  Engine::HeadlessRuntime runtime;
  Engine::Application::SetPersistentDataPath(folder);
  Harrowind::TQV::TuningData::Instance().Load(
      Harrowind::TQV::TitleDataMap{{"VirtualCurrency", R"([{"CurrencyCode": "CO", "InitialDeposit": 0}])"}, {"LevelList", R"([{"lvName": "Level0001"}])"}},
      false);
  static CM::CatalogItem pack;
  pack.ItemId = kPack;
  pack.Bundle.emplace();
  pack.Bundle->BundledVirtualCurrencies["CO"] = kPackCoins;
  auto store = std::make_shared<Ports::Testing::FakeStore>();
  store->catalogItem = [](const std::string& id) -> const CM::CatalogItem* { return id == kPack ? &pack : nullptr; };
  Ports::Port<Ports::IStore>::Bind(store);
  GameData* game = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
  game->playerData = std::make_shared<PlayerData>();
  game->levelInfo = std::make_shared<LevelInfo>();
  // The balance the file holds becomes the player's, as the session's login load does.
  int32_t coins = 0;
  if (const auto text = SaveFile::Load()) {
    const SaveData saved = System::FromJsonText<SaveData>(*text);
    if (const auto it = saved.VirtualCurrency.find("CO"); it != saved.VirtualCurrency.end()) coins = it->second;
  }
  game->playerData->Currencies["CO"] = CurrencyData("CO", coins, 0, 0, int64_t{0});
  LocalFileAccountService account;
  account.Login([](const CM::LoginResult&) {});

  Granting granting(account);
  if (started >= 0) {
    // The parent's clock starts here, where the store starts granting and buying: the fork and the
    // set-up before it (symbols bound on first use) can take longer than a whole life.
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(started, &byte, 1);
    ::close(started);
  }
  TestStore::SetAccount(account.UserId());
  TestStore::SetAnswer([](const std::string&) { return std::nullopt; });
  TestStore::Initialize({{kPack, kPack, TestStore::ProductType::Consumable}}, &granting);
  while (buy) TestStore::InitiatePurchase(kPack);
  ::_exit(0);
}

TEST(StorePurchaseKill, EveryKeptTransactionIsGrantedExactlyOnceAcrossKills) {
  const std::string folder =
      (std::filesystem::temp_directory_path() / ("dwimbles-kill-" + std::to_string(::getpid()))).string();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::mt19937 random(20270301);
  std::uniform_int_distribution<int> lifeMicroseconds(2'000, 60'000);
  constexpr int kKills = 250;
  for (int i = 0; i < kKills; ++i) {
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(started[0]);
      RunGame(folder, true, started[1]);
    }
    ::close(started[1]);
    char byte = 0;
    [[maybe_unused]] const auto got = ::read(started[0], &byte, 1);
    ::close(started[0]);
    ::usleep(static_cast<useconds_t>(lifeMicroseconds(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
  }
  // A last start that is left to finish grants what the kills left pending.
  const pid_t last = ::fork();
  ASSERT_GE(last, 0);
  if (last == 0) RunGame(folder, false);
  int status = 0;
  ::waitpid(last, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  std::string bytes;
  ASSERT_TRUE(System::AtomicFile::Read(folder + "/" + TestStore::TransactionsFileName, bytes));
  std::set<std::string> kept;
  const nlohmann::json transactions = nlohmann::json::parse(bytes);
  for (const auto& t : transactions.at("transactions")) {
    EXPECT_FALSE(t.at("Pending").get<bool>()) << t.dump();
    kept.insert(t.at("TransactionID").get<std::string>());
  }
  EXPECT_GT(kept.size(), 20u);  // the runs bought for real between the kills

  Engine::Application::SetPersistentDataPath(folder);
  const SaveData saved = System::FromJsonText<SaveData>(*SaveFile::Load());
  std::set<std::string> granted;
  size_t grants = 0;
  const nlohmann::json redeemed =
      nlohmann::json::parse(saved.ReadOnlyUserData.Data.at(LocalFileAccountService::RedeemedTransactionsKey).Value);
  for (const auto& id : redeemed) {
    granted.insert(id.get<std::string>());
    ++grants;
  }
  EXPECT_EQ(grants, granted.size());  // none twice
  EXPECT_EQ(granted, kept);           // each kept one, and only those
  EXPECT_EQ(saved.VirtualCurrency.at("CO"), static_cast<int32_t>(kept.size()) * kPackCoins);
  std::filesystem::remove_all(folder);
}

}  // namespace
