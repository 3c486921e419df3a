// The currency header drawn through the offscreen renderer: its coins, stars and lives with the
// countdown checked by pixel; a coin fly-in landing in it while its coin text counts up; and a
// daily gift box opened and claimed by mouse (and in a second run by touch), its slots flying
// into the header's counters.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/testing/CurrencyHeaderRig.h"
#include "app/testing/WindowPixels.h"
#include "app/testing/WindowTaps.h"
#include "foundation/data/DateUtils.h"
#include "foundation/data/TimestampHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "rewards/CoinsHolder.h"
#include "rewards/CoinsHolderTemplates.h"
#include "rewards/CurrencyHeader.h"
#include "rewards/CurrencyHeaderTemplates.h"
#include "rewards/DailyBonusPopup.h"
#include "rewards/EnableNumberOfRewardItems.h"
#include "rewards/GiftBoxTemplates.h"
#include "rewards/SelectGiftBox.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "ui/framework/widgets/ToastTemplates.h"
#include "ui/legacy/UIManager.h"
#include "session/ports/testing/FakeStore.h"
#include "session/ports/testing/ScopedPort.h"
#include "session/ports/testing/FakeScreens.h"

namespace Dwimbles {
namespace {

namespace TQV = Harrowind::TQV;
using Tap = std::function<void(Engine::Vector2)>;

// Sets up a hub, a manager and a header by hand, so that tests can compare what the header's
// fields say with what is drawn on the canvas. The constructor fills in the player's balances,
// connects the store and screen ports, and only then places the header and runs two frames. Tests
// read that state directly, start a fly-in through the manager, or use the shared claim helper,
// which takes the input device as a function. They move the runtime on themselves, so positions
// and texts must be read at the right point between frames.
class CurrencyHeaderPicturesTest : public ::testing::Test {
 protected:
  // Declared ahead of storePort, which is built from it; members are initialised in declaration
  // order.
  std::shared_ptr<Ports::Testing::FakeStore> store = std::make_shared<Ports::Testing::FakeStore>();
  Ports::Testing::ScopedPort<Ports::IStore> storePort{store};
  Ports::Testing::ScopedFakeScreens screensPort;
  CurrencyHeaderPicturesTest() {
    Engine::Debug::SetConsoleOutput(false);
    // The canvas is declared further down but is already built here, because all members are
    // initialised before the constructor body runs.
    Engine::SetGraphicsDevice(canvas.device());
    hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    app = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    app->boosterSprites = TQV::RewardPanelTemplates::RewardSprites();
    PlayerData& player = *hub->playerData;
    player.SetCurrencyData(PlayerData::CURRENCY_CO, 1000, 0, 0, 0);
    player.SetCurrencyData(PlayerData::CURRENCY_ST, 12, 0, 0, 0);
    // Three lives of five with a recharge time still ahead, so the header has a countdown to show.
    player.SetCurrencyData(PlayerData::CURRENCY_HE, 3, 1800, 5, TimestampHelper::CurrentUTCTimestamp() + 1200);
    player.SetDisplayCoins(1000);
    Testing::RegisterGrantTemplates();
    // Any item id gets the fixture's one bundle. The lambda returns its address, so the contents
    // filled in below are what a later lookup sees.
    store->bundleByItemId = [this](const std::string&) -> const Bundle* { return &bundle; };
    screensPort->onSpawnRewardFlyIn = [](bool force) { return UIManager::SpawnCoinHolder(force); };
    // One item and one currency make the two reward slots that ClaimsThrough expects.
    bundle.Items = std::vector<BundleItem>{{"h", "HammerBooster", 2, 0}};
    bundle.VirtualCurrencies = std::map<std::string, uint32_t>{{"CO", 100}};
    header = Testing::PlaceCurrencyHeader();
    runtime.RunFrames(2);
  }
  // This body runs before the members are destroyed, so the engine lets go of the canvas's device
  // while the canvas still exists.
  ~CurrencyHeaderPicturesTest() override {
    Engine::SetGraphicsDevice(nullptr);
    Engine::Debug::SetConsoleOutput(true);
  }
  // Gives null when the path is not under the header or the object found there has no Image.
  Engine::Image* Picture(const char* path) const {
    const Engine::Transform* found = header->transform()->Find(path);
    return found != nullptr ? found->gameObject()->GetComponent<Engine::Image>() : nullptr;
  }

  // A failed ASSERT leaves only this helper, not the calling test, so the tests call it as their
  // last statement.
  void ClaimsThrough(const Tap& tap) {
    auto* popup = Engine::GameObject::Create("DailyBonus")->AddComponent<TQV::DailyBonusPopup>();
    popup->currentDay = 2;
    Engine::GameObject* copy = Engine::Object::Instantiate(std::string(TQV::GiftBoxTemplates::PickGiftBox));
    auto* box = copy->GetComponent<TQV::SelectGiftBox>();
    box->bonusPopup = popup;
    box->RewardDay = 2;
    TQV::EnableNumberOfRewardItems::EnableRewardItems(bundle, box);
    ASSERT_EQ(box->rewardItems.size(), 2u);
    // Held as a Ref because the slot is followed through the flight, after the claim has been
    // tapped.
    Engine::Ref<Engine::GameObject> coins = box->rewardItems[1];
    ASSERT_EQ(coins->name, "CO");
    box->ClaimGift([](TQV::SelectGiftBox*) {});
    runtime.AdvanceTime(1.2);  // the box has opened in its layer
    ASSERT_TRUE(box->coinsHolder);
    Engine::Ref<Engine::GameObject> layer(box->coinsHolder->gameObject());
    const auto* claim = box->coinsHolder->buttonClaim->GetComponent<Engine::Image>();
    ASSERT_TRUE(claim->gameObject()->activeInHierarchy());
    // The target and the starting distance are taken before the tap, while the slot is still at
    // rest in the box.
    const Engine::Vector2 target = CentreOf(Picture("Coins/CoinIcon"));
    const float before = Testing::DistanceTo(coins, target);
    tap(CentreOf(claim));
    const float closest = Testing::ClosestFlight(runtime, coins, target, before);
    // Coming near is enough: a slot that starts 400 away must get closer than 100 at some moment.
    EXPECT_LT(closest, before / 4.0f) << "the coins slot flew into the header's coins";
    runtime.AdvanceTime(4.0);
    // The Ref tests false once its object is gone, so this checks that the fly-in layer was
    // removed after landing.
    EXPECT_FALSE(layer);
  }

