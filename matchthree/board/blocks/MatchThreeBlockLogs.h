#pragma once
// A diagnostic record of the cells where blocks of each type were cleared and spawned during the
// level; a scene singleton destroyed with its scene.
#include <array>
#include <optional>
#include <vector>

#include "foundation/core/SingletonMono.h"
#include "matchthree/board/cells/PuzzlePiece.h"
#include "matchthree/board/cells/TileCoordinate.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBlockLogs : public Utilities::SingletonMono<MatchThreeBlockLogs> {
 public:
  using History = std::array<std::optional<std::vector<TileCoordinate>>, static_cast<size_t>(EBlockType::Count)>;

  std::optional<History> ClearedHistory;
  std::optional<History> SpawnedHistory;

  void Initialize() {
    ClearedHistory.emplace();
    SpawnedHistory.emplace();
  }
  void LogClearHistory(const PuzzlePiece& piece, const TileCoordinate& cell) {
    Append(ClearedHistory, piece.blockType, cell);
  }
  // The colour is not recorded.
  void LogSpawnHistory(EBlockType type, EColorType color, const TileCoordinate& cell) {
    (void)color;
    Append(SpawnedHistory, type, cell);
  }

 private:
  static void Append(std::optional<History>& history, EBlockType type, const TileCoordinate& cell) {
    const auto index = static_cast<size_t>(type);
    if (!history || index >= history->size()) return;
    auto& slot = (*history)[index];
    if (!slot) slot.emplace();
    slot->push_back(cell);
  }
};

}  // namespace Harrowind::TQV::MatchThree
