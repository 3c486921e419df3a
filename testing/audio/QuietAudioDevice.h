#pragma once
// Test support: a sound device that plays nothing and keeps nothing. The null device records every
// voice for tests to read, which costs an allocation per sound; programs that count a frame's
// allocations install this one while they run.
#include <optional>
#include <string>

#include "platform/engine/audio/AudioDevice.h"

namespace Testing {

class QuietAudioDevice final : public Engine::AudioDevice {
 public:
  QuietAudioDevice() { Engine::SetAudioDevice(this); }
  ~QuietAudioDevice() override { Engine::SetAudioDevice(nullptr); }
  QuietAudioDevice(const QuietAudioDevice&) = delete;
  QuietAudioDevice& operator=(const QuietAudioDevice&) = delete;

  Engine::AudioVoice Play(const Engine::AudioPlayRequest&) override { return ++last_; }
  void Stop(Engine::AudioVoice) override {}
  void Pause(Engine::AudioVoice) override {}
  void Resume(Engine::AudioVoice) override {}
  void SetVolume(Engine::AudioVoice, float) override {}
  void SetPitch(Engine::AudioVoice, float) override {}
  void SetLoop(Engine::AudioVoice, bool) override {}
  bool IsPlaying(Engine::AudioVoice) const override { return false; }
  void SetMasterVolume(float) override {}
  void SetMasterPause(bool) override {}
  std::optional<float> FileLength(const std::string&) override { return std::nullopt; }

  // Voices asked for while installed.
  Engine::AudioVoice Played() const { return last_; }

 private:
  Engine::AudioVoice last_ = 0;
};

}  // namespace Testing
