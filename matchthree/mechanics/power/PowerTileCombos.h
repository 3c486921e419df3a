#pragma once
// The combination effects of two power tiles swapped together: the swap logic marks one tile of
// the pair with a combination effect type and the other with None; when both fire, the marked one
// runs its combination here, dispatched by its effect type.
#include <cstdint>
#include <memory>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/matching/MatchKeys.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBlock;
class MatchThreeBoard;
class PowerTileHandler;

class PowerTileCombos {
 public:
  using Record = std::shared_ptr<KeyIdPowerTile>;

  explicit PowerTileCombos(PowerTileHandler& handler) : handler_(&handler) {}

  // Runs the combination of the record's effect type; false for a type that names none.
  bool Dispatch(MatchThreeBlock& block, const Record& record);

  void TriggerRocketRocketCombo(MatchThreeBlock& block, const Record& record);
  void TriggerRocketBoxCombo(MatchThreeBlock& block, const Record& record);
  void TriggerRocketSBombCombo(MatchThreeBlock& block, const Record& record);
  void TriggerRocketBBombCombo(MatchThreeBlock& block, const Record& record);
  void TriggerTNTandRocket(MatchThreeBlock& block, const Record& record);
  void TriggerBoxBoxCombo(MatchThreeBlock& block, const Record& record, bool includeCenter);
  void TriggerTNTandBox(MatchThreeBlock& block, const Record& record);
  void TriggerClearAllColors(MatchThreeBlock& block, const Record& record);
  void TriggerTNTandBook(MatchThreeBlock& block, const Record& record);
  void TriggerSBombSBomCombo(MatchThreeBlock& block, const Record& record);
  void TriggerBBombBBombCombo(MatchThreeBlock& block, const Record& record);
  void TriggerSBombBBombCombo(MatchThreeBlock& block, const Record& record);
  void TriggerFullBlastBoard(MatchThreeBlock& block, const Record& record);
  void TriggerRainbowBombCombo(MatchThreeBlock& block, const Record& record);

  // Rows y, y +- 1 ... y +- extraLines, each cleared outward from the block's column.
  void TriggerHorizontalTileMulti(MatchThreeBlock& block, const Record& record, int32_t extraLines, float delay,
                                  bool noExtraCharge);
  void TriggerVerticalTileMulti(MatchThreeBlock& block, const Record& record, int32_t extraLines, float delay,
                                bool noExtraCharge);
  // Every row and column within 8 of the block, a cell hit (a + b) intervals after the delay.
  void TriggerFullBlastBoardTile(MatchThreeBlock& block, const Record& record, float delay, float interval);
  // Every regular tile of the colour turns into a rocket and is cleared, so it fires.
  void TriggerPowerUpColor(MatchThreeBlock& block, const Record& record, float delay, EColorType color);

 private:
  MatchThreeBoard& board() const;
  // The rows (horizontal) or columns of the two multi-line clears above.
  void TriggerTileMulti(MatchThreeBlock& block, const Record& record, int32_t extraLines, float delay,
                        bool noExtraCharge, bool horizontal);

  PowerTileHandler* handler_;
};

}  // namespace Harrowind::TQV::MatchThree
