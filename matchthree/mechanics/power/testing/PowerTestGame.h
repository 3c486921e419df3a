#pragma once
// Test support: a level controller stand-in with the answers power tiles ask for beyond the plain
// stand-in's: the swap booster, the objective a TNT prefers, the flying homing bombs it is asked
// to send, and the spell-book throw (started at once when asked).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/KeyId.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "platform/engine/GameObject.h"
#include "testing/board/BoardTestRig.h"

namespace Harrowind::TQV::MatchThree {

class PowerTestGame : public FakeGame {
 public:
  struct HomingBomb {
    TileCoordinate from;
    float delay = 0.0f;
    EBlockType attached = EBlockType::None;
  };

  bool swapBooster = false;
  int32_t objectiveIndex = -1;
  EBlockType objectiveType = EBlockType::None;
  bool throwAtOnce = true;
  int throwsShown = 0;
  std::vector<HomingBomb> homingBombs;

  bool IsSwapBoosterActive() const override { return swapBooster; }
  int32_t VictoryConditionNum(const TileCoordinate&, EBlockType& blockType) const override {
    blockType = objectiveType;
    return objectiveIndex;
  }
  void SpawnHomingBomb(MatchThreeBlock& from, const std::shared_ptr<KeyId>&, float delay,
                       EBlockType attached) override {
    const BlockObject* cell = from.tilePos();
    homingBombs.push_back({cell ? TileCoordinate(cell->x(), cell->y()) : TileCoordinate(0, 0), delay, attached});
  }
  void ShowSpellBookThrowAnimaton(std::function<void()> throwStart) override {
    ++throwsShown;
    if (throwAtOnce && throwStart) throwStart();
  }

  // A stand-in bound to the board as its level controller.
  static PowerTestGame* InstallOn(MatchThreeBoard& board) {
    auto* game = Engine::GameObject::Create("PowerTestGame")->AddComponent<PowerTestGame>();
    board.matchGame = game;
    return game;
  }
};

}  // namespace Harrowind::TQV::MatchThree
