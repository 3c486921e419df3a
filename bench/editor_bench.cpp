// The level editor's redraw after an edit on a full 9 by 9 board: the board frame rebuilt, the
// library's counts, every cell's labels and the drop-pattern bars, with the old frame's objects
// destroyed at the frame's end.
#include <benchmark/benchmark.h>

#include "bench/BenchTargets.h"
#include "testing/leveleditor/EditorPointer.h"
#include "testing/leveleditor/EditorRig.h"

namespace {

using Harrowind::TQV::LevelEditor::EditorPointer;
using Harrowind::TQV::LevelEditor::EditorRig;
using Harrowind::TQV::MatchThree::PuzzlePiece;

void EditorRedrawOfAFullBoard(benchmark::State& state) {
  EditorRig rig;
  for (int32_t x = 0; x < 9; ++x) {
    for (int32_t y = 0; y < 9; ++y) {
      auto& cell = rig.Cell(x, y);
      cell.SetMiddlePiece(PuzzlePiece(EBlockType::RegularTile, 0, static_cast<EColorType>((x + y) % 6), ETagType::None, 0, 0));
      cell.SetBackPiece(PuzzlePiece(EBlockType::StoneTile, 1, EColorType::None, ETagType::None, 0, 0));
      if ((x + y) % 2 == 0) cell.SetForePiece(PuzzlePiece(EBlockType::Ice, 2, EColorType::None, ETagType::None, 0, 0));
      if ((x * y) % 3 == 0) cell.SetCoverPiece(PuzzlePiece(EBlockType::Rubble, 1, EColorType::None, ETagType::None, 0, 0));
    }
    rig.editor->dropPatternsRange[static_cast<size_t>(x)] = x % 5;
  }
  rig.editor->toggleDebugMenu->SetIsOn(true);
  for (auto _ : state) {
    rig.editor->RedrawhWellGrid();
    rig.runtime.RunFrames(1);
  }
  Bench::CpuTimeAtMost(state, 2.0e6);
}
BENCHMARK(EditorRedrawOfAFullBoard)->Unit(benchmark::kMicrosecond);

// A group slot dragged over the whole full board: every drag event puts the group at the cell under
// the pointer (clearing the groups it overlaps) and redraws.
void EditorGroupDragAcrossAFullBoard(benchmark::State& state) {
  EditorRig rig;
  EditorPointer pointer(rig);
  for (int32_t x = 0; x < 9; ++x)
    for (int32_t y = 0; y < 9; ++y)
      rig.Cell(x, y).SetMiddlePiece(PuzzlePiece(EBlockType::RegularTile, 0, static_cast<EColorType>((x + y) % 6), ETagType::None, 0, 0));
  for (const auto& slot : rig.Library().blockSlots)
    if (slot->eType() == EBlockType::WoodPlaner) slot->toggle->SetIsOn(true);
  std::vector<Harrowind::TQV::MatchThree::Vector2Int> cells;
  for (int32_t y = 8; y >= 0; --y)
    for (int32_t x = 0; x < 9; ++x) cells.push_back({(y % 2 == 0) ? x : 8 - x, y});
  size_t next = 0;
  pointer.Send(EditorPointer::Kind::MouseDown, 0, pointer.At(cells[0].x, cells[0].y));
  for (auto _ : state) {
    next = (next + 1) % cells.size();
    pointer.Send(EditorPointer::Kind::MouseDrag, 0, pointer.At(cells[next].x, cells[next].y));
    rig.runtime.RunFrames(1);
  }
  pointer.Send(EditorPointer::Kind::MouseUp, 0, pointer.At(cells[next].x, cells[next].y));
  Bench::CpuTimeAtMost(state, 2.0e6);
}
BENCHMARK(EditorGroupDragAcrossAFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
