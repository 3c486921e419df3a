/*
 * Works out the flags of each block kind on the first call and returns the same table from then
 * on; the static's initialiser runs only once, even when threads call together.
 */
#include "matchthree/board/matching/BlockKinds.h"

#include "matchthree/board/blocks/MatchBlockHelper.h"

namespace Harrowind::TQV::MatchThree {

const BlockKinds::Table& BlockKinds::All() {
  static const Table table = [] {
    using T = EBlockType;
    Table flags{};
    for (size_t i = 0; i < static_cast<size_t>(T::Count); ++i) {
      const auto t = static_cast<T>(i);
      uint8_t f = 0;
      if (MatchBlockHelper::IsPowerTile(t)) f |= kPowerTile;
      if (MatchBlockHelper::GetPowerTileLevelValue(t) > 0) f |= kPowered;
      if (t == T::PowerTileSpellbook || t == T::PowerTileRainbowBomb) f |= kSetsOff;
      if (t == T::Basket) f |= kBasket;
      if (t == T::Flowers) f |= kFlowers;
      if (t == T::PowerTileGiftboxDelay || t == T::PowerTileSpellbookDelay) f |= kDelayedPowerTile;
      // A range test, so the coloured log cars must stay next to each other in EBlockType.
      if (t >= T::LogcarRed && t <= T::LogcarPurple) f |= kNeverMatches;
      flags[i] = f;
    }
    return flags;
  }();
  return table;
}

}  // namespace Harrowind::TQV::MatchThree
