#pragma once
// What the board and its blocks ask of the level controller, which sits above the board and
// implements this: whether a cell may be used now, whether the finale runs, which booster the
// player has armed, and the level's sounds, effects and counts. Every question the board puts to
// the level controller is a member here, reached through MatchThreeBoard::Game().
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/EUIObjectiveTypes.h"
#include "matchthree/board/cells/PuzzlePiece.h"
#include "matchthree/board/cells/TileCoordinate.h"
#include "tuning/sheets/BoosterType.h"
#include "tuning/sheets/ParticleEffectType.h"
#include "session/hub/ITutorialManager.h"
#include "tuning/sheets/TQVEventType.h"

namespace Harrowind::TQV::MatchThree {

class KeyId;
class MatchThreeBlock;

class IMatchThreeGame {
 public:
  virtual ~IMatchThreeGame() = default;
  // While a tutorial shows, the tutorial's answer for the cell; otherwise false only while the
  // popup screen is open.
  virtual bool CanUseTile(const TileCoordinate& cell) const = 0;
  // The finale's state; 0 when no finale runs.
  virtual int32_t finaleState() const = 0;
  // The armed booster; _Count when none is armed.
  virtual BoosterType boosterClickType() const = 0;

  // The hooks below have do-nothing defaults, so stand-ins answer only what they need.
  // ---- the level
  // A failed bonus level ends with the win animation instead.
  virtual bool IsTypeOfBonusLevel() const { return false; }
  // Easy mode's help drops apply: first drops left, mode Easy, the player not quitting.
  virtual bool IsEasyHelpDrops() const { return false; }
  // The level's index reaches the leaderboard's unlock level.
  virtual bool IsLevelEnabledLeaderboard() const { return false; }
  // Starts the particle effects queued on the effects controller for the board.
  virtual void DispatchParticleEffects() {}
  // ---- damage over the layers and clears
  // The level's sounds that a hit plays.
  enum class BoardSound { ClearRubble, CropHarvest, CropSeed, CropHalfGrown, CropFullGrown, TileConvert, BloomAppear };
  // A board effect at the cell after the delay; noExtraCharge keeps it from adding charge points.
  virtual void PlayParticleEffect(ParticleEffectType /*effect*/, const TileCoordinate& /*cell*/, float /*delay*/,
                                  bool /*noExtraCharge*/) {}
  // The clearing sound of the block type.
  virtual void PlayBlockSound(EBlockType /*blockType*/, float /*delay*/) {}
  virtual void PlayLevelSound(BoardSound /*sound*/, float /*delay*/) {}
  // Sound effects are switched on in the player's settings (flyers play their own sources).
  virtual bool IsSFXEnabled() const { return false; }
  virtual bool IsValidEventInLevel(EventSystem::TQVEventType /*eventType*/) const { return false; }
  // The live event of the type that counts cleared pieces takes one; true when it counted it.
  virtual bool AddObjectiveItem(EventSystem::TQVEventType /*eventType*/, const PuzzlePiece& /*piece*/) { return false; }
  // One more collect-objective piece gathered in this level.
  virtual void AddCollectedMoon() {}
  // The scored block of the collect-objective event, made from the cleared piece.
  virtual void CreateScoredBlock(const PuzzlePiece& /*piece*/, const TileCoordinate& /*cell*/, float /*delay*/) {}
  // The objective of the piece in that layer flies from the cell as cleared.
  // True when an objective flew.
  virtual bool TryFlyingObjectives(const PuzzlePiece& /*piece*/, const TileCoordinate& /*cell*/,
                                   EBlockLayer /*layer*/, float /*delay*/) {
    return false;
  }
  // A neighbour's hit on the palette at the cell takes a colour (any colour when anyColor is set):
  // the palette's result, or nothing when the cell has no palette component.
  virtual std::optional<int32_t> HitMagicalPalette(const TileCoordinate& /*cell*/, EColorType /*color*/,
                                                   bool /*anyColor*/) {
    return std::nullopt;
  }
  // ---- power tiles made by matches
  // A match made a power tile: its creation sound from the game's audio table.
  virtual void PlayPowerTileCreateSound(std::string_view /*clip*/) {}
  // The daily-quest event counts created items of the objective type.
  virtual void ObjectiveItemCreated(EUIObjectiveTypes /*objective*/, int32_t /*count*/) {}
  // The analytics count of one created booster (the new tile's block type value).
  virtual void BoosterCreated(int32_t /*value*/) {}
  // A matched tile flies from its cell into the power tile made at spawn over travelTime seconds.
  virtual void PlayPowerUpMerge(const TileCoordinate& /*from*/, const TileCoordinate& /*spawn*/, float /*travelTime*/,
                                EBlockType /*blockType*/, EColorType /*color*/) {}
  // The collect-objective scored block made at the cell's block for count matched open tiles.
  virtual void TryCreateScoredBlock(const TileCoordinate& /*cell*/, float /*delay*/, int32_t /*count*/) {}
  // Moves (or seconds) left; -1 when the level has no limit.
  virtual int32_t RemainingLimit() const { return -1; }
  // The goal of the first active objective of the type; nothing when none is active.
  virtual std::optional<int32_t> ActiveObjectiveGoal(EUIObjectiveTypes /*objective*/) const { return std::nullopt; }
  // The victory-condition index of the level's boss objective; below 0 without a boss.
  virtual int32_t BossObjectiveIndex() const { return -1; }
  // ---- power tiles
  // A flying homing bomb leaves the block after the delay, carrying the attached kind (None for
  // none), and blasts where it lands under the key.
  virtual void SpawnHomingBomb(MatchThreeBlock& /*from*/, const std::shared_ptr<KeyId>& /*key*/, float /*delay*/,
                               EBlockType /*attached*/) {}
  // A cleared tile flies at half scale from its cell to the log car after the delay; arrived runs
  // when it lands (at once here, for stand-ins that show no flight).
  virtual void SpawnRegularTileMove(MatchThreeBlock& /*tile*/, MatchThreeBlock& /*car*/, float /*delay*/,
                                    std::function<void()> arrived) {
    if (arrived) arrived();
  }
  // The index of the objective that applies at the cell, with its block type; -1 when none does.
  virtual int32_t VictoryConditionNum(const TileCoordinate& /*cell*/, EBlockType& /*blockType*/) const { return -1; }
  // ---- targets and spawns
  // True when every objective not yet met is of an exit type (also when all are met), with the
  // block types of those unmet objectives in types.
  virtual bool UnmetExitObjectives(std::vector<EBlockType>& /*types*/) const { return true; }
  // While a tutorial runs, the cells it keeps for itself.
  virtual bool IsTutorialReservedPos(const TileCoordinate& /*cell*/) const { return false; }
  // The tutorial's spawnBlock trigger for a spawned kind ("MusicalNote", "Bees").
  virtual void TriggerTutorialSpawn(std::string_view /*kind*/) {}
  // A tutorial trigger without a key (a homing bomb's explosion).
  virtual void TriggerTutorialEvent(TutorialTriggerType /*type*/) {}
  // After-effects of broken obstacles: an hour glass adds to the boost limit, a cleared root is
  // noted for the move, and a palette's final colour (nothing without a palette at the cell).
  virtual void AwardBoostLimit(int32_t /*amount*/) {}
  virtual void SethasARootClearedThisRound() {}
  virtual std::optional<EColorType> PaletteFinalColor(const TileCoordinate& /*cell*/) const { return std::nullopt; }
  // A thrown piece's effect flies from one cell to another, leaving after start seconds for
  // during seconds.
  virtual void PlayThrowEffect(ParticleEffectType /*effect*/, const TileCoordinate& /*from*/,
                               const TileCoordinate& /*to*/, float /*start*/, float /*during*/, EColorType /*color*/) {}
  // The swap booster is in use: the swapped tiles set nothing off.
  virtual bool IsSwapBoosterActive() const { return false; }
  // The level's screen shows the spell-book throw and calls throwStart when the books leave the
  // meter.
  virtual void ShowSpellBookThrowAnimaton(std::function<void()> /*throwStart*/) {}
  // ---- touch input
  // The player's two picks are complete: the swap starts (ResolveMoves).
  virtual void StartResolveMoves() {}
  // A swap the level does not allow there (a tutorial step's other cells): the two tiles nod
  // towards each other and back with the failed-swap sound, and nothing is swapped.
  virtual void RefuseMove(MatchThreeBlock& /*from*/, MatchThreeBlock& /*towards*/) {}
  virtual void SpendMoves() {}
  virtual void ClearChainNumber() {}
  // Two quick taps on a power tile fire it in this level.
  virtual bool DoubleTouchEnabled() const { return false; }
  // The booster handler: an in-level booster button is active, and the target cell it is handed.
  virtual bool IsBoosterClicked() const { return false; }
  virtual void OnBoosterTouch(const TileCoordinate& /*cell*/) {}
  // Debug switches: the game's debug mode, the level designer, the block a debug tap drops (None
  // when off) and whether a debug tap reserves its cell.
  virtual bool IsDebugMode() const { return false; }
  virtual bool IsLevelDesignerEnabled() const { return false; }
  virtual EBlockType DebugDropBlock() const { return EBlockType::None; }
  virtual bool DebugReserveBlock() const { return false; }
  // The booster gift throws the power-up types onto the cells, in the order given.
  virtual void DeployGiftPowerups(const std::vector<EBlockType>& /*powerups*/,
                                  const std::vector<TileCoordinate>& /*cells*/) {}
  // The level has finished loading: until then the board's states do not run and the input
  // component reads no touches (with RemainingLimit above).
  virtual bool IsLevelLoaded() const { return true; }
  virtual bool IsClickBlocker() const { return false; }
  virtual bool IsRoundEnded() const { return false; }
  // A running tutorial's current step blocks input.
  virtual bool IsTutorialBlockInput() const { return false; }
  // The legacy screen layer shows a screen of the mask (PopUps 4, LevelWindows 8).
  virtual bool IsUIActive(int32_t /*screenMask*/) const { return false; }
  // ---- boosters dropped on the board and the end-of-level sweeps
  // Input stays blocked while the click-block count is above 0.
  virtual void AddClickBlockCount() {}
  virtual void RemoveClickBlockCount() {}
  // A booster earned by an advert landed on the board.
  virtual void CountAdvertBooster() {}
  // The board camera shakes, unless it is moving already.
  virtual void ShakeBoardCamera(float /*duration*/, int32_t /*vibrato*/, float /*elasticity*/, float /*delay*/,
                                float /*offset*/) {}
  // The bonus a tile turned in the finale shows as a scored block; 0 for none.
  virtual int32_t FinaleCollectBonus() const { return 0; }
  // The transition sprite on a converted cell after the delay.
  virtual void PlayTransitionSprite(const TileCoordinate& /*cell*/, float /*delay*/) {}
  // The effects still queued for the board.
  virtual int32_t PendingEffectCount() const { return 0; }
};

}  // namespace Harrowind::TQV::MatchThree
