// The grant popups drawn through the offscreen renderer: the support popup with a news page, its
// gift's slots and the claim button, checked by pixel; and the welcome-back box opened on its
// rewards, its close button clicked by mouse (and in a second run touched), the coins slot flying
// into the header.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/testing/CurrencyHeaderRig.h"
#include "app/testing/WindowPixels.h"
#include "app/testing/WindowTaps.h"
#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "rewards/CoinsHolderTemplates.h"
#include "rewards/CurrencyHeader.h"
#include "rewards/CurrencyHeaderTemplates.h"
#include "rewards/CustomerSupportManager.h"
#include "rewards/CustomerSupportPopup.h"
#include "rewards/GiftBox.h"
#include "rewards/GiftBoxTemplates.h"
#include "rewards/GrantPopupTemplates.h"
#include "rewards/WelcomeBackPopup.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/testing/RecordingAccountService.h"
#include "tuning/titledata/TitleData.h"
#include "tuning/titledata/TuningData.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "ui/framework/widgets/ToastTemplates.h"
#include "ui/legacy/UIManager.h"
#include "session/ports/testing/FakeStore.h"
#include "session/ports/testing/ScopedPort.h"
#include "session/ports/testing/FakeScreens.h"

namespace Dwimbles {
namespace {

namespace TQV = Harrowind::TQV;
namespace PF = ::TQV::PlayFabService;
using Tap = std::function<void(Engine::Vector2)>;

// Answers the welcome-back claim and the inventory at once.
class AnsweringAccount : public RecordingAccountService {
 public:
  // The reply is delivered inside the call, so whatever the popup does with a successful claim
  // happens during the tap itself and no frames have to be run for it.
  void ClaimWelcomeBackRewards(const PF::Api::Models::ClaimWelcomeBackRewardsRequest&, FlagCallback onResponse) override {
    PF::PlayFabServiceResponse<bool> response;
    response.Result = true;
    if (onResponse) onResponse(response);
  }
  // 1100 is the 1000 coins the fixture starts with plus the 100 in the gift bundle; change one of
  // the three and the others must follow.
  void GetUserInventory(Callback<PlayFab::ClientModels::GetUserInventoryResult> onResponse) override {
    PF::PlayFabServiceResponse<PlayFab::ClientModels::GetUserInventoryResult> response;
    // The result has to be created before its currency map can be written through the arrow below.
    response.Result.emplace();
    response.Result->VirtualCurrency["CO"] = 1100;
    if (onResponse) onResponse(response);
  }
};

class GrantPicturesTest : public ::testing::Test {
 protected:
  // Declared before the port because members are built in declaration order and the port is
  // constructed from this pointer.
  std::shared_ptr<Ports::Testing::FakeStore> store = std::make_shared<Ports::Testing::FakeStore>();
  Ports::Testing::ScopedPort<Ports::IStore> storePort{store};
  Ports::Testing::ScopedFakeScreens screensPort;
  GrantPicturesTest() {
    Engine::Debug::SetConsoleOutput(false);
    // The device belongs to the canvas member, which is why the destructor unsets it while the
    // canvas still exists.
    Engine::SetGraphicsDevice(canvas.device());
    // The factory is in place before the Offline type is selected, so the service made for that
    // type is the answering one.
    AccountService::SetFactory(AccountService::AccountServiceType::Offline, [] { return std::make_unique<AnsweringAccount>(); });
    AccountService::Instance().SetAccountServiceType(AccountService::AccountServiceType::Offline);
    hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    hub->customerSupport = std::make_shared<CustomerSupportManager>();
    app = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    app->boosterSprites = TQV::RewardPanelTemplates::RewardSprites();
    // The balance and the displayed coins start equal, so the header has nothing to catch up on
    // before the gift arrives.
    hub->playerData->SetCurrencyData(PlayerData::CURRENCY_CO, 1000, 0, 0, 0);
    hub->playerData->SetDisplayCoins(1000);
    Testing::RegisterGrantTemplates();
    popups = UISystem::PopupTemplates::CreatePopupManager();
    // The popup manager must exist before the grant templates are registered, as they go into its
    // prefab group, and Show opens popups through it.
    app->popupManager = popups;
    TQV::GrantPopupTemplates::Register(*popups->popupPrefabGroup);
    // One item entry and one currency make two slots: the two hammers share a single slot, and the
    // 100 coins take the other.
    bundle.CatalogItemId = "gift";
    bundle.IsContainer = true;
    bundle.Items = std::vector<BundleItem>{{"HammerBooster", "HammerBooster", 2, 0}};
    bundle.VirtualCurrencies = std::map<std::string, uint32_t>{{"CO", 100}};
    // The requested id is ignored, so both "cs.gift" from the inventory and "gift" from the tuning
    // resolve to this bundle. The pointer refers to a fixture member and is good only as long as
    // the fixture.
    store->bundleByItemId = [this](const std::string&) -> const Bundle* { return &bundle; };
    screensPort->onSpawnRewardFlyIn = [](bool force) { return UIManager::SpawnCoinHolder(force); };
    // The tests pass 8 days away, which is past the 3-day wait set here, so this entry's gift is
    // the one on offer.
    EXPECT_TRUE(TQV::TuningData::Instance().Load(
        TQV::TitleDataMap{{"WelcomeBackRewardList", R"([{"CatalogItemId": "gift", "WaitTimeDays": 3}])"}}, true));
    header = Testing::PlaceCurrencyHeader();
    runtime.RunFrames(2);
  }
  // The news source, tuning, account factory, graphics device and console flag are global and
  // would carry over into the next test. This body runs before the members are destroyed, so they
  // are reset while the canvas and runtime are still alive.
  ~GrantPicturesTest() override {
    TQV::CustomerSupportPopup::TitleNewsSource() = {};
    TQV::TuningData::Destroy();
    AccountService::Destroy();
    AccountService::SetFactory(AccountService::AccountServiceType::Offline, nullptr);
    Engine::SetGraphicsDevice(nullptr);
    Engine::Debug::SetConsoleOutput(true);
  }

