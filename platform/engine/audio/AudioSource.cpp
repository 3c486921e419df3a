/*
 * Plays sounds through the current device while counting their time itself. Play and PlayOneShot
 * start a device voice where the clip has a file; Update then advances the main clip and the
 * one-shots by the frame's real time and ends what has run out. Voice number 0 means that nothing
 * sounds on the device, so device calls on a voice are guarded by that test while the timing goes
 * on regardless. The stop notice is raised from Update alone.
 */
#include "platform/engine/audio/AudioSource.h"

#include <algorithm>

#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioListener.h"

namespace Engine {

namespace {

// The request handed to the device, kept so that its file name's storage serves every play: a
// level starts sounds many times a second. Main thread only, as sources are.
const AudioPlayRequest& Request(const std::string& file, float volume, float pitch, bool loop) {
  static AudioPlayRequest request;
  request.file = file;
  request.volume = volume;
  request.pitch = pitch;
  request.loop = loop;
  request.startTime = 0.0f;
  return request;
}

}  // namespace

// A copy takes the settings only. Sharing voice numbers would let one source stop the other's
// sound, and subscribers of `stopped` are not carried over either.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      playOnAwake(other.playOnAwake),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      mute_(other.mute_) {}

AudioSource::~AudioSource() { EndVoices(); }

std::unique_ptr<Component> AudioSource::Clone() const { return std::make_unique<AudioSource>(*this); }

void AudioSource::Start() {
  if (playOnAwake) Play();
}

void AudioSource::Play() {
  if (voice_ != 0) CurrentAudioDevice().Stop(voice_);
  voice_ = 0;
  time_ = 0.0f;
  paused_ = false;
  playing_ = clip != nullptr;
  if (!playing_) return;
  if (!clip->file().empty()) {
    voice_ = CurrentAudioDevice().Play(Request(clip->file(), EffectiveVolume(1.0f), pitch_, loop_));
  }
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  if (oneShot == nullptr) return;
  Shot shot;
  shot.remaining = oneShot->length();
  shot.volumeScale = volumeScale;
  if (!oneShot->file().empty()) {
    shot.voice = CurrentAudioDevice().Play(Request(oneShot->file(), EffectiveVolume(volumeScale), pitch_, false));
  }
  shots_.push_back(shot);
}

void AudioSource::EndVoices() {
  AudioDevice& device = CurrentAudioDevice();
  if (voice_ != 0) device.Stop(voice_);
  voice_ = 0;
  for (const Shot& shot : shots_) {
    if (shot.voice != 0) device.Stop(shot.voice);
  }
  shots_.clear();
}

void AudioSource::Stop() {
  EndVoices();
  playing_ = false;
  paused_ = false;
  time_ = 0.0f;
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  if (voice_ != 0) CurrentAudioDevice().Pause(voice_);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  if (voice_ != 0) CurrentAudioDevice().Resume(voice_);
}

bool AudioSource::isPlaying() const { return (playing_ && !paused_) || !shots_.empty(); }

void AudioSource::SetTime(float seconds) {
  const float length = clip != nullptr ? clip->length() : 0.0f;
  time_ = Mathf::Clamp(seconds, 0.0f, length);
}

void AudioSource::SetVolume(float value) {
  volume_ = Mathf::Clamp01(value);
  if (voice_ != 0) CurrentAudioDevice().SetVolume(voice_, EffectiveVolume(1.0f));
}

void AudioSource::SetPitch(float value) {
  pitch_ = value;
  if (voice_ != 0) CurrentAudioDevice().SetPitch(voice_, pitch_);
}

void AudioSource::SetLoop(bool value) {
  loop_ = value;
  if (voice_ != 0) CurrentAudioDevice().SetLoop(voice_, loop_);
}

void AudioSource::SetMute(bool value) {
  mute_ = value;
  if (voice_ != 0) CurrentAudioDevice().SetVolume(voice_, EffectiveVolume(1.0f));
  for (const Shot& shot : shots_) {
    // Each shot keeps its own scale, so unmuting brings it back to volume x scale.
    if (shot.voice != 0) CurrentAudioDevice().SetVolume(shot.voice, EffectiveVolume(shot.volumeScale));
  }
}

void AudioSource::Update() {
  if (AudioListener::pause()) return;
  // Pitch changes how fast a clip is used up: at pitch 2 a 0.1 s frame counts as 0.2 s. The
  // absolute value keeps time running forward for a negative pitch.
  const float step = Time::unscaledDeltaTime() * std::fabs(pitch_);

  for (auto it = shots_.begin(); it != shots_.end();) {
    it->remaining -= step;
    if (it->remaining <= 0.0f) {
      if (it->voice != 0) CurrentAudioDevice().Stop(it->voice);
      it = shots_.erase(it);
    } else {
      ++it;
    }
  }

  if (!playing_ || paused_ || clip == nullptr) return;
  const float length = clip->length();
  time_ += step;
  if (time_ < length) return;
  if (loop_) {
    // Keeps the overshoot, so loops do not drift: 0.4 s into a 0.35 s clip becomes 0.05 s. A clip
    // of length 0 has nothing to divide by.
    time_ = length > 0.0f ? std::fmod(time_, length) : 0.0f;
    return;
  }
  if (voice_ != 0) CurrentAudioDevice().Stop(voice_);
  voice_ = 0;
  playing_ = false;
  time_ = 0.0f;
  // Raised last, when the source is already at rest, so a handler may call Play again without this
  // method undoing it.
  stopped.Invoke(this);
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace Engine
