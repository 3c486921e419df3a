#pragma once
// Level play's pooled sound players. Sounds asked for this frame wait in `queue` (each clip once)
// and sound together at the owner's once-a-frame flush, so many matches in one frame do not stack
// the same sound; delayed sounds count down on pre-made `TimedAudioClip` copies that hand their
// clip to the queue when the delay is over and go back to the pool.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/ObjectPool.h"
#include "platform/engine/audio/AudioClip.h"

class TimedAudioClip;

class AudioPool : public ObjectPool {
 public:
  using Clip = std::shared_ptr<const Engine::AudioClip>;

  // The template's root must carry a `TimedAudioClip`.
  AudioPool(Engine::Template obj, int32_t queueCapacity, int32_t initialBufferSize, Engine::GameObject* objParent);
  ~AudioPool() override;
  AudioPool(const AudioPool&) = delete;
  AudioPool& operator=(const AudioPool&) = delete;

  // A template whose root is one bare `TimedAudioClip`.
  static Engine::Template TimedClipTemplate();

  std::vector<Clip> queue;

  // Nothing when the same clip already waits.
  void queueClip(const Clip& clip);
  // Every queued clip once, as a one-shot at the origin, in queue order.
  void flushQueue();
  // A copy from the pool, counting down `delay` before its clip joins the queue.
  TimedAudioClip* PlayAudio(const Clip& clip, float delay);
  // A delayed sound waits on a pooled copy, one at full volume joins the frame's queue, any other
  // sounds at once at its volume.
  void Play(const Clip& clip, float delay, float volume);

  int32_t QueuedCount() const { return static_cast<int32_t>(queue.size()); }

 private:
  friend class TimedAudioClip;
  // The pooled players hold this, so that one outliving its pool reads it as gone.
  std::shared_ptr<AudioPool*> self_;
};
