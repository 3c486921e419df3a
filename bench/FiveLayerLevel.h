#pragma once
// The live benches' level: a 9 x 9 board of six colours with all five layers in use, as no
// shipped 9 x 9 level has. Level0011's board (its middle layer of random tiles, its colours and
// goals) with a stone tile under every cell, ice over every third tile (the frame's cells aside), two lazy susans hidden
// below and a lazy bed frame over its four child slots, each piece in the form the shipped levels
// give it (Level0023, 0025, 0031 and 0024). Read with DW_DATA_ROOT set.
#include <optional>
#include <utility>

#include <benchmark/benchmark.h>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/level/LevelData.h"
#include "testing/board/LevelPlayRig.h"

namespace Bench {

inline std::optional<Harrowind::TQV::MatchThree::LevelData> FiveLayerLevel() {
  using namespace Harrowind::TQV::MatchThree;
  using Harrowind::TQV::EBlockLayer;
  LevelData level;
  bool loaded = false;
  level.LoadLevelAsync("Episodes/Level0011", [&](bool ok, LevelData&) { loaded = ok; });
  if (!loaded || level.gridX() != 9 || level.gridY() != 9) return std::nullopt;
  const auto piece = [](const char* json) { return PuzzlePiece::ToPuzzlePiece(Json::parse(json)); };
  bool placed = true;
  for (int32_t x = 0; x < 9; ++x) {
    for (int32_t y = 0; y < 9; ++y) {
      placed &= level.gridData.PutBlock(EBlockLayer::Back, x, y, piece(R"({"blockType": "StoneTile", "number": 1})"));
      const bool frame = x >= 4 && x <= 5 && y >= 2 && y <= 3;
      if ((x + 2 * y) % 3 == 0 && !frame)
        placed &= level.gridData.PutBlock(EBlockLayer::Top, x, y, piece(R"({"blockType": "Ice", "number": 1})"));
    }
  }
  for (const Vector2Int at : {Vector2Int{0, 1}, Vector2Int{6, 6}})
    placed &= level.gridData.PutBlock(EBlockLayer::Hidden, at.x, at.y, piece(R"({"blockType": "LazySusan", "sizeX": 2, "sizeY": 2})"));
  // The frame stands on the lower left of its four slots, as in Level0024.
  placed &= level.gridData.PutBlock(EBlockLayer::Mid, 4, 3, piece(R"({"blockType": "LazyBedFrame", "sizeX": 2, "sizeY": 2})"));
  placed &= level.gridData.PutBlock(EBlockLayer::Child, 4, 2, piece(R"({"blockType": "LazyBedSlot", "number": 1, "colorType": "Green"})"));
  placed &= level.gridData.PutBlock(EBlockLayer::Child, 5, 2, piece(R"({"blockType": "LazyBedSlot", "number": 1, "colorType": "Yellow"})"));
  placed &= level.gridData.PutBlock(EBlockLayer::Child, 4, 3, piece(R"({"blockType": "LazyBedSlot", "number": 1, "colorType": "Red"})"));
  placed &= level.gridData.PutBlock(EBlockLayer::Child, 5, 3, piece(R"({"blockType": "LazyBedSlot", "number": 1, "colorType": "Blue"})"));
  if (!placed) return std::nullopt;
  return level;
}

// Whether the board built from FiveLayerLevel holds a piece of it in each layer (before any has
// been hit): the bench measures what its name says only then.
inline bool HoldsFiveLayers(const Harrowind::TQV::MatchThree::MatchThreeBoard& board) {
  const auto back = board.GetBackBlock(8, 8);
  const auto mid = board.GetBlock(4, 3);
  const auto fore = board.GetBlock(0, 0);
  const auto child = board.GetChildBlock(4, 2);
  return back != nullptr && back->blockType() == EBlockType::StoneTile && board.GetHiddenBlock(0, 1) != nullptr &&
         mid != nullptr && mid->blockType() == EBlockType::LazyBedFrame && fore != nullptr && fore->ForeType() == EBlockType::Ice &&
         child != nullptr && child->blockType() == EBlockType::LazyBedSlot;
}

// FiveLayerLevel loaded into the rig; false, the bench skipped, when the level does not load.
inline bool LoadFiveLayerLevel(benchmark::State& state, Harrowind::TQV::MatchThree::LevelPlayRig& rig) {
  auto level = FiveLayerLevel();
  if (!level) {
    state.SkipWithError("the bench level does not load");
    return false;
  }
  rig.Load(std::move(*level));
  return true;
}

}  // namespace Bench
