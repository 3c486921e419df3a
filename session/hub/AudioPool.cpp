/*
 * Gathers a frame's sounds into a queue without repeats and plays them together when the owner
 * flushes. Delayed sounds sit on pooled TimedAudioClip objects whose Update counts down, queues
 * the clip and returns the object to the pool. Nothing queued is heard until flushQueue is called.
 */
#include "session/hub/AudioPool.h"

#include <algorithm>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/audio/OneShotAudio.h"
#include "session/hub/AudioData.h"
#include "session/hub/TimedAudioClip.h"

AudioPool::AudioPool(Engine::Template obj, int32_t queueCapacity, int32_t initialBufferSize,
                     Engine::GameObject* objParent)
    : ObjectPool(std::move(obj), initialBufferSize, objParent), self_(std::make_shared<AudioPool*>(this)) {
  queue.reserve(static_cast<size_t>(std::max(queueCapacity, 0)));
}

AudioPool::~AudioPool() = default;

Engine::Template AudioPool::TimedClipTemplate() {
  return Engine::Template{"TimedAudioClip", [] {
                            Engine::GameObject* go = Engine::GameObject::Create("TimedAudioClip");
                            go->AddComponent<TimedAudioClip>();
                            return go;
                          }};
}

void AudioPool::queueClip(const Clip& clip) {
  // Clips compare by pointer, so two clip objects made from the same file both get in.
  if (std::find(queue.begin(), queue.end(), clip) == queue.end()) queue.push_back(clip);
}

void AudioPool::flushQueue() {
  for (const Clip& clip : queue) Engine::PlayClipAtPoint(clip, Engine::Vector3{0.0f, 0.0f, 0.0f});
  // Clearing keeps the reserved storage, so later frames can refill it without allocating.
  queue.clear();
}

TimedAudioClip* AudioPool::PlayAudio(const Clip& clip, float delay) {
  Engine::GameObject* copy = New();
  if (copy == nullptr) return nullptr;
  auto* timed = copy->GetComponent<TimedAudioClip>();
  if (timed == nullptr) return nullptr;
  timed->clip = clip;
  timed->delayTime = delay;
  timed->SetPool(this);
  return timed;
}

void AudioPool::Play(const Clip& clip, float delay, float volume) {
  if (!clip) return;
  if (delay > 0.0f) {
    PlayAudio(clip, delay);
  } else if (volume == 1.0f) {
    queueClip(clip);
  } else {
    Engine::PlayClipAtPoint(clip, Engine::Vector3{0.0f, 0.0f, 0.0f}, volume);
  }
}

AudioPool* TimedAudioClip::pool() const {
  // The player holds only a weak link to the pool's self_, which dies with the pool; the lock then
  // fails and the caller gets null.
  const auto held = pool_.lock();
  return held ? *held : nullptr;
}

void TimedAudioClip::SetPool(AudioPool* value) {
  if (value == nullptr) {
    pool_.reset();
  } else {
    pool_ = value->self_;
  }
}

void TimedAudioClip::Update() {
  delayTime -= Engine::Time::deltaTime();
  if (delayTime > 0.0f) return;
  AudioPool* owner = pool();
  // The setting is asked when the delay ends, so a sound that runs out while effects are off is
  // dropped for good.
  if (clip && AudioData::SoundEffectsOn() && owner != nullptr) owner->queueClip(clip);
  // Cleared before storing, so an idle player does not keep the clip alive.
  clip = nullptr;
  if (owner != nullptr) {
    owner->Store(gameObject());
  } else {
    Engine::Object::Destroy(gameObject());
  }
}
