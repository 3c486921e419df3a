/*
 * Decides which victory condition a cleared or targeted cell serves and keeps the running counts
 * of the objectives. Loading a level fills ActiveObjectives and, for a boss goal, bossObjective. A
 * clear enters through TryFlyingObjectives, which picks the condition, raises the counts at once
 * and may send a flight to the HUD or the boss; Arrive follows when the piece lands and updates
 * what the player sees. The totals of cleared pieces stay with the board and are read through
 * ClearedCount. Condition numbers index the level's victoryConditions, while HUD slots are
 * positions in ActiveObjectives, and FindActivatedIndex turns one into the other.
 */
#include "matchthree/play/MatchThreeObjectivesManager.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "foundation/core/Timer.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/catalogue/CatalogueLevelTuning.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/mechanics/groups/GroupBlockObject.h"
#include "matchthree/play/ILevelHud.h"
#include "matchthree/play/MatchFXController.h"
#include "matchthree/play/MatchThreeFinale.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/MatchThreeHUD.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/system/Format.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/Objectives.h"
#include "tuning/sheets/ParticleEffects.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using Option = MatchThreeObjectivesManager::FindOption;

// Turns the helper's out-parameter into an optional, so that a type and colour without a record
// reads as nullopt.
std::optional<Objectives::Data> ObjectiveRecord(EBlockType type, EColorType color) {
  Objectives::Data row;
  if (!MatchBlockHelper::TryGetObjectiveTypeData(row, type, color, 0)) return std::nullopt;
  return row;
}

// Whether a piece of the type flies when cleared from that layer.
bool LayerFits(EBlockLayer layer, EBlockType type, const BlockObjectLinked* hidden) {
  // Hidden is the one layer that also looks at the cell: it needs a hidden block there whose
  // IsEmptyReferred holds. A layer not named here is judged as Mid.
  switch (layer) {
    case EBlockLayer::Hidden: return MatchBlockHelper::IsHiddenType(type) && hidden && hidden->IsEmptyReferred();
    case EBlockLayer::Back: return MatchBlockHelper::IsBackType(type);
    case EBlockLayer::Top: return MatchBlockHelper::IsFrontType(type);
    case EBlockLayer::Child: return MatchBlockHelper::IsChildType(type);
    case EBlockLayer::Cover: return MatchBlockHelper::IsCoverType(type);
    default: return MatchBlockHelper::IsMidType(type);
  }
}

}  // namespace

// Null without a board or a loaded level, so callers check it before use. The level belongs to the
// board; the pointer is fetched anew for each question and not kept.
const LevelData* MatchThreeObjectivesManager::activeLevel() const {
  const MatchThreeBoard* owner = board.get();
  return owner != nullptr ? owner->activeLevel.get() : nullptr;
}

bool MatchThreeObjectivesManager::IsBossAttackLevel() const {
  const LevelData* level = activeLevel();
  return level != nullptr && level->setting.levelType == ELevelType::BossAttack;
}

bool MatchThreeObjectivesManager::IsMudLevel() const {
  const LevelData* level = activeLevel();
  return level != nullptr && level->setting.levelType == ELevelType::Mud;
}

// Unlike the two tests above, this asks the game controller and not the level's settings; without
// a controller the answer is no.
bool MatchThreeObjectivesManager::IsBonusLevel() const {
  const MatchThreeGame* game = MatchThreeGame::Instance();
  return game != nullptr && game->IsTypeOfBonusLevel();
}

bool MatchThreeObjectivesManager::IsRoundEnded() const {
  const MatchThreeGame* game = MatchThreeGame::Instance();
  return game != nullptr && game->IsEndRound;
}

// ---- set-up

