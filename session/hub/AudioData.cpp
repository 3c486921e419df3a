/*
 * Turns a request for a sound into a one-shot at the world origin. The kind overload picks a clip
 * field and passes it to the clip overload, where the empty-clip and sound-effects checks sit, so
 * immediate, kind-based and delayed plays all pass the same gate. Delays run as routines on this
 * component, and one flag shared between the kind switch and a routine spaces out the villain-hit
 * sound.
 */
#include "session/hub/AudioData.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/OneShotAudio.h"
#include "session/hub/GameData.h"

bool AudioData::SoundEffectsOn() {
  const GameData* hub = GameData::Instance();
  // The tests stop at the first true one, so the preferences are asked only when both the hub and
  // its preferences exist.
  return !hub || !hub->preferences || hub->preferences->IsSFXEnabled();
}

bool AudioData::MusicOn() {
  const GameData* hub = GameData::Instance();
  return !hub || !hub->preferences || hub->preferences->IsMusicEnabled();
}

void AudioData::PlaySound(EAudioClips kind, int32_t clipIndex) {
  switch (kind) {
    case EAudioClips::Audio_Confirm: return PlaySound(ConfirmSound);
    case EAudioClips::Audio_Cancel: return PlaySound(CancelSound);
    case EAudioClips::Audio_Error: return PlaySound(ErrorSound);
    case EAudioClips::Audio_Button: return PlaySound(ButtonSound);
    case EAudioClips::Audio_ViewChange: return PlaySound(ViewChangeSound);
    case EAudioClips::Audio_PurchaseCoins: return PlaySound(PurchasedCoins);
    case EAudioClips::Audio_PurchaseStars: return PlaySound(PurchasedStars);
    case EAudioClips::Audio_SpendCoins: return PlaySound(SpendCoins);
    case EAudioClips::Audio_SpendStars: return PlaySound(SpendStars);
    case EAudioClips::Audio_ObstacleFixedSound: return PlaySound(ObstacleFixedSound);
    case EAudioClips::Audio_FlowerSound:
      // Only this kind reads clipIndex. Index 2 plays Flower3Sound; a 3 or a negative index plays
      // nothing.
      switch (clipIndex) {
        case 0: return PlaySound(Flower1Sound);
        case 1: return PlaySound(Flower2Sound);
        case 2: return PlaySound(Flower3Sound);
        default: return;
      }
    case EAudioClips::Audio_LevelActivate: return PlaySound(LevelActivate);
    case EAudioClips::Audio_LevelAppear: return PlaySound(LevelAppear);
    case EAudioClips::Audio_LevelSelected: return PlaySound(LevelSelected);
    case EAudioClips::Audio_EpisodeComplete: return PlaySound(EpisodeComplete);
    case EAudioClips::Audio_BloomTime1: return PlaySound(BloomTime1);
    case EAudioClips::Audio_FlowerEarnedInGame: return PlaySound(FlowerEarned);
    case EAudioClips::Audio_ShuffleBoard: return PlaySound(ShuffleBoard);
    case EAudioClips::Audio_UnlockBooster: return PlaySound(UnlockBooster);
    case EAudioClips::CoinAdd: return PlaySound(coinAddClip);
    case EAudioClips::CoinAppear: return PlaySound(coinAddClip);  // the coin-add clip, as the game has it
    case EAudioClips::StarAppear: return PlaySound(starAppearClip);
    case EAudioClips::StarAdd: return PlaySound(starAddClip);
    case EAudioClips::EpisodeComplete: return PlaySound(episodeCompleteClip);
    case EAudioClips::Firework: return PlaySound(fireWorkclip);
    case EAudioClips::MordquillHit:
      // The flag drops repeats until the routine clears it: with hits at 0.0, 0.2 and 0.8 seconds,
      // the first and third get through. It is set before the clip and the setting are checked, so
      // a silent hit also holds back the next ones for half a second.
      if (bosshitSound) return;
      Engine::Debug::Log("Mordquill Hit");
      bosshitSound = true;
      PlaySound(mordquillHitClip);
      StartRoutine(BossHitSoundDelay(0.5f));
      return;
    case EAudioClips::ResueDwimble: return PlaySound(rescueDwimbleClip);
    case EAudioClips::HabitatItem: return PlaySound(habitatItemUnlock);
    case EAudioClips::HomingBombRoate: return PlaySound(habitatItemUnlock);  // the habitat-item clip, as the game has it
    case EAudioClips::StoryDialogue: return PlaySound(stroyDialogueClip);
    case EAudioClips::WheelRotate: return PlaySound(wheelRotateClip);
    case EAudioClips::WheelReward: return PlaySound(whellRewardClip);
    case EAudioClips::Scooter: return PlaySound(scooterClip);
    case EAudioClips::Rocket: return PlaySound(boosterRocket);
    case EAudioClips::GiftOpen: return PlaySound(giftOpenClip);
    case EAudioClips::Explosion: return PlaySound(explosionClip);
    case EAudioClips::CardTap: return PlaySound(CardTap);
    case EAudioClips::CardCreate: return PlaySound(cardCreate);
    // These two kinds are accepted but silent, like any value outside the enumeration.
    case EAudioClips::Messageclose:
    case EAudioClips::SpellbookThrow:
    default: return;
  }
}

void AudioData::PlaySound(const Clip& clip) {
  if (!clip || !SoundEffectsOn()) return;
  Engine::PlayClipAtPoint(clip, Engine::Vector3{0.0f, 0.0f, 0.0f});
}

void AudioData::PlaySoundWithDelay(Clip clip, float seconds) { StartRoutine(playSound(std::move(clip), seconds)); }

// The clip is taken by value because the routine outlives the call that started it; a reference
// could dangle by the time the wait ends. Going through PlaySound afterwards is what makes a
// setting changed during the wait count.
Engine::Routine AudioData::playSound(Clip clip, float seconds) {
  co_await Engine::Wait::Seconds(seconds);
  PlaySound(clip);
}

// Reopens the gate that the villain-hit case closed. Without this reset the sound would play once
// and then stay blocked on this component.
Engine::Routine AudioData::BossHitSoundDelay(float seconds) {
  co_await Engine::Wait::Seconds(seconds);
  bosshitSound = false;
}
