// The settle soak: every shipped level, and boards made up around each multi-cell obstacle,
// played headless by the hint's moves for each seed of a range. A move whose board has not come
// to rest within 600 frames (ten seconds of play) is reported with the board it was on, as is a
// hint the finger cannot play; the first such move of each board and seed is printed, then the
// next seed goes on.
//
//   dwimbles_settle_soak [--seeds FIRST-LAST] [--moves N] [--shipped] [--generated] [--only NAME] [--trace]
//
// Without --shipped or --generated it plays both. Exits 1 when any move failed. --trace writes
// the game's log with each move's first 200 frames marked, and stops a run at the first tile
// that stands below where it falls to, the first cell holding another cell's tile, and notes each
// obstacle cell that moves: where a hang begins.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/cells/BoardResources.h"
#include "matchthree/board/levelgen/LevelSource.h"
#include "platform/engine/Debug.h"
#include "platform/system/EnumNames.h"
#include "testing/board/GeneratedLevels.h"
#include "testing/board/LevelPlayRig.h"

namespace {

using namespace Harrowind::TQV::MatchThree;

bool tracing = false;

constexpr int FramesPerMove = 600;

struct Board {
  std::string name;
  // The shipped level's name, or the made-up board's source for a seed.
  std::string shipped;
  std::function<std::string(uint32_t)> source;
};

std::vector<Board> Boards(bool shipped, bool generated) {
  std::vector<Board> boards;
  if (shipped) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(BoardResources::DataRoot()) / "Levels" / "Source"))
      if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) boards.push_back({name, "Episodes/" + name, nullptr});
  }
  if (generated) {
    const auto& kinds = GeneratedLevels::MultiCellObstacles();
    for (size_t k = 0; k < kinds.size(); ++k)
      boards.push_back({std::string("made-up ") + kinds[k].type, "", [k](uint32_t seed) { return GeneratedLevels::Source(k, seed); }});
  }
  return boards;
}

// The tiles still falling, each with where it stands and falls to, what holds it and its speed.
std::string Falling(const MatchThreeBoard& board) {
  std::string cells;
  for (int32_t x = 0; x < board.gridX; ++x)
    for (int32_t y = 0; y < board.gridY; ++y) {
      const MatchThreeBlock* block = board.GetBlock(x, y);
      if (block == nullptr || !block->falling) continue;
      const auto at = block->transform()->position();
      cells += "\n  " + TileCoordinate(x, y).ToString() + " at " + std::to_string(at.x) + "," + std::to_string(at.y) +
               " target " + std::to_string(block->moveTargetPos.x) + "," + std::to_string(block->moveTargetPos.y) +
               " freeze " + std::to_string(block->shouldFreeze) + " by " + block->stuckByBlock.ToString() + " v " +
               std::to_string(block->velocity) + " wait " + std::to_string(block->waitToFallTime) + " path " +
               std::to_string(block->targetBlockPositions.size()) + " type " + System::Enum::ToString(block->blockType());
    }
  return cells.empty() ? "none" : cells;
}