void MatchThreeObjectivesManager::Create(MatchThreeBoard& target) {
  gameObject()->name = "MatchThreeObjectivesManager";
  // A repeated call with the same board adds no second listener, which would otherwise apply each
  // loaded level twice. The listener holds a Ref because the board may outlive this manager.
  if (board.get() != &target) {
    board = &target;
    const Engine::Ref<MatchThreeObjectivesManager> self(this);
    target.onApplyLoadedLevel.Add([self] {
      if (MatchThreeObjectivesManager* manager = self.get()) manager->ApplyLoadedLevel();
    });
  }
  // The table is rebuilt on each call, even for the same board. If no rows can be fetched it stays
  // empty, and ClearedOfType then answers 0 for each type.
  ObjectivePiece.clear();
  if (const auto rows = DataTable::FetchAll<Objectives::Data>()) {
    for (const Objectives::Data& row : *rows) {
      const PuzzlePiece piece(row.blockType, 0, row.colorType, ETagType::None, 1, 1);
      // One piece per objective type: a second record would make the type's counts ambiguous.
      if (!ObjectivePiece.emplace(row.objectiveType, piece).second)
        Engine::Debug::LogWarning(System::Format("[ Objective ] second record for {0} left out: {1} {2}",
                                                 row.objectiveType, row.blockType, row.colorType));
    }
  }
}

// Old objectives are dropped before the level is looked up, so that a missing level leaves none
// behind.
void MatchThreeObjectivesManager::ApplyLoadedLevel() {
  ActiveObjectives.clear();
  bossObjective.reset();
  const LevelData* level = activeLevel();
  if (level == nullptr) return;
  ActiveObjectives = level->FetchTargetObjectivesIndex(Levels::CatalogueLevelTuning());
  // Only the first boss condition becomes bossObjective, and it keeps its place in
  // victoryConditions as its index.
  for (size_t i = 0; i < level->victoryConditions.size(); ++i) {
    const VictoryCondition& condition = level->victoryConditions[i];
    if (condition.piece.blockType != EBlockType::BossAttack) continue;
    bossObjective = ObjectiveInfo(static_cast<int32_t>(i), EUIObjectiveTypes::BossAttack, condition.numValue,
                                  EBlockType::BossAttack);
    break;
  }
  // IsReadyToReact stays false until delayReact has passed after the load.
  timeHit = Engine::Time::time() + delayReact;
}

// ---- which condition a cell serves

int32_t MatchThreeObjectivesManager::ClearedCount(EBlockType type, EColorType color, bool includeTargetted) const {
  const MatchThreeBoard* owner = board.get();
  return owner != nullptr ? owner->GetClearedBlockCount(type, color, includeTargetted) : 0;
}

// For a goal of 10 the condition is open at 9 cleared and closed at 10. On a boss-attack level -1
// stays open at any count, while 0 is closed because no count lies below it.
bool MatchThreeObjectivesManager::OpenFor(const VictoryCondition& condition, int32_t cleared) const {
  // "Clear them all" (0) and "unlimited" (-1) never take pieces outside a boss-attack level.
  if (condition.numValue <= 0 && !IsBossAttackLevel()) return false;
  return cleared < condition.numValue || condition.numValue == -1;
}

// The count is taken for the type and colour passed in, but found reports the condition's own
// type. A closed condition resets found to None, so a caller trying several layers never keeps a
// stale type.
bool MatchThreeObjectivesManager::CheckConditionCount(EBlockType& found, const VictoryCondition& condition,
                                                      bool includeTargetted, EBlockType blockType,
                                                      EColorType colorType) const {
  const bool open = OpenFor(condition, ClearedCount(blockType, colorType, includeTargetted));
  found = open ? condition.piece.blockType : EBlockType::None;
  return open;
}

