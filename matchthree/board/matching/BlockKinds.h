#pragma once
// What the match check, the hint search and their board reader ask of a block's kind alone, one
// byte per kind worked out once: a table look-up per cell in place of a chain of compares.
#include <array>
#include <cstddef>
#include <cstdint>

#include "matchthree/board/cells/BoardEnums.h"

namespace Harrowind::TQV::MatchThree {

class BlockKinds {
 public:
  enum Flag : uint8_t {
    kPowerTile = 1,         // MatchBlockHelper::IsPowerTile
    kPowered = 2,           // a power tile of level 1 or more
    kSetsOff = 4,           // a spell book or rainbow bomb, set off by a swap with a tile
    kBasket = 8,
    kFlowers = 16,
    kDelayedPowerTile = 32,  // a delayed gift box or spell book, for their own sweep
    kNeverMatches = 64,     // a coloured log car
  };
  // One entry for every value of the kind's byte, so that no look-up needs a bounds check; values
  // past the kinds read 0.
  using Table = std::array<uint8_t, 256>;
  static_assert(sizeof(EBlockType) == 1);

  BlockKinds() = delete;

  static const Table& All();
  static uint8_t Of(const Table& table, EBlockType kind) { return table[static_cast<uint8_t>(kind)]; }
};

}  // namespace Harrowind::TQV::MatchThree
