#pragma once
// The counts of one level's play that the board keeps: cleared and spawned blocks by type and
// colour, the spawn requests still open, and the blocks standing on the board by type and by type
// and colour, which the board's recount refills and each counted clear lowers. Every counted clear
// is announced on the message broker as a TileDestroy. Objectives, the boss bar, block generation
// and the victory check read them.
#include <array>
#include <cstdint>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/PuzzlePiece.h"
#include "platform/system/Event.h"

namespace Harrowind::TQV::MatchThree {

class BlockObject;
class IMatchThreeGame;

class MatchThreeStatistics {
 public:
  static constexpr int32_t TypeCount = static_cast<int32_t>(EBlockType::Count);
  static constexpr int32_t ColorCount = static_cast<int32_t>(EColorType::Count);
  using TypeCounts = std::array<int32_t, TypeCount>;
  template <typename T>
  using Grid = std::array<std::array<T, ColorCount>, TypeCount>;
  using TypeColorCounts = Grid<int32_t>;

  // Cleared in this level, by [type, colour].
  TypeColorCounts ClearedBlocks{};
  // Spawned in this level, and spawns counted less those taken back.
  Grid<int16_t> SpawnCount{};
  Grid<int16_t> SpawnRequests{};
  // Blocks on the board at the last recount, less the clears counted since. No floor: a clear of
  // a block the recount did not see goes below zero.
  TypeCounts blockTypeCount{};
  TypeColorCounts blockTypeColorCount{};
  // Told of every counted clear that asks for it: the piece and its cell.
  System::Event<const PuzzlePiece&, const BlockObject*> onClearBlock;

  // Counts one cleared piece and publishes its TileDestroy; the level's events that count pieces
  // hear of it through the game when one is given.
  void IncClearBlockCount(const PuzzlePiece& piece, const BlockObject* pos, bool notifyClear,
                          IMatchThreeGame* game = nullptr);
  int32_t GetClearedBlockCount(EBlockType type, EColorType color) const;
  void IncSpawnCount(EBlockType type, EColorType color);
  void DecSpawnCount(EBlockType type, EColorType color);
  int16_t GetSpawnCount(EBlockType type, EColorType color) const;
  int16_t GetSpawnRequests(EBlockType type, EColorType color) const;
  void IncBlockTypeCount(EBlockType type) {
    if (InTypeTable(type)) ++blockTypeCount[static_cast<size_t>(type)];
  }

  // Whether the type (and colour) has a place in the tables.
  static bool InTypeTable(EBlockType type) {
    const auto t = static_cast<int32_t>(type);
    return t >= 0 && t < TypeCount;
  }
  static bool InTypeColorTable(EBlockType type, EColorType color) {
    const auto c = static_cast<int32_t>(color);
    return InTypeTable(type) && c >= 0 && c < ColorCount;
  }
  // 0 for a type or colour outside the tables.
  int32_t BlockTypeCount(EBlockType type) const {
    return InTypeTable(type) ? blockTypeCount[static_cast<size_t>(type)] : 0;
  }
  int32_t BlockTypeColorCount(EBlockType type, EColorType color) const {
    return InTypeColorTable(type, color) ? blockTypeColorCount[static_cast<size_t>(type)][static_cast<size_t>(color)]
                                         : 0;
  }
  // Both board tables back to zero.
  void ClearBlockCounts() {
    blockTypeCount.fill(0);
    for (auto& row : blockTypeColorCount) row.fill(0);
  }
};

}  // namespace Harrowind::TQV::MatchThree