  // Returns null if the popup has not been handed to the callback by the time the second has
  // passed, so callers assert on the result before using it.
  template <typename T>
  T* Show(std::shared_ptr<ArgBundle> args) {
    T* shown = nullptr;
    popups->ShowPopup<T>([&](T* popup) { shown = popup; }, std::move(args), false);
    runtime.AdvanceTime(1.0);  // opened
    return shown;
  }
  // Looks only at whether the slot has a sprite with a texture path, and a null slot counts as not
  // drawn. Whether anything reached the canvas is left to the pixel checks.
  static bool Drawn(const TQV::UI::BundleItemSlot* slot) {
    return slot != nullptr && slot->imgBundle->sprite && !slot->imgBundle->sprite->texturePath.empty();
  }
  // Green must lead both other channels by more than 30: (90, 180, 80) passes, while a light grey
  // (200, 200, 200) fails because 200 is not above 230.
  static bool Green(Engine::Color32 c) { return c.g > 120 && c.g > c.r + 30 && c.g > c.b + 30; }
  // The limit on blue keeps white out: (255, 200, 60) passes, (255, 255, 255) does not.
  static bool Gold(Engine::Color32 c) { return c.r > 200 && c.g > 140 && c.b < 130; }

  // Returns void because the ASSERT macros leave the function with a plain return. The tap is a
  // parameter so that mouse and touch go through the same steps.
  void ClaimsThrough(const Tap& tap) {
    auto args = std::make_shared<ArgBundle>();
    args->PutFloat("TotalDays", 8.0f);
    auto* popup = Show<TQV::WelcomeBackPopup>(args);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->closeButton->gameObject()->activeSelf());
    tap(CentreOf(popup->collectReward.get()));
    runtime.AdvanceTime(1.0);
    EXPECT_FALSE(popup->closeButton->gameObject()->activeSelf()) << "not before two seconds";
    // Brings the time since the claim tap to 2.5 seconds, past the two-second delay that the check
    // at 1.0 second fell short of.
    runtime.AdvanceTime(1.5);
    ASSERT_TRUE(popup->closeButton->gameObject()->activeInHierarchy());
    TQV::GiftBox* box = popup->giftBox.get();
    ASSERT_EQ(box->rewardItems.size(), 2u);
    // Picked up before the close tap so that this same slot can be followed through its flight.
    Engine::Ref<Engine::GameObject> coins = box->rewardItems[1];
    ASSERT_EQ(coins->name, "CO");
    const Engine::Transform* icon = header->transform()->Find("Coins/CoinIcon");
    const Engine::Vector2 target = CentreOf(icon->gameObject()->GetComponent<Engine::Image>());
    // The starting distance is the yardstick for the flight: a slot 400 away must at some moment
    // come closer than 200.
    const float before = Testing::DistanceTo(coins, target);
    tap(CentreOf(popup->closeButton.get()));
    const float closest = Testing::ClosestFlight(runtime, coins, target, before);
    // It shrinks away as it lands, so it is last seen on the final part of its way.
    EXPECT_LT(closest, before / 2.0f) << "the coins slot flew towards the header's coins";
    runtime.AdvanceTime(3.0);
    EXPECT_FALSE(popups->PopupTypeOpen<TQV::WelcomeBackPopup>());
  }

