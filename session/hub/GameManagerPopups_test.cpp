/*
 * Runs a real GameManager on a headless engine and checks which popups it opens, what it pays out
 * and what it flies in. Popups, screens, store and account are fakes that record what reaches them
 * or answer as a test tells them, so a test calls the manager and then reads those records.
 * Answers that would come later, such as a popup closing or a fly-in landing, are played by hand
 * through the callbacks the fakes kept.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/HeadlessRuntime.h"
#include "session/account/AccountService.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/IRewardFlyIn.h"
#include "session/hub/testing/RecordingFlyIn.h"
#include "session/player/Bundle.h"
#include "session/player/testing/RecordingAccountService.h"
#include "session/ports/testing/FakePopups.h"
#include "session/ports/testing/FakeScreens.h"
#include "tuning/helpers/StoryHelper.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/ContentListRegistration.h"
#include "session/ports/testing/FakeStore.h"
#include "session/ports/testing/ScopedPort.h"
#include "session/ports/testing/ScopedNullPorts.h"
#include "tuning/titledata/testing/StoryRows.h"
#include "session/account/testing/OfflineTestAccount.h"

namespace {

using TQV::PlayFabService::PlayFabServiceResponse;
namespace Models = TQV::PlayFabService::Api::Models;

// Answers the coin grants and the inventory fetches as the test chose.
class GrantingAccount : public RecordingAccountService {
 public:
  // When set, a grant is still recorded but answers with an error and leaves the balance as it
  // was.
  bool fail = false;
  int32_t balance = 0;
  std::vector<int32_t> grants;
  int32_t inventoryFetches = 0;
  void CheatAddCurrency(const Models::CheatAddCurrencyRequest& request,
                        Callback<Models::CheatAddCurrencyResult> onResponse) override {
    grants.push_back(request.Amount);
    PlayFabServiceResponse<Models::CheatAddCurrencyResult> response;
    if (fail) {
      response.error = TQV::PlayFabService::PlayFabServiceError{};
    } else {
      // The answer carries the new total as well as the change: from 100, a grant of 50 answers
      // Balance 150 and BalanceChange 50.
      balance += request.Amount;
      Models::CheatAddCurrencyResult result;
      result.Currencies[request.CurrencyCode].Balance = balance;
      result.Currencies[request.CurrencyCode].BalanceChange = request.Amount;
      result.Currencies[request.CurrencyCode].VirtualCurrency = request.CurrencyCode;
      response.Result = result;
    }
    if (onResponse) onResponse(response);
  }
  void GetUserInventory(Callback<PlayFab::ClientModels::GetUserInventoryResult> onResponse) override {
    ++inventoryFetches;
    // An empty success is enough, because the tests count the fetches and do not read any items.
    if (onResponse)
      onResponse(PlayFabServiceResponse<PlayFab::ClientModels::GetUserInventoryResult>{
          std::nullopt, PlayFab::ClientModels::GetUserInventoryResult{}});
  }
};

class GameManagerPopups : public ::testing::Test {
 protected:
  Ports::Testing::ScopedNullPorts ports;
  std::shared_ptr<Ports::Testing::FakeStore> store = std::make_shared<Ports::Testing::FakeStore>();
  Ports::Testing::ScopedPort<Ports::IStore> storePort{store};
  GameManagerPopups() {
    // The factory has to be in place before the Offline type is chosen below. Tests use account
    // without a null check, so it must have run by the end of this constructor.
    AccountService::SetFactory(AccountService::AccountServiceType::Offline, [this] {
      auto created = std::make_unique<GrantingAccount>();
      // The returned unique_ptr owns the object; this pointer only borrows it so that a test can
      // steer the answers.
      account = created.get();
      return created;
    });
    hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    app = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    AccountService::Instance().SetAccountServiceType(AccountService::AccountServiceType::Offline);
    popups->onOpen = [this](const std::string& popupClass, const ArgBundle* args, std::function<void(Engine::GameObject*)>) {
      if (!open.insert(popupClass).second) return;  // as the popup manager: one of a class
      opened.push_back(popupClass);
      // The arguments are copied because tests read them after the opening call has returned. A
      // popup opened without arguments clears those of the one before.
      lastArgs = args != nullptr ? std::make_optional(*args) : std::nullopt;
    };
    // Each request gets the fixture's one layer, so its calls list keeps the fly-ins in order and
    // last holds the newest landing callback.
    screens->onSpawnRewardFlyIn = [this](bool force) -> IRewardFlyIn* {
      EXPECT_TRUE(force);
      return &layer;
    };
    // The id is compared when the store is asked, so setting it after this line is early enough.
    // An unknown id gives null.
    store->bundleByItemId = [this](const std::string& id) -> const Bundle* { return id == bundle.CatalogItemId ? &bundle : nullptr; };
    bundle.CatalogItemId = "coins.pack";
    runtime.RunFrames(1);
  }
  ~GameManagerPopups() override {
    // The tuning data is static and would outlive the fixture, so stories loaded by one test are
    // dropped before the next begins.
    Harrowind::TQV::TuningData::SetHooks({});
    Harrowind::TQV::TuningData::Destroy();
    ReleaseOfflineTestAccount();
  }
  PlayerData& player() { return *hub->GetPlayerData(); }

  Engine::HeadlessRuntime runtime;
  Ports::Testing::ScopedFakePopups popups;
  Ports::Testing::ScopedFakeScreens screens;
  GrantingAccount* account = nullptr;
  GameData* hub = nullptr;
  GameManager* app = nullptr;
  RecordingFlyIn layer;
  Bundle bundle;
  std::set<std::string> open;
  std::vector<std::string> opened;
  std::optional<ArgBundle> lastArgs;
};

// The cases show the order of the rules: a switched-off story stays shut even when forced, a seen
// one needs force, and force does not help a key that has no story.
TEST_F(GameManagerPopups, StoriesOpenOnlyWhenOnAndUnseenUnlessForced) {
  Harrowind::TQV::Testing::LoadStories({"Pre_Level2", "Seen"});
  player().SetStorylVariable("Seen", "1");
  std::vector<std::string> heard;
  const auto listen = [&heard](const std::string& key, bool shown) { heard.push_back(key + (shown ? " shown" : " not")); };
  const struct {
    bool enabled;
    const char* key;
    bool force;
    bool opens;
  } cases[] = {
      {false, "Pre_Level2", true, false}, {true, "Seen", false, false}, {true, "Missing", true, false},
      {true, "Seen", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    app->EnbaleStory = c.enabled;
    // The fake refuses a class that is already open, so without this an earlier case could hide a
    // later opening.
    open.clear();
    opened.clear();
    heard.clear();
    EXPECT_EQ(app->CheckStory(c.key, listen, nullptr, c.force), c.opens);
    EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
    if (!c.opens) {
      EXPECT_EQ(heard, std::vector<std::string>{std::string(c.key) + " not"});
    }
  }
  // Only the last case opens a popup, so these are the arguments of the forced "Seen" story.
  ASSERT_TRUE(lastArgs);
  EXPECT_EQ(lastArgs->GetString("StoryKey", ""), "Seen");
  // No additional bundle was passed to CheckStory, so the book keys are left out altogether.
  EXPECT_FALSE(lastArgs->ContainsKey("CollectiblesBookId"));
  heard.clear();
  // Running the popup's OnClose by hand stands for the player closing it, and that is how the
  // listener learns that the story was shown.
  lastArgs->GetListner("OnClose")(ArgBundle());
  EXPECT_EQ(heard, std::vector<std::string>{"Seen shown"});
}

TEST_F(GameManagerPopups, AStoryWithABookBundleWithoutACollectionStillNamesAnEmptyBook) {
  Harrowind::TQV::Testing::LoadStories({"Book"});
  app->EnbaleStory = true;
  ArgBundle additional;
  additional.PutBool("Unrelated", true);
  ASSERT_TRUE(Harrowind::TQV::StoryHelper::Trigger("Book", nullptr, &additional));
  ASSERT_TRUE(lastArgs);
  EXPECT_TRUE(lastArgs->ContainsKey("CollectiblesBookId"));
  // The defaults "x" and true are the opposite of the expected values, so a key that was never
  // written would fail the check.
  EXPECT_EQ(lastArgs->GetString("CollectiblesBookId", "x"), "");
  EXPECT_FALSE(lastArgs->GetBool("AnimateBook", true));
  EXPECT_EQ(opened, std::vector<std::string>{"StoryPopup"});
  app->CheckStory("Book", nullptr, nullptr, true);
  EXPECT_EQ(opened.size(), 1u);  // a second story popup does not open over the first
}

// The sale first opens at count 3 and after that at multiples of seven: 7, 14 and 21 open it,
// while 6, 9 and 12 do not.
TEST_F(GameManagerPopups, RemoveAdsSaleEveryThirdInterstitialThenEverySeventh) {
  std::vector<int32_t> shownAt;
  for (int32_t count = 1; count <= 21; ++count) {
    player().totalInterstitialShown = count;
    open.clear();
    opened.clear();
    app->ShowRemoveAdPopup();
    if (!opened.empty()) shownAt.push_back(count);
  }
  EXPECT_EQ(shownAt, (std::vector<int32_t>{3, 7, 14, 21}));
  EXPECT_EQ(app->showRemoveAdSale, GameManager::RemoveAdSaleShown);
  // A purchase made once the sale has been shown moves the state on from Shown to Bought.
  app->OnPurchaseSuccess();
  EXPECT_EQ(app->showRemoveAdSale, GameManager::RemoveAdSaleBought);
}

TEST_F(GameManagerPopups, CoinGrantShowsTheBalanceOnlyWhenAskedAndAFailureIsSilent) {
  player().SetCurrencyData(PlayerData::CURRENCY_CO, 100, 0, 0, 0);
  player().SetDisplayCoins(100);
  // The account answers with a total, so it has to start from the same 100 coins as the player.
  account->balance = 100;
  int calls = 0;
  app->PurchaseCoins(50, [&](const ArgBundle* args) {
    EXPECT_EQ(args, nullptr);
    ++calls;
  }, false);
  EXPECT_EQ(calls, 1);
  // The grant of 50 was not to be shown, so the displayed coins stay at 100 although the grant
  // succeeded.
  EXPECT_EQ(player().DisplayCoins(), 100);
  app->PurchaseCoins(25, [&](const ArgBundle*) { ++calls; }, true);
  EXPECT_EQ(player().TotalCoins(), 175);
  // Showing catches up with the hidden grant too: 100 + 50 + 25 gives 175 in both counts.
  EXPECT_EQ(player().DisplayCoins(), 175);
  account->fail = true;
  app->PurchaseCoins(25, [&](const ArgBundle*) { ++calls; }, true);
  // The failed grant reached the account, as the third entry below shows, but its callback never
  // ran.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(account->grants, (std::vector<int32_t>{50, 25, 25}));
}

TEST_F(GameManagerPopups, PurchasesAndGrantsFlyInThenRefreshOrShowTheCoupon) {
  app->PurchaseConfirmed("coins.pack");
  ASSERT_NE(app->lastPurchaseBundle, nullptr);
  EXPECT_EQ(app->lastPurchaseBundle->CatalogItemId, "coins.pack");
  EXPECT_EQ(layer.calls, std::vector<std::string>{"bundle coins.pack 0.000000"});
  // Calling last plays the landing of the fly-in. What follows a purchase, such as the coupon
  // popup, waits for it.
  layer.last(nullptr);
  EXPECT_TRUE(opened.empty());
  app->CoinCoupon = true;
  app->PurchaseConfirmed("coins.pack");
  layer.last(nullptr);
  EXPECT_EQ(opened, std::vector<std::string>{"CoinsCouponRewardPopup"});

  app->RewardAddSuccess(bundle);
  // The count is taken before the landing, so earlier fetches do not matter and just the refresh
  // after the reward is measured.
  const int32_t fetches = account->inventoryFetches;
  layer.last(nullptr);
  EXPECT_EQ(account->inventoryFetches, fetches + 1);
  int heard = 0;
  // A null argument adds 1 and any other adds 100, so a sum of 1 proves a single call with null.
  app->UpdateInventory([&](const ArgBundle* args) { heard += args == nullptr ? 1 : 100; });
  EXPECT_EQ(heard, 1);

  app->CreateAddingItemsAnimation("Coins", nullptr, 10, 25, true, true, nullptr);
  EXPECT_EQ(layer.calls.back(), "Coins 10 25");
}

}  // namespace