  Engine::Sdl::OffscreenCanvas canvas{540, 960};
  Engine::HeadlessRuntime runtime{0.02};
  GameData* hub = nullptr;
  GameManager* app = nullptr;
  TQV::CurrencyHeader* header = nullptr;
  Bundle bundle;
};

TEST_F(CurrencyHeaderPicturesTest, HeaderShowsCoinsStarsAndTheLivesCountdown) {
  ASSERT_TRUE(canvas.ok());
  KeepShot(canvas, "currency_header.png");
  EXPECT_EQ(header->totalCoins->text, "1000");
  EXPECT_EQ(header->totalStars->text, "12");
  EXPECT_EQ(header->totalLives->text, "3");
  EXPECT_EQ(header->livesTimer->text, DateUtils::GetCompactReadableTimeDuration(hub->playerData->SecondsToNextLifeRecharge(), 2));
  // Gold means strong red and green with weak blue: (250, 190, 60) passes, while white fails on
  // its blue.
  const Engine::Color32 coin = canvas.PixelAt(CentreOf(Picture("Coins/CoinIcon")));
  EXPECT_GT(coin.r, 200);
  EXPECT_GT(coin.g, 140);
  EXPECT_LT(coin.b, 130);
  // Red round the count written on it.
  int red = 0;
  const Engine::Rect heart = ScreenRectOf(Picture("Lives/HeartIcon"));
  // Samples a whole row rather than the centre, where the count may cover the red. A heart 40 wide
  // gives 20 samples, of which at least four must be red.
  for (float x = heart.xMin(); x < heart.xMax(); x += 2.0f) {
    const Engine::Color32 p = canvas.PixelAt({x, heart.center().y});
    if (p.r > 150 && p.g < 90 && p.b < 90) ++red;
  }
  EXPECT_GT(red, 3);
  const Engine::Color32 star = canvas.PixelAt(CentreOf(Picture("Stars/StarIcon")));
  EXPECT_GT(star.r, 200);
  EXPECT_GT(star.g, 150);
  // The countdown's white letters on the pill's dark purple.
  bool lettered = false;
  const Engine::Rect timer = ScreenRectOf(header->livesTimer.get());
  // Steps by one, since letter strokes are thin, and stops at the first white sample.
  for (float x = timer.xMin(); x < timer.xMax() && !lettered; x += 1.0f) {
    const Engine::Color32 p = canvas.PixelAt({x, timer.center().y});
    lettered = p.r > 200 && p.g > 200 && p.b > 200;
  }
  EXPECT_TRUE(lettered);
  EXPECT_TRUE(header->heartPlusIcon->activeSelf());
}

// Ten coins carry 250, so the text should go 1000, 1025, 1050 and on to 1250.
TEST_F(CurrencyHeaderPicturesTest, CoinFlyInCountsTheHeaderUpAsItsCoinsLand) {
  bool done = false;
  app->CreateAddingItemsAnimation("Coins", [&](const ArgBundle*) { done = true; }, 10, 250, true, true, nullptr);
  // Starts with the text before any landing, which is why eleven entries are expected for ten
  // coins.
  std::vector<std::string> shown{header->totalCoins->text};
  bool coinInFlight = false;
  // The frame limit turns a callback that never comes into a failed check instead of an endless
  // loop.
  for (int frame = 0; frame < 500 && !done; ++frame) {
    runtime.RunFrames(1);
    // Looks after every single frame; two landings between looks would merge into one step of 50
    // and fail the checks below.
    if (header->totalCoins->text != shown.back()) shown.push_back(header->totalCoins->text);
    // Looks for flying coins once, on the 61st frame; one gold pixel at the centre of any matching
    // icon is enough.
    if (!coinInFlight && frame == 60) {
      KeepShot(canvas, "currency_header_flyin.png");
      for (auto* icon : Engine::Object::FindObjectsOfType<Engine::Image>())
        if (icon->transform()->parent() != nullptr && icon->transform()->parent()->gameObject()->name == "Icon_Coin") {
          const Engine::Color32 p = canvas.PixelAt(CentreOf(icon));
          coinInFlight = coinInFlight || (p.r > 200 && p.g > 140 && p.b < 130);
        }
    }
  }
  EXPECT_TRUE(done);
  ASSERT_EQ(shown.size(), 11u);
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(std::stoi(shown[i]) - std::stoi(shown[i - 1]), 25) << i;
  EXPECT_TRUE(coinInFlight) << "a coin is drawn on its way";
}

TEST_F(CurrencyHeaderPicturesTest, MouseClaimFliesTheGiftIntoTheHeader) { ClaimsThrough(MouseTaps(canvas, runtime)); }

// The fixture is built anew for each test, so this run starts with its own unopened box and the
// same balances as the mouse run.
TEST_F(CurrencyHeaderPicturesTest, TouchClaimFliesTheGiftIntoTheHeader) { ClaimsThrough(FingerTaps(canvas, runtime)); }

}  // namespace
}  // namespace Dwimbles
