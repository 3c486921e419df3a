#include "rewards/CoinsHolder.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/RectTransform.h"
#include "rewards/CoinsHolderTemplates.h"
#include "session/hub/GameData.h"
#include "ui/legacy/UIManager.h"

namespace Harrowind::TQV {
namespace {

class RewardFlyIn : public ::testing::Test {
 protected:
  RewardFlyIn() : runtime(0.02) {
    hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    hub->GetPlayerData()->SetCurrencyData(PlayerData::CURRENCY_CO, 1000, 0, 0, 0);
    CoinsHolderTemplates::Register();
    runtime.RunFrames(1);
  }
  CoinsHolder* Layer() {
    IRewardFlyIn* layer = UIManager::SpawnCoinHolder(true);
    return dynamic_cast<CoinsHolder*>(layer);
  }

  Engine::HeadlessRuntime runtime;
  Utilities::Testing::TestLogCapture log;
  GameData* hub = nullptr;
};

TEST_F(RewardFlyIn, ShownCoinsStepAtEachLandingCoinAndTheCallerHearsOnceAtTheEnd) {
  const struct {
    int32_t earned;
    int32_t step;
  } cases[] = {{25, 2}, {-50, -5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.earned);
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
      landedBeforeCall = seen.size();
    }, 10, c.earned, false, true, nullptr);
    runtime.AdvanceTime(8.0);
    ASSERT_EQ(seen.size(), 11u);  // the value at subscribing, then one per landing coin
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i] - seen[i - 1], c.step);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(landedBeforeCall, 11u);
    EXPECT_FALSE(root);  // gone after its last coin
    subscription.Dispose();
  }
}

TEST_F(RewardFlyIn, StoryObjectLandsInTheBooksAndTheLayerGoesTwoSecondsLater) {
  CoinsHolder* layer = Layer();
  Engine::Ref<Engine::GameObject> root(layer->gameObject());
  Engine::RectTransform* cover = Engine::CreateUiObject("BookCover");
  cover->SetSizeDelta({200.0f, 200.0f});
  float landed = -1.0f;
  layer->PlayAnimation("Story", cover->gameObject(), [&](const ArgBundle*) { landed = Engine::Time::time(); });
  ASSERT_TRUE(runtime.RunUntil([&] { return landed >= 0.0f; }, 400));
  runtime.AdvanceTime(1.9);
  EXPECT_TRUE(root);
  runtime.AdvanceTime(0.2);
  EXPECT_FALSE(root);
}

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
  EXPECT_EQ(UIManager::SpawnCoinHolder(false), second);
}

}  // namespace
}  // namespace Harrowind::TQV
