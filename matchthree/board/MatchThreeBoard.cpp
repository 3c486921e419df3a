/*
 * Answers questions about the board's cells and makes the small changes to its layers, its list of
 * moving objects and its list of targeted blocks. Cell queries go through the bounds-checked
 * look-ups, so a cell off the grid gives the same answer as an empty one. Layer changes go through
 * the setters of grids and target records through turn, while the moving objects are kept directly
 * in a list of raw pointers. Counts are worked out afresh from the grids on each call, so there is
 * no stored total to keep in step.
 */
#include "matchthree/board/MatchThreeBoard.h"

#include <algorithm>

#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "platform/engine/Debug.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV::MatchThree {
namespace {
// The blocks of the type in one layer grid.
template <typename Grid>
int32_t CountOfType(const Grid& grid, EBlockType type) {
  int32_t count = 0;
  // Cells without a block are skipped by the test on the reference before its type is read.
  for (int32_t x = 0; x < grid.Width(); ++x)
    for (int32_t y = 0; y < grid.Height(); ++y)
      if (const auto& block = grid(x, y); block && block->blockType() == type) ++count;
  return count;
}

// The layer value alone is not enough: a mid tile is refused by the cast even when its layer says
// back or hidden. Null is refused first, so the layer can be read.
bool IsBackLayerBlock(const MatchBaseBlock* block) {
  return block != nullptr && dynamic_cast<const MatchThreeBlock*>(block) == nullptr &&
         (block->layer == ELayerZ::BackGrid || block->layer == ELayerZ::HiddenGrid);
}
}  // namespace

void MatchThreeBoard::ResizeGrids(int32_t width, int32_t height) { grids.Resize(width, height); }

BlockObjectLinked* MatchThreeBoard::GetHiddenBlock(int32_t x, int32_t y) const {
  return HiddenGrid.Contains(x, y) ? HiddenGrid(x, y).get() : nullptr;
}

std::vector<MatchThreeBlock*> MatchThreeBoard::BlockGridAll() const {
  std::vector<MatchThreeBlock*> all;
  // Room for a full grid is reserved up front, so the list never regrows while it is filled; empty
  // cells only leave it shorter.
  all.reserve(static_cast<size_t>(BlockGrid.Width()) * static_cast<size_t>(BlockGrid.Height()));
  for (int32_t x = 0; x < BlockGrid.Width(); ++x)
    for (int32_t y = 0; y < BlockGrid.Height(); ++y)
      if (MatchThreeBlock* b = BlockGrid(x, y).get()) all.push_back(b);
  return all;
}

void MatchThreeBoard::AddHiddenBlock(const std::shared_ptr<BlockObjectLinked>& block) {
  // The cell comes from the block's own position, so that must be set before the call.
  if (block) grids.SetHidden(block->x(), block->y(), block);
}

void MatchThreeBoard::RemoveChildBlock(const TileCoordinate& pos) {
  // The check comes first so that the text is not formatted when nobody listens to the log.
  if (Engine::Debug::IsHeard(Engine::LogType::Log))
    Engine::Debug::Log(System::Format("<color=red>Remove ChildBlock : {0}</color>", pos.ToString()));
  if (!ChildGrid.Contains(pos.x(), pos.y())) return;
  // The block is reset while the cell still leads to it; the next step empties the cell, also when
  // it held nothing.
  if (MatchBaseBlock* block = ChildGrid(pos.x(), pos.y()).get()) block->ResetBlock();
  grids.SetChild(pos.x(), pos.y(), nullptr);
}

void MatchThreeBoard::RemoveCoverBlock(const TileCoordinate& pos) {
  if (Engine::Debug::IsHeard(Engine::LogType::Log))
    Engine::Debug::Log(System::Format("<color=red>Remove Cover : {0}</color>", pos.ToString()));
  if (!CoverGrid.Contains(pos.x(), pos.y())) return;
  if (MatchBaseBlock* block = CoverGrid(pos.x(), pos.y()).get()) block->ResetBlock();
  grids.SetCover(pos.x(), pos.y(), nullptr);
}