// Tries the layers of the cell in turn: mid block, cover, child, fore type, back, group, hidden,
// fence. The first that has the condition's type and is still open wins. A layer of the right type
// that is closed does not end the search. When nothing fits, found is None.
bool MatchThreeObjectivesManager::IsObjectiveCondition(int32_t idx, const TileCoordinate& pos, FindOption option,
                                                       EBlockType& found, bool includeTargetted) const {
  found = EBlockType::None;
  const LevelData* level = activeLevel();
  const MatchThreeBoard* owner = board.get();
  if (level == nullptr || owner == nullptr || idx < 0 || idx >= static_cast<int32_t>(level->victoryConditions.size()))
    return false;
  const VictoryCondition& condition = level->victoryConditions[static_cast<size_t>(idx)];
  const EBlockType t = condition.piece.blockType;
  const EColorType c = condition.piece.colorType;
  // The same rule as in OpenFor, asked early to spare the lookups on the board.
  if (condition.numValue <= 0 && !IsBossAttackLevel()) return false;
  const auto openFor = [&](EBlockType type, EColorType color) {
    return CheckConditionCount(found, condition, includeTargetted, type, color);
  };

  const MatchThreeBlock* mid = owner->GetBlock(pos);
  BlockObject* cell = mid != nullptr ? mid->tilePos() : nullptr;
  // A cell that belongs to a group is not judged by its mid block; the group branch further down
  // decides for it.
  const bool cellIsGroup = cell != nullptr && BlockObject::Cast<GroupBlockObject>(cell) != nullptr;
  if (mid != nullptr && !cellIsGroup) {
    // A block reserved for alteration still counts as what it was.
    const bool judgeOwn = option == Option::Clear && mid->isReservedAlter && mid->PieceBase;
    // Only a clear looks back at PieceBase; targeting takes the type and colour the block reports
    // now.
    const EBlockType midType = judgeOwn ? mid->PieceBase->piece().blockType : mid->blockType();
    const EColorType midColor = judgeOwn ? mid->PieceBase->piece().colorType : mid->ColorType();
    // A condition without a colour accepts each colour and is counted without one. A Red condition
    // takes a red tile, counts red ones, and passes over a blue tile.
    if (midType == t && (c == EColorType::None || c == midColor) && openFor(t, c)) return true;
  }
  if (const MatchBaseBlock* cover = owner->GetCoverBlock(pos); cover && cover->blockType() == t && openFor(t, EColorType::None))
    return true;
  if (const MatchBaseBlock* child = owner->GetChildBlock(pos); child && child->blockType() == t) {
    // A child is counted under the colour of the mid block in its cell, or under None when there
    // is no mid block.
    const EColorType midColor = mid != nullptr ? mid->ColorType() : EColorType::None;
    if (openFor(t, midColor)) return true;
    // When targeting, a child whose coloured count is closed gets a second chance: if the group
    // owning its cell has the same type, the count without colour decides.
    if (option == Option::Targeting && child->tilePos() != nullptr) {
      const auto head = child->tilePos()->Owner();
      const auto* group = head ? BlockObject::Cast<GroupBlockObject>(head.get()) : nullptr;
      if (group != nullptr && group->blockType() == t && openFor(t, EColorType::None)) return true;
    }
  }
  if (mid != nullptr && mid->ForeType() == t && openFor(t, EColorType::None)) return true;
  if (const MatchBaseBlock* back = owner->GetBackBlock(pos); back && back->blockType() == t && openFor(t, EColorType::None))
    return true;
  if (cellIsGroup) {
    auto* group = BlockObject::Cast<GroupBlockObject>(cell);
    // A group whose IsEmptyReferred holds no longer serves the condition, even though it still
    // owns the cell.
    if (group->blockType() == t && !group->IsEmptyReferred() && openFor(t, EColorType::None)) return true;
  }
  if (const BlockObjectLinked* hidden = owner->GetHiddenBlock(pos)) {
    const auto head = hidden->Owner();
    const auto* group = head ? BlockObject::Cast<GroupBlockObject>(head.get()) : nullptr;
    // The group's colour must fit the condition's, and the count is then taken for the group's
    // colour. This differs from the mid block, which is counted under the condition's colour.
    if (group != nullptr && group->blockType() == t && (c == EColorType::None || c == group->colorType()) &&
        openFor(t, group->colorType()))
      return true;
  }
  // The range is checked first because FenceGrid is read by coordinates, and pos may lie outside
  // the board.
  if (owner->isRangeGrid(pos.x(), pos.y())) {
    const auto& fence = owner->FenceGrid(pos.x(), pos.y());
    if (fence && fence->blockData.blockType == t && openFor(t, EColorType::None)) return true;
  }
  found = EBlockType::None;
  return false;
}

