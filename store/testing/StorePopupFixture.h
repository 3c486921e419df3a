/*
 * Sets up a whole shop in the fixture's constructor, so that a test only has to show a popup and
 * press its buttons. The order there matters: account and tables come first, then hub and player,
 * then the popup templates, and last the store manager with its catalogue and product list. Tests
 * steer a purchase through storeAnswer and coinsOnGrant, open popups with ShowAs, and read the
 * results from the player, the open dialogs and the recorded events. The destructor resets the
 * global services that the constructor changed.
 */
#pragma once
// Test support for the shop screens: the popup manager with the purchase and store templates, a
// session hub whose store manager holds a small catalogue of coin packs and bundles, the test app
// store (answering as the test says) and an account that grants a checked purchase. The
// session's analytics events are kept for the test to read; the backend clock is set by the test.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/rx/MessageBroker.h"
#include "platform/vendors/TestStore.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/IRewardFlyIn.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "session/ports/testing/FakeAdverts.h"
#include "session/ports/testing/ScopedPort.h"
#include "session/ports/testing/FakeAnalytics.h"
#include "store/PurchasePopups.h"
#include "store/PurchaseTemplates.h"
#include "store/StoreManager.h"
#include "store/StoreTemplates.h"
#include "store/testing/StoreTestFixture.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/titledata/TuningResources.h"
#include "ui/framework/popups/PopupService.h"
#include "ui/framework/popups/testing/SessionHubTestSupport.h"
#include "ui/framework/popups/testing/PopupTestSupport.h"
#include "session/ports/testing/FakeScreens.h"
#include "session/account/testing/OfflineTestAccount.h"

namespace StoreTesting {

namespace CM = PlayFab::ClientModels;

// Plays the backend of a purchase without looking at the request, so a redeem succeeds for
// whichever product was bought. Both overrides answer before they return, and no frames have to
// pass for the reply.
class GrantingAccount : public ClockAccount {
 public:
  // Borrowed, and set by GiveCoinPlayer. While it is null a redeem still reports success but adds
  // no coins.
  PlayerData* player = nullptr;
  int32_t coinsOnGrant = 500;
  void RedeemStorePurchase(const TQV::PlayFabService::Api::Models::RedeemStorePurchaseRequest&,
                           Callback<TQV::PlayFabService::Api::Models::RedeemStorePurchaseResult> onResponse) override {
    TQV::PlayFabService::PlayFabServiceResponse<TQV::PlayFabService::Api::Models::RedeemStorePurchaseResult> response;
    response.Result = TQV::PlayFabService::Api::Models::RedeemStorePurchaseResult{true, {}};
    // The coins are added before the callback runs, so code reacting to the answer sees the new
    // balance: 1000 at the start plus 500 gives 1500. The amount comes from coinsOnGrant, not from
    // the pack's own coins.
    if (player) player->AddCurrency("CO", coinsOnGrant);
    onResponse(response);
  }
  void GetUserInventory(Callback<CM::GetUserInventoryResult> onResponse) override {
    if (!onResponse) return;
    TQV::PlayFabService::PlayFabServiceResponse<CM::GetUserInventoryResult> response;
    // The inventory is a default-made result, so a refresh brings no items from the account.
    response.Result = CM::GetUserInventoryResult{};
    onResponse(response);
  }
};

// Replaces the reward animation. Both PlayAnimation forms ignore their completion, so a flow that
// waits for one does not go on; PurchasedConfirmed calls its completion at once.
class QuietFlyIn : public IRewardFlyIn {
 public:
  void PlayAnimation(const std::string&, Completion, int32_t, int32_t, bool, bool, std::shared_ptr<const Engine::Sprite>) override {}
  void PlayAnimation(const std::string&, Engine::GameObject*, Completion) override {}
  void PurchasedConfirmed(const std::string&, Completion done, float, std::shared_ptr<const Engine::Sprite>) override {
    if (done) done(nullptr);
  }
};

inline CM::CatalogItem Pack(const std::string& id, uint32_t coins) {
  CM::CatalogItem item;
  item.ItemId = id;
  // The bundle exists even for zero coins; only the currency entry is left out. This is how the
  // ads product differs from the coin packs.
  item.Bundle.emplace();
  if (coins > 0) item.Bundle->BundledVirtualCurrencies["CO"] = coins;
  return item;
}

class StorePopupTest : public UISystem::Testing::PopupTest {
 protected:
  // The store opens its popups through the popups port, as in the game.
  Ports::Testing::ScopedPort<Ports::IPopups> popupsPort{std::make_shared<UISystem::PopupService>()};
  Ports::Testing::BoundFakeAnalytics analyticsPort;
  Ports::Testing::ScopedFakeScreens screensPort;
  static inline const System::DateTime Start{2027, 3, 1, 12, 0, 0};