bool MatchThreeBoard::AssignBlockToArray(EBlockLayer layer, int32_t x, int32_t y, MatchBaseBlock* block) {
  if (!isRangeGrid(x, y)) {
    Engine::Debug::LogError("failed to assign the back block to the array");
    return false;
  }
  if (layer == EBlockLayer::Back) {
    // A block of the wrong kind is stored as null and the call still returns true, so the result
    // tells only that the cell is on the grid.
    grids.SetBack(x, y, IsBackLayerBlock(block) ? block : nullptr);
  } else if (layer == EBlockLayer::Mid) {
    // The cast gives null for a null block as well, so passing null is the way to empty the cell.
    grids.SetBlock(x, y, dynamic_cast<MatchThreeBlock*>(block));
  }
  return true;
}

bool MatchThreeBoard::AssignBlockToArray(EBlockLayer layer, const TileCoordinate* tilePos, MatchBaseBlock* block) {
  if (tilePos == nullptr) {
    Engine::Debug::LogError("failed to assign the back block to the array");
    return false;
  }
  return AssignBlockToArray(layer, tilePos->x(), tilePos->y(), block);
}

bool MatchThreeBoard::IsBlockMatchesGivenType(int32_t x, int32_t y, EBlockType blockType) const {
  const MatchThreeBlock* block = GetBlock(x, y);
  // A cleared tile can still sit in the grid, so it is ruled out before its type is compared.
  return block != nullptr && !block->cleared() && block->blockType() == blockType;
}

bool MatchThreeBoard::IsBlockDestroyable(int32_t i, int32_t j) const {
  const MatchThreeBlock* block = GetBlock(i, j);
  return block != nullptr && block->IsDestroyable();
}

bool MatchThreeBoard::IsBlockDestroyableByPowerTile(int32_t i, int32_t j) const {
  const MatchThreeBlock* block = GetBlock(i, j);
  return block != nullptr && block->IsDestroyableByPowerTile();
}

bool MatchThreeBoard::IsFenceBlock(int32_t i, int32_t j) const {
  // A fence object without links does not count as a fence.
  return FenceGrid.Contains(i, j) && FenceGrid(i, j) && FenceGrid(i, j)->LinkedCount() > 0;
}

bool MatchThreeBoard::IsFenceBetween(const TileCoordinate& p1, const TileCoordinate& p2) const {
  // The list of fences is searched first, then the fences stored at the two cells themselves.
  // Either cell may be off the grid; it is then skipped.
  for (const auto& fence : FenceBlocks)
    if (fence && fence->Contains(&p1, &p2)) return true;
  for (const TileCoordinate* p : {&p1, &p2}) {
    if (!FenceGrid.Contains(p->x(), p->y())) continue;
    const auto& fence = FenceGrid(p->x(), p->y());
    if (fence && fence->Contains(&p1, &p2)) return true;
  }
  return false;
}

// The first group that accepts the type decides where to count, so the order of the tests matters
// if a type belongs to two. Hidden, cover and child types are counted in their own grids; front
// and back types are read from the mid tiles, so a cell without a mid tile adds nothing for them.
// The colour narrows mid types only, and None there means any colour. A type in no group gives 0.
int32_t MatchThreeBoard::GetCountAlive(EBlockType eBlockType, EColorType eColorType) const {
  int32_t count = 0;
  const auto countMid = [&](auto&& accept) {
    ForEachBlock([&](const MatchThreeBlock* block) {
      if (accept(*block)) ++count;
    });
  };
  if (MatchBlockHelper::IsHiddenType(eBlockType)) {
    count = CountOfType(HiddenGrid, eBlockType);
  } else if (MatchBlockHelper::IsMidType(eBlockType)) {
    countMid([&](const MatchThreeBlock& b) {
      return b.blockType() == eBlockType && (eColorType == EColorType::None || b.ColorType() == eColorType);
    });
  } else if (MatchBlockHelper::IsFrontType(eBlockType)) {
    countMid([&](const MatchThreeBlock& b) { return b.ForeType() == eBlockType; });
  } else if (MatchBlockHelper::IsCoverType(eBlockType)) {
    count = CountOfType(CoverGrid, eBlockType);
  } else if (MatchBlockHelper::IsBackType(eBlockType)) {
    countMid([&](const MatchThreeBlock& b) { return b.BackType() == eBlockType; });
  } else if (MatchBlockHelper::IsChildType(eBlockType)) {
    count = CountOfType(ChildGrid, eBlockType);
  }
  return count;
}

