/*
 * Drives the support, welcome-back, promotion-code and sticker popups through a fixture that
 * stands in for the server, the store catalogue and the news feed. A test puts items in the
 * player's inventory, lets the support manager turn them into grants or loads the tier table,
 * opens the popup and presses its methods directly. Requests stay parked as callbacks until the
 * test calls them, so the state between sending and answering can be checked. Frames and time move
 * on just when the test asks, which makes the delays exact.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/PlayerPrefs.h"
#include "rewards/CustomerSupportManager.h"
#include "rewards/CustomerSupportPopup.h"
#include "rewards/GiftBox.h"
#include "rewards/GiftBoxTemplates.h"
#include "rewards/GrantPopupTemplates.h"
#include "rewards/StickerInfoPopups.h"
#include "rewards/WelcomeBackPopup.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "session/player/testing/RecordingAccountService.h"
#include "tuning/tables/AvatarsList.h"
#include "tuning/titledata/TitleData.h"
#include "tuning/titledata/TuningData.h"
#include "ui/framework/popups/testing/PopupTestSupport.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "ui/level/start/LevelStartTemplates.h"
#include "ui/mainmenu/popups/ConfirmPopupTemplates.h"
#include "ui/mainmenu/popups/GenericConfirmPopup.h"
#include "session/ports/testing/FakeStore.h"
#include "session/ports/testing/ScopedPort.h"
#include "session/account/testing/OfflineTestAccount.h"

namespace Harrowind::TQV {
namespace {

namespace Models = ::TQV::PlayFabService::Api::Models;
namespace PF = ::TQV::PlayFabService;
using Selection = CustomerSupportPopup::Selection;

// Leaves the error as a new response has it, so the popups take their success path.
template <typename T>
PF::PlayFabServiceResponse<T> Success(T value) {
  PF::PlayFabServiceResponse<T> response;
  response.Result = std::move(value);
  return response;
}
// An error object with no details is enough to count as a failure. Result stays as
// default-constructed.
template <typename T>
PF::PlayFabServiceResponse<T> Failure() {
  PF::PlayFabServiceResponse<T> response;
  response.error = PF::PlayFabServiceError{};
  return response;
}

// Holds every grant request until the test answers it.
class GrantAccount : public RecordingAccountService {
 public:
  // Requests pile up in order of arrival, but just the latest callback is kept: a second claim
  // overwrites the first one's, so answer before provoking the next.
  std::vector<Models::ClaimSupportItemsRequest> supportClaims;
  Callback<Models::ClaimSupportItemsResult> supportReply;
  std::vector<Models::ClaimWelcomeBackRewardsRequest> welcomeClaims;
  FlagCallback welcomeReply;
  Callback<PlayFab::ClientModels::GetUserInventoryResult> inventoryReply;
  // Counts the inventory reloads that follow a claim. The failure tests expect zero here, which
  // shows that nothing was fetched after the error.
  int inventoryRequests = 0;

  void ClaimSupportItems(const Models::ClaimSupportItemsRequest& request, Callback<Models::ClaimSupportItemsResult> onResponse) override {
    supportClaims.push_back(request);
    // Stored and not called, which keeps the popup in its waiting state until the test invokes the
    // member.
    supportReply = std::move(onResponse);
  }
  void ClaimWelcomeBackRewards(const Models::ClaimWelcomeBackRewardsRequest& request, FlagCallback onResponse) override {
    welcomeClaims.push_back(request);
    welcomeReply = std::move(onResponse);
  }
  void GetUserInventory(Callback<PlayFab::ClientModels::GetUserInventoryResult> onResponse) override {
    ++inventoryRequests;
    inventoryReply = std::move(onResponse);
  }
};

// Items is set even when the list is empty, while the currencies stay unset when coins is 0. The
// flattening test needs that difference to tell an outer bundle without coins from one that has
// some.
Bundle Container(const std::string& id, std::vector<std::string> items, uint32_t coins = 0) {
  Bundle bundle;
  bundle.CatalogItemId = id;
  bundle.IsContainer = true;
  std::vector<BundleItem> list;
  for (const auto& item : items) list.push_back(BundleItem{item, item, 1, 0});
  bundle.Items = list;
  if (coins > 0) bundle.VirtualCurrencies = std::map<std::string, uint32_t>{{"CO", coins}};
  return bundle;
}

// Title and text come from the id, so News("n1") reads "Title n1" and "Text n1". The gift is a
// bundle id that Unseen looks up in the fixture's table.
TitleNews::Data News(const std::string& id, const std::string& gift = {}) {
  TitleNews::Data news;
  news.NewsId = id;
  news.Title = "Title " + id;
  news.Description = "Text " + id;
  news.Item = gift;
  return news;
}

// The bundle table serves as both the store's catalogue and the source of news gifts, so a test
// changes what a grant contains by writing to that one map.
class Grants : public UISystem::Testing::PopupTest {
 protected:
  // Declared ahead of storePort because members are initialised in declaration order and the port
  // is built from this pointer.
  std::shared_ptr<Ports::Testing::FakeStore> store = std::make_shared<Ports::Testing::FakeStore>();
  Ports::Testing::ScopedPort<Ports::IStore> storePort{store};
  Grants() {
    // The default member initialiser has already set account to null by now, so the pointer filled
    // in here is the one the tests use.
    UseOfflineTestAccount<GrantAccount>(account);
    hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    hub->customerSupport = std::make_shared<CustomerSupportManager>();
    // The templates have to be registered before a test opens a popup. The confirm popup is among
    // them because a failed welcome-back claim shows it as its retry notice.
    RewardPanelTemplates::Register();
    GiftBoxTemplates::Register();
    GrantPopupTemplates::Register(*manager->popupPrefabGroup);
    ConfirmPopupTemplates::Register(*manager->popupPrefabGroup);
    // The sticker and avatar containers hold no items, since their ids alone carry the meaning.
    // "cs.inner" holds just "cs.pack", which is itself a container, to give the flattening test
    // two levels.
    bundles["cs.gift"] = Container("cs.gift", {"HammerBooster"}, 100);
    bundles["cs.premiumsticker"] = Container("cs.premiumsticker", {});
    bundles["cs.regularsticker"] = Container("cs.regularsticker", {});
    bundles["cs.Avatar_fox"] = Container("cs.Avatar_fox", {});
    bundles["cs.inner"] = Container("cs.inner", {"cs.pack"});
    bundles["cs.pack"] = Container("cs.pack", {"SwapBooster", "RowBooster"}, 50);
    bundles["news.gift"] = Container("news.gift", {"SwapBooster"});
    bundles["wb.small"] = Container("wb.small", {"HammerBooster"}, 100);
    // Hands out a pointer into the map. Map nodes do not move on insertion, so the pointer
    // survives a test adding more bundles, and assigning to an existing id changes the bundle in
    // place.
    store->bundleByItemId = [this](const std::string& id) -> const Bundle* {
      const auto it = bundles.find(id);
      return it == bundles.end() ? nullptr : &it->second;
    };
    runtime.RunFrames(1);
  }
  // The news source is shared beyond the fixture and its lambda holds this, so it must be emptied
  // before the fixture goes. The preference is deleted here as well, in case a test stops halfway
  // with kid-safe mode on.
  ~Grants() override {
    CustomerSupportPopup::TitleNewsSource() = {};
    TuningData::Destroy();
    ReleaseOfflineTestAccount();
    Engine::PlayerPrefs::DeleteKey("KidsSafeEnabled");
  }

  // Instance ids count up from "i1" in the order of the calls and do not restart when a test
  // clears the inventory. The claim tests rely on this when they expect "i1" or "i3".
  std::string Hold(const std::string& itemId, std::map<std::string, std::string> data = {}) {
    InventoryItem item;
    item.ItemId = itemId;
    item.InstanceId = "i" + std::to_string(++made);
    item.CustomData = std::move(data);
    hub->playerData->UserInventory.AddItem(item);
    return item.InstanceId;
  }
  // The list is copied into the lambda because the source is read after this call has returned.
  void Unseen(std::vector<TitleNews::Data> news) {
    CustomerSupportPopup::TitleNewsSource().unseenNews = [news] { return news; };
    CustomerSupportPopup::TitleNewsSource().unclaimedBundle = [this](const TitleNews::Data& item) -> const Bundle* {
      const auto it = bundles.find(item.Item);
      return it == bundles.end() ? nullptr : &it->second;
    };
  }
  // The manager must process the inventory first, as the popup is built from its list of grants
  // and not from the inventory itself. Items held after this call are not in that list.
  CustomerSupportPopup* OpenSupport(std::shared_ptr<ArgBundle> args = nullptr) {
    hub->customerSupport->ProcessPlayerSupportItems();
    return OpenSettled<CustomerSupportPopup>(std::move(args));
  }
  void LoadTuning(const std::string& welcomeBack) {
    // A failed assertion in a helper leaves just the helper, so the test body would carry on
    // without tuning. Call this before opening a popup that picks a tier.
    ASSERT_TRUE(TuningData::Instance().Load(
        TitleDataMap{{"WelcomeBackRewardList", welcomeBack}, {"TitleConstants", R"({"CollectiblesUnlockLevel": 100})"}}, true));
  }

  GrantAccount* account = nullptr;
  GameData* hub = nullptr;
  // Keep entries in place while a test runs: the store and the news source both return pointers
  // into this map.
  std::map<std::string, Bundle> bundles;
  int made = 0;
};

TEST_F(Grants, ContainerIdsNameTheStickerKindAndTheAvatar) {
  const struct {
    const char* id;
    // No value means the id names no sticker at all, which differs from false, a regular sticker.
    std::optional<bool> premium;
    bool avatar;
  } cases[] = {
      {"cs.premiumsticker", true, false},
      {"cs.regularsticker", false, false},
      {"cs.premiumsticker.regularsticker", false, false},  // the regular test comes second and wins
      {"cs.gift", std::nullopt, false},
      {"cs.Avatar_fox", std::nullopt, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // Replaces the fixture's bundle with an empty one, so the result depends on the id alone.
    // "cs.gift" loses its booster for this test.
    bundles[c.id] = Container(c.id, {});
    // Without the clearing, the grants of earlier rows would still be listed and the count of one
    // would fail from the second row on.
    hub->playerData->UserInventory.Items.clear();
    Hold(c.id);
    hub->customerSupport->ProcessPlayerSupportItems();
    const auto& grants = hub->customerSupport->GetUnclaimedCustomerSupportContainerBundles();
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0].Collectible.has_value(), c.premium.has_value());
    // Both sides are checked so that a wrong result fails the line above and does not end in
    // reading an empty optional.
    if (c.premium && grants[0].Collectible) {
      EXPECT_EQ(grants[0].Collectible->premium, *c.premium);
    }
    EXPECT_EQ(grants[0].IsAvatar, c.avatar);
  }
  // The part up to the first dot is dropped and later dots are kept.
  EXPECT_EQ(CustomerSupportManager::AvatarIdOf("cs.Avatar_fox.big"), "Avatar_fox.big");

  // Items whose catalogue bundle is missing or no container are passed over.
  hub->playerData->UserInventory.Items.clear();
  Bundle plain = Container("cs.plain", {"HammerBooster"});
  plain.IsContainer = false;
  bundles["cs.plain"] = plain;
  Hold("cs.plain");
  Hold("cs.unknown");
  // The last row left an avatar grant in the manager's list. Finding nothing now also shows that
  // processing replaces the old list instead of adding to it.
  hub->customerSupport->ProcessPlayerSupportItems();
  EXPECT_FALSE(hub->customerSupport->HasUnclaimedItems());
}

TEST_F(Grants, FlatteningABundleLeavesTheCataloguesBundleAsItIs) {
  // The one entry "cs.pack" is replaced by its two boosters, and its 50 coins move up because the
  // outer bundle has none.
  const Bundle flat = CustomerSupportManager::GetBundlessContent(bundles["cs.inner"]);
  ASSERT_TRUE(flat.Items);
  ASSERT_EQ(flat.Items->size(), 2u);
  EXPECT_EQ((*flat.Items)[0].ItemId, "SwapBooster");
  EXPECT_EQ(flat.VirtualCurrencies->at("CO"), 50u) << "the inner bundle's coins when the outer has none";
  // The store hands out these same objects, so flattening in place would change what later lookups
  // see.
  ASSERT_EQ(bundles["cs.inner"].Items->size(), 1u);
  EXPECT_EQ((*bundles["cs.inner"].Items)[0].ItemId, "cs.pack");
  EXPECT_FALSE(bundles["cs.inner"].VirtualCurrencies);
}

TEST_F(Grants, TheClaimTakesOneStickerAndBundlesUpToTheLimit) {
  // Five gifts against a limit of three: the news alone fills it, which shows what happens to the
  // containers behind it.
  Unseen({News("n1", "news.gift"), News("n2", "news.gift"), News("n3", "news.gift"), News("n4", "news.gift"), News("n5", "news.gift")});
  Hold("cs.premiumsticker");
  const std::string second = Hold("cs.regularsticker");
  const std::string fox = Hold("cs.Avatar_fox");
  hub->customerSupport->ProcessPlayerSupportItems();
  // News models are taken before containers, so n1 to n3 use up the limit. The sticker i1 still
  // gets in, because a sticker does not count towards the three bundles; the avatar i3 does and
  // has to wait.
  const Selection selection = CustomerSupportPopup::Select(CustomerSupportPopup::BuildModels(hub->customerSupport.get()), 3);
  EXPECT_EQ(selection.newsIds, (std::vector<std::string>{"n1", "n2", "n3"}));
  ASSERT_TRUE(selection.collectible);
  EXPECT_TRUE(selection.collectible->premium) << "the first sticker grant";
  EXPECT_EQ(selection.containerInstances, std::vector<std::string>{"i1"}) << "the second sticker and the avatar over the limit wait";
  EXPECT_EQ(selection.bundles, 3);
  (void)second;
  (void)fox;

  // Without news the avatar container is listed with its avatar id.
  CustomerSupportPopup::TitleNewsSource() = {};
  // The manager's grants are still in place, so rebuilding the models is enough. The sticker i1
  // and the avatar i3 are taken, while the regular sticker i2 still waits because a claim carries
  // one sticker.
  const Selection alone = CustomerSupportPopup::Select(CustomerSupportPopup::BuildModels(hub->customerSupport.get()), 3);
  EXPECT_EQ(alone.avatars, std::vector<std::string>{"Avatar_fox"});
  EXPECT_EQ(alone.containerInstances, (std::vector<std::string>{"i1", "i3"}));
}

TEST_F(Grants, AStickerOnlyGrantHidesTheItemsAndReadsOK) {
  Hold("cs.premiumsticker");
  CustomerSupportPopup* popup = OpenSupport();
  ASSERT_NE(popup, nullptr);
  // The sticker's bundle has no items, so there is nothing to list and the button confirms instead
  // of claiming.
  EXPECT_FALSE(popup->itemsRect->activeSelf());
  EXPECT_EQ(popup->ClaimButtomText->text, LevelStartTemplates::Localized("id_ui_17", "OK"));
  EXPECT_FALSE(popup->NewsHolder->activeSelf()) << "a grant without a message adds no page";
  EXPECT_EQ(popup->scrollContext->transform()->childCount(), 1) << "the sticker's own slot";
}

TEST_F(Grants, PagesStopAtBothEnds) {
  // The message in the item's custom data becomes a page of its own after the news, which gives
  // two pages: 0 for n1 and 1 for the apology.
  Hold("cs.gift", {{"Message", "Sorry for the trouble"}});
  Unseen({News("n1")});
  CustomerSupportPopup* popup = OpenSupport();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->NewsHolder->activeSelf());
  EXPECT_TRUE(popup->itemsRect->activeSelf());
  EXPECT_EQ(popup->ClaimButtomText->text, LevelStartTemplates::Localized("id_ui_184", "Claim"));
  EXPECT_EQ(popup->title->text, "Title n1");
  EXPECT_FALSE(popup->backPageButton->gameObject()->activeSelf());
  // Calls the method although its button is hidden, to show that the method itself holds the lower
  // bound.
  popup->GoBackNews();
  EXPECT_EQ(popup->currNews, 0);
  popup->GoNextNews();
  EXPECT_EQ(popup->body->text, "Sorry for the trouble");
  EXPECT_FALSE(popup->nextPageButton->gameObject()->activeSelf());
  // Already on page 1 of 0 to 1, so the index stays at 1.
  popup->GoNextNews();
  EXPECT_EQ(popup->currNews, 1);
  // Two steps back from page 1: the first reaches 0 and the second is stopped there.
  popup->GoBackNews();
  popup->GoBackNews();
  EXPECT_EQ(popup->currNews, 0);
  EXPECT_EQ(popup->title->text, "Title n1");
}

TEST_F(Grants, AFailedClaimStillTellsTheListenerAndClosesApplyingNothing) {
  Hold("cs.gift");
  int claimed = 0;
  auto args = std::make_shared<ArgBundle>();
  args->PutListner("OnClaimed", [&](const ArgBundle&) { ++claimed; });
  CustomerSupportPopup* popup = OpenSupport(args);
  ASSERT_NE(popup, nullptr);
  // Set after opening so that there is a known value which the failed reply must leave alone.
  hub->playerData->AvatarsUnlocked = {"avatar_1"};
  popup->ClaimSupportItems();
  // The request is still parked, so the spinner shows the waiting state.
  EXPECT_TRUE(popup->Spinner->activeSelf());
  ASSERT_EQ(account->supportClaims.size(), 1u);
  EXPECT_EQ(account->supportClaims[0].ContainerIds, std::vector<std::string>{"i1"});
  account->supportReply(Failure<Models::ClaimSupportItemsResult>());
  // The listener has run by the time the reply returns, without a frame passing.
  EXPECT_EQ(claimed, 1);
  EXPECT_FALSE(popup->ClaimButton->gameObject()->activeSelf());
  EXPECT_EQ(account->inventoryRequests, 0);
  EXPECT_EQ(hub->playerData->AvatarsUnlocked, std::vector<std::string>{"avatar_1"});
  // The popup closes by itself after a delay; nothing presses a button here.
  runtime.AdvanceTime(2.0);
  EXPECT_FALSE(manager->PopupTypeOpen<CustomerSupportPopup>());
}

TEST_F(Grants, ASuccessfulClaimReplacesTheRecordsAndShowsTheSticker) {
  Hold("cs.premiumsticker");
  CustomerSupportPopup* popup = OpenSupport();
  ASSERT_NE(popup, nullptr);
  popup->ClaimSupportItems();
  Models::ClaimSupportItemsResult result;
  // The values are JSON text inside the result. The avatar list takes the place of the whole old
  // one, so it has to name "avatar_1" again to keep it.
  result.UserData = Models::ModifiedUserDataResult{{{"AvatarsUnlocked", R"(["avatar_1","Avatar_fox"])"}, {"NewsViewed", R"({"n1":"x"})"}}};
  // The gifts sit one level down, under "g", keyed by news id, and arrive with the read-only data,
  // unlike the viewed marks.
  result.ReadOnlyUserData = Models::ModifiedUserDataResult{{{"NewsGifts", R"({"g": {"n1": {"i": "news.gift"}}})"}}};
  result.Collectibles.emplace();
  result.Collectibles->Items.push_back({"s1", 2, "book"});
  account->supportReply(Success(result));
  EXPECT_EQ(hub->playerData->AvatarsUnlocked, (std::vector<std::string>{"avatar_1", "Avatar_fox"}));
  EXPECT_EQ(hub->playerData->NewsViewed.count("n1"), 1u);
  EXPECT_EQ(hub->playerData->TitleNewsGifts.Gifts.count("n1"), 1u);
  // This request is left unanswered to the end, so the sticker popup below does not wait for the
  // inventory.
  EXPECT_EQ(account->inventoryRequests, 1);
  runtime.RunFrames(2);
  auto* sticker = Engine::Object::FindObjectOfType<CustomerSupportStickerPopup>();
  ASSERT_NE(sticker, nullptr);
  ASSERT_TRUE(sticker->collectible);
  EXPECT_EQ(sticker->collectible->id, "s1");
  EXPECT_EQ(sticker->rewardCollectable->color, sticker->premiumMaterial);
}

// --- welcome back and promotion codes

constexpr const char* kRows =
    R"([{"CatalogItemId": "wb.small", "WaitTimeDays": 3}, {"CatalogItemId": "wb.medium", "WaitTimeDays": 7},
        {"CatalogItemId": "wb.large", "WaitTimeDays": 14}, {"CatalogItemId": "wb.promo", "WaitTimeDays": 1000}])";

std::shared_ptr<ArgBundle> Days(float days) {
  auto args = std::make_shared<ArgBundle>();
  args->PutFloat("TotalDays", days);
  return args;
}

TEST_F(Grants, TheDaysAwayPickTheTierAndTheDaysSent) {
  LoadTuning(kRows);
  const struct {
    float days;
    const char* item;
    int32_t sent;
  } cases[] = {{3.5f, "wb.small", 3}, {7.2f, "wb.medium", 7}, {20.0f, "wb.large", 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.days);
    auto* popup = Open<WelcomeBackPopup>(Days(c.days), true);
    ASSERT_NE(popup, nullptr);
    runtime.RunFrames(2);
    EXPECT_EQ(popup->CatalogItemId, c.item);
    popup->OpenWelcomeGift();
    // Claims add up over the loop, so the latest one is read, and reading it from an empty list
    // would be undefined.
    ASSERT_FALSE(account->welcomeClaims.empty());
    EXPECT_EQ(account->welcomeClaims.back().WaitTimeDays, c.sent);
    EXPECT_TRUE(account->welcomeClaims.back().PromoCode.empty());
  }
  // A promotion row above 999 days gives no item.
  auto args = std::make_shared<ArgBundle>();
  // A code takes the place of the days. The claim then sends 999, yet the item stays empty and
  // does not fall back to "wb.large".
  args->PutString("Promocode_Id", "SPRING");
  auto* promo = Open<QRCodeRedeemPopup>(args);
  ASSERT_NE(promo, nullptr);
  runtime.RunFrames(2);
  EXPECT_TRUE(promo->CatalogItemId.empty());
  EXPECT_EQ(promo->id, "SPRING");
  promo->OpenWelcomeGift();
  EXPECT_EQ(account->welcomeClaims.back().PromoCode, "SPRING") << "the code goes with the claim";
  EXPECT_EQ(account->welcomeClaims.back().WaitTimeDays, 999);
}

TEST_F(Grants, TheCloseButtonShowsTwoSecondsAfterTheBoxOpens) {
  LoadTuning(kRows);
  auto* popup = Open<WelcomeBackPopup>(Days(3.5f));
  ASSERT_NE(popup, nullptr);
  runtime.RunFrames(2);
  EXPECT_FALSE(popup->closeButton->gameObject()->activeSelf());
  popup->OpenWelcomeGift();
  EXPECT_FALSE(popup->collectReward->gameObject()->activeSelf());
  account->welcomeReply(Success(true));
  // The frame lets the popup act on the claim's answer and ask for the inventory; before that
  // there is no inventory callback to call.
  runtime.RunFrames(1);
  account->inventoryReply(Success(PlayFab::ClientModels::GetUserInventoryResult{}));
  runtime.RunFrames(1);
  EXPECT_EQ(popup->stage(), WelcomeGiftPopup::Stage::Done);
  // 1.8 seconds is short of the delay, and 0.3 more makes 2.1, just past it.
  runtime.AdvanceTime(1.8);
  EXPECT_FALSE(popup->closeButton->gameObject()->activeSelf()) << "the claim has returned, the two seconds have not passed";
  runtime.AdvanceTime(0.3);
  EXPECT_TRUE(popup->closeButton->gameObject()->activeSelf());
  bool loginSent = false;
  // Other writes may be recorded too, so the login mark is searched for and not expected at a
  // fixed place.
  for (const auto& write : account->writes) loginSent = loginSent || write.data.count("LastLogin");
  EXPECT_TRUE(loginSent);
  // The back key now presses the close button: the gift is claimed and the popup goes.
  popup->CloseOnBackButton();
  runtime.AdvanceTime(3.0);
  EXPECT_FALSE(manager->PopupTypeOpen<WelcomeBackPopup>());
}

TEST_F(Grants, AFailedClaimOffersARetryAndItsCloseEndsWithNothingClaimed) {
  LoadTuning(kRows);
  // Eight days fall in the 7-day tier, so there is an item to claim and the failure comes from the
  // server alone.
  auto* popup = Open<WelcomeBackPopup>(Days(8.0f));
  ASSERT_NE(popup, nullptr);
  runtime.RunFrames(2);
  popup->OpenWelcomeGift();
  account->welcomeReply(Failure<bool>());
  runtime.RunFrames(3);
  EXPECT_EQ(popup->stage(), WelcomeGiftPopup::Stage::Failed);
  auto* notice = Engine::Object::FindObjectOfType<GenericConfirmPopup>();
  ASSERT_NE(notice, nullptr);
  notice->OnYes();
  runtime.RunFrames(3);
  // Also guards the next reply: it must answer the repeated request and not the first callback
  // again.
  ASSERT_EQ(account->welcomeClaims.size(), 2u) << "the retry repeats the claim";
  account->welcomeReply(Failure<bool>());
  runtime.RunFrames(3);
  // Looked up afresh, as the notice found earlier has been answered and may be gone.
  notice = Engine::Object::FindObjectOfType<GenericConfirmPopup>();
  ASSERT_NE(notice, nullptr);
  notice->CloseAction();
  runtime.RunFrames(3);
  EXPECT_EQ(popup->stage(), WelcomeGiftPopup::Stage::Ended);
  EXPECT_EQ(account->inventoryRequests, 0);
  // An abandoned claim must not record a login, whereas the successful one above does.
  for (const auto& write : account->writes) EXPECT_FALSE(write.data.count("LastLogin"));
}

// --- sticker marks and info

TEST_F(Grants, TheStickerMarkFollowsTheTier) {
  auto* icon = GrantPopupTemplates::BuildStickerIcon()->GetComponent<StickerIcon>();
  // Tiers from 1 up are premium; 0 and the negative value count as regular.
  const struct {
    int32_t tier;
    bool premium;
  } cases[] = {{-1, false}, {0, false}, {1, true}, {3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tier);
    icon->SetStickerTier(c.tier);
    // Both marks are checked on the same icon throughout, so a change that shows one without
    // hiding the other fails.
    EXPECT_EQ(icon->premiumIcon->activeSelf(), c.premium);
    EXPECT_EQ(icon->regularIcon->activeSelf(), !c.premium);
  }
}

TEST_F(Grants, TheBookRewardShowsTheCollectionsAvatar) {
  const auto avatars = AvatarsList::Create(
      R"([{"AvatarId": "avatar_1", "CollectionId": ""}, {"AvatarId": "avatar_4", "CollectionId": "collection_1"}])");
  EXPECT_EQ(StickerBookRewardInfoPopup::CheckAvatarReward("collection_1", avatars.get()), std::optional<std::string>("avatar_4"));
  EXPECT_EQ(StickerBookRewardInfoPopup::CheckAvatarReward("collection_9", avatars.get()), std::nullopt);
  // Uses the collection that gave "avatar_4" above, so the mode alone explains the empty result.
  Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 1);
  EXPECT_EQ(StickerBookRewardInfoPopup::CheckAvatarReward("collection_1", avatars.get()), std::nullopt) << "kid-safe mode looks none up";
  // Must go before the popup opens, or the picture would stay unchanged because of the mode and
  // not because "collection_9" has no row.
  Engine::PlayerPrefs::DeleteKey("KidsSafeEnabled");

  auto args = std::make_shared<ArgBundle>();
  args->PutString("CollectionId", "collection_9");
  auto* popup = Open<StickerBookRewardInfoPopup>(args);
  ASSERT_NE(popup, nullptr);
  const auto templatePicture = popup->avatarIcon->sprite;
  // Two null sprites would compare equal below, so the picture has to be there first.
  EXPECT_NE(templatePicture, nullptr);
  popup->InitializePopup();
  EXPECT_EQ(popup->avatarIcon->sprite, templatePicture) << "a book without an avatar row keeps the template's picture";
}

}  // namespace
}  // namespace Harrowind::TQV
