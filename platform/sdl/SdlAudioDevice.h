#pragma once
// The engine's sound device over SDL_mixer: each voice plays a decoded WAV or OGG file on a mixer
// channel. Decoded files are kept for the run. Pitch and start offsets are not supported (voices
// play at rate 1 from the start), and turning looping on or off takes effect from the next Play.
// When no audio output can be opened the device stays silent and Play returns 0. The voices are
// summed in floating point and pass a limiter before the output, so that loud moments never clip.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/audio/AudioDevice.h"
#include "platform/sdl/MixLimiter.h"

struct Mix_Chunk;

namespace Engine::Sdl {

class SdlAudioDevice final : public AudioDevice {
 public:
  SdlAudioDevice();
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // An audio output is open.
  bool ok() const { return open_; }

  AudioVoice Play(const AudioPlayRequest& request) override;
  void Stop(AudioVoice voice) override;
  void Pause(AudioVoice voice) override;
  void Resume(AudioVoice voice) override;
  void SetVolume(AudioVoice voice, float volume) override;
  void SetPitch(AudioVoice voice, float pitch) override;
  void SetLoop(AudioVoice voice, bool loop) override;
  bool IsPlaying(AudioVoice voice) const override;
  void SetMasterVolume(float volume) override;
  void SetMasterPause(bool paused) override;
  std::optional<float> FileLength(const std::string& file) override;

 private:
  struct ChunkCloser {
    void operator()(Mix_Chunk* chunk) const;
  };
  struct Channel {
    AudioVoice voice = 0;
    float volume = 1.0f;
    bool paused = false;
  };

  Mix_Chunk* Load(const std::string& file);
  // The channel the voice still plays on, or -1.
  int ChannelOf(AudioVoice voice) const;
  void ApplyVolume(int channel);

  // Runs on the audio thread, over the whole mix.
  static void Limit(void* device, unsigned char* stream, int bytes);

  bool open_ = false;
  std::unique_ptr<MixLimiter> limiter_;  // while the mix is in float
  int outputChannels_ = 0;
  bool subsystem_ = false;
  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkCloser>> chunks_;  // null: could not be read
  std::vector<Channel> channels_;
  AudioVoice next_ = 1;
  float masterVolume_ = 1.0f;
  bool masterPaused_ = false;
};

}  // namespace Engine::Sdl
