/*
 * Picks the clip for a kind of sound, puts it on the audio sources and starts one of them,
 * provided sound effects are switched on; a separate call plays a clip once at the origin without
 * using those sources.
 */
#include "ui/framework/presentation/SoundController.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/audio/OneShotAudio.h"
#include "session/hub/AudioData.h"

void SoundController::Start() {
  // A source assigned beforehand is kept.
  if (audioSource.get() == nullptr) audioSource = GetComponent<Engine::AudioSource>();
}

void SoundController::RemapReferences(const Engine::CloneMap& map) { map.Remap(audioSource); }

SoundController::Clip SoundController::ClipOf(AudioType kind) const {
  switch (kind) {
    case AudioType::CoinAdd: return coinAddClip;
    case AudioType::CoinAppear: return coinsAppearClip;
    case AudioType::StarAppear: return starAppearClip;
    case AudioType::StarAdd: return starAddClip;
    case AudioType::EpisodeComplete: return episodeCompleteClip;
    case AudioType::Firework: return fireWorkclip;
    case AudioType::MordquillHit: return mordquillHitClip;
    case AudioType::ResueDwimble: return rescueDwimbleClip;
    default: return nullptr;
  }
}

void SoundController::PlaySoundFX(AudioType kind, Engine::AudioSource* source) {
  if (!AudioData::SoundEffectsOn()) return;
  const int32_t value = static_cast<int32_t>(kind);
  if (value >= 1 && value <= 8) {
    const Clip clip = ClipOf(kind);
    if (source != nullptr) source->clip = clip;
    // The controller's own source takes the clip even when another source plays it, so a later
    // call with None and no source repeats that sound: CoinAdd on a given source, then None, plays
    // coinAddClip.
    if (Engine::AudioSource* own = audioSource.get()) own->clip = clip;
    if (kind == AudioType::MordquillHit) Engine::Debug::Log("Mordquill Hit");
  }
  Engine::AudioSource* player = source != nullptr ? source : audioSource.get();
  if (player != nullptr) player->Play();
}

void SoundController::CreateTimedAudioClip(const Clip& clip, float volume) {
  if (!AudioData::SoundEffectsOn()) return;
  Engine::PlayClipAtPoint(clip, Engine::Vector3{0.0f, 0.0f, 0.0f}, volume);
}
