/*
 * PlayAudio sorts a request by its delay and volume, and Update, run once per frame, does the
 * rest. A delayed clip takes a slot in timed_, an undelayed one at volume 1 goes into queue_, and
 * other volumes go straight to the one-shot source. A request made while sound effects are off is
 * dropped at once, not kept for later.
 */
#include "matchthree/play/effects/MatchSoundPlayer.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "session/hub/GameData.h"
#include "session/player/Preferences.h"

namespace Harrowind::TQV::MatchThree {

MatchSoundPlayer::MatchSoundPlayer(Engine::GameObject& owner) {
  oneShots_ = owner.AddComponent<Engine::AudioSource>();
  Engine::GameObject* parent = Engine::GameObject::Create("TimedAudio", owner.transform());
  timedParent_ = parent;
  timed_.resize(TimedPlayers);
  for (Timed& slot : timed_) slot.player = parent->AddComponent<Engine::AudioSource>();
}

bool MatchSoundPlayer::SoundEffectsOn() {
  // Without a hub or preferences the setting counts as on, so sounds work before either exists.
  const GameData* hub = GameData::Instance();
  return hub == nullptr || !hub->preferences || hub->preferences->IsSFXEnabled();
}

bool MatchSoundPlayer::MusicOn() {
  const GameData* hub = GameData::Instance();
  return hub == nullptr || !hub->preferences || hub->preferences->IsMusicEnabled();
}

void MatchSoundPlayer::PlayAudio(const Clip& clip, float delay, float volume) {
  if (!clip || !SoundEffectsOn()) return;
  if (delay > 0.0f) {
    // A slot is taken by its waiting flag alone, and 20 clips can wait at a time; a further one is
    // logged and dropped.
    const auto free = std::find_if(timed_.begin(), timed_.end(), [](const Timed& t) { return !t.waiting; });
    if (free == timed_.end()) {
      Engine::Debug::LogWarning("[ MatchFxController ] every timed audio player is waiting: " + clip->name());
      return;
    }
    free->clip = clip;
    free->volume = volume;
    free->remaining = delay;
    free->waiting = true;
    return;
  }
  if (volume == 1.0f) {
    // Clips are compared by pointer, so two requests for the same clip object before the next
    // Update sound once.
    if (std::find(queue_.begin(), queue_.end(), clip) == queue_.end()) queue_.push_back(clip);
    return;
  }
  if (Engine::AudioSource* source = oneShots_.get()) source->PlayOneShot(clip, volume);
}

void MatchSoundPlayer::Update(float deltaTime) {
  Engine::AudioSource* source = oneShots_.get();
  for (const Clip& clip : queue_)
    if (source != nullptr) source->PlayOneShot(clip, 1.0f);
  // Emptied even when the source is gone, so unplayed clips do not pile up.
  queue_.clear();
  for (Timed& slot : timed_) {
    if (!slot.waiting) continue;
    slot.remaining -= deltaTime;
    if (slot.remaining > 0.0f) continue;
    slot.waiting = false;
    // The setting is asked again when the delay is over.
    if (Engine::AudioSource* player = slot.player.get(); player != nullptr && SoundEffectsOn()) {
      player->clip = slot.clip;
      player->SetVolume(slot.volume);
      player->Play();
    }
    // The slot lets go of its share of the clip whether or not it sounded.
    slot.clip = nullptr;
  }
}

}  // namespace Harrowind::TQV::MatchThree
