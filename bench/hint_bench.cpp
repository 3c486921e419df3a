// The full hint search that runs whenever the board settles and at every try of a level build, on
// a settled 9 x 9 board of six colours with a few fixed blockers, power tiles and fence lines: on
// its grid copy, and on the live board (read into the grid first); and on a 9 x 9 level of six
// colours with all five layers in use at rest, where it must take under 5 microseconds. Once warm it allocates nothing.
// Allocations are counted by the replaced global operator new (AllocationCounter) and reported per
// iteration ("allocs").
#include <benchmark/benchmark.h>

#include "testing/allocations/AllocationCounter.h"
#include "bench/BenchAllocations.h"
#include "bench/BenchTargets.h"
#include "bench/FiveLayerLevel.h"
#include "bench/SettledBoard.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "testing/board/BoardTestRig.h"
#include "testing/board/LevelPlayRig.h"
#include "matchthree/mechanics/hints/LevelHintHandler.h"
#include "platform/engine/Debug.h"

namespace {

using namespace Harrowind::TQV::MatchThree;

constexpr int32_t kSide = 9;

// The resting fill, then some obstacles.
MatchGrid SettledBoard() {
  MatchGrid grid = Bench::SettledBoard(kSide, false);
  for (const Vector2Int p : {Vector2Int{4, 4}, Vector2Int{4, 5}, Vector2Int{0, 8}, Vector2Int{8, 0}}) {
    MatchCell& c = grid.At(p.x, p.y);
    c = MatchCell{};
    c.present = true;
    c.block = EBlockType::Rubble;
  }
  for (const Vector2Int p : {Vector2Int{2, 6}, Vector2Int{6, 2}}) {
    MatchCell& c = grid.At(p.x, p.y);
    c.block = EBlockType::PowerTileGiftbox;
    c.color = EColorType::None;
    c.matchable = false;
    c.powerTile = true;
  }
  grid.At(7, 7).covered = true;
  grid.AddFence({1, 1}, {2, 1});
  grid.AddFence({5, 6}, {5, 5});
  grid.AddFence({3, 3}, {3, 2});
  return grid;
}

void BM_HintSearchSettledBoard(benchmark::State& state) {
  const MatchGrid grid = SettledBoard();
  LevelHintHandler handler;
  HintData hint;
  if (!handler.FindHint(grid, hint)) {
    state.SkipWithError("the bench board has no move");
    return;
  }
  const int64_t before = Testing::AllocationCount();
  for (auto _ : state) {
    benchmark::DoNotOptimize(handler.FindHint(grid, hint));
    benchmark::DoNotOptimize(hint.blocks.data());
  }
  Bench::CountAllocations(state, before);
  state.counters["hintScore"] = static_cast<double>(hint.hintScore);
  Bench::AtMost(state, "allocs", 0.0);
}
BENCHMARK(BM_HintSearchSettledBoard);

// The board's own search, again and again on the board as it stands: it allocates nothing.
void SearchWithoutAllocating(benchmark::State& state, MatchThreeBoard& board, HintData& hint) {
  const int64_t before = Testing::AllocationCount();
  for (auto _ : state) {
    benchmark::DoNotOptimize(board.FindHint(hint));
    benchmark::DoNotOptimize(hint.blocks.data());
  }
  Bench::CountAllocations(state, before);
  Bench::AtMost(state, "allocs", 0.0);
}

// The same board as live mid-layer tiles with fence lines, searched as the level build and the
// idle state search it: the board read into the grid, then the board's hint handler's search.
void BM_HintSearchLiveBoard(benchmark::State& state) {
  Engine::Debug::SetConsoleOutput(false);
  const MatchGrid grid = SettledBoard();
  BoardTestRig rig{kSide, kSide};
  for (int32_t x = 0; x < kSide; ++x) {
    for (int32_t y = 0; y < kSide; ++y) {
      const MatchCell& c = grid.At(x, y);
      rig.At(x, y)->SetPuzzlePiece(PuzzlePiece(c.block, 1, c.color, ETagType::None, 0, 0));
    }
  }
  rig.At(7, 7)->SetForePiece(PuzzlePiece(EBlockType::Ice, 1, EColorType::None, ETagType::None, 0, 0));
  for (const auto& [a, b] : {std::pair{Vector2Int{1, 1}, Vector2Int{2, 1}}, std::pair{Vector2Int{5, 6}, Vector2Int{5, 5}},
                             std::pair{Vector2Int{3, 3}, Vector2Int{3, 2}}}) {
    auto fence = std::make_shared<FenceBlock>(a.x, a.y);
    fence->Add(FenceLine(FenceNode(a.x, a.y), FenceNode(b.x, b.y)));
    rig.board->grids.AddFenceBlock(fence);
  }
  HintData hint;
  if (!rig.board->FindHint(hint)) {
    state.SkipWithError("the bench board has no move");
    return;
  }
  SearchWithoutAllocating(state, *rig.board, hint);
}
BENCHMARK(BM_HintSearchLiveBoard);

// The board's own search on a 9 x 9 level with all five layers in use (FiveLayerLevel) as it rests
// between moves (run with DW_DATA_ROOT set).
void BM_HintSearchLiveFiveLayerLevel9x9(benchmark::State& state) {
  Engine::Debug::SetConsoleOutput(false);
  LevelPlayRig rig(7);
  if (!Bench::LoadFiveLayerLevel(state, rig)) return;
  HintData hint;
  if (!rig.Settle(2000) || !Bench::HoldsFiveLayers(*rig.board) || !rig.board->FindHint(hint)) {
    state.SkipWithError("the bench level does not settle with its five layers and a move");
    return;
  }
  SearchWithoutAllocating(state, *rig.board, hint);
  Bench::CpuTimeAtMost(state, 5000.0);
}
BENCHMARK(BM_HintSearchLiveFiveLayerLevel9x9);

}  // namespace

BENCHMARK_MAIN();
