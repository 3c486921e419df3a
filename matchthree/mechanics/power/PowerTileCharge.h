#pragma once
// The spell-book charge meter of a level: effects of power tiles earn charge when they start
// (light orbs carry it to the meter), a full meter is spent on spell books thrown onto regular
// tiles, each turning into a rainbow bomb. The points live on the board, which resets them when a
// level is applied; this adds, spends and throws.
#include <cstdint>
#include <functional>
#include <optional>

#include "matchthree/board/cells/TileCoordinate.h"
#include "platform/system/Event.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBoard;
class PowerMoveEffect;

class PowerTileCharge {
 public:
  explicit PowerTileCharge(MatchThreeBoard& board) : board_(&board) {}

  // The points just added.
  System::Event<int32_t> PowerTileChargeListener;
  // The tutorial's trigger when charge is added.
  System::Event<> chargeSpellbookPower;
  // Books thrown in this level, when it counts them for the leaderboard.
  int32_t spellBookCollected = 0;

  // The start listener of power-tile effects: the effect row's charge, times the combo and level
  // factors when their product is above 0, sent from the effect's cell.
  void OnStartEffect(const PowerMoveEffect& effect);
  // With a source cell a light orb carries the points to the meter and they count when it lands.
  void AddPowerTileChargePoints(int32_t points, std::optional<TileCoordinate> src, float delayTime);
  void SpendPowerTileChargePoints(int32_t points);
  // The meter is full and may be spent now.
  bool CheckFullChargePoint(float delayTime) const;
  // Asks the level's screen to show the throw, which calls back FireSpawnSpellbook; false when
  // the meter is not full.
  bool TriggerSpellBookThrowAnimation(std::function<void()> spawnBookFinished);
  // Spends every whole full value and throws one book per full value; false when not full or the
  // meter has no full value.
  bool FireSpawnSpellbook(std::function<void()> spawnBookFinished, float delayTime);
  // Books onto shuffled regular tiles, reserved cells first; spawnBookFinished runs when each lands.
  void SpawnSpellbook(int32_t maxNum, float delayTime, const std::function<void()>& spawnBookFinished);
  // points / full value clamped to [0, 1]; 0 without a full value.
  float Fill() const;

 private:
  void SendFill() const;

  MatchThreeBoard* board_;
};

}  // namespace Harrowind::TQV::MatchThree
