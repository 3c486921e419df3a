/*
 * Runs reward fly-ins in a headless engine and checks what a player would see and what the caller
 * hears. The usual path is to spawn a layer, start an animation with a callback that counts its
 * calls, advance simulated time, then look at the shown coins, the slots' parents and the call
 * count. An Engine::Ref to the layer's root turns false once that object is destroyed, which is
 * how the tests see when a layer goes. Times are picked on either side of an expected event, so
 * changing a duration in the layer can fail a test here.
 */
#include "rewards/CoinsHolder.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "rewards/CoinsHolderTemplates.h"
#include "session/hub/GameData.h"
#include "platform/playfab/CatalogModels.h"
#include "platform/rx/MessageBroker.h"
#include "rewards/DailyBonusPopup.h"
#include "session/hub/GameManager.h"
#include "ui/legacy/UIManager.h"

namespace Harrowind::TQV {
namespace {

// The constructor puts in place what a layer needs: a GameData hub, a balance of 1000 coins and
// the registered templates. Registering again for the next test is harmless, as a name already
// there keeps its template.
class RewardFlyIn : public ::testing::Test {
 protected:
  RewardFlyIn() : runtime(0.02) {
    hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    hub->GetPlayerData()->SetCurrencyData(PlayerData::CURRENCY_CO, 1000, 0, 0, 0);
    CoinsHolderTemplates::Register();
    runtime.RunFrames(1);
  }
  // Passing true forces a new layer, so a test doesn't get one that an earlier call cached. The
  // cast gives null if the spawned object is not a CoinsHolder.
  CoinsHolder* Layer() {
    IRewardFlyIn* layer = UIManager::SpawnCoinHolder(true);
    return dynamic_cast<CoinsHolder*>(layer);
  }

  // Declared first, so the engine is up before the other members and the constructor body that
  // creates game objects, and it is torn down last.
  Engine::HeadlessRuntime runtime;
  Utilities::Testing::TestLogCapture log;
  GameData* hub = nullptr;
};

// The step is the earned amount divided by the ten coins, cut to a whole number: 25 gives 2, so
// the shown coins end at 1020, and -50 gives -5, ending at 950.
TEST_F(RewardFlyIn, ShownCoinsStepAtEachLandingCoinAndTheCallerHearsOnceAtTheEnd) {
  const struct {
    int32_t earned;
    int32_t step;
  } cases[] = {{25, 2}, {-50, -5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.earned);
    // The first case leaves 1020 on display, so each case starts again from 1000, before it
    // subscribes.
    hub->GetPlayerData()->SetDisplayCoins(1000);
    CoinsHolder* layer = Layer();
    ASSERT_NE(layer, nullptr);
    Engine::Ref<Engine::GameObject> root(layer->gameObject());
    int calls = 0;
    size_t landedBeforeCall = 0;
    std::vector<int32_t> seen;
    auto subscription = hub->GetPlayerData()->DisplayCoinsProperty.Subscribe([&](int32_t v) { seen.push_back(v); });
    layer->PlayAnimation("Coins", [&](const ArgBundle*) {
      ++calls;
      // Noting how many values had been seen proves the order: 11 here means the last coin had
      // already stepped the count when the caller was told.
      landedBeforeCall = seen.size();
    }, 10, c.earned, false, true, nullptr);
    runtime.AdvanceTime(8.0);
    ASSERT_EQ(seen.size(), 11u);  // the value at subscribing, then one per landing coin
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i] - seen[i - 1], c.step);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(landedBeforeCall, 11u);
    EXPECT_FALSE(root);  // gone after its last coin
    // The handler writes to this pass's vector while the property lives on with the hub, so it
    // must be detached before the vector goes out of scope.
    subscription.Dispose();
  }
}

// The callback marks the landing; the layer is still there 1.9 s later and gone at 2.1 s.
TEST_F(RewardFlyIn, StoryObjectLandsInTheBooksAndTheLayerGoesTwoSecondsLater) {
  CoinsHolder* layer = Layer();
  Engine::Ref<Engine::GameObject> root(layer->gameObject());
  Engine::RectTransform* cover = Engine::CreateUiObject("BookCover");
  cover->SetSizeDelta({200.0f, 200.0f});
  float landed = -1.0f;
  layer->PlayAnimation("Story", cover->gameObject(), [&](const ArgBundle*) { landed = Engine::Time::time(); });
  // Stops at the landing itself, so the two checks below measure from there and not from the start
  // of the flight. The -1 start value lets any real time count as landed.
  ASSERT_TRUE(runtime.RunUntil([&] { return landed >= 0.0f; }, 400));
  runtime.AdvanceTime(1.9);
  EXPECT_TRUE(root);
  runtime.AdvanceTime(0.2);
  EXPECT_FALSE(root);
}

