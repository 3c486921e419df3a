#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "foundation/actions/AppleSignManager.h"
#include "foundation/actions/FadeImage.h"
#include "foundation/actions/MultiSpriteRenderer.h"
#include "foundation/actions/SampleAnimation.h"
#include "foundation/actions/SelectAnimatorRandomIndex.h"
#include "foundation/actions/SelectAnimatorWeightedIndex.h"
#include "foundation/actions/SetAnimationEndTarget.h"
#include "foundation/actions/VantorItemContainer.h"
#include "foundation/actions/movex.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/RectTransform.h"

namespace {

using Engine::GameObject;

Engine::Animator* MakeAnimator() {
  const auto controller = Engine::AnimatorController::FromJson(
      nlohmann::json::parse(R"({"parameters": [{"name": "Index", "type": "Int", "default": -1}],
                                "layers": [{"states": [{"name": "Idle"}, {"name": "Pick"}]}]})"),
      "Picker");
  auto* animator = GameObject::Create("Animated")->AddComponent<Engine::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  return animator;
}

TEST(SelectAnimatorWeightedIndex, RunningSumsAndDraws) {
  const SelectAnimatorWeightedIndex weighted({1.0f, 0.0f, 3.0f}, "Index");
  EXPECT_EQ(weighted.internalWeights, (std::vector<float>{1.0f, 1.0f, 4.0f}));
  EXPECT_FLOAT_EQ(weighted.totalWeight, 4.0f);
  EXPECT_EQ(weighted.IndexFor(1.0f), 0);  // the zero weight is never reached
  EXPECT_EQ(weighted.IndexFor(1.01f), 2);
  EXPECT_EQ(weighted.IndexFor(4.5f), -1);

  Engine::HeadlessRuntime runtime;
  Engine::Random::InitState(7);
  Engine::Animator* animator = MakeAnimator();
  animator->AddStateBehaviour("Pick", std::make_unique<SelectAnimatorWeightedIndex>(weighted));
  std::set<int32_t> drawn;
  for (int i = 0; i < 200; ++i) {
    animator->Play("Idle");
    animator->Play("Pick");
    drawn.insert(animator->GetInteger("Index"));
  }
  EXPECT_EQ(drawn, (std::set<int32_t>{0, 2}));

  // An empty list sets nothing.
  Engine::Animator* other = MakeAnimator();
  other->AddStateBehaviour("Pick", std::make_unique<SelectAnimatorWeightedIndex>(std::vector<float>{}, "Index"));
  other->Play("Pick");
  EXPECT_EQ(other->GetInteger("Index"), -1);
}

TEST(SelectAnimatorRandomIndex, DrawsInTheHalfOpenRange) {
  Engine::HeadlessRuntime runtime;
  Engine::Animator* animator = MakeAnimator();
  auto behaviour = std::make_unique<SelectAnimatorRandomIndex>();
  behaviour->range = {2, 5};
  behaviour->paramName = "Index";
  SelectAnimatorRandomIndex* random = behaviour.get();
  animator->AddStateBehaviour("Pick", std::move(behaviour));
  std::set<int32_t> drawn;
  for (int i = 0; i < 200; ++i) {
    animator->Play("Idle");
    animator->Play("Pick");
    drawn.insert(animator->GetInteger("Index"));
  }
  EXPECT_EQ(drawn, (std::set<int32_t>{2, 3, 4}));
  random->range = {6, 6};
  animator->Play("Idle");
  animator->Play("Pick");
  EXPECT_EQ(animator->GetInteger("Index"), 6);

  // Controller data can place it by name.
  const auto controller = Engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
      "parameters": [{"name": "Index", "type": "Int"}],
      "layers": [{"states": [{"name": "Idle", "behaviours": [{"type": "SelectAnimatorRandomIndex", "range": [9, 10],
                                                             "paramName": "Index"}]}]}]})"),
                                                               "Data");
  animator->SetRuntimeAnimatorController(controller);
  runtime.RunFrames(1);
  EXPECT_EQ(animator->GetInteger("Index"), 9);
}

TEST(FadeImage, FadesAlongTheCurveThenCallsBack) {
  Engine::HeadlessRuntime runtime(0.1f);
  auto* go = GameObject::Create("Fade");
  go->AddComponent<Engine::RectTransform>();
  auto* image = go->AddComponent<Engine::Image>();
  image->color = Engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
  auto* fade = go->AddComponent<FadeImage>();
  fade->curve = Engine::AnimationCurve::Linear(0.0f, 1.0f, 0.5f, 0.0f);
  int done = 0;
  fade->callbackDone = [&] { ++done; };
  runtime.RunFrames(2);  // started, one step of 0.1 s taken in each frame
  EXPECT_NEAR(image->color.a, 0.6f, 1e-4f);
  EXPECT_FLOAT_EQ(image->color.g, 0.4f);
  runtime.RunFrames(10);
  EXPECT_NEAR(image->color.a, 0.0f, 1e-4f);
  EXPECT_EQ(done, 1);

  // A curve that ends at time 0 calls back at once and changes nothing.
  auto* other = GameObject::Create("Instant");
  other->AddComponent<Engine::RectTransform>();
  auto* still = other->AddComponent<Engine::Image>();
  auto* instant = other->AddComponent<FadeImage>();
  instant->curve = Engine::AnimationCurve({Engine::Keyframe(0.0f, 0.25f)});
  instant->callbackDone = [&] { ++done; };
  runtime.RunFrames(1);
  EXPECT_EQ(done, 2);
  EXPECT_FLOAT_EQ(still->color.a, 1.0f);
}

