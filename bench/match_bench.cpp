// The full match check that follows every move and fall: the delayed-clear sweep, the chunk search
// and analysis, and the shape rules, on a 9 x 9 board of six colours. A settled board (no match)
// is the common case and must take under 5 microseconds without allocating once warm; the board
// with a pending cascade clears three matches and makes two power tiles per check; the copy of a
// live board of blocks that starts each check is timed on its own and with the check. Allocations are
// counted by the replaced global operator new below and reported per iteration ("allocs").
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "testing/board/BoardTestRig.h"
#include "platform/engine/Debug.h"
#include "testing/board/GridMatchBoard.h"
#include "matchthree/board/matching/MatchGridReader.h"
#include "matchthree/board/matching/MatchLogicHandler.h"

namespace {

using namespace Harrowind::TQV::MatchThree;

constexpr int32_t kSide = 9;
constexpr int32_t kColours = 6;

void Put(MatchGrid& grid, int32_t x, int32_t y, int32_t colour) {
  MatchCell& c = grid.At(x, y);
  c.present = c.matchable = true;
  c.block = EBlockType::RegularTile;
  c.color = static_cast<EColorType>(colour);
}

bool Same(const MatchGrid& g, int32_t x, int32_t y, int32_t colour) {
  return g.Contains(x, y) && g.At(x, y).present && g.At(x, y).color == static_cast<EColorType>(colour);
}

// A random fill with no line of three and no 2 x 2 square, as a board rests between moves.
MatchGrid SettledBoard() {
  MatchGrid grid;
  grid.Reset(kSide, kSide);
  uint32_t seed = 12345;
  for (int32_t x = 0; x < kSide; ++x) {
    for (int32_t y = 0; y < kSide; ++y) {
      for (;;) {
        seed = seed * 1664525u + 1013904223u;
        const auto colour = static_cast<int32_t>((seed >> 16) % kColours);
        const bool row = Same(grid, x - 1, y, colour) && Same(grid, x - 2, y, colour);
        const bool column = Same(grid, x, y - 1, colour) && Same(grid, x, y - 2, colour);
        const bool square =
            Same(grid, x - 1, y, colour) && Same(grid, x, y - 1, colour) && Same(grid, x - 1, y - 1, colour);
        if (row || column || square) continue;
        Put(grid, x, y, colour);
        break;
      }
    }
  }
  return grid;
}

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
  const int64_t before = Bench::AllocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(handler.RunMatchCycle(args));
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(Bench::AllocationCount() - before),
                                                benchmark::Counter::kAvgIterations);
  state.counters["chunks"] = static_cast<double>(handler.matchGroup().size());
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
  const int64_t before = Bench::AllocationCount();
  for (auto _ : state) {
    board.cells = start;
    board.ClearRecords();
    benchmark::DoNotOptimize(handler.RunMatchCycle(args));
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(Bench::AllocationCount() - before),
                                                benchmark::Counter::kAvgIterations);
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
  const int64_t before = Bench::AllocationCount();
  for (auto _ : state) {
    MatchGridReader::Read(*rig.board, grid);
    benchmark::DoNotOptimize(grid.At(4, 4).color);
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(Bench::AllocationCount() - before),
                                                benchmark::Counter::kAvgIterations);
}
BENCHMARK(MatchGridReadLiveBoard9x9);

// The same check as MatchCheckSettled9x9, starting from the live board of blocks.
class LiveBoard : public IMatchBoard {
 public:
  explicit LiveBoard(const MatchThreeBoard& board) : board_(board) {}
  void ReadMatchGrid(MatchGrid& grid) const override { MatchGridReader::Read(board_, grid); }
  void ResetDelayedClear(const TileCoordinate&) override {}
  bool IsBlockDestroyable(const TileCoordinate&) const override { return true; }
  void PendingClearBlock(const TileCoordinate&, const std::shared_ptr<KeyId>&, float, EBlockType, EColorType,
                         ParticleEffectType, bool) override {}
  void ExecuteClearBlocks() override {}
  float PowerUpMergeTime() const override { return 0.3f; }
  void MergeIntoPowerTile(const TileCoordinate&, const TileCoordinate&, const std::shared_ptr<KeyId>&,
                          float) override {}
  void SetCollectBlock(const TileCoordinate&, bool) override {}
  void AddCollectScore(const TileCoordinate&, int32_t) override {}
  bool GeneratePowerMove(PowerMove, const TileCoordinate&, float) override { return false; }
  void HidePowerTileUntilMerged(const TileCoordinate&, float) override {}
  void TopUpChargeOnLastMove() override {}

 private:
  const MatchThreeBoard& board_;
};

void MatchCheckSettledLiveBoard9x9(benchmark::State& state) {
  QuietLog();
  BoardTestRig rig(kSide, kSide);
  const MatchGrid colours = SettledBoard();
  for (int32_t x = 0; x < kSide; ++x)
    for (int32_t y = 0; y < kSide; ++y) rig.At(x, y)->ChangePiece(EBlockType::RegularTile, colours.At(x, y).color);
  LiveBoard board(*rig.board);
  MatchLogicHandler handler(board);
  MatchCycleArgs args;
  args.onPowerMove = [](bool, PowerMove, const PuzzleChunk&) {};
  if (handler.RunMatchCycle(args)) state.SkipWithError("the settled board matched");
  const int64_t before = Bench::AllocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(handler.RunMatchCycle(args));
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(Bench::AllocationCount() - before),
                                                benchmark::Counter::kAvgIterations);
}
BENCHMARK(MatchCheckSettledLiveBoard9x9);

}  // namespace

BENCHMARK_MAIN();