int32_t MatchThreeObjectivesManager::VictoryConditionNum(const TileCoordinate& pos, EBlockType& found,
                                                         bool includeTargetted) const {
  found = EBlockType::None;
  const MatchThreeGame* game = MatchThreeGame::Instance();
  // Once the finale has entered any mode, no cell is a target and the answer is -1.
  if (game != nullptr && game->FinaleStateFSM && game->FinaleStateFSM->endGameMode() != EndGameMode::None) return -1;
  const LevelData* level = activeLevel();
  if (level == nullptr) return -1;
  // With several open conditions for one cell the earliest in the level's list wins.
  for (int32_t i = 0; i < static_cast<int32_t>(level->victoryConditions.size()); ++i)
    if (IsObjectiveCondition(i, pos, Option::Targeting, found, includeTargetted)) return i;
  found = EBlockType::None;
  return -1;
}

bool MatchThreeObjectivesManager::IsFinalVictoryConditionBlock(int32_t foundIdx) const {
  const LevelData* level = activeLevel();
  if (level == nullptr || foundIdx < 0 || foundIdx >= static_cast<int32_t>(level->victoryConditions.size()))
    return false;
  const VictoryCondition& condition = level->victoryConditions[static_cast<size_t>(foundIdx)];
  if (condition.numValue <= 0 && !IsBossAttackLevel()) return false;
  // The 1 stands for the piece now being cleared, so the board's count must not include it yet.
  // With a goal of 10 this is true at 9 counted and false at 10.
  return condition.numValue == ClearedCount(condition.piece.blockType, condition.piece.colorType, false) + 1;
}

bool MatchThreeObjectivesManager::TryGetVictoryCondition(EBlockType blockType, VictoryCondition& condition) const {
  // The output is reset first, so a false answer leaves a default condition and not the caller's
  // old one.
  condition = VictoryCondition{};
  const LevelData* level = activeLevel();
  if (level == nullptr) return false;
  for (const VictoryCondition& c : level->victoryConditions) {
    // Only the type is compared: with goals for two colours of one type, the first listed is
    // returned.
    if (c.piece.blockType != blockType) continue;
    condition = c;
    return true;
  }
  return false;
}

// Turns a condition number into a position in ActiveObjectives, which is also the HUD slot. If the
// active entries have the indices 0 and 2, then 2 gives slot 1 and 1 gives -1.
int32_t MatchThreeObjectivesManager::FindActivatedIndex(int32_t idx) const {
  for (size_t i = 0; i < ActiveObjectives.size(); ++i)
    if (ActiveObjectives[i].index == idx) return static_cast<int32_t>(i);
  return -1;
}

// The pointer leads into ActiveObjectives and is good only until that list changes, as it does
// when a level is applied.
ObjectiveInfo* MatchThreeObjectivesManager::FindActivatedInfoByIndex(int32_t idx) {
  const int32_t at = FindActivatedIndex(idx);
  return at < 0 ? nullptr : &ActiveObjectives[static_cast<size_t>(at)];
}

// True means that exit pieces alone are still missing, or nothing at all, in which case the list
// is empty. The first unmet goal of another kind empties the list and gives false. Two unmet goals
// of one type list it twice.
bool MatchThreeObjectivesManager::UnmetExitObjectives(std::vector<EBlockType>& types) const {
  types.clear();
  for (const ObjectiveInfo& objective : ActiveObjectives) {
    if (objective.goal <= 0 || GetObjectiveSuccess(objective)) continue;
    if (!Levels::PuzzleBlockSettings::IsExitType(objective.blockType)) {
      types.clear();
      return false;
    }
    types.push_back(objective.blockType);
  }
  return true;
}

