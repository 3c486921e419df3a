#pragma once
// The sound table: the game's interface and effect clips, set on the "Prefabs/AudioClips"
// template that the session hub places under itself, played by clip kind or directly, always
// honouring the player's sound-effects setting. The villain-hit sound starts at most once per
// half second however often it is asked for.
#include <cstdint>
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/audio/AudioClip.h"

enum class EAudioClips : int32_t {
  Audio_Confirm = 0, Audio_Cancel = 1, Audio_Error = 2, Audio_Button = 3, Audio_ViewChange = 4,
  Audio_PurchaseCoins = 5, Audio_PurchaseStars = 6, Audio_SpendCoins = 7, Audio_SpendStars = 8,
  Audio_ObstacleFixedSound = 9, Audio_FlowerSound = 10, Audio_LevelActivate = 11, Audio_LevelAppear = 12,
  Audio_LevelSelected = 13, Audio_EpisodeComplete = 14, Audio_BloomTime1 = 15, Audio_FlowerEarnedInGame = 16,
  Audio_ShuffleBoard = 17, Audio_UnlockBooster = 18, CoinAdd = 19, CoinAppear = 20, StarAppear = 21, StarAdd = 22,
  EpisodeComplete = 23, Firework = 24, MordquillHit = 25, ResueDwimble = 26, HabitatItem = 27,
  HomingBombRoate = 28, StoryDialogue = 29, WheelRotate = 30, WheelReward = 31, Scooter = 32, Rocket = 33,
  Messageclose = 34, GiftOpen = 35, Explosion = 36, SpellbookThrow = 37, CardTap = 38, CardCreate = 39
};

class AudioData : public Engine::Cloneable<AudioData, Engine::MonoBehaviour> {
 public:
  using Clip = std::shared_ptr<const Engine::AudioClip>;

  Clip ConfirmSound, CancelSound, ErrorSound, ButtonSound, ViewChangeSound, PurchasedCoins, PurchasedStars,
      SpendCoins, SpendStars, ObstacleFixedSound, Flower1Sound, Flower2Sound, Flower3Sound, LevelActivate,
      LevelAppear, LevelSelected, EpisodeComplete, BloomTime1, FlowerEarned, ShuffleBoard, UnlockBooster,
      coinAddClip, coinsAppearClip, starAppearClip, starAddClip, episodeCompleteClip, fireWorkclip,
      mordquillHitClip, rescueDwimbleClip, habitatItemUnlock, homingbombRotateClip, stroyDialogueClip,
      wheelRotateClip, whellRewardClip, scooterClip, boosterRocket, messageClose, giftOpenClip, explosionClip,
      homingbombCreate, rocketCreate, smallBombCreate, bigBombCreate, spellBookThrow, CardTap, cardCreate,
      levelfailClip, cardsFly, cardsAdds, openMiniGamePopup;
  // The player's switches; both read as on without a session hub or preferences.
  static bool SoundEffectsOn();
  static bool MusicOn();

  // The villain-hit sound is playing and may not start again yet.
  bool bosshitSound = false;

  // The kind's clip; the flower kind picks its clip by index (0 to 2).
  void PlaySound(EAudioClips kind, int32_t clipIndex = 0);
  // Once, as a free-standing sound at the world origin; nothing without a clip or with sound
  // effects off.
  void PlaySound(const Clip& clip);
  // The setting is asked when the delay is over.
  void PlaySoundWithDelay(Clip clip, float seconds);

  Engine::Routine playSound(Clip clip, float seconds);
  Engine::Routine BossHitSoundDelay(float seconds);

};