  // Catalogue "1": c1..c3 (coins), b1..b4 (bundles with coins) and ads (no coins), and the test
  // store's products of kStoreProducts.
  explicit StorePopupTest(Harrowind::TQV::TitleDataMap extra = {}) {
    // Installs the account and fills the pointer that GiveCoinPlayer and SetNow use further down,
    // so it has to come before them.
    UseOfflineTestAccount<GrantingAccount>(account);
    Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 0);
    using Harrowind::TQV::TuningResources::LoadText;
    std::string products = "[";
    // Writes one JSON object for each store product. The text is longer than the opening bracket
    // only after the first product, so commas fall between objects and none leads the list.
    for (const char* id : kStoreProducts) products += std::string(products.size() > 1 ? "," : "") + R"({"StoreProductId": ")" + id + "\"}";
    products += "]";
    Harrowind::TQV::TitleDataMap tables{{"TitleConstants", *LoadText("Tuning/json/TitleConstants")},
                                        {"LevelList", *LoadText("Tuning/json/LevelList")},
                                        {"GooglePlayIAPList", products},
                                        {"StarterPackList", R"({"ItemIds": []})"},
                                        {"GoldCartList", R"({"ItemIds": []})"}};
    // Tables given by the test win over the defaults of the same name, for example to fill the
    // empty StarterPackList.
    for (auto& [key, value] : extra) tables[key] = value;
    const auto loaded = Harrowind::TQV::TuningData::Instance().Load(tables, false);
    EXPECT_TRUE(loaded) << loaded.key << ": " << loaded.error;

    // Events are recorded in the order they are logged, which LastEvent and Count rely on.
    analyticsPort->onEvent = [this](const std::string& name, const std::map<std::string, std::string>& properties) {
      events.emplace_back(name, properties);
    };
    screensPort->onSpawnRewardFlyIn = [this](bool) -> IRewardFlyIn* { return &flyIn; };

    std::tie(hub, app) = UISystem::Testing::PlaceHubAndAppTogether(manager);
    runtime.RunFrames(1);
    GiveCoinPlayer(*hub, *account, Start);
    // The player first logged in at 12:00 and the clock now reads 12:05, so the account is five
    // minutes old when a test begins.
    SetNow(Start.AddMinutes(5));
    // Purchase templates go first, because the store's popups use the item views registered here.
    PurchaseTemplates::Register(*manager->popupPrefabGroup);
    StoreTemplates::Register(*manager->popupPrefabGroup);

