/*
 * Ties two scene anchors to the act stage's hit markers and hands out their world positions. Start
 * launches a routine that waits frame by frame, first for the game controller and then for a
 * current stage, and parents the anchors to the markers it finds. On the way it subscribes to the
 * board's charge notices, keeping the board and the token so that OnDestroy can take the listener
 * off again.
 */
#include "matchthree/play/MatchThreeHUD.h"

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/play/ActStageManager.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Transform.h"

namespace Harrowind::TQV::MatchThree {

namespace {

// A missing object gives a default vector instead of a failure; the z of the position is dropped.
Engine::Vector2 WorldXY(const Engine::GameObject* object) {
  if (object == nullptr) return {};
  const Engine::Vector3 at = object->transform()->position();
  return {at.x, at.y};
}

// Zeroing the local position after the change of parent puts the anchor exactly on the marker, and
// from then on it moves with it.
void Attach(Engine::GameObject* anchor, Engine::Transform* marker) {
  if (anchor == nullptr) return;
  anchor->transform()->SetParent(marker, false);
  anchor->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

}  // namespace

Engine::Vector2 MatchThreeHUD::TargetBossPosition() const { return WorldXY(TargetBossPos.get()); }
Engine::Vector2 MatchThreeHUD::DamagaBossPosition() const { return WorldXY(DamageBossPos.get()); }

void MatchThreeHUD::Start() { StartRoutine(Anchor()); }

// The listener is removed only if a board was heard and still exists.
void MatchThreeHUD::OnDestroy() {
  if (MatchThreeBoard* board = chargeBoard_.get()) board->RaningbowBombChargeListener.Remove(chargeToken_);
  SingletonMono::OnDestroy();
}

// The listener holds a Ref and looks the HUD up at each notice, because the board can outlive the
// HUD.
void MatchThreeHUD::HearCharge(MatchThreeBoard* board) {
  if (board == nullptr) return;
  const Engine::Ref<MatchThreeHUD> self(this);
  chargeToken_ = board->RaningbowBombChargeListener.Add([self](float rate) {
    if (MatchThreeHUD* hud = self.get()) hud->OnUpdatedRaningbowBombCharge(rate);
  });
  chargeBoard_ = board;
}

Engine::Routine MatchThreeHUD::Anchor() {
  while (MatchThreeGame::Instance() == nullptr) co_await Engine::Wait::NextFrame();
  // The board's charge notices are heard and change nothing here.
  HearCharge(MatchThreeGame::Instance()->board.get());
  while (ActStageManager::Instance() == nullptr || ActStageManager::Instance()->Current() == nullptr)
    co_await Engine::Wait::NextFrame();
  ActStageHolder* stage = ActStageManager::Instance()->Current();
  Engine::Transform* target = nullptr;
  Engine::Transform* damage = nullptr;
  // Placing the stage moved its markers beside it under the stage root, which holds only the
  // current stage. The last marker of an id wins.
  Engine::Transform* root = stage->transform()->parent();
  Engine::GameObject* searched = root != nullptr ? root->gameObject() : stage->gameObject();
  for (TransformInfo* marker : searched->GetComponentsInChildren<TransformInfo>(false)) {
    if (marker->id == TransformInfo::TransformId::hitTargetPoint) target = marker->transform();
    if (marker->id == TransformInfo::TransformId::hitDamagePoint) damage = marker->transform();
  }
  // Each anchor is moved on its own, so a stage with one marker moves just that one.
  if (target != nullptr) Attach(TargetBossPos.get(), target);
  if (damage != nullptr) Attach(DamageBossPos.get(), damage);
}

}  // namespace Harrowind::TQV::MatchThree
