#include "session/hub/AudioPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/audio/AudioDevice.h"
#include "session/hub/SessionTestSupport.h"
#include "session/hub/TimedAudioClip.h"
#include "session/player/Preferences.h"

namespace {

// Flushes its pool once a frame, as level play's owners do; made before the pool's players, so
// it updates before them.
class Flusher : public Engine::MonoBehaviour {
 public:
  AudioPool* pool = nullptr;

 protected:
  void Update() override {
    if (pool != nullptr) pool->flushQueue();
  }
};

class AudioPoolTest : public SessionTest {
 protected:
  AudioPoolTest() {
    Engine::SetAudioDevice(&device);
    MakePool();
  }
  ~AudioPoolTest() override { Engine::SetAudioDevice(nullptr); }

  // Two players up front under an owner of the current scene.
  void MakePool() {
    Engine::GameObject* owner = Engine::GameObject::Create("Owner");
    flusher = owner->AddComponent<Flusher>();
    pool = std::make_unique<AudioPool>(AudioPool::TimedClipTemplate(), 20, 2, owner);
    flusher->pool = pool.get();
  }

  static AudioPool::Clip Clip(const std::string& name) { return Engine::AudioClip::Create(name, 0.1f, name + ".wav"); }
  std::vector<std::string> Played() const {
    std::vector<std::string> files;
    for (const auto& voice : device.Voices()) files.push_back(voice.request.file);
    return files;
  }

  Engine::NullAudioDevice device;
  Flusher* flusher = nullptr;
  std::unique_ptr<AudioPool> pool;
};

TEST_F(AudioPoolTest, AFlushSoundsEachQueuedClipOnceInQueueOrder) {
  const auto a = Clip("a");
  const auto b = Clip("b");
  pool->queueClip(a);
  pool->queueClip(b);
  pool->queueClip(a);
  pool->queueClip(a);
  pool->flushQueue();
  EXPECT_EQ(Played(), (std::vector<std::string>{"a.wav", "b.wav"}));
  EXPECT_EQ(pool->QueuedCount(), 0);
}

TEST_F(AudioPoolTest, ADelayedClipSoundsAtTheFlushAfterItsDelayAndItsPlayerReturns) {
  TimedAudioClip* timed = pool->PlayAudio(Clip("late"), 0.5f);
  ASSERT_NE(timed, nullptr);
  EXPECT_EQ(timed->pool(), pool.get());
  runtime.AdvanceTime(0.45);
  EXPECT_TRUE(Played().empty());
  // The owner flushed before the player ran out in its frame: the clip waits one more frame.
  runtime.AdvanceTime(0.1);
  EXPECT_EQ(Played(), (std::vector<std::string>{"late.wav"}));
  EXPECT_FALSE(timed->gameObject()->activeSelf());
  // The returned player is the next one handed out; nothing new is made.
  EXPECT_EQ(pool->PlayAudio(Clip("again"), 1.0f), timed);
  EXPECT_EQ(pool->poolSize(), 2);
}

TEST_F(AudioPoolTest, ADelayEndingWhileEffectsAreOffIsDroppedAndAnEmptyPoolGrowsByOne) {
  GameData* hub = StartHub();
  ASSERT_NE(hub, nullptr);
  MakePool();  // the hub's scene replaced the first owner
  TimedAudioClip* first = pool->PlayAudio(Clip("muted"), 0.2f);
  pool->PlayAudio(Clip("other"), 5.0f);
  hub->preferences->SetIsSFXEnabled(false);
  runtime.AdvanceTime(0.3);
  hub->preferences->SetIsSFXEnabled(true);
  runtime.RunFrames(2);
  EXPECT_TRUE(Played().empty());
  EXPECT_FALSE(first->gameObject()->activeSelf()) << "back in the pool";
  // One stored, one still counting: two asks empty the pool and make one more player.
  pool->PlayAudio(Clip("x"), 1.0f);
  EXPECT_EQ(pool->poolSize(), 2);
  pool->PlayAudio(Clip("y"), 1.0f);
  EXPECT_EQ(pool->poolSize(), 3);
}

TEST_F(AudioPoolTest, APlayerOutlivingItsPoolDestroysItselfInsteadOfReturning) {
  TimedAudioClip* timed = pool->PlayAudio(Clip("orphan"), 0.1f);
  const Engine::Ref<TimedAudioClip> held(timed);
  pool.reset();
  flusher->pool = nullptr;
  EXPECT_EQ(held->pool(), nullptr);
  runtime.AdvanceTime(0.2);
  EXPECT_EQ(held.get(), nullptr);
}

}  // namespace
