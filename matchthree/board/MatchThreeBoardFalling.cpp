// The board's pre-fall step, the exchanges of tiles between cells and the refill.
#include <algorithm>
#include <cmath>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "platform/engine/Debug.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/mechanics/generator/BoardGenerator.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// A cell the searches cannot pass: a wall, a cell of a standing obstacle, or a tile waiting to
// turn into another kind. A cell without a tile blocks too.
bool Blocks(const MatchThreeBlock* block) {
  // The null test comes first because the others read the block. A caller that gets false may
  // therefore use the pointer without testing it again.
  return block == nullptr || block->wall || block->IsReserved() || block->IsHeldByObstacle();
}

}  // namespace

// Fills the table with one count per type and colour, then returns the largest count and puts its
// colour in colorType. targetBlock narrows only this second search, not the table. With nothing to
// count the result is 0 and EColorType::None.
int32_t MatchThreeBoard::GetBlockCounts(Grid2D<int32_t>& counts, EColorType& colorType, bool includeJustGenerated,
                                        EBlockType targetBlock) const {
  colorType = EColorType::None;
  // Zeroed in place: every refill counts, and the table keeps its storage.
  const auto types = static_cast<int32_t>(EBlockType::Count);
  const auto colours = static_cast<int32_t>(EColorType::Count);
  if (counts.Width() != types || counts.Height() != colours) counts = Grid2D<int32_t>(types, colours);
  else
    counts.Fill(0);
  for (int32_t y = 0; y < gridY; ++y) {
    for (int32_t x = 0; x < gridX; ++x) {
      const MatchThreeBlock* block = GetBlock(x, y);
      if (block == nullptr || block->PieceBase == nullptr) continue;
      if (!includeJustGenerated && block->justGenerated) continue;
      if (block->IsNotAllowedUseToMatch()) continue;
      if (Levels::PuzzleBlockSettings::IsFrontType(block->ForeType())) continue;
      const auto type = static_cast<int32_t>(block->blockType());
      const auto colour = static_cast<int32_t>(block->ColorType());
      if (counts.Contains(type, colour)) ++counts(type, colour);
    }
  }
  int32_t best = 0;
  for (int32_t type = 0; type < counts.Width(); ++type) {
    if (targetBlock != EBlockType::None && type != static_cast<int32_t>(targetBlock)) continue;
    for (int32_t colour = 0; colour < counts.Height(); ++colour) {
      // Only a strictly larger count wins, so on a tie the lower type, then the lower colour, is
      // kept: five green and five purple give green if green comes first in the enum.
      if (counts(type, colour) <= best) continue;
      best = counts(type, colour);
      colorType = static_cast<EColorType>(colour);
    }
  }
  return best;
}

// Works out one whole fall step before anything moves on screen: tiles are reassigned to their
// final cells and given a path, then timing is set, then the lists are collected. The returned
// reference is the caller's own newDropBlocks, which is appended to and not cleared here.
std::vector<MatchThreeBlock*>& MatchThreeBoard::PrefallingBlocks(float endLevelSpeedMultiplier,
                                                                 std::vector<MatchThreeBlock*>& newDropBlocks) {
  refill.StartFall(gridX);
  ForEachBlock([](MatchThreeBlock* block) {
    // Both are reset before the passes, since the flag later picks out this step's new tiles and
    // the path is built by appending.
    block->justGenerated = false;
    block->targetBlockPositions.clear();
  });

  // Every move brings a tile lower or drops a new one in, so the passes end.
  for (bool changed = true; changed;) {
    changed = false;
    // Going from the bottom up lets a hole travel within one pass: once row 3 has dropped into row
    // 2, row 3 is visited next as a cleared cell and can take row 4.
    for (int32_t y = 0; y < gridY; ++y) {
      for (int32_t x = 0; x < gridX; ++x) {
        const MatchThreeBlock* block = GetBlock(x, y);
        if (block == nullptr || !block->cleared()) continue;
        // The sideways search runs only if the straight one finds nothing, so a tile slides in
        // only where its target has no supply from above.
        if (LookUpForBlock(x, y) || LookLeftAndRightForBlock(x, y)) changed = true;
      }
    }
  }

  // The falling tiles of one column start one after another from the bottom; during the
  // end-of-level speed-up they keep the waits they have.
  const float dt = Engine::Time::deltaTime();
  const float accel = Setting ? Setting->block_falling_acceleration : 60.0f;
  const float wait = Setting ? Setting->waitToFallTime : 0.05f;
  // Raises the acceleration so that acceleration times frame time is at least 1. With a frame of
  // 0.01 the floor is 100, which replaces the default 60.
  const float minAccel = dt > 0.0f ? std::max(accel, 1.0f / dt) : accel;
  for (int32_t x = 0; x < gridX; ++x) {
    float stagger = 0.0f;
    for (int32_t y = 0; y < gridY; ++y) {
      MatchThreeBlock* block = GetBlock(x, y);
      if (block == nullptr || !block->falling) continue;
      block->acceleration = minAccel * endLevelSpeedMultiplier;
      block->xDiff = block->moveTargetPos.x - block->transform()->position().x;
      if (endLevelSpeedMultiplier <= 1.01f) {
        // Only falling tiles advance the stagger, not rows: with the default 0.05 the first three
        // wait 0, 0.01 and 0.02, even if resting tiles lie between them.
        block->waitToFallTime = stagger * wait;
        stagger += 0.2f;
      }
    }
  }

  for (int32_t x = 0; x < gridX; ++x) {
    for (int32_t y = 0; y < gridY; ++y) {
      MatchThreeBlock* block = GetBlock(x, y);
      if (block == nullptr) continue;
      // Tiles ending in row 0 are left out of the refill's falling list but still count as new
      // drops. A three-cell column fed by a spawner gives three new tiles and two falling ones.
      if (block->falling && y > 0) refill.AddFalling(block);
      if (block->justGenerated) newDropBlocks.push_back(block);
    }
  }
  return newDropBlocks;
}

