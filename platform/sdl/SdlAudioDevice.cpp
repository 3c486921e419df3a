/*
 * Plays sounds by pairing each mixer channel with the number of the voice last started on it. Play
 * decodes a file once, takes a free channel and hands out a new voice number; the later calls look
 * the channel up by that number and do nothing once the voice has ended or its channel was reused.
 * A voice's own pause and volume are stored apart from the master ones, so that either can change
 * without losing the other. The mixer's audio thread calls Limit on the finished mix.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"

namespace Engine::Sdl {
namespace {
constexpr int kChannels = 32;
// The mix runs in the game's sounds' own rate and channels (every file is 22.05 kHz mono): each
// decoded file is held in the mix's format, which at 44.1 kHz stereo float was eight times the
// file, four times what the sound holds. The output device spreads the one channel to its speakers.
constexpr int kMixRate = 22050;
constexpr int kMixChannels = 1;
// About 23 ms of sound a buffer, as before at twice the rate.
constexpr int kMixBufferFrames = 512;
}  // namespace

void SdlAudioDevice::ChunkCloser::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

SdlAudioDevice::SdlAudioDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::LogWarning(std::string("no sound: ") + SDL_GetError());
    return;
  }
  subsystem_ = true;
  Mix_Init(MIX_INIT_OGG);
  // Float samples: the voices' sum is not clipped before the limiter has seen it.
  if (Mix_OpenAudio(kMixRate, AUDIO_F32SYS, kMixChannels, kMixBufferFrames) != 0) {
    Debug::LogWarning(std::string("no sound: ") + Mix_GetError());
    return;
  }
  open_ = true;
  // The index in channels_ is the mixer's channel number. If opening failed the list stays empty,
  // so no voice is ever found.
  channels_.resize(static_cast<size_t>(Mix_AllocateChannels(kChannels)));
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  // The limiter reads the stream as floats, so it is only set up when the mixer reports that
  // format.
  if (Mix_QuerySpec(&frequency, &format, &channels) != 0 && format == AUDIO_F32SYS && frequency > 0 && channels > 0) {
    limiter_ = std::make_unique<MixLimiter>(frequency);
    outputChannels_ = channels;
    // Hooked in last: the audio thread may call Limit from here on, and it reads the limiter and
    // the channel count.
    Mix_SetPostMix(&SdlAudioDevice::Limit, this);
  }
}

void SdlAudioDevice::Limit(void* device, unsigned char* stream, int bytes) {
  auto* self = static_cast<SdlAudioDevice*>(device);
  if (self == nullptr || !self->limiter_ || self->outputChannels_ <= 0 || bytes <= 0) return;
  // A mono float buffer of 2048 bytes holds 2048 / (4 * 1) = 512 frames.
  const auto frames = static_cast<size_t>(bytes) / (sizeof(float) * static_cast<size_t>(self->outputChannels_));
  self->limiter_->Process(reinterpret_cast<float*>(stream), frames, self->outputChannels_);
}

SdlAudioDevice::~SdlAudioDevice() {
  if (&CurrentAudioDevice() == this) SetAudioDevice(nullptr);
  if (open_) {
    // The hook goes first, as it points at this object. The chunks are freed after their channels
    // halt and before the mixer closes; left to the member's destructor they would go after it.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
  }
  Mix_Quit();
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::Load(const std::string& file) {
  const auto hit = chunks_.find(file);
  if (hit != chunks_.end()) return hit->second.get();
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (chunk == nullptr) Debug::LogWarning("sound " + file + " could not be read: " + Mix_GetError());
  // A failed load is kept as null, so the file is neither tried nor warned about again.
  chunks_.emplace(file, std::unique_ptr<Mix_Chunk, ChunkCloser>(chunk));
  return chunk;
}

int SdlAudioDevice::ChannelOf(AudioVoice voice) const {
  // 0 marks a channel without a voice and would otherwise match one.
  if (voice == 0) return -1;
  for (size_t i = 0; i < channels_.size(); ++i) {
    // A voice that ran out leaves its number behind, hence the question to the mixer, which counts
    // a paused channel as playing.
    if (channels_[i].voice == voice) return Mix_Playing(static_cast<int>(i)) != 0 ? static_cast<int>(i) : -1;
  }
  return -1;
}

void SdlAudioDevice::ApplyVolume(int channel) {
  // Clamped here, not when stored: a voice at 0.5 under a master of 0.5 gives 0.25 * 128 = 32.
  const float v = std::clamp(channels_[static_cast<size_t>(channel)].volume, 0.0f, 1.0f) *
                  std::clamp(masterVolume_, 0.0f, 1.0f);
  Mix_Volume(channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

AudioVoice SdlAudioDevice::Play(const AudioPlayRequest& request) {
  if (!open_) return 0;
  Mix_Chunk* chunk = Load(request.file);
  if (chunk == nullptr) return 0;
  // -1 asks for the first free channel; with all of them busy the call fails and no voice is cut
  // off. As loop count, -1 repeats endlessly and 0 plays once.
  const int channel = Mix_PlayChannel(-1, chunk, request.loop ? -1 : 0);
  if (channel < 0 || channel >= static_cast<int>(channels_.size())) return 0;
  Channel& c = channels_[static_cast<size_t>(channel)];
  c.voice = next_++;
  c.volume = request.volume;
  c.paused = false;
  ApplyVolume(channel);
  // The voice's own flag stays false, so lifting the master pause starts it.
  if (masterPaused_) Mix_Pause(channel);
  return c.voice;
}

void SdlAudioDevice::Stop(AudioVoice voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channels_[static_cast<size_t>(channel)].voice = 0;
}

void SdlAudioDevice::Pause(AudioVoice voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  channels_[static_cast<size_t>(channel)].paused = true;
  Mix_Pause(channel);
}

void SdlAudioDevice::Resume(AudioVoice voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  channels_[static_cast<size_t>(channel)].paused = false;
  // Under a master pause only the flag is cleared; SetMasterPause(false) then resumes the channel.
  if (!masterPaused_) Mix_Resume(channel);
}

void SdlAudioDevice::SetVolume(AudioVoice voice, float volume) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  channels_[static_cast<size_t>(channel)].volume = volume;
  ApplyVolume(channel);
}

void SdlAudioDevice::SetPitch(AudioVoice, float) {}

// The mixer fixes a channel's loops when it starts: the change holds from the next Play.
void SdlAudioDevice::SetLoop(AudioVoice, bool) {}

bool SdlAudioDevice::IsPlaying(AudioVoice voice) const {
  const int channel = ChannelOf(voice);
  return channel >= 0 && !channels_[static_cast<size_t>(channel)].paused && !masterPaused_;
}

void SdlAudioDevice::SetMasterVolume(float volume) {
  masterVolume_ = volume;
  for (size_t i = 0; i < channels_.size(); ++i) ApplyVolume(static_cast<int>(i));
}

void SdlAudioDevice::SetMasterPause(bool paused) {
  if (paused == masterPaused_) return;
  masterPaused_ = paused;
  for (size_t i = 0; i < channels_.size(); ++i) {
    if (paused) {
      Mix_Pause(static_cast<int>(i));
    } else if (!channels_[i].paused) {
      Mix_Resume(static_cast<int>(i));
    }
  }
}

std::optional<float> SdlAudioDevice::FileLength(const std::string& file) {
  if (!open_) return std::nullopt;
  Mix_Chunk* chunk = Load(file);
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  if (chunk == nullptr || Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0) {
    return std::nullopt;
  }
  // The chunk is held in the mix's format, not the file's: at 22050 Hz, mono and 4 bytes a sample,
  // 176400 bytes last 2 seconds.
  const int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
  return static_cast<float>(chunk->alen) / static_cast<float>(frequency * channels * bytesPerSample);
}

}  // namespace Engine::Sdl
