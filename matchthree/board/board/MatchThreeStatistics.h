#pragma once
// The counts of one level's play that the board keeps: cleared blocks by type and colour, with a
// notice to listeners, and the blocks standing on the board by type and by type and colour, which
// the board's recount refills. Objectives, the boss bar and the victory check read them.
#include <array>
#include <cstdint>
#include <map>
#include <utility>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/PuzzlePiece.h"
#include "platform/system/Event.h"

namespace Harrowind::TQV::MatchThree {

class BlockObject;

class MatchThreeStatistics {
 public:
  static constexpr int32_t TypeCount = static_cast<int32_t>(EBlockType::Count);
  static constexpr int32_t ColorCount = static_cast<int32_t>(EColorType::Count);
  using TypeCounts = std::array<int32_t, TypeCount>;
  using TypeColorCounts = std::array<std::array<int32_t, ColorCount>, TypeCount>;

  // Cleared blocks by type and colour for the whole level.
  std::map<std::pair<EBlockType, EColorType>, int32_t> ClearedBlocks;
  // Blocks on the board at the last recount.
  TypeCounts blockTypeCount{};
  TypeColorCounts blockTypeColorCount{};
  // Told of every counted clear that asks for it: the piece and its cell.
  System::Event<const PuzzlePiece&, const BlockObject*> onClearBlock;

  void IncClearBlockCount(const PuzzlePiece& piece, const BlockObject* pos, bool notifyClear);
  int32_t GetClearedBlockCount(EBlockType type, EColorType color) const;
  // Pieces the obstacles' spawners were asked for, by type and colour.
  std::map<std::pair<EBlockType, EColorType>, int32_t> SpawnedBlocks;
  void IncSpawnBlockCount(EBlockType type, EColorType color) { ++SpawnedBlocks[{type, color}]; }
  int32_t GetSpawnBlockCount(EBlockType type, EColorType color) const {
    const auto it = SpawnedBlocks.find({type, color});
    return it == SpawnedBlocks.end() ? 0 : it->second;
  }

  // Whether the type (and colour) has a place in the board count tables.
  static bool InTypeTable(EBlockType type) {
    const auto t = static_cast<int32_t>(type);
    return t >= 0 && t < TypeCount;
  }
  static bool InTypeColorTable(EBlockType type, EColorType color) {
    return InTypeTable(type) && static_cast<int32_t>(color) < ColorCount;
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