// The search starts at the cell itself, so a cleared spawner is its own source. An occupied cell
// would also find itself, which is why the callers here look only at cleared cells.
std::optional<int32_t> MatchThreeBoard::FindSourceAbove(int32_t x, int32_t y) const {
  if (!isRangeGrid(x, y)) return std::nullopt;
  for (int32_t row = y; row < gridY; ++row) {
    const MatchThreeBlock* block = GetBlock(x, row);
    if (Blocks(block)) return std::nullopt;
    // Tested before the lines below, so that a gap is never returned as a source, whether or not
    // it is cleared.
    if (block->gap) continue;  // tiles fall through gaps
    if (!block->cleared() || HasGridType(x, row, EGridType::Spawner)) return row;
  }
  return std::nullopt;
}

std::optional<TileCoordinate> MatchThreeBoard::FindSourceBeside(int32_t x, int32_t y) const {
  if (!isRangeGrid(x, y)) return std::nullopt;
  bool leftOpen = true;
  // Starts one row up, as a slide always goes downwards. In each row the left side is tried before
  // the right, and a cleared cell that is no spawner is passed over on its side.
  for (int32_t row = y + 1; row < gridY; ++row) {
    for (const int32_t side : {-1, 1}) {
      const int32_t column = x + side;
      if (column < 0 || column >= gridX) continue;
      if (side < 0 && !leftOpen) continue;
      const MatchThreeBlock* block = GetBlock(column, row);
      if (Blocks(block) || block->gap) {
        // A blocker on the right ends the search even while the left is still open.
        if (side > 0) return std::nullopt;
        leftOpen = false;
        continue;
      }
      // A cleared spawner counts as a source because the caller drops a new tile into it before
      // swapping.
      if (!block->cleared() || HasGridType(column, row, EGridType::Spawner)) return TileCoordinate(column, row);
    }
  }
  return std::nullopt;
}

// Fills a cleared cell from its own column and reports whether it did. It shares its search with
// IsLookUpForBlock, so the query and the move agree on which cells can be filled.
bool MatchThreeBoard::LookUpForBlock(int32_t x, int32_t y) {
  const std::optional<int32_t> row = FindSourceAbove(x, y);
  if (!row) return false;
  MatchThreeBlock* source = GetBlock(x, *row);
  // The source can be cleared only if it is a spawner. It must receive its tile before the swap,
  // which rejects two cleared blocks.
  if (source->cleared()) DropRandomBlock(x, *row);
  if (*row > y) {
    SwapBlockObject(source, GetBlock(x, y), true);
  } else {
    // The spawner feeds itself, so there is nothing to swap, and the path is just this one cell.
    const Vector3 start = gridStartPoint();
    source->AddFallPosition(start.x + static_cast<float>(x), start.y + static_cast<float>(y));
  }
  return true;
}

bool MatchThreeBoard::LookLeftAndRightForBlock(int32_t x, int32_t y) {
  const std::optional<TileCoordinate> cell = FindSourceBeside(x, y);
  if (!cell) return false;
  MatchThreeBlock* source = GetBlock(*cell);
  if (source->cleared()) DropRandomBlock(cell->x(), cell->y());
  SwapBlockObject(source, GetBlock(x, y), true);
  // Adds the target once more after the swap has listed the way down. A slide from (0,1) to (1,0)
  // has the path (1,1), (1,0), (1,0).
  const Vector3 start = gridStartPoint();
  source->AddFallPosition(start.x + static_cast<float>(x), start.y + static_cast<float>(y));
  return true;
}

