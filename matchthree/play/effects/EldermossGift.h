#pragma once
// The win-streak gift: it flies in from the left, opens, throws each power-up onto a cell of the
// board and flies out to the right. Board input is held while the gift and its rewards fly.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/TileCoordinate.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"

namespace Engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Harrowind::TQV::MatchThree {

class MatchThreeBoard;

// One thrown power-up: it flies from the gift to its cell, which turns into the power-up.
class EldermossGiftReward : public Engine::Cloneable<EldermossGiftReward, Engine::MonoBehaviour> {
 public:
  int32_t x = 0;
  int32_t y = 0;
  EBlockType blockType = EBlockType::None;
  Engine::Ref<Engine::SpriteRenderer> spr;
  Engine::Vector3 targetPosition;
  Engine::Ref<MatchThreeBoard> board;


  void ActivateEldermossGift();
  bool Landed() const { return landed_; }

 private:
  Engine::Routine Fly();
  bool landed_ = false;
};

class EldermossGift : public Engine::Cloneable<EldermossGift, Engine::MonoBehaviour> {
 public:
  // Seconds between two throws.
  static constexpr float ThrowInterval = 0.3f;

  Engine::Ref<MatchThreeBoard> board;
  std::vector<Engine::Ref<EldermossGiftReward>> gifts;
  Engine::Ref<Engine::SpriteRenderer> renderer;
  std::vector<std::string> eldermossGiftSpritesClose;
  std::vector<std::string> eldermossGiftSpritesOpen;
  Engine::Ref<Engine::ParticleSystem> effect;
  Engine::Vector3 centerPoint;
  int32_t streakCount = 1;


  // Starts the drop: candidates are the shuffled cells fit for a drop.
  void DeployPowerups(const std::vector<EBlockType>& powerups, const std::vector<TileCoordinate>& candidates,
                      MatchThreeBoard* target);
  // The cells thrown onto so far, in order.
  const std::vector<TileCoordinate>& Thrown() const { return thrown_; }

 protected:
  void Update() override;

 private:
  void PrepareRewards();
  void ShowSprite(const std::vector<std::string>& sprites);
  Engine::Routine Throw();
  void Leave();

  std::vector<EBlockType> powerups_;
  std::vector<TileCoordinate> candidates_;
  std::vector<TileCoordinate> thrown_;
  bool firstUpdate_ = true;
};

}  // namespace Harrowind::TQV::MatchThree
