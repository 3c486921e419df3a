#pragma once
// Turns a destroyed or activated power tile into its board effect. A power tile broken by a clear
// is queued and the board fires the whole queue at the start of its task update, each firing
// performing its clears at once, so a chain of power tiles resolves in one frame and only the
// delays spread it for the eye. Effects queue clears with a delay per cell, turn blocks into other
// kinds, and start particle effects and sounds; the combinations of two swapped power tiles are
// PowerTileCombos.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/TileCoordinate.h"
#include "matchthree/board/matching/MatchKeys.h"
#include "matchthree/mechanics/power/PowerEffects.h"
#include "matchthree/mechanics/power/PowerTileCharge.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBlock;
class MatchThreeBoard;
class PowerTileCombos;

class PowerTileHandler {
 public:
  using Record = std::shared_ptr<KeyIdPowerTile>;

  explicit PowerTileHandler(MatchThreeBoard& board);
  ~PowerTileHandler();
  PowerTileHandler(const PowerTileHandler&) = delete;
  PowerTileHandler& operator=(const PowerTileHandler&) = delete;

  // The pending list, in arrival order, and a second list no firing adds to.
  std::vector<Record> powerTilesRemoval;
  std::vector<Record> powerTilesBackup;
  PowerTileCharge charge;

  MatchThreeBoard& board() const { return *board_; }
  PowerEffects& effects() { return effects_; }
  PowerTileCombos& combos() { return *combos_; }

  // A record of the block as it is now; the constructor's defaults without a block.
  static Record Create(const MatchThreeBlock* block, float delayTime, bool isNoExtraCharge);
  void AddPendingPowerTile(MatchThreeBlock& block, float delayTime, bool isNoExtraCharge);
  void PendingPowerTile(const Record& info);
  bool IsPendingPowerTile(const TileCoordinate& cell) const;
  // Fires one record now, from the block at its cell; the block's reserved tasks run after.
  void ExecutePowerTile(const Record& info);
  // Fires every pending record, those added meanwhile included, then empties the list.
  void ExecutePendingPowerTiles();
  const std::vector<Record>& LastList() const { return powerTilesBackup; }
  std::vector<Record> Fetch(const std::function<bool(const KeyIdPowerTile&)>& predicate) const;
  void ClearBackup() { powerTilesBackup.clear(); }

  // ---- single power tiles
  void TriggerPowerTileHorizontal(MatchThreeBlock& block, const Record& record);
  void TriggerPowerTileVertical(MatchThreeBlock& block, const Record& record);
  void TriggerBoxSolo(MatchThreeBlock& block, const Record& record, bool includeCenter);
  // The spell on colour c: every target of the block's target kind and c turns to an orb's clear.
  void TriggerPowerTileRainbowBomb(MatchThreeBlock& block, const Record& record, EColorType color, bool resetBlock);
  void TriggerTNT(MatchThreeBlock& block, const Record& record, float delay);
  void TriggerHomingBomb(MatchThreeBlock& block, const Record& record, EBlockType attachedBlock, int32_t size);
  void TriggerSBombSolo(MatchThreeBlock& block, const Record& record, bool includeCenter);
  void TriggerBBombSolo(MatchThreeBlock& block, const Record& record, bool includeCenter);
  void TriggerRowBooster(const Record& record);
  void TriggerColumnBooster(const Record& record);
  void TriggerTeslaCoilEffect(MatchThreeBlock& block, const Record& record, EColorType color, bool resetBlock);
  // The finale's fireworks, one after another; false when there are none.
  bool TriggerFireworkBlocks();
  void TriggerGiftBox(MatchThreeBlock& block, const Record& record, EBlockType blockType);

  // A clear request of an effect: the record as key, colour None, the plain destroy effect.
  void ClearAt(const TileCoordinate& cell, const std::shared_ptr<KeyId>& key, float delay, EBlockType destroyer,
               bool suppressSound = false, bool noExtraCharge = false,
               ParticleEffectType particle = ParticleEffectType::ParticleEffect_Destroyed);

 private:
  // The block's targets, kind and colour into its record.
  static void Fill(KeyIdPowerTile& record, const MatchThreeBlock& block, bool isNoExtraCharge);
  void FireNormal(MatchThreeBlock& block, const Record& record);
  // The orbs of a spell: each target flies an orb and is cleared when it lands.
  void CastSpell(MatchThreeBlock& block, const Record& record, ParticleEffectType opening, EBlockType kind,
                 EColorType color, const std::string& sound);
  // The objective index of the cell and the objective's block type; -1 when none applies.
  int32_t VictoryConditionNum(const TileCoordinate& cell, EBlockType& objectiveType) const;

  MatchThreeBoard* board_;
  PowerEffects effects_;
  std::unique_ptr<PowerTileCombos> combos_;
  // The records of queued power tiles, made again for later ones once fired and let go.
  KeptKeys<KeyIdPowerTile> records_;
  bool firingPending_ = false;
};

}  // namespace Harrowind::TQV::MatchThree