bool MatchThreeBoard::IsLookUpForBlock(int32_t x, int32_t y) const { return FindSourceAbove(x, y).has_value(); }

bool MatchThreeBoard::IsLookLeftAndRightForBlock(int32_t x, int32_t y) const {
  return FindSourceBeside(x, y).has_value();
}

// Asks whether a fall step would move anything, without changing the board. It uses the same two
// searches as the step and stops at the first cell that can be filled.
bool MatchThreeBoard::hasBlocksSpawnFalling() const {
  for (int32_t y = 0; y < gridY; ++y) {
    for (int32_t x = 0; x < gridX; ++x) {
      const MatchThreeBlock* block = GetBlock(x, y);
      if (block == nullptr || !block->cleared()) continue;
      if (IsLookUpForBlock(x, y) || IsLookLeftAndRightForBlock(x, y)) return true;
    }
  }
  return false;
}

EColorType MatchThreeBoard::DrawRegularColor() {
  // A level without regular rates still drops a colour.
  const EColorType color = blockGenerator->RandomColor(EBlockType::RegularTile, false);
  return color != EColorType::None ? color : FallbackRegularColor();
}

// Picks among the distinct regular colours in the level's rates. The rate values are not read and
// repeats are dropped, so blue listed twice and green once leaves two entries to draw from.
// Without a level or a coloured regular rate it gives blue.
EColorType MatchThreeBoard::FallbackRegularColor() const {
  std::vector<EColorType> colours;
  if (activeLevel) {
    for (const PuzzleRate& rate : activeLevel->rates) {
      const EColorType colour = rate.piece.colorType;
      if (rate.piece.blockType != EBlockType::RegularTile || colour == EColorType::None) continue;
      if (std::find(colours.begin(), colours.end(), colour) == colours.end()) colours.push_back(colour);
    }
  }
  if (colours.empty()) return EColorType::Blue;
  return colours[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(colours.size())))];
}

void MatchThreeBoard::DropRandomBlock(int32_t x, int32_t y) {
  MatchThreeBlock* block = GetBlock(x, y);
  if (block == nullptr) return;
  // Called once per drop, because the call itself advances the column's count. With the spawner in
  // row 2, the third tile starts at row 5.
  const int32_t n = refill.CountGenerated(x);
  const PuzzlePiece piece(EBlockType::RegularTile, 0, DrawRegularColor(), ETagType::None, 0, 0);
  const Vector3 origin = gridStartPoint();
  const Vector3 end{origin.x + static_cast<float>(x), origin.y + static_cast<float>(y), origin.z};
  // The n-th new tile of a column this step queues up n cells above its spawner.
  const Vector3 start{end.x, end.y + static_cast<float>(n), origin.z};
  block->SpawnDropBlock(piece, start, end);
}

// Exchanges two blocks between their cells. With optionFallPosition the filled one also starts
// falling towards the other's cell and gets a path; without it only the cells change, and two
// cleared blocks are allowed. Returns false, with nothing changed, if a block or its cell is
// absent.
bool MatchThreeBoard::SwapBlockObject(MatchThreeBlock* a, MatchThreeBlock* b, bool optionFallPosition) {
  if (a == nullptr || b == nullptr || !a->tilePosPtr() || !b->tilePosPtr()) return false;
  const Vector3 origin = gridStartPoint();
  const auto world = [&](const BlockObject& cell) {
    return Vector3{origin.x + static_cast<float>(cell.x()), origin.y + static_cast<float>(cell.y()), origin.z};
  };
  // Read before the exchange, since afterwards each block reports the other's cell.
  const int32_t aRow = a->tilePosPtr()->y();
  const int32_t bColumn = b->tilePosPtr()->x();
  const int32_t bRow = b->tilePosPtr()->y();
  if (optionFallPosition) {
    if (a->cleared() && b->cleared()) {
      Engine::Debug::LogError("[ TRACE ] SwitchBlocks failed : " + a->PosInfo() + " | " + b->PosInfo());
      return false;
    }
    if (!a->cleared() && b->cleared()) {
      // The target is taken while b still holds its old cell. The cleared block is then put where
      // the falling one is now, so it waits at the place that was emptied.
      a->SetFalling(true, world(*b->tilePosPtr()));
      b->transform()->SetPosition(a->transform()->position());
    } else if (a->cleared() && !b->cleared()) {
      b->SetFalling(true, world(*a->tilePosPtr()));
      a->transform()->SetPosition(b->transform()->position());
    }
  }
  SwapTravelBlocks(a, b);
  // A tile coming from the side moves across at its own height first, then straight down.
  if (optionFallPosition)
    for (int32_t g = aRow; g >= bRow; --g)
      a->AddFallPosition(origin.x + static_cast<float>(bColumn), origin.y + static_cast<float>(g));
  return true;
}

