/*
 * Exercises the animation components without any clips: the tests raise events themselves through
 * AnimationEvent and check callbacks, clicks and particle playback. Expected warnings and errors
 * are read back from the fixture's log capture.
 */
#include "ui/framework/actions/Mecanim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"

namespace Harrowind::Core::Animation {
namespace {

class Mecanim : public ::testing::Test {
 protected:
  Engine::HeadlessRuntime runtime{0.1};
  Harrowind::Utilities::Testing::TestLogCapture log;
};

// The repeated callback is registered first but heard after the one-shots. The first event yields
// once 1, once 2 and repeated, the second only repeated, which makes four entries.
TEST_F(Mecanim, OneShotCallbacksFireOnceBeforeRepeatedOnes) {
  auto* controller = Engine::GameObject::Create("Animated")->AddComponent<MecanimController>();
  std::vector<std::string> heard;
  controller->AddEvent("hit", [&] { heard.push_back("repeated"); });
  controller->AddOneShotEvent("hit", [&] { heard.push_back("once 1"); });
  controller->AddOneShotEvent("hit", [&] { heard.push_back("once 2"); });
  controller->AnimationEvent("hit");
  controller->AnimationEvent("hit");
  EXPECT_EQ(heard, (std::vector<std::string>{"once 1", "once 2", "repeated", "repeated"}));
  controller->AnimationEvent("other");
  EXPECT_EQ(heard.size(), 4u);
}

TEST_F(Mecanim, RemovingOneRepeatedCallbackKeepsTheOther) {
  auto* controller = Engine::GameObject::Create("Animated")->AddComponent<MecanimController>();
  int first = 0;
  int second = 0;
  // Only this handle is kept, because it is what RemoveEvent needs to tell the two callbacks under
  // the same key apart.
  const auto handle = controller->AddEvent("step", [&] { ++first; });
  controller->AddEvent("step", [&] { ++second; });
  EXPECT_EQ(controller->ToString(), "MecanimController on Animated:\nKey: step has 2 events registered.\n");
  controller->RemoveEvent("step", handle);
  controller->AnimationEvent("step");
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(Mecanim, AButtonClicksOnlyWhenItsAnimationRaisesTheEvent) {
  auto* object = Engine::GameObject::Create("Button");
  auto* controller = object->AddComponent<MecanimController>();
  auto* button = object->AddComponent<MecanimButton>();
  button->buttonAnimator = controller;
  button->animationFlag = "Pressed";
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  runtime.RunFrames(1);
  button->Press();
  EXPECT_EQ(clicks, 0);
  controller->AnimationEvent("Other");
  EXPECT_EQ(clicks, 0);
  controller->AnimationEvent("Pressed");
  EXPECT_EQ(clicks, 1);
  // The first Pressed used up the one-shot that Press had registered, so a second one finds
  // nothing to call.
  controller->AnimationEvent("Pressed");
  EXPECT_EQ(clicks, 1) << "armed once per press";
}

TEST_F(Mecanim, ParticleSystemsByNameKeepTheFirstOfARepeatedName) {
  auto* owner = Engine::GameObject::Create("Owner");
  auto system = [&](const std::string& name) {
    auto* object = Engine::GameObject::Create(name);
    object->transform()->SetParent(owner->transform());
    return Engine::Ref<Engine::ParticleSystem>(object->AddComponent<Engine::ParticleSystem>());
  };
  const auto sparks = system("Sparks");
  const auto twin = system("Sparks");
  const auto smoke = system("Smoke");
  // Awake builds the name map, so the owner stays inactive until trackingParticleSystems is
  // filled; with an active owner, Awake would run on AddComponent and see an empty list.
  // SetActive(true) below triggers it.
  owner->SetActive(false);
  auto* tracker = owner->AddComponent<MecanimParticleSystem>();
  tracker->trackingParticleSystems = {sparks, twin, smoke};
  owner->SetActive(true);
  EXPECT_TRUE(
      log.Has("Particle system name Sparks is used twice in MecanimParticleSystem on Owner; the first one is kept",
              Engine::LogType::Warning));
  tracker->PlayParticles("Sparks");
  EXPECT_TRUE(sparks->isPlaying());
  EXPECT_FALSE(twin->isPlaying());
  EXPECT_FALSE(smoke->isPlaying());
  // An empty name addresses the whole list, so smoke starts although it was not named.
  tracker->PlayParticles("");
  EXPECT_TRUE(smoke->isPlaying());
  // No tracked system has this name, so the call only logs the error.
  tracker->StopParticleSystem("Fog");
  EXPECT_TRUE(
      log.Has("Could not find particle system with gameobject name of Fog registered with "
              "MecanimParticleSystem on Owner",
              Engine::LogType::Error));
}

}  // namespace
}  // namespace Harrowind::Core::Animation
