#include "store/StoreManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "session/account/AccountService.h"
#include "session/account/testing/OfflineTestAccount.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/testing/RecordingAccountService.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/titledata/TuningResources.h"
#include "tuning/tables/BoosterList.h"
#include "session/ports/testing/ScopedPort.h"
#include "ui/framework/popups/PopupService.h"
#include "ui/framework/popups/testing/PopupTestSupport.h"

namespace {

using PlayFab::ClientModels::CatalogItem;
using PlayFab::ClientModels::PurchaseItemResult;
using Response = TQV::PlayFabService::PlayFabServiceResponse<PurchaseItemResult>;

// The backend side of a coin purchase: the requests it got, its inventory refreshes and the
// answer the test gives.
class PurchasingAccount : public RecordingAccountService {
 public:
  std::vector<PlayFab::ClientModels::PurchaseItemRequest> requests;
  int inventoryRequests = 0;
  // While this is empty the request is recorded but the callback never runs, which leaves the
  // purchase unanswered.
  std::optional<Response> reply;

  void PurchaseItem(const TQV::PlayFabService::PurchaseItemRequestArgs& args,
                    Callback<PurchaseItemResult> onResponse) override {
    // Recorded before the reply, so the request is already in the list when the store's callback
    // runs.
    requests.push_back(args.PlayFabRequest);
    if (reply && onResponse) onResponse(*reply);
  }
  // Only counts. The callback is dropped, so a refresh brings in no new balance that could disturb
  // the coin checks.
  void GetUserInventory(Callback<PlayFab::ClientModels::GetUserInventoryResult>) override { ++inventoryRequests; }
};

// The error is left unset and the item sits in Result, which is where the store's success path
// takes the grant from.
Response Granted(const std::string& itemId, const std::string& itemClass, int32_t uses) {
  PlayFab::ClientModels::ItemInstance instance;
  instance.ItemId = itemId;
  instance.ItemClass = itemClass;
  instance.ItemInstanceId = "bought-" + itemId;
  instance.RemainingUses = uses;
  Response response;
  response.Result = PurchaseItemResult{};
  response.Result->Items.push_back(instance);
  return response;
}

// Both error levels are filled because the store reads the code from the inner playFabError and
// stops early when that is absent.
Response Refused(PlayFab::PlayFabErrorCode code) {
  Response response;
  response.error.emplace();
  response.error->playFabError.emplace();
  response.error->playFabError->Error = code;
  return response;
}

class CoinPurchase : public UISystem::Testing::PopupTest {
 protected:
  // The store opens its popups through the popups port, as in the game.
  Ports::Testing::ScopedPort<Ports::IPopups> popupsPort{std::make_shared<UISystem::PopupService>()};
  CoinPurchase() {
    // The member initializers have already run at this point, so the pointers set in this body are
    // not reset to null afterwards.
    UseOfflineTestAccount<PurchasingAccount>(account);
    using Harrowind::TQV::TuningResources::LoadText;
    // BoosterList leads from the booster type to its catalog id; TitleConstants supplies the
    // catalog version that PurchaseItem puts in its request.
    Harrowind::TQV::TuningData::Instance().Load(
        Harrowind::TQV::TitleDataMap{{"TitleConstants", *LoadText("Tuning/json/TitleConstants")},
                                     {"BoosterList", *LoadText("Tuning/json/BoosterList")}},
        false);
    store.LoadLocalCatalogs("1", true);
    hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    app = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    runtime.RunFrames(1);
    item = store.GetBoosterCatalogItem(Harrowind::TQV::BoosterType::Fizzlit);
    price = StoreManager::GetCatalogItemCostByCurrency(item, "CO");
  }
  ~CoinPurchase() override {
    // The tuning data is shared through one instance, so it is dropped here to keep one test's
    // tables out of the next.
    Harrowind::TQV::TuningData::Destroy();
    ReleaseOfflineTestAccount();
  }

  // Takes off exactly what is held before adding, so the result does not depend on the previous
  // case: with 70 held and 50 asked, 70 - 70 + 50 = 50.
  void SetCoins(int32_t coins) {
    PlayerData& player = *hub->playerData;
    player.SubtractCurrency("CO", player.GetCurrencyValue("CO"));
    player.AddCurrency("CO", coins);
  }
  int32_t HeldUses() const { return hub->playerData->UserInventory.GetRemainingUses(Harrowind::TQV::BoosterType::Fizzlit); }

