#pragma once
// The states beside the swap loop: SelectBlock waits for an in-level booster's target tile;
// BoosterAnim fires the booster on its target; LazySusan turns the turntables after a spent move;
// SpawnSpellBook throws the spell book once the charge bar is full.
#include <cstdint>
#include <memory>
#include <vector>

#include "matchthree/board/cells/TileCoordinate.h"
#include "matchthree/play/states/BaseMatchThreeGameState.h"
#include "platform/engine/Ref.h"

namespace Harrowind::TQV::MatchThree {

class BoosterAnimationController;
class LazySusanBlock;

class MatchThreeGameStateSelectBlock : public BaseMatchThreeGameState {
 public:
  explicit MatchThreeGameStateSelectBlock(MatchThreeBoard& context)
      : BaseMatchThreeGameState(context, MatchThreeState::SelectBlock) {}
  void OnLeave() override {}
  void OnUpdate() override {}
};

class MatchThreeGameStateBoosterAnim : public BaseMatchThreeGameState {
 public:
  explicit MatchThreeGameStateBoosterAnim(MatchThreeBoard& context)
      : BaseMatchThreeGameState(context, MatchThreeState::BoosterAnim) {}

  Engine::Ref<BoosterAnimationController> boosterHelper;

  void OnEnter() override;
  void OnLeave() override {}
  void OnUpdate() override;
};

class MatchThreeGameStateLazySusan : public BaseMatchThreeGameState {
 public:
  explicit MatchThreeGameStateLazySusan(MatchThreeBoard& context)
      : BaseMatchThreeGameState(context, MatchThreeState::LazySusan) {
    tempBlocks.reserve(4);
  }

  std::vector<TileCoordinate> tempBlocks;
  // The turntables set turning at entry.
  std::vector<std::shared_ptr<LazySusanBlock>> LazySusanBlocks;

  // The turntable's cells in ring order: rows from its anchor downwards, the first row left to
  // right for spin direction 0 (right to left otherwise), the other rows the other way.
  static std::vector<TileCoordinate> RingCells(const MatchThreeBoard& board, const LazySusanBlock& turntable);

  void OnEnter() override;
  void OnLeave() override;
  void OnUpdate() override;
};

class MatchThreeGameStateSpawnSpellBook : public BaseMatchThreeGameState {
 public:
  explicit MatchThreeGameStateSpawnSpellBook(MatchThreeBoard& context)
      : BaseMatchThreeGameState(context, MatchThreeState::SpawnSpellbook) {}

  // Engine time at entry.
  float timeStamp = 0.0f;
  // 1 waiting to throw, 2 thrown.
  int32_t step = 0;

  bool IsElapsed(float thresold) const;

  void OnEnter() override;
  void OnLeave() override {}
  void OnUpdate() override;
};

}  // namespace Harrowind::TQV::MatchThree