    Vendors::TestStore::SetAccount("A1");
    // The lambda reads storeAnswer at the time of each purchase, so a test can change the outcome
    // between two purchases.
    Vendors::TestStore::SetAnswer([this](const std::string&) { return storeAnswer; });
    hub->StoreManager = std::make_shared<StoreManager>(hub->gameObject());
    CM::GetCatalogItemsResult catalog;
    // All products carry 1000 coins except ads, which carries none.
    for (const char* id : kProducts) catalog.Catalog.push_back(Pack(id, std::string(id) == "ads" ? 0 : 1000));
    for (const char* id : kStoreProducts) catalog.Catalog.push_back(Pack(id, 1000));
    hub->StoreManager->LoadCatalog("1", catalog);
    // The list comes from the tables loaded above and is used without a null check, so that load
    // has to succeed first.
    const auto list = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::IAPList>();
    hub->StoreManager->Load(list->Items);
    runtime.RunFrames(2);
  }
  // Preferences, test store, tuning data and account service outlive the fixture, so they are
  // reset here; otherwise the next test would start with this one's state.
  ~StorePopupTest() override {
    Engine::PlayerPrefs::DeleteKey("KidsSafeEnabled");
    Vendors::TestStore::Shutdown();
    // The answer captures this fixture and must not stay behind once it is destroyed.
    Vendors::TestStore::SetAnswer(nullptr);
    Vendors::TestStore::SetAccount("");
    Harrowind::TQV::TuningData::Destroy();
    AccountService::Destroy();
    AccountService::SetFactory(AccountService::AccountServiceType::Offline, nullptr);
  }

  // Time and stamp move together: the stamp marks the real time at which `now` held, so time
  // passed before this call is not counted on top.
  void SetNow(const System::DateTime& now) {
    account->loginServerTime = now;
    account->stamp = Engine::Time::realtimeSinceStartup();
  }
  PlayerData& player() { return *hub->playerData; }
  StoreManager& store() { return *hub->StoreManager; }
  // Searches from the newest event back and returns null if the name was never logged. The pointer
  // leads into the events vector, so read it before further events are logged, as growth can
  // invalidate it.
  const std::map<std::string, std::string>* LastEvent(const std::string& name) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
      if (it->first == name) return &it->second;
    return nullptr;
  }
  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& [event, properties] : events) n += event == name ? 1 : 0;
    return n;
  }
  // Walks the dialogs from the last opened to the first and returns the first that is a T or
  // derived from it. Popups of other types above it are passed over, so the result need not be the
  // one in front.
  template <typename T>
  T* Top() const {
    for (auto it = manager->OPEN_DIALOGS.rbegin(); it != manager->OPEN_DIALOGS.rend(); ++it)
      if (auto* popup = dynamic_cast<T*>(it->popup.get())) return popup;
    return nullptr;
  }
  // Shows the popup of the class, `before` running on it as it is made; null when it is no T.
  template <typename T>
  T* ShowAs(const std::string& className, std::shared_ptr<ArgBundle> args = nullptr, std::function<void(T*)> before = nullptr) {
    T* popup = nullptr;
    manager->ShowPopup(
        className,
        [&](UISystem::UIBasePopup* shown) {
          // The callback writes to a local by reference, so it has to run before this method
          // returns, at the latest in the frames below.
          popup = dynamic_cast<T*>(shown);
          if (popup && before) before(popup);
        },
        std::move(args), false);
    runtime.RunFrames(3);
    return popup;
  }
  bool IsOpen(const std::string& className) const {
    for (const auto& dialog : manager->OPEN_DIALOGS)
      if (dialog.popup && dialog.className.find(className) != std::string::npos) return true;
    return false;
  }
  // Closes the purchase result (the success or the failure).
  void CloseResult() {
    auto* result = Top<PurchaseConfirmationPopup>();
    // A failed ASSERT leaves only this helper; the calling test runs on unless it checks for the
    // failure.
    ASSERT_NE(result, nullptr);
    result->YesButton->onClick.Invoke();
    // Two seconds and three frames let the popup finish what the click started before the test
    // looks at the dialogs.
    runtime.AdvanceTime(2.0);
    runtime.RunFrames(3);
  }

  static constexpr const char* kProducts[] = {"c1", "c2", "c3", "b1", "b2", "b3", "b4", "ads"};
  // The ones the test app store sells.
  static constexpr const char* kStoreProducts[] = {"dwimbles.coins.500", "dwimbles.coins.1200", "dwimbles.removeads"};

  // Unset means no failure reason, so the purchase goes through; a set value makes it fail with
  // that reason.
  std::optional<Vendors::TestStore::PurchaseFailureReason> storeAnswer;
  // Adverts are ready as the test says; none is ever watched to its reward here.
  std::shared_ptr<Ports::Testing::FakeAdverts> adverts = [] {
    auto fake = std::make_shared<Ports::Testing::FakeAdverts>();
    fake->rewarded = false;
    return fake;
  }();
  // Members are initialised in the order they are declared, so the port and the reference below
  // must stay after adverts.
  Ports::Testing::ScopedPort<Ports::IAdverts> advertsPort{adverts};
  bool& advertReady = adverts->readyByDefault;
  // This pointer and the next two are filled in the constructor and borrowed; the fixture deletes
  // none of them.
  GrantingAccount* account = nullptr;
  GameData* hub = nullptr;
  GameManager* app = nullptr;
  // The screens port hands out the address of this one object for each fly-in, so it has to live
  // as long as the fixture.
  QuietFlyIn flyIn;
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
};

}  // namespace StoreTesting
