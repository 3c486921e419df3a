#include "platform/engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"

namespace Engine {
namespace {

class StopListener : public Component, public ParticleSystemStopReceiver {
 public:
  int stops = 0;
  void OnParticleSystemStopped() override { ++stops; }
};

struct Effect {
  HeadlessRuntime runtime{0.1f};
  GameObject* go = GameObject::Create("Effect");
  StopListener* listener = go->AddComponent<StopListener>();
  ParticleSystem* system = nullptr;
  int events = 0;

  explicit Effect(bool loop) {
    system = go->AddComponent<ParticleSystem>();
    system->main.loop = loop;
    system->main.duration = 0.5f;
    system->main.startLifetime = 0.3f;
    system->main.stopAction = ParticleSystemStopAction::Callback;
    system->emission.rateOverTime = 20.0f;
    system->emission.bursts = {{0.0f, 5}};
    system->stopped.Add([this](ParticleSystem*) { ++events; });
  }
};

TEST(ParticleSystem, NonLoopingRunStopsOnceItsLastParticleDies) {
  Effect e(false);
  // playOnAwake starts it in its first frame, with the opening burst.
  EXPECT_FALSE(e.system->isPlaying());
  e.runtime.RunFrames(1);
  EXPECT_TRUE(e.system->isPlaying());
  EXPECT_EQ(e.system->particleCount(), 5 + 2);
  e.runtime.RunFrames(4);  // the rest of the half-second of emission
  EXPECT_FALSE(e.system->isEmitting());
  EXPECT_TRUE(e.system->isPlaying());
  EXPECT_GT(e.system->particleCount(), 0);
  EXPECT_EQ(e.listener->stops, 0);
  e.runtime.RunFrames(4);  // the last ones live 0.3 s
  EXPECT_FALSE(e.system->isPlaying());
  EXPECT_TRUE(e.system->isStopped());
  EXPECT_EQ(e.listener->stops, 1);
  EXPECT_EQ(e.events, 1);
  e.runtime.RunFrames(5);
  EXPECT_EQ(e.listener->stops, 1);
}

TEST(ParticleSystem, StopWithAndWithoutClearing) {
  Effect e(true);
  e.runtime.RunFrames(20);
  EXPECT_TRUE(e.system->isPlaying());
  EXPECT_EQ(e.events, 0);

  e.system->Stop();  // stops emitting; the live particles fade out first
  EXPECT_FALSE(e.system->isPlaying());
  EXPECT_FALSE(e.system->isEmitting());
  EXPECT_GT(e.system->particleCount(), 0);
  e.runtime.RunFrames(1);
  EXPECT_EQ(e.events, 0);
  e.runtime.RunFrames(3);
  EXPECT_EQ(e.events, 1);
  EXPECT_EQ(e.listener->stops, 1);

  e.system->Play();
  e.runtime.RunFrames(2);
  e.system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(e.system->particleCount(), 0);
  e.runtime.RunFrames(1);
  EXPECT_EQ(e.events, 2);

  // Clear alone keeps a playing system playing; Stop on a stopped one reports nothing more.
  e.system->Play();
  e.system->Clear();
  EXPECT_TRUE(e.system->isPlaying());
  e.system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  e.runtime.RunFrames(1);
  e.system->Stop();
  e.runtime.RunFrames(2);
  EXPECT_EQ(e.events, 3);
}

TEST(ParticleSystem, StopActionsAndChildren) {
  Effect e(false);
  auto* child = GameObject::Create("Sparks", e.go->transform());
  auto* sparks = child->AddComponent<ParticleSystem>();
  sparks->main.stopAction = ParticleSystemStopAction::Disable;
  e.runtime.RunFrames(1);
  EXPECT_TRUE(sparks->isPlaying());

  // Stop reaches the children; the child's own action deactivates it.
  e.system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(sparks->isPlaying());
  e.runtime.RunFrames(1);
  EXPECT_FALSE(child->activeSelf());
  EXPECT_TRUE(e.go->activeSelf());
  EXPECT_EQ(e.listener->stops, 1);

  // Without children only the system itself stops; Destroy takes its object at the frame's end.
  e.system->main.stopAction = ParticleSystemStopAction::Destroy;
  child->SetActive(true);
  e.system->Play(false);
  EXPECT_FALSE(sparks->isPlaying());
  Ref<GameObject> effect(e.go);
  e.system->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
  e.runtime.RunFrames(1);
  EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace Engine
