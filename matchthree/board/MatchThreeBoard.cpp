#include "matchthree/board/MatchThreeBoard.h"

#include <algorithm>

#include "matchthree/board/blocks/MatchThreeBlock.h"

namespace Harrowind::TQV::MatchThree {
namespace {
template <typename T>
T* At(const Grid2D<Engine::Ref<T>>& grid, int32_t x, int32_t y) {
  return grid.Contains(x, y) ? grid(x, y).get() : nullptr;
}
}  // namespace

void MatchThreeBoard::ResizeGrids(int32_t width, int32_t height) {
  gridX = width;
  gridY = height;
  BlockGrid = Grid2D<Engine::Ref<MatchThreeBlock>>(width, height);
  BackGrid = Grid2D<Engine::Ref<MatchBaseBlock>>(width, height);
  CoverGrid = Grid2D<Engine::Ref<MatchBaseBlock>>(width, height);
  ChildGrid = Grid2D<Engine::Ref<MatchBaseBlock>>(width, height);
}

void MatchThreeBoard::ChangeState(MatchThreeState state) {
  previous_ = current_;
  current_ = state;
}

MatchThreeBlock* MatchThreeBoard::GetBlock(int32_t x, int32_t y) const { return At(BlockGrid, x, y); }
MatchBaseBlock* MatchThreeBoard::GetBackBlock(int32_t x, int32_t y) const { return At(BackGrid, x, y); }
MatchBaseBlock* MatchThreeBoard::GetCoverBlock(int32_t x, int32_t y) const { return At(CoverGrid, x, y); }
MatchBaseBlock* MatchThreeBoard::GetChildBlock(int32_t x, int32_t y) const { return At(ChildGrid, x, y); }

std::vector<MatchThreeBlock*> MatchThreeBoard::BlockGridAll() const {
  std::vector<MatchThreeBlock*> all;
  for (int32_t x = 0; x < BlockGrid.Width(); ++x)
    for (int32_t y = 0; y < BlockGrid.Height(); ++y)
      if (MatchThreeBlock* b = BlockGrid(x, y).get()) all.push_back(b);
  return all;
}

void MatchThreeBoard::AddTargetted(MatchBaseBlock* target, MatchBaseBlock* attacker) {
  if (target == nullptr || attacker == nullptr) return;
  targettedList.push_back({attacker, target, target->blockType(), target->ColorType()});
}

void MatchThreeBoard::RemoveTarggeted(const MatchBaseBlock* attacker) {
  std::erase_if(targettedList, [&](const TargetInfo& t) { return t.attacker.get() == attacker; });
}

int32_t MatchThreeBoard::GetClearedBlockCount(EBlockType type, EColorType color, bool includeTargeted) const {
  const auto it = clearedCounts.find({type, color});
  int32_t count = it == clearedCounts.end() ? 0 : it->second;
  if (includeTargeted)
    count += static_cast<int32_t>(std::count_if(targettedList.begin(), targettedList.end(), [&](const TargetInfo& t) {
      return t.type == type && t.color == color;
    }));
  return count;
}

void MatchThreeBoard::CollectGlowBug() {
  for (MatchThreeBlock* block : BlockGridAll()) {
    if (block->PieceBase == nullptr || block->PieceBase->piece().blockType != EBlockType::Glowbug) continue;
    block->SetBlockState(BlockState::None, 0.0f);
    block->delayedClear = true;
  }
}

bool MatchThreeBoard::OnDetonatAnimation(const PuzzlePiece&, const BlockObject*, float) { return false; }

void MatchThreeBoard::OnPostDestroyEffect(const PuzzlePiece&, const BlockObject*, float) {}

void MatchThreeBoard::IncClearBlockCount(const PuzzlePiece& piece, const BlockObject*, bool) {
  ++clearedCounts[{piece.blockType, piece.colorType}];
}

}  // namespace Harrowind::TQV::MatchThree
