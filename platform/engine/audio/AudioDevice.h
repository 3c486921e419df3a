#pragma once
// What a sound back end offers the engine's audio sources: play a sound file on a voice, stop,
// pause and resume it, set its volume, and the master volume the audio listener controls. The
// engine keeps each source's play time itself on the frame clock (so stop notices are the same
// with and without a sound card); the device only makes the sound and may end a voice early
// without telling. The headless runtime uses the null device, which sounds nothing and keeps
// what it was asked so tests can look at what was played.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// A playing sound on a device; 0 is no voice.
using AudioVoice = int64_t;

struct AudioPlayRequest {
  std::string file;  // full path of the sound file (WAV or OGG)
  float volume = 1.0f;   // 0..1, before the master volume
  float pitch = 1.0f;    // playback rate; a device that cannot change it plays at 1
  bool loop = false;
  float startTime = 0.0f;  // seconds into the file; a device that cannot seek starts at 0
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Starts a sound; 0 when it cannot be played (missing file, no free voice).
  virtual AudioVoice Play(const AudioPlayRequest& request) = 0;
  // Stopping, pausing or changing a voice that has ended or never was does nothing.
  virtual void Stop(AudioVoice voice) = 0;
  virtual void Pause(AudioVoice voice) = 0;
  virtual void Resume(AudioVoice voice) = 0;
  virtual void SetVolume(AudioVoice voice, float volume) = 0;  // 0..1
  virtual void SetPitch(AudioVoice voice, float pitch) = 0;
  virtual void SetLoop(AudioVoice voice, bool loop) = 0;
  virtual bool IsPlaying(AudioVoice voice) const = 0;

  // The listener's volume and pause, over every voice (0..1).
  virtual void SetMasterVolume(float volume) = 0;
  virtual void SetMasterPause(bool paused) = 0;

  // The file's length in seconds if the device can tell (it has decoded it); the engine first
  // reads WAV and OGG headers itself and asks the device only when that fails.
  virtual std::optional<float> FileLength(const std::string& file) = 0;
};

// Sounds nothing; keeps what was asked of it so tests can check it.
class NullAudioDevice final : public AudioDevice {
 public:
  struct Voice {
    AudioVoice id = 0;
    AudioPlayRequest request;
    bool playing = true;
    bool paused = false;
  };

  AudioVoice Play(const AudioPlayRequest& request) override;
  void Stop(AudioVoice voice) override;
  void Pause(AudioVoice voice) override;
  void Resume(AudioVoice voice) override;
  void SetVolume(AudioVoice voice, float volume) override;
  void SetPitch(AudioVoice voice, float pitch) override;
  void SetLoop(AudioVoice voice, bool loop) override;
  bool IsPlaying(AudioVoice voice) const override;
  void SetMasterVolume(float volume) override { masterVolume_ = volume; }
  void SetMasterPause(bool paused) override { masterPaused_ = paused; }
  std::optional<float> FileLength(const std::string&) override { return std::nullopt; }

  // Every voice started since the device was made (ended ones too), in start order.
  const std::vector<Voice>& Voices() const { return voices_; }
  float MasterVolume() const { return masterVolume_; }
  bool MasterPaused() const { return masterPaused_; }

 private:
  Voice* Find(AudioVoice voice);
  const Voice* Find(AudioVoice voice) const;

  std::vector<Voice> voices_;
  AudioVoice next_ = 1;
  float masterVolume_ = 1.0f;
  bool masterPaused_ = false;
};

// The device audio sources use; the headless runtime leaves the null device, the window back end
// installs its own. Never null.
AudioDevice& CurrentAudioDevice();
void SetAudioDevice(AudioDevice* device);  // null restores the null device

}  // namespace Engine