// An unknown id never calls back, yet leaves the layer usable for the hearts that follow.
// Destroying the layer at 0.5 s still gives the hearts' caller its one answer, and the further 3 s
// would reveal a second.
TEST_F(RewardFlyIn, UnknownIdShowsNothingAndALayerGoneMidFlightStillAnswersOnce) {
  CoinsHolder* layer = Layer();
  int unknown = 0;
  layer->PlayAnimation("Confetti", [&](const ArgBundle*) { ++unknown; }, 3, 0, false, true, nullptr);
  int hearts = 0;
  layer->PlayAnimation("Heart", [&](const ArgBundle*) { ++hearts; }, 5, 5, false, true, nullptr);
  runtime.AdvanceTime(0.5);
  Engine::Object::Destroy(layer->gameObject());  // the scene goes
  runtime.AdvanceTime(3.0);
  EXPECT_EQ(unknown, 0);
  EXPECT_EQ(hearts, 1);
}

TEST_F(RewardFlyIn, ForcedSpawnsMakeNewLayersAndCacheTheLast) {
  IRewardFlyIn* first = UIManager::SpawnCoinHolder(true);
  IRewardFlyIn* second = UIManager::SpawnCoinHolder(true);
  EXPECT_NE(first, second);
  // Without forcing, the cached layer comes back, and the second forced spawn has replaced the
  // first in that cache.
  EXPECT_EQ(UIManager::SpawnCoinHolder(false), second);
}

// Builds a bundle from class names, using each for the item's first two fields. The item list is
// set even when it is empty, while the currencies are assigned only if there are some.
Bundle Items(std::vector<const char*> classes, std::map<std::string, uint32_t> currencies = {}) {
  Bundle bundle;
  bundle.Items = std::vector<BundleItem>{};
  for (const char* itemClass : classes) bundle.Items->push_back({itemClass, itemClass, 1, 0});
  if (!currencies.empty()) bundle.VirtualCurrencies = std::move(currencies);
  return bundle;
}

TEST_F(RewardFlyIn, BundleSlotsPopAndFlyIntoTheirTargetsAndTheCallerHearsOnce) {
  CoinsHolder* layer = Layer();
  Engine::Ref<Engine::GameObject> root(layer->gameObject());
  int calls = 0;
  auto sticker = std::make_shared<Engine::Sprite>();
  // Layout k holds k slots, so three items and a sticker use index 4.
  Engine::GameObject* layout = layer->purchaseContainer[4].get();  // three items and a sticker
  std::vector<Engine::Ref<Engine::GameObject>> slots;
  // The references are taken before the show, because slots leave the row as they pop and the
  // child indexes then shift.
  for (int i = 0; i < 4; ++i) slots.emplace_back(layout->transform()->GetChild(i)->gameObject());
  layer->ShowBundleAnimation(Items({"HammerBooster", "UnlimitedLivesBooster", "SwapBooster"}), [&](const ArgBundle*) { ++calls; },
                             0.0f, sticker);
  ASSERT_TRUE(layout->activeSelf());
  runtime.AdvanceTime(1.4);  // every slot has popped; the first by 1.7 times 1, as 0 counts as 1
  for (const auto& slot : slots) EXPECT_NEAR(slot->transform()->localScale().x, 1.7f, 0.01f) << slot->name;
  // Slot 1 holds the unlimited lives. It pops under the level button like the others and moves to
  // the lives counter only for its second flight.
  EXPECT_EQ(slots[1]->transform()->parent(), layer->levelButton->transform());
  runtime.AdvanceTime(2.5);
  EXPECT_EQ(slots[1]->transform()->parent(), layer->livesCollector->transform());  // the unlimited lives
  EXPECT_EQ(slots[0]->transform()->parent(), layer->levelButton->transform());
  EXPECT_EQ(calls, 1);  // items alone still answer
  runtime.AdvanceTime(3.0);
  EXPECT_FALSE(root);
  EXPECT_EQ(calls, 1);
}

