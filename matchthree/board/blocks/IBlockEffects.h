#pragma once
// What a block asks of the level's effects when it fires a tile effect: start a particle effect at
// the block and play sounds. The level's effects controller implements it and installs itself as
// the current one; without one, blocks fire no effects. A live event may install a replacement
// rule for the effect types of tile effects.
#include <functional>
#include <optional>
#include <string>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/TileCoordinate.h"
#include "platform/system/InlineFunction.h"
#include "tuning/sheets/ParticleEffectType.h"
#include "tuning/sheets/TileEffects.h"

namespace Harrowind::TQV::MatchThree {

class MatchBaseBlock;
class PowerMoveEffect;

class IBlockEffects {
 public:
  virtual ~IBlockEffects() = default;
  // The started effect, or null.
  virtual PowerMoveEffect* AddParticleEffect(ParticleEffectType id, MatchBaseBlock* block, float delay) = 0;
  // The effect at a cell, and one flying from the source cell to the cell for travel seconds.
  virtual PowerMoveEffect* AddParticleEffect(ParticleEffectType id, const TileCoordinate& cell, float delay) {
    (void)id, (void)cell, (void)delay;
    return nullptr;
  }
  virtual PowerMoveEffect* AddParticleEffect(ParticleEffectType id, const TileCoordinate& source,
                                             const TileCoordinate& cell, float delay, float travel) {
    (void)id, (void)source, (void)cell, (void)delay, (void)travel;
    return nullptr;
  }
  virtual void PlayAudio(EBlockType blockType, float delay, float volume) = 0;
  virtual void PlayAudio(const std::string& clipId, float delay, float volume) = 0;
  // The block type whose sound a started effect plays.
  virtual EBlockType EffectBlockType(const PowerMoveEffect& effect) const = 0;

  // The installed effects, or null. The installer uninstalls (null) before it goes away.
  static IBlockEffects* Current();
  static void SetCurrent(IBlockEffects* effects);

  using EffectReplacement =
      std::function<std::optional<ParticleEffectType>(TileEffectTriggerType, EBlockType, EColorType)>;
  static const EffectReplacement& Replacement();
  static void SetReplacement(EffectReplacement rule);
};

// What a block needs of a pooled effect object shown while it is destroyed: to hear its release.
class IFxObject {
 public:
  // Held in place: a block adds one each time an effect is shown on it.
  using ReleaseListener = System::InlineFunction<void()>;
  virtual ~IFxObject() = default;
  virtual void AddReleaseListener(ReleaseListener listener) = 0;
  // How much of the effect has played, 0 to 1; 0 when the effect cannot tell.
  virtual float FinishedFraction() const { return 0.0f; }
};

}  // namespace Harrowind::TQV::MatchThree