// ---- counting a cleared piece

Vector3 MatchThreeObjectivesManager::TargetOf(int32_t idx, bool bossMode) const {
  const MatchThreeGame* game = MatchThreeGame::Instance();
  const Vector3 fallback = game != nullptr ? game->TargetPosDefault : Vector3{4.0f, 12.0f, 0.0f};
  // The boss's head rides the stage's hit marker when the level scene has its anchors.
  if (bossMode && game != nullptr && MatchThreeHUD::Instance() != nullptr) return game->BossHeadPosition();
  ILevelHud* hud = ILevelHud::Current();
  Engine::Camera* camera = Engine::Camera::main();
  // The HUD gives screen points, so without a camera to turn them into world points its answer is
  // of no use and the default point serves.
  if (hud == nullptr || camera == nullptr) return fallback;
  Engine::Vector2 screen;
  if (bossMode) {
    screen = hud->getBossHeadLocation();
  } else {
    const int32_t slot = FindActivatedIndex(idx);
    // Only four slots: later objectives fly to the default point.
    if (slot < 0 || slot >= ILevelHud::SlotCount) return fallback;
    screen = hud->getTargetLocation(slot);
  }
  // The depth is set to 0 so that the target lies in the plane z = 0 whatever the camera returns.
  const Engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  return {world.x, world.y, 0.0f};
}

