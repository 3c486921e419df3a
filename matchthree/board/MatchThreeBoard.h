#pragma once
// The board of one level: its layered grids of blocks and the receiver of the blocks' hooks. This
// holds the grids, the look-ups, the targeted-block records and the block hooks that the block
// model calls; the board's states, input, damage and refill build on it.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "matchthree/board/MatchThreeState.h"
#include "matchthree/board/blocks/IBoardHandler.h"
#include "matchthree/board/cells/Grid2D.h"
#include "matchthree/board/cells/TileCoordinate.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Harrowind::TQV::Levels {
class PuzzleBlockSettings;
}

namespace Harrowind::TQV::MatchThree {

class MatchBaseBlock;
class MatchThreeBlock;
class MatchThreeGameSetting;

// One targeted block: who aims at it and what it was when aimed at.
struct TargetInfo {
  Engine::Ref<MatchBaseBlock> attacker;
  Engine::Ref<MatchBaseBlock> target;
  EBlockType type = EBlockType::None;
  EColorType color = EColorType::None;
};

class MatchThreeBoard : public Engine::Component, public IBoardHandler {
 public:
  int32_t gridX = 0;
  int32_t gridY = 0;
  Grid2D<Engine::Ref<MatchThreeBlock>> BlockGrid;
  Grid2D<Engine::Ref<MatchBaseBlock>> BackGrid;
  Grid2D<Engine::Ref<MatchBaseBlock>> CoverGrid;
  Grid2D<Engine::Ref<MatchBaseBlock>> ChildGrid;
  std::vector<TargetInfo> targettedList;
  std::shared_ptr<MatchThreeGameSetting> Setting;
  std::shared_ptr<Levels::PuzzleBlockSettings> BlockSetting;
  // Cleared blocks counted through the hook, by type and colour.
  std::map<std::pair<EBlockType, EColorType>, int32_t> clearedCounts;

  // Empty grids of the size.
  void ResizeGrids(int32_t width, int32_t height);

  MatchThreeState Current() const { return current_; }
  MatchThreeState Previous() const { return previous_; }
  void ChangeState(MatchThreeState state);

  MatchThreeBlock* GetBlock(int32_t x, int32_t y) const;
  MatchThreeBlock* GetBlock(const TileCoordinate& cell) const { return GetBlock(cell.x(), cell.y()); }
  MatchBaseBlock* GetBackBlock(int32_t x, int32_t y) const;
  MatchBaseBlock* GetBackBlock(const TileCoordinate& cell) const { return GetBackBlock(cell.x(), cell.y()); }
  MatchBaseBlock* GetCoverBlock(int32_t x, int32_t y) const;
  MatchBaseBlock* GetCoverBlock(const TileCoordinate& cell) const { return GetCoverBlock(cell.x(), cell.y()); }
  MatchBaseBlock* GetChildBlock(int32_t x, int32_t y) const;
  // Every mid block, x outer, y inner.
  std::vector<MatchThreeBlock*> BlockGridAll() const;

  // Records the target with its current type and colour, when both are present.
  void AddTargetted(MatchBaseBlock* target, MatchBaseBlock* attacker);
  void RemoveTarggeted(const MatchBaseBlock* attacker);
  int32_t GetClearedBlockCount(EBlockType type, EColorType color, bool includeTargeted) const;
  // Every glowbug goes back to the None state and is marked for a delayed clear.
  void CollectGlowBug();

  bool OnDetonatAnimation(const PuzzlePiece& piece, const BlockObject* blockObject, float delayTime) override;
  void OnPostDestroyEffect(const PuzzlePiece& piece, const BlockObject* blockObject, float delayTime) override;
  void IncClearBlockCount(const PuzzlePiece& piece, const BlockObject* pos, bool notifyClear) override;

 private:
  MatchThreeState current_ = MatchThreeState::None;
  MatchThreeState previous_ = MatchThreeState::None;
};

}  // namespace Harrowind::TQV::MatchThree