// Empty when every move settled; else what went wrong, where.
std::string Play(const Board& board, uint32_t seed, int moves) {
  LevelPlayRig rig(static_cast<int32_t>(seed));
  std::string source;
  if (board.source) {
    source = board.source(seed);
    try {
      rig.Load(LevelSource::Parse(source, board.name));
    } catch (const std::exception& error) {
      return std::string("the made-up board does not read: ") + error.what() + "\n" + source;
    }
  } else if (!rig.LoadShipped(board.shipped)) {
    return "the level does not load";
  }
  for (VictoryCondition& condition : rig.game->activeLevel->victoryConditions) condition.numValue = 100000;
  rig.game->SetremainingLimit(1000);
  const auto stuck = [&](int move) {
    std::string out = "move " + std::to_string(move) + " did not settle within " + std::to_string(FramesPerMove) +
                      " frames: state " + System::Enum::ToString(rig.board->Current()) + ", timed tasks " +
                      std::to_string(rig.board->TimedTasksCount()) + ", moving objects " +
                      std::to_string(rig.board->DynamicObjects()) + ", swaps out " +
                      std::to_string(rig.board->swapPool.Items().size()) + ", falling " + Falling(*rig.board) + "\n" +
                      rig.Picture();
    return out + source;
  };
  if (!rig.Settle(FramesPerMove)) return stuck(0);
  for (int move = 1; move <= moves; ++move) {
    const auto hinted = rig.HintedMove();
    if (!hinted) return "move " + std::to_string(move) + ": the hint offers no move the finger can make\n" + rig.Picture() + source;
    const int32_t left = rig.game->remainingLimit();
    rig.Play(*hinted);
    if (tracing) {
      std::map<const MatchThreeBlock*, std::string> last;
      for (int frame = 0; frame < 200; ++frame) {
        Engine::Debug::Log("FRAME move " + std::to_string(move) + " frame " + std::to_string(frame));
        rig.runtime.RunFrames(1);
        for (int32_t x = 0; x < rig.board->gridX; ++x)
          for (int32_t y = 0; y < rig.board->gridY; ++y) {
            const MatchThreeBlock* b = rig.board->GetBlock(x, y);
            if (b == nullptr) continue;
            if (b->tilePos() == nullptr || b->tilePos()->x() != x || b->tilePos()->y() != y) {
              std::printf("MISLINKED cell %d,%d holds %p whose cell is %s, frame %d, state %s\n", x, y, static_cast<const void*>(b),
                          b->tilePos() ? b->tilePos()->ToString().c_str() : "none", frame,
                          System::Enum::ToString(rig.board->Current()).c_str());
              return "traced";
            }
            const auto at = b->transform()->position();
            const std::string now = TileCoordinate(x, y).ToString() + " at " + std::to_string(at.x) + "," +
                                    std::to_string(at.y) + " falling " + std::to_string(b->falling) + " target " +
                                    std::to_string(b->moveTargetPos.x) + "," + std::to_string(b->moveTargetPos.y) +
                                    " cleared " + std::to_string(b->cleared()) + " type " + System::Enum::ToString(b->blockType());
            if (b->falling && at.y + 0.01f < b->moveTargetPos.y) {
              std::printf("ANOMALY %p was %s\n  now %s\n", static_cast<const void*>(b), last[b].c_str(), now.c_str());
              return "traced";
            }
            if (b->blockType() == EBlockType::Invisible && !last[b].empty() && last[b].rfind(TileCoordinate(x, y).ToString(), 0) != 0)
              std::printf("MOVED obstacle cell %p was %s\n  now %s frame %d state %s\n", static_cast<const void*>(b),
                          last[b].c_str(), now.c_str(), frame, System::Enum::ToString(rig.board->Current()).c_str());
            last[b] = now;
          }
      }
    }
    if (!rig.Settle(FramesPerMove)) return stuck(move);
    if (rig.game->remainingLimit() != left - 1 && hinted->swapWith)
      return "move " + std::to_string(move) + ": the board refused the hint's swap " + hinted->cell.ToString() + " to " +
             hinted->swapWith->ToString() + "\n" + rig.Picture() + source;
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  uint32_t first = 1, last = 200;
  int moves = 30;
  bool shipped = false, generated = false;
  std::string only;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool more = i + 1 < argc;
    if (arg == "--seeds" && more) {
      const std::string range = argv[++i];
      const size_t dash = range.find('-');
      first = static_cast<uint32_t>(std::stoul(range.substr(0, dash)));
      last = dash == std::string::npos ? first : static_cast<uint32_t>(std::stoul(range.substr(dash + 1)));
    } else if (arg == "--moves" && more) {
      moves = std::stoi(argv[++i]);
    } else if (arg == "--shipped") {
      shipped = true;
    } else if (arg == "--generated") {
      generated = true;
    } else if (arg == "--trace") {
      tracing = true;
    } else if (arg == "--only" && more) {
      only = argv[++i];
    } else {
      std::fprintf(stderr, "usage: %s [--seeds FIRST-LAST] [--moves N] [--shipped] [--generated] [--only NAME] [--trace]\n", argv[0]);
      return 2;
    }
  }
  if (!shipped && !generated) shipped = generated = true;
  Engine::Debug::SetConsoleOutput(tracing);
  int failures = 0, runs = 0;
  for (const Board& board : Boards(shipped, generated)) {
    if (!only.empty() && board.name.find(only) == std::string::npos) continue;
    for (uint32_t seed = first; seed <= last; ++seed) {
      ++runs;
      const std::string failure = Play(board, seed, moves);
      if (failure.empty()) continue;
      ++failures;
      std::printf("%s, seed %u: %s\n", board.name.c_str(), seed, failure.c_str());
      std::fflush(stdout);
    }
  }
  std::printf("settle soak: %d runs of %d moves, %d failed\n", runs, moves, failures);
  return failures == 0 ? 0 : 1;
}
