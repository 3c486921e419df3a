// The full match check that follows every move and fall: the delayed-clear sweep, the chunk search
// and analysis, and the shape rules, on a 9 x 9 board of six colours. A settled board (no match)
// is the common case: on a live settled five-layer level it must take under 1 microsecond, and an 8 x 8
// grid under 990 ns, without allocating once warm. The board with a pending cascade clears three
// matches and makes two power tiles per check; the copy of a live board of blocks that starts each
// check is timed on its own. Allocations are counted by the replaced global operator new
// (AllocationCounter) and reported per iteration ("allocs").
#include <benchmark/benchmark.h>

#include "testing/allocations/AllocationCounter.h"
#include "bench/BenchAllocations.h"
#include "bench/BenchTargets.h"
#include "bench/FiveLayerLevel.h"
#include "bench/SettledBoard.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "testing/board/BoardTestRig.h"
#include "platform/engine/Debug.h"
#include "testing/board/GridMatchBoard.h"
#include "testing/board/LevelPlayRig.h"
#include "matchthree/board/matching/MatchGridReader.h"
#include "matchthree/board/matching/MatchLogicHandler.h"

namespace {

using namespace Harrowind::TQV::MatchThree;

constexpr int32_t kSide = 9;

void Put(MatchGrid& grid, int32_t x, int32_t y, int32_t colour) {
  MatchCell& c = grid.At(x, y);
  c.present = c.matchable = true;
  c.block = EBlockType::RegularTile;
  c.color = static_cast<EColorType>(colour);
}

// The resting fill with no 2 x 2 square either.
MatchGrid SettledBoard(int32_t side = kSide) { return Bench::SettledBoard(side, true); }

// The settled board after a fall: a row of four, a column of three and a square wait to clear.
MatchGrid CascadeBoard() {
  MatchGrid grid = SettledBoard();
  for (int32_t x = 0; x < 4; ++x) Put(grid, x, 0, 0);
  for (int32_t y = 4; y < 7; ++y) Put(grid, 6, y, 1);
  Put(grid, 2, 6, 2);
  Put(grid, 3, 6, 2);
  Put(grid, 2, 7, 2);
  Put(grid, 3, 7, 2);
  return grid;
}

// The board's chatter is the engine's log; switched off, a line costs no text.
void QuietLog() {
  Engine::Debug::SetConsoleOutput(false);
  Engine::Debug::unityLogger.logEnabled = false;
}

void MatchCheckSettled9x9(benchmark::State& state) {
  QuietLog();
  GridMatchBoard board(0, 0);
  board.cells = SettledBoard();
  MatchLogicHandler handler(board);
  MatchCycleArgs args;
  args.onPowerMove = [](bool, PowerMove, const PuzzleChunk&) {};
  if (handler.RunMatchCycle(args)) state.SkipWithError("the settled board matched");
  const int64_t before = Testing::AllocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(handler.RunMatchCycle(args));
  Bench::CountAllocations(state, before);
  state.counters["chunks"] = static_cast<double>(handler.matchGroup().size());
  Bench::AtMost(state, "allocs", 0.0);
}
BENCHMARK(MatchCheckSettled9x9);

void MatchCheckCascade9x9(benchmark::State& state) {
  QuietLog();
  const MatchGrid start = CascadeBoard();
  GridMatchBoard board(0, 0);
  board.cells = start;
  MatchLogicHandler handler(board);
  MatchCycleArgs args;
  args.afterFalling = true;
  args.onPowerMove = [](bool, PowerMove, const PuzzleChunk&) {};
  if (!handler.RunMatchCycle(args)) state.SkipWithError("the cascade board did not match");
  const int64_t before = Testing::AllocationCount();
  for (auto _ : state) {
    board.cells = start;
    board.ClearRecords();
    benchmark::DoNotOptimize(handler.RunMatchCycle(args));
  }
  Bench::CountAllocations(state, before);
  state.counters["cleared"] = static_cast<double>(board.cleared.size());
  state.counters["made"] = static_cast<double>(board.made.size());
}
BENCHMARK(MatchCheckCascade9x9);

// The copy of a live 9 x 9 board of blocks that each check starts with (run with DW_DATA_ROOT set).
void MatchGridReadLiveBoard9x9(benchmark::State& state) {
  QuietLog();
  BoardTestRig rig(kSide, kSide);
  const MatchGrid colours = SettledBoard();
  for (int32_t x = 0; x < kSide; ++x)
    for (int32_t y = 0; y < kSide; ++y) rig.At(x, y)->ChangePiece(EBlockType::RegularTile, colours.At(x, y).color);
  MatchGrid grid;
  MatchGridReader::Read(*rig.board, grid);
  const int64_t before = Testing::AllocationCount();
  for (auto _ : state) {
    MatchGridReader::Read(*rig.board, grid);
    benchmark::DoNotOptimize(grid.At(4, 4).color);
  }
  Bench::CountAllocations(state, before);
}
BENCHMARK(MatchGridReadLiveBoard9x9);

// The check of a board that has settled: it finds nothing, allocates nothing, and takes at most
// `nanoseconds`.
void CheckSettledBoard(benchmark::State& state, MatchLogicHandler& handler, const MatchCycleArgs& args,
                       double nanoseconds) {
  if (handler.RunMatchCycle(args)) state.SkipWithError("the settled board matched");
  const int64_t before = Testing::AllocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(handler.RunMatchCycle(args));
  Bench::CountAllocations(state, before);
  Bench::AtMost(state, "allocs", 0.0);
  Bench::CpuTimeAtMost(state, nanoseconds);
}

// The check the level controller runs after each move, on a 9 x 9 level of six colours with all
// five layers in use (FiveLayerLevel) as it rests between moves: the board's own match handler
// reading the board's layers (run with DW_DATA_ROOT set).
void MatchCheckSettledLiveFiveLayerLevel9x9(benchmark::State& state) {
  QuietLog();
  LevelPlayRig rig(7);
  if (!Bench::LoadFiveLayerLevel(state, rig)) return;
  if (!rig.Settle(2000) || !Bench::HoldsFiveLayers(*rig.board)) {
    state.SkipWithError("the bench level does not settle with its five layers");
    return;
  }
  MatchLogicHandler& handler = *rig.board->matchLogicHandler;
  MatchCycleArgs args;
  args.onCombo = [] {};
  args.onPowerMove = [](bool, PowerMove, const PuzzleChunk&) {};
  CheckSettledBoard(state, handler, args, 1000.0);
}
BENCHMARK(MatchCheckSettledLiveFiveLayerLevel9x9);

// A settled 8 x 8 board of six colours on its grid copy: the size other match-three games check
// theirs at (990 ns is the best such check we know of).
void MatchCheckSettled8x8(benchmark::State& state) {
  QuietLog();
  GridMatchBoard board(0, 0);
  board.cells = SettledBoard(8);
  MatchLogicHandler handler(board);
  MatchCycleArgs args;
  args.onPowerMove = [](bool, PowerMove, const PuzzleChunk&) {};
  CheckSettledBoard(state, handler, args, 990.0);
}
BENCHMARK(MatchCheckSettled8x8);

}  // namespace

BENCHMARK_MAIN();