TEST(VantorItemContainer, GrowsThenEatsInBites) {
  Engine::HeadlessRuntime runtime(0.25f);
  auto* go = GameObject::Create("Item");
  go->transform()->SetLocalPosition({1.0f, 1.0f, 0.0f});
  auto* item = go->AddComponent<VantorItemContainer>();
  item->startLifeTime = 1.0f;
  item->startScale = 0.5f;
  item->endScale = 1.0f;
  item->moveOffset = {2.0f, 0.0f, 0.0f};
  item->sleepTime = 0.25f;
  runtime.RunFrames(1);  // asleep
  EXPECT_EQ(item->lifeTime, 0.0f);
  runtime.RunFrames(3);
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.5f + 0.5f * 0.5f);
  EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 2.0f);
  runtime.RunFrames(3);
  EXPECT_TRUE(item->finished);

  item->InitializeState();
  EXPECT_FALSE(item->finished);
  EXPECT_FLOAT_EQ(go->transform()->localScale().y, 0.5f);
  item->state = VantorItemState::Eating;
  item->lifeTime = 0.0f;
  item->eatTime = 0.5f;
  // Each bite: three steps of play (0, 0.25, 0.5) and one to take the next bite.
  int frames = 0;
  while (!item->finished && frames < 100) {
    runtime.RunFrames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 16);
  EXPECT_EQ(item->currentEatStep, 4);
  EXPECT_EQ(go->transform()->localScale().x, 0.0f);
}

TEST(SetAnimationEndTarget, MovesUnderTheNamedObject) {
  Engine::HeadlessRuntime runtime;
  auto* anchor = GameObject::Create("CoinTarget");
  anchor->transform()->SetPosition({5.0f, 5.0f, 0.0f});
  auto* moving = GameObject::Create("Coin");
  moving->transform()->SetPosition({1.0f, 2.0f, 0.0f});
  auto* setter = GameObject::Create("Setter")->AddComponent<SetAnimationEndTarget>();
  setter->targetObject = moving;
  setter->targetLable = "NoSuchObject";
  setter->Init();
  EXPECT_EQ(moving->transform()->parent(), nullptr);
  EXPECT_EQ(moving->transform()->position(), Engine::Vector3(1.0f, 2.0f, 0.0f));
  setter->targetLable = "CoinTarget";
  setter->Init();
  EXPECT_EQ(moving->transform()->parent(), anchor->transform());
  EXPECT_EQ(moving->transform()->position(), Engine::Vector3(5.0f, 5.0f, 0.0f));
}

TEST(MultiSpriteRenderer, SetsEveryRenderer) {
  Engine::HeadlessRuntime runtime;
  auto* multi = GameObject::Create("Multi")->AddComponent<MultiSpriteRenderer>();
  multi->SetLayer(3);  // no renderers: nothing happens
  auto* a = GameObject::Create("A")->AddComponent<Engine::SpriteRenderer>();
  auto* b = GameObject::Create("B")->AddComponent<Engine::SpriteRenderer>();
  multi->SpriteRenderers = {a, b};
  multi->SetLayer(5);
  auto sprite = std::make_shared<Engine::Sprite>();
  sprite->name = "Gem";
  multi->SetSprite(sprite);
  for (auto* renderer : {a, b}) {
    EXPECT_EQ(renderer->gameObject()->layer, 5);
    EXPECT_EQ(renderer->spriteName(), "Gem");
  }
}

TEST(MoverSamples, MovexAndSampleAnimationFollowTime) {
  Engine::HeadlessRuntime runtime(0.5f);
  auto* go = GameObject::Create("Mover");
  go->transform()->SetPosition({0.0f, 3.0f, 2.0f});
  const float wokeAt = Engine::Time::time();
  auto* mover = go->AddComponent<movex>();
  mover->speed = 2.0f;
  mover->yspeed = 2.0f;
  runtime.RunFrames(2);
  EXPECT_FLOAT_EQ(go->transform()->position().x, 2.0f);
  EXPECT_NEAR(go->transform()->position().y, 3.0f + std::sin((Engine::Time::time() - wokeAt) * 2.0f), 1e-4f);
  EXPECT_FLOAT_EQ(go->transform()->position().z, 2.0f);

  auto* target = GameObject::Create("Target");
  target->transform()->SetLocalPosition({800.0f, 400.0f, 0.0f});
  auto* flower = GameObject::Create("Flower");
  auto* sample = GameObject::Create("Sample")->AddComponent<SampleAnimation>();
  sample->targetPoint = target;
  sample->flower = flower;
  runtime.RunFrames(4);  // a frame's wait, then two steps of 0.5 s
  EXPECT_NEAR(flower->transform()->localPosition().x, 800.0f, 1e-3f);
  EXPECT_NEAR(flower->transform()->localPosition().y, 400.0f, 1e-3f);
  EXPECT_FLOAT_EQ(flower->transform()->localPosition().z, 1.0f);

  auto* apple = GameObject::Create("Apple")->AddComponent<AppleSignManager>();
  EXPECT_EQ(AppleSignManager::instance.get(), apple);
}

}  // namespace