// Returns false, with nothing counted, when no open condition fits the piece. Otherwise it counts
// the piece at once, starts a flight if its type has one, and schedules Arrive. The level is
// declared won here, at the clear, without waiting for the landing.
bool MatchThreeObjectivesManager::TryFlyingObjectives(EBlockLayer layer, EBlockType blockType,
                                                      const TileCoordinate& cell, float delayTime, FindOption option) {
  const LevelData* level = activeLevel();
  MatchThreeBoard* owner = board.get();
  if (level == nullptr || owner == nullptr) return false;
  int32_t idx = -1;
  for (int32_t i = 0; i < static_cast<int32_t>(level->victoryConditions.size()); ++i) {
    EBlockType found = EBlockType::None;
    // Three things must agree: the cell serves the condition, the type found is the one cleared,
    // and that type belongs to the layer being cleared. Otherwise another layer of the same cell
    // could be credited with this clear.
    if (IsObjectiveCondition(i, cell, option, found, false) && found == blockType &&
        layer == MatchBlockHelper::FindBlockLayer(blockType)) {
      idx = i;
      break;
    }
  }
  if (idx < 0) return false;

  const VictoryCondition& condition = level->victoryConditions[static_cast<size_t>(idx)];
  const BlockObjectLinked* hidden = owner->GetHiddenBlock(cell);
  // After the round has ended, pieces no longer fly to the boss or count as hits on it.
  const bool bossMode = IsBossAttackLevel() && !IsRoundEnded();
  MatchThreeGame* game = MatchThreeGame::Instance();

  // The flight: a piece of a flying type, or any piece at the boss, leaving from its layer.
  const auto record = ObjectiveRecord(condition.piece.blockType, condition.piece.colorType);
  bool flies = false;
  if (record && (bossMode || Levels::PuzzleBlockSettings::IsFlyingType(blockType)) && LayerFits(layer, blockType, hidden)) {
    // The controller is told of an exit piece even if its record has no particle effect, since
    // flies is settled only afterwards.
    if (layer == EBlockLayer::Mid && Levels::PuzzleBlockSettings::IsExitType(blockType) && game != nullptr)
      game->OnEventMatchPuzzeItem();
    flies = record->particleEffect != ParticleEffectType::ParticleEffect_None;
  }
  // Used as it stands by pieces that do not fly; a negative delay counts as none. A flight
  // replaces it below.
  float arriveAfter = std::max(delayTime, 0.0f);
  if (flies) {
    auto flight = std::make_unique<Flight>();
    flight->conditionIndex = idx;
    flight->blockType = blockType;
    flight->from = cell;
    flight->target = TargetOf(idx, bossMode);
    const auto row = DataTable::Get<ParticleEffects::Data>(record->particleEffect);
    const auto* setting = row ? row->setting.get() : nullptr;
    const float start = (setting != nullptr ? setting->delayTime : 0.0f) + delayTime;
    // Half the random range is added to the duration. With a setting of delay 0.2, duration 0.6
    // and range 0.4, and a delayTime of 0.1, the start is 0.3, the travel 0.8 and the arrival 1.1.
    // Without a setting the travel is 0.5.
    const float travel = setting != nullptr ? setting->duringTime + setting->randomRange * 0.5f : 0.5f;
    // The effect is only the picture: without an effects controller the flight is still registered
    // and still lands on time.
    if (MatchFXController* fx = MatchFXController::Instance())
      fx->AddParticleEffect(row, std::nullopt, start, cell, travel, Vector2{flight->target.x, flight->target.y});
    Engine::Debug::Log(System::Format("[Objective] FlyingEffect : {0}, {1}", record->particleEffect, blockType));
    arriveAfter = start + travel;
    // The board gets the plain address, while flights_ keeps ownership. The flight is allocated on
    // its own, so its address holds however flights_ grows.
    owner->RegisterDyanmicObject(flight.get());
    flights_.push_back(std::move(flight));
  }

  // The boss takes the hit when the piece reaches it.
  if (bossMode && bossObjective && record && !record->invisible) {
    // These two change at the clear, while arrived changes in Arrive, so the boss's health on
    // screen follows the landing.
    bossObjective->count += 1;
    bossObjective->state -= 1;
  }
  if (Engine::Debug::IsHeard(Engine::LogType::Log))
    Engine::Debug::Log(System::Format("[ Objective ] <color=green>FlyingObjectives </color>: {0} :: {1} {2}",
                                      static_cast<int32_t>(layer), blockType, cell.ToString()));

  // A condition may have no active objective, hence the null checks. Once state has reached 0
  // neither number moves again, so surplus pieces add nothing to the objective's count.
  ObjectiveInfo* objective = FindActivatedInfoByIndex(idx);
  if (objective != nullptr && objective->goal >= 1 && objective->state >= 1) {
    objective->count += 1;
    objective->state -= 1;
    Engine::Debug::Log(System::Format("<color=yellow>[ Objective ] </color>FlyingEffect : {0} :: {1}", objective->type,
                                      objective->count));
  }
  // Outside the guard above: a coin that serves its condition on a bonus level is rewarded even
  // when the objective's state is used up.
  if (objective != nullptr && objective->type == EUIObjectiveTypes::Coin && IsBonusLevel() && game != nullptr)
    ++game->BonusCoinRewards;

  // The flight just added is the last in the list; null tells Arrive that nothing was in the air.
  Flight* flying = flies ? flights_.back().get() : nullptr;
  // A flight lands on a later frame however short it is; a piece without one after its delay.
  if (flying != nullptr || arriveAfter > 0.0f) {
    // The plain flight pointer belongs to this manager's list, so the callback uses it only after
    // the Ref shows that the manager still exists.
    const Engine::Ref<MatchThreeObjectivesManager> self(this);
    Utilities::Timer::WaitTime(this, arriveAfter, [self, flying, idx] {
      if (MatchThreeObjectivesManager* manager = self.get()) manager->Arrive(flying, idx);
    });
  } else {
    Arrive(flying, idx);
  }

  // Asked after the objective's counts have changed, but answered from the board's own count,
  // which those changes do not touch.
  if (IsFinalVictoryConditionBlock(idx)) {
    IsCompleted = true;
    if (game != nullptr) game->OnEventFoundVictory();
  }
  return true;
}

