// The level editor's redraw after an edit on a full 9 by 9 board: the board frame rebuilt, the
// library's counts, every cell's labels and the drop-pattern bars, with the old frame's objects
// destroyed at the frame's end.
#include <benchmark/benchmark.h>

#include "bench/BenchTargets.h"
#include "testing/leveleditor/EditorRig.h"

namespace {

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

}  // namespace

BENCHMARK_MAIN();
