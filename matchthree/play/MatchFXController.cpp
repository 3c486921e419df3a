#include "matchthree/play/MatchFXController.h"

#include <algorithm>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/mechanics/bees/Bees.h"
#include "matchthree/mechanics/homing/HomingBomb.h"
#include "platform/engine/GameObject.h"

namespace Harrowind::TQV::MatchThree {

HomingBomb* MatchFXController::SpawnHomingBomb(const MatchThreeBlock& from, float delay, EBlockType attached) {
  MatchThreeBoard* target = board.get();
  if (target == nullptr || from.tilePos() == nullptr) return nullptr;
  HomingBomb* bomb = nullptr;
  for (const auto& ref : bombs_)
    if (HomingBomb* free = ref.get(); free != nullptr && free->released()) {
      bomb = free;
      break;
    }
  if (bomb == nullptr) {
    auto* object = Engine::GameObject::Create("HomingBomb");
    if (Engine::GameObject* parent = gameObject()) object->transform()->SetParent(parent->transform(), false);
    bomb = object->AddComponent<HomingBomb>();
    bomb->onReleased = [](HomingBomb& done) { done.gameObject()->SetActive(false); };
    bombs_.emplace_back(bomb);
  }
  bomb->Initial(*target, *from.tilePos(), delay, attached);
  return bomb;
}

Bees* MatchFXController::SpawnBees(const TileCoordinate& owner, MatchThreeBlock& target) {
  MatchThreeBoard* on = board.get();
  if (on == nullptr || target.tilePos() == nullptr) return nullptr;
  Bees* hop = nullptr;
  for (const auto& ref : bees_)
    if (Bees* free = ref.get(); free != nullptr && free->released()) {
      hop = free;
      break;
    }
  if (hop == nullptr) {
    auto* object = Engine::GameObject::Create("Bees");
    if (Engine::GameObject* parent = gameObject()) object->transform()->SetParent(parent->transform(), false);
    hop = object->AddComponent<Bees>();
    hop->onReleased = [](Bees& done) { done.gameObject()->SetActive(false); };
    bees_.emplace_back(hop);
  }
  hop->Initial(*on, owner, target, 0.0f);
  return hop;
}

int32_t MatchFXController::ActiveHomingBombs() const {
  return static_cast<int32_t>(std::count_if(bombs_.begin(), bombs_.end(), [](const Engine::Ref<HomingBomb>& ref) {
    return ref.get() != nullptr && !ref->released();
  }));
}

}  // namespace Harrowind::TQV::MatchThree