// Runs once for each counted piece, with or without a flight, and brings the HUD up to date. The
// flight is freed first; idx alone is enough for the rest.
void MatchThreeObjectivesManager::Arrive(Flight* flight, int32_t idx) {
  Land(flight);
  if (bossObjective && IsBossAttackLevel()) {
    bossObjective->arrived += 1;
    // A boss without a positive goal has no health to show. With a goal of 20 and 3 arrived, the
    // HUD gets 17 of 20.
    if (bossObjective->goal > 0)
      if (ILevelHud* hud = ILevelHud::Current())
        hud->UpdateBossHealth(bossObjective->goal - bossObjective->arrived, bossObjective->goal);
  }
  if (ObjectiveInfo* objective = FindActivatedInfoByIndex(idx)) {
    objective->arrived += 1;
    const bool coinInBonus = objective->type == EUIObjectiveTypes::Coin && IsBonusLevel();
    // Coins on a bonus level count up, all else counts down: with a goal of 10 and 4 arrived the
    // slot shows 6, but 4 for such coins.
    const int32_t shown = coinInBonus ? objective->arrived : objective->goal - objective->arrived;
    const int32_t slot = FindActivatedIndex(idx);
    // The objective was found, so slot cannot be -1 and only the upper bound needs a check.
    if (ILevelHud* hud = ILevelHud::Current(); hud && slot < ILevelHud::SlotCount)
      hud->UpdateObjectiveItem(slot, std::to_string(shown), objective->IsSuccess());
  }
  // Outside bonus levels the progress is built from count, not arrived, so listeners may hear a
  // value that already includes pieces still in the air.
  OnUpdateLevelProgress.Invoke(LevelProgress());
}

void MatchThreeObjectivesManager::Land(Flight* flight) {
  if (flight == nullptr) return;
  // The board forgets the address before the next line frees the flight; the other way round it
  // would hold a dangling pointer.
  if (MatchThreeBoard* owner = board.get()) owner->UnregisterDynamicObject(flight);
  std::erase_if(flights_, [flight](const std::unique_ptr<Flight>& f) { return f.get() == flight; });
}

void MatchThreeObjectivesManager::OnDestroy() {
  // The board lists the flights by address: none may outlive this manager there.
  if (MatchThreeBoard* owner = board.get())
    for (const auto& flight : flights_) owner->UnregisterDynamicObject(flight.get());
  flights_.clear();
  SingletonMono::OnDestroy();
}

// ---- queries for the HUD and the results

int32_t MatchThreeObjectivesManager::ClearedOfType(EUIObjectiveTypes type) const {
  const auto it = ObjectivePiece.find(type);
  // A type without a record in the table has no piece to count and gives 0.
  return it == ObjectivePiece.end() ? 0 : ClearedCount(it->second.blockType, it->second.colorType, false);
}

// Tells how much is left, taken from the board and not from the objective's own counters. On a Mud
// level the Mud objective is the Rubble still on the board; otherwise it is the condition's number
// less the pieces cleared.
int32_t MatchThreeObjectivesManager::GetObjectiveState(const ObjectiveInfo& objective) const {
  const MatchThreeBoard* owner = board.get();
  if (objective.type == EUIObjectiveTypes::Mud && IsMudLevel())
    return owner != nullptr ? owner->statistics.BlockTypeCount(EBlockType::Rubble) : 0;
  const LevelData* level = activeLevel();
  if (level == nullptr || objective.index < 0 || objective.index >= static_cast<int32_t>(level->victoryConditions.size()))
    return 0;
  return level->victoryConditions[static_cast<size_t>(objective.index)].numValue - ClearedOfType(objective.type);
}

