#pragma once
// The power tiles the win streak gives the next level. The streak event stands above level play
// and registers itself while it runs; with none registered a level gets no streak tiles.
#include <cstdint>
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"

namespace Harrowind::TQV::MatchThree {

class IStreakPowerUps {
 public:
  virtual ~IStreakPowerUps() = default;
  // One power-tile set for the current count; empty without a streak.
  virtual std::vector<EBlockType> GetPowerUps() const = 0;
  virtual int32_t StreakCount() const = 0;

  static IStreakPowerUps* Current() { return current_; }
  static void Register(IStreakPowerUps* source) { current_ = source; }

 private:
  static inline IStreakPowerUps* current_ = nullptr;
};

}  // namespace Harrowind::TQV::MatchThree
