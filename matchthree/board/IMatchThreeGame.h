#pragma once
// What the board and its blocks ask of the level controller, which sits above the board and
// implements this: whether a cell may be used now, whether the finale runs, and which booster the
// player has armed.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/EUIObjectiveTypes.h"
#include "matchthree/board/cells/PuzzlePiece.h"
#include "matchthree/board/cells/TileCoordinate.h"
#include "tuning/sheets/BoosterType.h"
#include "tuning/sheets/ParticleEffectType.h"
#include "tuning/sheets/TQVEventType.h"

namespace Harrowind::TQV::MatchThree {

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
  // ---- damage over the layers and clears
  // The level's sounds that a hit plays.
  enum class BoardSound { ClearRubble, CropHarvest, CropSeed, CropHalfGrown, CropFullGrown };
  // A board effect at the cell after the delay; noExtraCharge keeps it from adding charge points.
  virtual void PlayParticleEffect(ParticleEffectType /*effect*/, const TileCoordinate& /*cell*/, float /*delay*/,
                                  bool /*noExtraCharge*/) {}
  // The clearing sound of the block type.
  virtual void PlayBlockSound(EBlockType /*blockType*/, float /*delay*/) {}
  virtual void PlayLevelSound(BoardSound /*sound*/, float /*delay*/) {}
  virtual bool IsValidEventInLevel(EventSystem::TQVEventType /*eventType*/) const { return false; }
  // The scored block of the collect-objective event, made from the cleared piece.
  virtual void CreateScoredBlock(const PuzzlePiece& /*piece*/, const TileCoordinate& /*cell*/, float /*delay*/) {}
  // The objective of the piece in that layer flies from the cell as cleared.
  virtual void TryFlyingObjectives(const PuzzlePiece& /*piece*/, const TileCoordinate& /*cell*/,
                                   EBlockLayer /*layer*/, float /*delay*/) {}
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
  // ---- touch input
  // The player's two picks are complete: the swap starts (ResolveMoves).
  virtual void StartResolveMoves() {}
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
  // What keeps the input component from reading touches (with RemainingLimit above).
  virtual bool IsLevelLoaded() const { return true; }
  virtual bool IsClickBlocker() const { return false; }
  virtual bool IsRoundEnded() const { return false; }
  // A running tutorial's current step blocks input.
  virtual bool IsTutorialBlockInput() const { return false; }
  // The legacy screen layer shows a screen of the mask (PopUps 4, LevelWindows 8).
  virtual bool IsUIActive(int32_t /*screenMask*/) const { return false; }
};

}  // namespace Harrowind::TQV::MatchThree