// A bundle's slots pop up side by side, each from its place in the row though they leave it one at
// a time, and over the row's backdrop rather than dimmed by it.
TEST_F(RewardFlyIn, BundleSlotsPopSideBySideOverTheirBackdrop) {
  CoinsHolder* layer = Layer();
  Engine::Ref<Engine::GameObject> root(layer->gameObject());
  Engine::GameObject* layout = layer->purchaseContainer[3].get();
  std::vector<Engine::Ref<Engine::GameObject>> slots;
  for (int i = 0; i < 3; ++i) slots.emplace_back(layout->transform()->GetChild(i)->gameObject());
  layer->ShowBundleAnimation(Items({"HammerBooster", "SwapBooster", "UnlimitedLivesBooster"}), nullptr, 1.0f, nullptr);
  // The slots leave at random gaps of 0.1-0.3 s and wait at least 0.5 s more before they fly on, so
  // at 0.75 s every one has left the row and none has gone, whatever the random draws.
  runtime.AdvanceTime(0.75);
  std::vector<Engine::Rect> drawn;
  for (const auto& slot : slots) {
    // Checked first, so that the rectangle measured next belongs to a slot that has left the row.
    // Fully popped, a 100-wide slot is 170 wide, which leaves 10 of the 180 step free.
    ASSERT_EQ(slot->transform()->parent(), layer->levelButton->transform()) << slot->name;
    drawn.push_back(Engine::RectTransformUtility::ScreenRect(static_cast<const Engine::RectTransform*>(slot->transform()), nullptr));
  }
  for (size_t i = 0; i < drawn.size(); ++i)
    for (size_t j = i + 1; j < drawn.size(); ++j)
      EXPECT_FALSE(drawn[i].Overlaps(drawn[j])) << slots[i]->name << " and " << slots[j]->name << " overlap";
  // Later siblings are drawn on top, so the anchor that holds the popped slots has to come after
  // the holder with the backdrop.
  EXPECT_GT(layer->levelButton->transform()->GetSiblingIndex(), layer->purchaseHolder->transform()->GetSiblingIndex())
      << "the backdrop is drawn over the slots";
}

TEST_F(RewardFlyIn, BundleOfCoinsAndLivesCountsEachApartAndAnswersOnce) {
  hub->GetPlayerData()->SetDisplayCoins(1000);
  CoinsHolder* layer = Layer();
  int calls = 0;
  layer->ShowBundleAnimation(Items({}, {{"CO", 30}, {"HE", 2}}), [&](const ArgBundle*) { ++calls; }, 1.3f, nullptr);
  runtime.AdvanceTime(8.0);
  // The 30 coins take the count from 1000 to 1030; had the 2 lives been counted in as well, the
  // sum would differ.
  EXPECT_EQ(hub->GetPlayerData()->DisplayCoins(), 1030);  // the lives fly-in left the coin counts alone
  EXPECT_EQ(calls, 1);
}

// The first half collects for the daily bonus: the kept result is applied and cleared at once,
// before time moves, and the layer goes between 0.25 s and 0.35 s. The second half puts the result
// back and shows that other popup names leave it alone.
TEST_F(RewardFlyIn, GiftCollectionFinishesOnlyTheDailyBonusResult) {
  Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  int collected = 0;
  auto subscription = Rx::MessageBroker::Default().Receive<DailyBonusPopup::DailyBonusRewardCollected>().Subscribe(
      [&](const DailyBonusPopup::DailyBonusRewardCollected&) { ++collected; });
  PlayFab::ClientModels::GetUserInventoryResult kept;
  kept.VirtualCurrency["CO"] = 1234;
  GameManager::Instance()->dailyBonusResponse = System::Object(kept);
  CoinsHolder* layer = Layer();
  Engine::Ref<Engine::GameObject> root(layer->gameObject());
  layer->CollectGiftItem(nullptr, "Blast", "DailyBonus");
  EXPECT_EQ(collected, 1);
  EXPECT_FALSE(GameManager::Instance()->dailyBonusResponse.HasValue());
  EXPECT_EQ(hub->GetPlayerData()->TotalCoins(), 1234);
  runtime.AdvanceTime(0.25);
  EXPECT_TRUE(root);
  runtime.AdvanceTime(0.1);
  EXPECT_FALSE(root);

  GameManager::Instance()->dailyBonusResponse = System::Object(kept);
  for (const char* popup : {"MiniGame", ""}) {
    CoinsHolder* other = Layer();
    Engine::RectTransform* slot = Engine::CreateUiObject("HammerBooster", other->transform());
    other->CollectGiftItem(slot->gameObject(), slot->gameObject()->name, popup);
    // Long enough for a late finish to show up in the two checks after the loop.
    runtime.AdvanceTime(3.0);
  }
  EXPECT_EQ(collected, 1);
  EXPECT_TRUE(GameManager::Instance()->dailyBonusResponse.HasValue());
  // The default broker outlasts this test's locals, and the handler holds a reference to one of
  // them.
  subscription.Dispose();
}

// Unlike an unknown animation id, an unknown catalogue item does answer. It does so within the
// call, as no time is advanced here, and it logs one error.
TEST_F(RewardFlyIn, AnUnknownCatalogueItemShowsNothingButStillAnswers) {
  CoinsHolder* layer = Layer();
  int calls = 0;
  layer->PurchasedConfirmed("no.such.item", [&](const ArgBundle*) { ++calls; }, 1.0f, nullptr);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

}  // namespace
}  // namespace Harrowind::TQV
