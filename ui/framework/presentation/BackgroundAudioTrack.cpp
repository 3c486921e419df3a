/*
 * Starts a scene's music or ambience and keeps its audio source in step with the player's switch.
 * Start finds the source, applies the switch, subscribes to it, picks a clip and plays, in that
 * order. Later changes arrive through Follow until OnDestroy ends the subscription.
 */
#include "ui/framework/presentation/BackgroundAudioTrack.h"

#include "matchthree/board/level/LevelData.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "session/hub/GameData.h"
#include "session/ports/LevelPlayPort.h"
#include "session/player/Preferences.h"
#include "tuning/helpers/LevelHelper.h"

namespace {

using Clip = BackgroundAudioTrack::Clip;

Clip AnyOf(const std::vector<Clip>& candidates) {
  // An empty list has no valid index to draw, so it must be caught first.
  if (candidates.empty()) return nullptr;
  return candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
}

}  // namespace

void BackgroundAudioTrack::RemapReferences(const Engine::CloneMap& map) { map.Remap(audioSource); }

void BackgroundAudioTrack::Start() {
  if (audioSource.get() == nullptr) audioSource = GetComponent<Engine::AudioSource>();
  Engine::AudioSource* source = audioSource.get();
  if (source == nullptr) return;
  GameData* hub = GameData::Instance();
  Preferences* prefs = hub != nullptr ? hub->preferences.get() : nullptr;
  if (prefs != nullptr) {
    const auto& property = audioType == AudioType::Ambience ? prefs->IsSFXEnabledProperty : prefs->IsMusicEnabledProperty;
    // Set before subscribing, so a notification carrying the current value finds nothing to change
    // in Follow and cannot start the old clip.
    source->SetEnabled(property.Value());
    switchSubscription_ = property.Subscribe([this](const bool& on) { Follow(on); });
  }
  // With candidates but no matching entry this sets a null clip.
  if (!clips.empty()) source->clip = AssaignAudioClip();
  if (source->enabled()) source->Play();
}

// The subscription's callback captures this, so it must not outlive the component.
void BackgroundAudioTrack::OnDestroy() { switchSubscription_.Dispose(); }

void BackgroundAudioTrack::Follow(bool on) {
  Engine::AudioSource* source = audioSource.get();
  if (source == nullptr || source->enabled() == on) return;
  source->SetEnabled(on);
  // A track switched back on picks up again rather than staying silent until the next scene.
  if (on && !source->isPlaying()) source->Play();
}

Clip BackgroundAudioTrack::AssaignAudioClip() const {
  if (isMiniGame) return mingameClip;
  // With no active level the choice falls to the non-boss music.
  ELevelType type = ELevelType::Collect;
  if (const auto level = Ports::LevelPlay().ActiveLevel()) {
    type = level->setting.levelType;
    // A tuning row, when found, overrides the type in the level's own setting.
    if (const auto row = Harrowind::TQV::LevelHelper::GetLevelTypeData(type))
      type = static_cast<ELevelType>(static_cast<int32_t>(row->levelType));
  }
  return AssaignAudioClip(type);
}

Clip BackgroundAudioTrack::AssaignAudioClip(ELevelType levelType) const {
  if (isMiniGame) return mingameClip;
  const bool boss = levelType == ELevelType::BossAttack;
  for (const GameAudioClips& entry : clips) {
    // Only boss or non-boss counts. The first entry on the right side decides, and if its list is
    // empty the result is null without trying later entries.
    if ((entry.levelType == ELevelType::BossAttack) != boss) continue;
    if (!boss) Engine::Debug::Log("New Music");
    return AnyOf(entry.audioClisps);
  }
  return nullptr;
}