// The plain form is what is left, such as 6; the popup form is cleared and total, such as 4/10.
std::string MatchThreeObjectivesManager::GetObjectiveString(const ObjectiveInfo& objective, bool isPopup) const {
  if (!isPopup) return std::to_string(GetObjectiveState(objective));
  const MatchThreeBoard* owner = board.get();
  const LevelData* level = activeLevel();
  int32_t count = 0;
  if (objective.type == EUIObjectiveTypes::Mud && IsMudLevel()) {
    // The popup's total for Mud is the Rubble the board began with, not what remains of it.
    count = owner != nullptr ? owner->originalBlockTypeCount[static_cast<size_t>(EBlockType::Rubble)] : 0;
  } else if (level != nullptr && objective.index >= 0 &&
             objective.index < static_cast<int32_t>(level->victoryConditions.size())) {
    count = level->victoryConditions[static_cast<size_t>(objective.index)].numValue;
  }
  return std::to_string(ClearedOfType(objective.type)) + "/" + std::to_string(count);
}

// Judged by the board's count, like GetObjectiveState. Outside the Mud case a number of 0 or -1 is
// met from the start, as no count lies below it.
bool MatchThreeObjectivesManager::GetObjectiveSuccess(const ObjectiveInfo& objective) const {
  const LevelData* level = activeLevel();
  if (level == nullptr || objective.index < 0 || objective.index >= static_cast<int32_t>(level->victoryConditions.size()))
    return false;
  const int32_t count = level->victoryConditions[static_cast<size_t>(objective.index)].numValue;
  if (objective.type == EUIObjectiveTypes::Mud && IsMudLevel()) {
    const MatchThreeBoard* owner = board.get();
    const int32_t remaining = owner != nullptr ? owner->statistics.BlockTypeCount(EBlockType::Rubble) : 0;
    const int32_t cleared = ClearedCount(EBlockType::Rubble, EColorType::None, false);
    Engine::Debug::Log(System::Format("TargetValue: {0}, 1) {1}, 2) {2}", count, remaining, cleared));
    // For Mud a number of 0 means all of it: success comes when no Rubble remains. With a number
    // of 5 it comes at the fifth one cleared, whatever is left on the board.
    return count == 0 ? remaining == 0 : cleared >= count;
  }
  return ClearedOfType(objective.type) >= count;
}

// Despite the name this is the amount cleared so far, not the amount asked for.
int32_t MatchThreeObjectivesManager::GetObjectiveGoal(EUIObjectiveTypes type) const { return ClearedOfType(type); }

// Skips the same objectives as RequiredTargets, those without a positive goal, so that the two
// sums can be divided by each other.
int32_t MatchThreeObjectivesManager::AchievedTargets() const {
  int32_t total = 0;
  for (const ObjectiveInfo& objective : ActiveObjectives)
    if (objective.goal > 0) total += objective.count;
  return total;
}

int32_t MatchThreeObjectivesManager::RequiredTargets() const {
  int32_t total = 0;
  for (const ObjectiveInfo& objective : ActiveObjectives)
    if (objective.goal > 0) total += objective.goal;
  return total;
}

// On a bonus level progress is the share of the limit used up: limit 20 with 5 remaining gives
// 0.75. Elsewhere it is pieces counted over pieces required, so 6 of 15 gives 0.4. A divisor of 0
// gives 0 in both cases.
float MatchThreeObjectivesManager::LevelProgress() const {
  if (IsBonusLevel()) {
    const LevelData* level = activeLevel();
    const MatchThreeGame* game = MatchThreeGame::Instance();
    if (level == nullptr || game == nullptr || level->setting.limit == 0) return 0.0f;
    return static_cast<float>(level->setting.limit - game->remainingLimit()) / static_cast<float>(level->setting.limit);
  }
  const int32_t required = RequiredTargets();
  return required > 0 ? static_cast<float>(AchievedTargets()) / static_cast<float>(required) : 0.0f;
}

// The comparison is strict: at the very moment of timeHit the answer is still no.
bool MatchThreeObjectivesManager::IsReadyToReact() const { return timeHit < Engine::Time::time(); }

void MatchThreeObjectivesManager::SetIsReadyToReact(bool value) {
  timeHit = value ? Engine::Time::time() + delayReact : 0.0f;
}

}  // namespace Harrowind::TQV::MatchThree