  // Declared ahead of the runtime, so it is destroyed after it. The constructor body can use both,
  // since all members are built by then.
  Engine::Sdl::OffscreenCanvas canvas{540, 960};
  Engine::HeadlessRuntime runtime{0.02};
  // These four pointers are filled in by the constructor and are not deleted by the fixture.
  GameData* hub = nullptr;
  GameManager* app = nullptr;
  UISystem::UIPopupManager* popups = nullptr;
  TQV::CurrencyHeader* header = nullptr;
  Bundle bundle;
};

TEST_F(GrantPicturesTest, SupportPopupShowsTheNewsPageTheSlotsAndTheClaimButton) {
  ASSERT_TRUE(canvas.ok());
  InventoryItem grant;
  grant.ItemId = "cs.gift";
  grant.InstanceId = "grant";
  hub->playerData->UserInventory.AddItem(grant);
  TQV::TitleNews::Data news;
  news.NewsId = "n1";
  news.Title = "New levels!";
  news.Description = "Twenty new levels wait for you.";
  // The news is captured by value because the source is global and outlives this test's local
  // variable.
  TQV::CustomerSupportPopup::TitleNewsSource().unseenNews = [news] { return std::vector<TQV::TitleNews::Data>{news}; };
  // Runs after the grant is in the inventory and the news source is set, and before the popup that
  // shows them is opened.
  hub->customerSupport->ProcessPlayerSupportItems();
  auto* popup = Show<TQV::CustomerSupportPopup>(std::make_shared<ArgBundle>());
  ASSERT_NE(popup, nullptr);
  runtime.RunFrames(2);
  KeepShot(canvas, "support_popup.png");
  EXPECT_TRUE(popup->NewsHolder->activeInHierarchy());
  EXPECT_EQ(popup->title->text, "New levels!");
  Engine::Transform* slots = popup->scrollContext->transform();
  ASSERT_EQ(slots->childCount(), 2);
  for (int i = 0; i < slots->childCount(); ++i)
    EXPECT_TRUE(Drawn(slots->GetChild(i)->gameObject()->GetComponent<TQV::UI::BundleItemSlot>())) << "slot " << i;
  // Each new slot goes first: the coins, made last, lead.
  const auto* coinSlot = slots->GetChild(0)->gameObject()->GetComponent<TQV::UI::BundleItemSlot>();
  // The order is the reverse of the gift box's, where the coins are at index 1.
  EXPECT_TRUE(Gold(canvas.PixelAt(CentreOf(coinSlot->imgBundle.get())))) << "the coins drawn in the first slot";
  const auto* claim = popup->ClaimButton->gameObject()->GetComponent<Engine::Image>();
  EXPECT_TRUE(Green(canvas.PixelAt(LeftOf(claim)))) << "the green claim button";
}

TEST_F(GrantPicturesTest, WelcomeBackBoxOpensOnItsRewards) {
  ASSERT_TRUE(canvas.ok());
  auto args = std::make_shared<ArgBundle>();
  args->PutFloat("TotalDays", 8.0f);
  auto* popup = Show<TQV::WelcomeBackPopup>(args);
  ASSERT_NE(popup, nullptr);
  // Opened by a direct call instead of a tap, so this test depends on the box and not on input.
  // The 2.5 seconds that follow also outlast the close button's delay, which the last check relies
  // on.
  popup->OpenWelcomeGift();
  runtime.AdvanceTime(2.5);
  KeepShot(canvas, "welcome_back_open.png");
  TQV::GiftBox* box = popup->giftBox.get();
  ASSERT_EQ(box->rewardItems.size(), 2u);
  const auto* coinSlot = box->rewardItems[1]->GetComponent<TQV::UI::BundleItemSlot>();
  ASSERT_NE(coinSlot, nullptr);
  EXPECT_TRUE(Drawn(coinSlot));
  EXPECT_TRUE(Gold(canvas.PixelAt(CentreOf(coinSlot->imgBundle.get()))));
  EXPECT_TRUE(popup->closeButton->gameObject()->activeInHierarchy());
}

// Each run gets a fresh fixture, so the touch test starts again from 1000 coins and an unclaimed
// gift.
TEST_F(GrantPicturesTest, MouseCloseFliesTheGiftIntoTheHeader) { ClaimsThrough(MouseTaps(canvas, runtime)); }

TEST_F(GrantPicturesTest, TouchCloseFliesTheGiftIntoTheHeader) { ClaimsThrough(FingerTaps(canvas, runtime)); }

}  // namespace
}  // namespace Dwimbles