// Keeps both directions in step: each block's link to its cell and the grid's link back to the
// block. Changing only one would leave the grid and tilePosPtr disagreeing. Positions on screen
// are not touched.
void MatchThreeBoard::SwapTravelBlocks(MatchThreeBlock* src, MatchThreeBlock* dest) {
  if (src == nullptr || dest == nullptr) return;
  // Both cells are held here first, because the first SetBlockObject replaces the link that would
  // be needed for the second.
  std::shared_ptr<BlockObject> srcCell = src->tilePosPtr();
  std::shared_ptr<BlockObject> destCell = dest->tilePosPtr();
  if (!srcCell || !destCell) return;
  src->SetBlockObject(destCell);
  dest->SetBlockObject(srcCell);
  grids.SetBlock(destCell->x(), destCell->y(), src);
  grids.SetBlock(srcCell->x(), srcCell->y(), dest);
}

void MatchThreeBoard::GenerateBlocks(std::vector<MatchThreeBlock*>& newBlocks) {
  // The message is formatted only if someone listens, since this runs with each refill.
  if (Engine::Debug::IsHeard(Engine::LogType::Log))
    Engine::Debug::Log(System::Format("[TRACE] GenerateBlocks {0}", static_cast<int32_t>(newBlocks.size())));
  if (newBlocks.empty()) return;
  // Without a generator the new tiles keep the regular piece they dropped in with.
  blockGenerator->GenerateBlocks(newBlocks);
  // Empties the caller's list, so the same tiles are not handed to the generator again.
  newBlocks.clear();
}

void MatchThreeBoard::AddForcedBlock(const PuzzlePiece& forcePiece, bool isAddSuffleCount) {
  blockGenerator->AddForcedBlock(forcePiece, isAddSuffleCount);
}

void MatchThreeBoard::ClearForcedBlock() {
  blockGenerator->ClearForcedBlock();
}

void MatchThreeBoard::ClearBlocksForCheckMatches() {
  // Every fall step starts here: no list of the tiles is built for it.
  for (int32_t y = 0; y < gridY; ++y) {
    for (int32_t x = 0; x < gridX; ++x) {
      MatchThreeBlock* block = BlockGrid(x, y).get();
      if (block == nullptr) continue;
      block->stuckTime = 0.0f;
      block->shouldFreeze = false;
      block->stuckByBlock = TileCoordinate(-1, -1);
    }
  }
}

// Returns the lowest cleared row below topRow, or -1 if there is none. Tiles on the way do not
// stop the scan: cleared rows 3, 1 and 0 with a tile in row 2 give 0 for topRow 4.
int32_t MatchThreeBoard::LocateBottomClearedBlockY(int32_t i, int32_t topRow) const {
  int32_t bottom = -1;
  for (int32_t row = topRow - 1; row >= 0; --row) {
    const MatchThreeBlock* block = GetBlock(i, row);
    if (block == nullptr || block->wall) break;
    // The cell right above a spawner ends the scan before it is tested itself. With a spawner in
    // row 1, a cleared row 2 is not reported and row 3 is the lowest possible answer.
    if (row > 0 && HasGridType(i, row - 1, EGridType::Spawner)) break;
    if (block->cleared()) bottom = row;
  }
  return bottom;
}

// True once the cell needs no more filling: a gap or wall at once, a tile only when it is not
// falling and rests within 0.01 of its cell on both axes. A cell without a block gives false.
bool MatchThreeBoard::IsBoardFillByFinalBlock(int32_t i, int32_t j) const {
  const MatchThreeBlock* block = GetBlock(i, j);
  if (block == nullptr) return false;
  if (block->gap || block->wall) return true;
  if (block->falling || block->cleared()) return false;
  const Vector3 origin = gridStartPoint();
  const Vector3 at = block->transform()->position();
  return std::fabs(at.x - (origin.x + static_cast<float>(i))) <= 0.01f &&
         std::fabs(at.y - (origin.y + static_cast<float>(j))) <= 0.01f;
}

// Tells whether the column from row y upwards, y included, lacks a spawner below the first wall.
// Reaching the top without a spawner counts as blocked, as does a start above the top row.
bool MatchThreeBoard::IsBlockedByWall(int32_t i, int32_t y) const {
  for (int32_t row = y; row < gridY; ++row) {
    // Tested before the wall, so a cell that is both counts as open.
    if (HasGridType(i, row, EGridType::Spawner)) return false;
    const MatchThreeBlock* block = GetBlock(i, row);
    if (block != nullptr && block->wall) return true;
  }
  return true;
}

}  // namespace Harrowind::TQV::MatchThree