  StoreManager store;
  PurchasingAccount* account = nullptr;
  GameData* hub = nullptr;
  GameManager* app = nullptr;
  const CatalogItem* item = nullptr;
  int32_t price = 0;
};

TEST_F(CoinPurchase, ExactlyThePriceBuysTheItemIntoTheInventory) {
  ASSERT_NE(item, nullptr);
  ASSERT_GT(price, 0);
  // The lowest balance that passes the store's check; paying it must leave exactly 0. The three
  // uses checked below come from the reply, as the request carries no quantity.
  SetCoins(price);
  account->reply = Granted(item->ItemId, item->ItemClass, 3);
  int successes = 0;
  store.PurchaseItem(item, "CO", [&] { ++successes; });
  ASSERT_EQ(account->requests.size(), 1u);
  EXPECT_EQ(account->requests[0].CatalogVersion, "1");
  EXPECT_EQ(account->requests[0].ItemId, item->ItemId);
  EXPECT_EQ(account->requests[0].VirtualCurrency, "CO");
  EXPECT_EQ(account->requests[0].Price, price);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(hub->playerData->TotalCoins(), 0);
  EXPECT_EQ(HeldUses(), 3);
}

// Refused on this side: no request goes out and nothing changes.
TEST_F(CoinPurchase, NothingIsSentForAMissingOrDurableItemOrOneCoinShort) {
  ASSERT_NE(item, nullptr);
  // A copy, so that clearing Consumable leaves the catalog's own item as it was. It must outlive
  // the cases, which hold a pointer to it.
  CatalogItem durable = *item;
  durable.Consumable.reset();
  // The last case keeps the valid item and changes only the balance, for example 49 coins against
  // a price of 50.
  const std::vector<std::tuple<std::string, const CatalogItem*, int32_t>> cases = {
      {"no item", nullptr, 100000}, {"durable", &durable, 100000}, {"one coin short", item, price - 1}};
  for (const auto& [name, offered, coins] : cases) {
    SCOPED_TRACE(name);
    SetCoins(coins);
    bool succeeded = false;
    store.PurchaseItem(offered, "CO", [&] { succeeded = true; });
    // The list is not cleared between cases, so it must stay empty across all of them.
    EXPECT_TRUE(account->requests.empty());
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(hub->playerData->TotalCoins(), coins);
  }
}

// The backend may hold fewer coins than this side shows: its insufficient funds refresh the
// inventory and open the out-of-coins popup; any other refusal changes nothing.
TEST_F(CoinPurchase, BackendRefusalsKeepTheCoinsAndOnlyInsufficientFundsOpenOutOfCoins) {
  ASSERT_NE(item, nullptr);
  for (const auto code : {PlayFab::PlayFabErrorCode::InsufficientFunds, PlayFab::PlayFabErrorCode::ServiceUnavailable}) {
    const bool funds = code == PlayFab::PlayFabErrorCode::InsufficientFunds;
    SCOPED_TRACE(funds ? "insufficient funds" : "unavailable");
    // The full price lets the purchase pass the local check, so that the refusal comes from the
    // backend.
    SetCoins(price);
    app->purchaseView = "Booster";
    account->inventoryRequests = 0;
    account->reply = Refused(code);
    // Created anew in each round, so the popup error logged for insufficient funds is not found
    // again in the second round.
    Harrowind::Utilities::Testing::TestLogCapture log;
    bool succeeded = false;
    store.PurchaseItem(item, "CO", [&] { succeeded = true; });
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(hub->playerData->TotalCoins(), price);
    // The inventory answers -1 here because the player holds none of this booster; a refusal must
    // not create an entry.
    EXPECT_EQ(HeldUses(), -1);
    EXPECT_EQ(account->inventoryRequests, funds ? 1 : 0);
    EXPECT_EQ(app->purchaseView, funds ? "Shop_Screen" : "Booster");
    // No out-of-coins template is registered here: the manager reports the one it was asked for.
    EXPECT_EQ(log.Has("No prefab was found for OutofCoinsPopup", Engine::LogType::Error), funds);
  }
}

}  // namespace