Engine::Color MatchThreeBoard::GetBlockColor(int32_t x, int32_t y) const {
  const MatchThreeBlock* block = GetBlock(x, y);
  return block ? block->GetMaterialRecolor() : Engine::Color::white();
}

void MatchThreeBoard::DumpBoard(const std::string& label) const {
  Engine::Debug::Log("====================== " + label + " ============================");
  // Only regular tiles that are neither wall nor gap are listed, so the dump is not a full picture
  // of the grid.
  for (const MatchThreeBlock* block : BlockGridAll())
    if (block->blockType() == EBlockType::RegularTile && !block->wall && !block->gap) Engine::Debug::Log(block->PosInfo());
}

void MatchThreeBoard::ClearScoreGrid() { grids.ClearScores(); }
void MatchThreeBoard::ClearCoinGrid() { grids.ClearCoins(); }

Vector3 MatchThreeBoard::gridStartPoint() const { return Setting ? Setting->gridStartPoint : Vector3{-1, -1, 10}; }

int32_t MatchThreeBoard::PowerTileChargeFullValue() const {
  // Without a setting or a level the full value is 0, which PowerTileChargePercent must allow for.
  return Setting && activeLevel ? Setting->GetFullValueChargePoint(*activeLevel) : 0;
}

float MatchThreeBoard::PowerTileChargePercent() const {
  const int32_t full = PowerTileChargeFullValue();
  // Gives a fraction, not a number up to 100: 30 points of 120 give 0.25. The test for 0 avoids a
  // division by zero, and the result is not capped at 1.
  return full == 0 ? 0.0f : static_cast<float>(PowerTileChargePoints) / static_cast<float>(full);
}

int32_t MatchThreeBoard::GetCountDynamicObject(DynamicObjectKind kind) const {
  return static_cast<int32_t>(std::count_if(dynamicObjects.begin(), dynamicObjects.end(),
                                            [&](const IDynamicObject* obj) { return obj->DynamicKind() == kind; }));
}

void MatchThreeBoard::RegisterDyanmicObject(IDynamicObject* obj) {
  // A second registration is dropped, so one object counts once in DynamicObjects and
  // GetCountDynamicObject.
  if (obj == nullptr || std::find(dynamicObjects.begin(), dynamicObjects.end(), obj) != dynamicObjects.end()) return;
  dynamicObjects.push_back(obj);
}

void MatchThreeBoard::UnregisterDynamicObject(IDynamicObject* obj) {
  if (obj == nullptr) return;
  // The list does not own its objects, so each must be taken off before it is destroyed, or the
  // next count reads a dead pointer. An object that is not listed changes nothing.
  dynamicObjects.erase(std::remove(dynamicObjects.begin(), dynamicObjects.end(), obj), dynamicObjects.end());
}

void MatchThreeBoard::AddTargetted(MatchBaseBlock* target, MatchBaseBlock* attacker) {
  if (target == nullptr || attacker == nullptr) return;
  // The record takes the attacker first and the target second, the reverse of this method's
  // parameters.
  turn.AddTargetted({attacker, target, target->blockType(), target->ColorType()});
}

void MatchThreeBoard::RemoveTarggeted(const MatchBaseBlock* attacker) {
  turn.RemoveTargetted(attacker);
}

void MatchThreeBoard::CollectGlowBug() {
  for (MatchThreeBlock* block : BlockGridAll()) {
    // The type is read from the piece held by PieceBase, not from the block's own blockType(), and
    // a block without a PieceBase is passed over.
    if (block->PieceBase == nullptr || block->PieceBase->piece().blockType != EBlockType::Glowbug) continue;
    block->SetBlockState(BlockState::None, 0.0f);
    // Nothing is removed here: the block stays in its cell with the mark set.
    block->delayedClear = true;
  }
}

}  // namespace Harrowind::TQV::MatchThree
