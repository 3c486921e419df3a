// Smaller operations of the level controller: the boss hit of a cleared tile, the objective
// counters of the legacy HUD, the HUD anchors effects fly to, the trophy-room warning and the
// layer of an object tree.
#include <array>
#include <string>
#include <vector>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/play/ILevelHud.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/MatchThreeHUD.h"
#include "session/ports/EventsPort.h"
#include "matchthree/play/MatchThreeObjectivesManager.h"
#include "matchthree/play/camera/MatchThreeCamera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/TileData.h"

namespace Harrowind::TQV::MatchThree {

// Turns cleared tiles into boss hits, writes objective counters to the HUD and finds the world
// points that effects fly to. In a boss level a cleared tile goes from here to TryBossAttackBy,
// which books the hit as progress on the boss objective and then shows the new health; BossAttack
// tiles are left out. The position methods ask the current HUD on each call and fall back to
// TargetPosDefault when the HUD or camera is missing or the slot is out of range.
void MatchThreeGame::OnMatchBlockCleared(const PuzzlePiece& piece, const TileCoordinate& /*tilepos*/) {
  if (!activeLevel || activeLevel->setting.levelType != ELevelType::BossAttack) return;
  if (piece.blockType == EBlockType::BossAttack) return;
  TryBossAttackBy(piece);
}

// A tile hits only if it counts towards an active objective of the level. The boss index is
// checked against the victory conditions first, because it is used to index them below.
void MatchThreeGame::TryBossAttackBy(const PuzzlePiece& piece) {
  MatchThreeBoard* owner = board.get();
  const int32_t bossIndex = BossObjectiveIndex();
  if (owner == nullptr || !activeLevel || bossIndex < 0 ||
      bossIndex >= static_cast<int32_t>(activeLevel->victoryConditions.size()) || piece.blockType == EBlockType::Cupcake)
    return;
  const auto row = DataTable::Get<TileData::Data>(piece.blockType);
  const bool destroyable = row && row->IsDestroyable();
  EUIObjectiveTypes type = MatchBlockHelper::GetObjectiveType(piece, destroyable ? -1 : 0);
  // Second try by block type and colour alone, for a piece whose full form matches no objective
  // type.
  if (type == EUIObjectiveTypes::None) type = MatchBlockHelper::GetObjectiveType(piece.blockType, piece.colorType, 0);
  const std::optional<int32_t> goal = ActiveObjectiveGoal(type);
  if (!goal) return;
  // An objective already exceeded deals no hit, unless it has no goal limit.
  if (owner->GetRemainBlockCount(type, piece) < 0 && *goal != -1) return;
  // The hit is booked as one more cleared block of the boss objective's own piece. Health is read
  // afterwards, so the HUD already shows this hit.
  owner->IncClearBlockCount(activeLevel->victoryConditions[static_cast<size_t>(bossIndex)].piece, nullptr, false);
  int32_t curr = 0;
  int32_t max = 0;
  owner->TryGetBossHealth(curr, max);
  if (ILevelHud* hud = ILevelHud::Current()) hud->UpdateBossHealth(curr, max);
}

void MatchThreeGame::UpdateObjectiveUI() {
  if (ILevelHud* hud = ILevelHud::Current(); hud != nullptr && objectives()) {
    ILevelHud::Texts texts;
    std::array<bool, ILevelHud::SlotCount> met{};
    int32_t slot = 0;
    // Taken by reference because the fresh state is written back into the objective.
    for (ObjectiveInfo& info : objectives()->ActiveObjectives) {
      // The slot number moves on even for an objective without a goal, so the others keep their
      // places: if the second of three has goal 0, the third still goes to index 2.
      const auto i = static_cast<size_t>(slot++);
      if (info.goal < 1) continue;
      info.state = objectives()->GetObjectiveState(info);
      // A fifth objective keeps counting but has no slot on the HUD.
      if (i >= texts.size()) continue;
      // Coins in a bonus level show the number that has arrived, not the counted state.
      const bool coins = IsTypeOfBonusLevel() && info.type == EUIObjectiveTypes::Coin;
      texts[i] = std::to_string(coins ? info.arrived : info.state);
      met[i] = objectives()->GetObjectiveSuccess(info);
    }
    hud->UpdateObjectiveInfo(texts, met);
  }
  // Cleared even without a HUD or objectives; otherwise HandleUI would try again in every idle
  // frame.
  IsDirtyObjectiveUI = false;
}

// Prefers the game's own camera and takes the shared instance only when there is none.
Vector3 MatchThreeGame::HudPoint(Engine::Vector2 screen) const {
  const MatchThreeCamera* camera = matchCamera.get();
  if (camera == nullptr) camera = MatchThreeCamera::Instance();
  if (camera == nullptr) return TargetPosDefault;
  return camera->ScreenToWorldPoint(Engine::Vector3{screen.x, screen.y, 0.0f});
}

Vector3 MatchThreeGame::SpellbookChargerPosition() const {
  const ILevelHud* hud = ILevelHud::Current();
  return hud != nullptr ? HudPoint(hud->getRainbowBombChargerLocation()) : TargetPosDefault;
}

Vector3 MatchThreeGame::VictoryConditionPosition(int32_t num) const {
  const ILevelHud* hud = ILevelHud::Current();
  // Slots count from zero, so SlotCount itself is already out of range.
  if (hud == nullptr || num < 0 || num >= ILevelHud::SlotCount) return TargetPosDefault;
  return HudPoint(hud->getTargetLocation(num));
}

Vector3 MatchThreeGame::RewardsPosition(int32_t num) const {
  const ILevelHud* hud = ILevelHud::Current();
  if (hud == nullptr || num < 0 || num >= ILevelHud::SlotCount) return TargetPosDefault;
  return HudPoint(hud->getRewardLocation(num));
}

Vector3 MatchThreeGame::BossHeadPosition() const {
  if (const MatchThreeHUD* anchors = MatchThreeHUD::Instance()) {
    const Engine::Vector2 head = anchors->TargetBossPosition();
    // This anchor's coordinates are used as they are. The HUD's boss location below is a screen
    // point and has to go through the camera.
    return {head.x, head.y, 0.0f};
  }
  const ILevelHud* hud = ILevelHud::Current();
  return hud != nullptr ? HudPoint(hud->getBossHeadLocation()) : TargetPosDefault;
}

// True means the warning has taken over and will call callbackOk itself, so the caller must not
// open its own question. HandleUI relies on this when a quit is requested.
bool MatchThreeGame::CheckAndOpenWarningMessageBox(std::function<void()> callbackOk, const ArgBundle& arg,
                                                   bool autoConfirmFirstLevel) {
  // Only a trophy-room reset event takes the decision over.
  return Ports::LiveEvents().ResetWarning(currentEventObj(), std::move(callbackOk), arg, autoConfirmFirstLevel);
}

// Sets the object itself first and then its children, depth first, inactive or not. A null object
// ends the call quietly.
void MatchThreeGame::RecursiveSetLayer(Engine::GameObject* go, int32_t layer) {
  if (go == nullptr) return;
  go->layer = layer;
  Engine::Transform* transform = go->transform();
  for (int32_t i = 0; i < transform->childCount(); ++i) RecursiveSetLayer(transform->GetChild(i)->gameObject(), layer);
}

}  // namespace Harrowind::TQV::MatchThree
