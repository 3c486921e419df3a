#pragma once
// The level's resource asset: the clips the level plays (named by field), the named clip lists
// asked for by text id, and the templates of the timed sound players. Read from
// data/Resources/MatchThreeGameResources.json; every clip is a path below data/Audio.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/AudioClipContainer.h"
#include "platform/engine/audio/AudioClip.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeGameResources {
 public:
  using Clip = std::shared_ptr<const Engine::AudioClip>;
  using Container = std::shared_ptr<const AudioClipContainer>;
  static constexpr const char* AssetPath = "Resources/MatchThreeGameResources";

  std::string timedAudioClip;
  std::string stingerAudioClip;
  // The floating score's template.
  std::string particleScoreDisplay = "Fx/ScoreText";
  // The sprite effects drawn over the tiles and under them.
  std::string particleSpriteEffect = "Fx/SpriteEffect";
  std::string particleBackSpriteEffect = "Fx/SpriteEffectBack";
  Clip blockLandingSound;
  std::vector<Clip> blockBreakSound;
  Clip swipeGood, swipeBad, tileConvertSound;
  Clip matchFourSound, matchFiveSound, matchIntersectionSound;
  Clip powerSoundPotionBottle, powerSoundSpellBook, powerSoundTNTFling, powerSoundTNTExplode, rocketSound, birdsFly;
  Clip gameStartSound, gameWinSound, gameLostSound, partyTimeSound;
  Clip clearRubbleSound;
  Clip gardenSeed, gardenHalfGrown, gardenFullGrown, gardenHarvest;
  Clip clearFloodSound, clearAntsSound, clearFlowerSound, clearHourglass, collectItem;
  Clip dwimbletteCry, mordquillSmile, boosterEatCake, boosterUseHammer, boosterDrinkShake, boosterUseAxe;
  Clip earnedStar1Snd, earnedStar2Snd, earnedStar3Snd;
  Clip uiFlyStarSnd;
  Clip bloomAppear, bloomGrow;
  Clip youWinSound;
  std::vector<Container> _audioClipContainers;

  // The shipped asset, read once per run; empty resources when it cannot be read.
  static std::shared_ptr<MatchThreeGameResources> Load();
  // From the asset's JSON text; clips that do not load stay absent.
  static std::shared_ptr<MatchThreeGameResources> FromJsonText(const std::string& text);

  // Maps every clip list by its name, and every named clip field by its field name; once.
  void Initialize();
  bool Initialized() const { return initialized_; }
  Container FindAudioContainer(const std::string& id) const;
  Clip GetAudioClip(const std::string& id) const;
  // The block-break clip of the chain: the index clamped to the clips there are.
  Clip BlockBreakClip(int32_t chain) const;

 private:
  // The named clip fields, for the text-id look-up.
  std::vector<std::pair<std::string, Clip*>> NamedClips();

  bool initialized_ = false;
  // A clip named by the asset did not load, or the asset did not parse.
  bool readAgain_ = false;
  std::map<std::string, Container> soundMap;
};

}  // namespace Harrowind::TQV::MatchThree
