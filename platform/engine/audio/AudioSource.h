#pragma once
// Plays a clip on the current audio device and keeps its play time on the real-time frame clock
// (the listener's pause holds it), so that `isPlaying`, `time` and the stop notice behave the same
// with and without a sound card. `stopped` is raised when a non-looping clip plays to its end (not
// on Stop). Disabling the component stops it.
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioDevice.h"
#include "platform/system/Event.h"

namespace Engine {

class AudioSource : public Component {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);
  ~AudioSource() override;
  std::unique_ptr<Component> Clone() const override;

  std::shared_ptr<const AudioClip> clip;
  bool playOnAwake = false;  // plays from the component's first frame

  void Play();
  // Plays `oneShot` once beside the main clip, at volume x volumeScale; it does not change `clip`.
  void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);
  // Ends the clip and every one-shot, without the stop notice.
  void Stop();
  void Pause();
  void UnPause();

  bool isPlaying() const;
  // Seconds into the main clip.
  float time() const { return time_; }
  void SetTime(float seconds);

  float volume() const { return volume_; }
  void SetVolume(float value);  // clamped to 0..1
  float pitch() const { return pitch_; }
  void SetPitch(float value);
  bool loop() const { return loop_; }
  void SetLoop(bool value);
  bool mute() const { return mute_; }
  void SetMute(bool value);

  System::Event<AudioSource*> stopped;

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct Shot {
    AudioVoice voice = 0;
    float remaining = 0.0f;
    float volumeScale = 1.0f;
  };
  float EffectiveVolume(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
  void EndVoices();

  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0.0f;
  AudioVoice voice_ = 0;
  std::vector<Shot> shots_;
};

}  // namespace Engine
