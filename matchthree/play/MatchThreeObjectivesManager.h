#pragma once
// The level's objectives: one ObjectiveInfo per visible victory condition, built when the board
// applies a level. It decides whether a cleared or targeted cell's content counts toward an open
// condition, counts each piece when it starts flying to its HUD slot (or at the boss), updates the
// slot when it arrives, and reports the level's progress. A flying piece is one of the board's
// moving objects until it lands, so the round does not end under it.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/SingletonMono.h"
#include "matchthree/board/board/IDynamicObject.h"
#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/CellVectors.h"
#include "matchthree/board/cells/EUIObjectiveTypes.h"
#include "matchthree/board/cells/PuzzlePiece.h"
#include "matchthree/board/cells/TileCoordinate.h"
#include "matchthree/board/level/LevelRecords.h"
#include "matchthree/board/level/ObjectiveInfo.h"
#include "platform/engine/Ref.h"
#include "platform/system/Event.h"

namespace Harrowind::TQV::MatchThree {

class BlockObject;
class LevelData;
class MatchThreeBoard;

class MatchThreeObjectivesManager : public Utilities::SingletonMono<MatchThreeObjectivesManager> {
 public:
  enum class FindOption : int32_t { Targeting = 0, Clear = 1, Advance = 2 };

  // One counted piece on its way to its slot.
  struct Flight : IDynamicObject {
    DynamicObjectKind DynamicKind() const override { return DynamicObjectKind::FlyingObjective; }
    int32_t conditionIndex = -1;
    EBlockType blockType = EBlockType::None;
    TileCoordinate from;
    Vector3 target;
  };

  float incDelay = 0.3f;
  float delayReact = 1.5f;
  Vector2 endScaleBossAttack{0.5f, 0.5f};
  Engine::Ref<MatchThreeBoard> board;
  std::map<EUIObjectiveTypes, PuzzlePiece> ObjectivePiece;
  std::vector<ObjectiveInfo> ActiveObjectives;
  std::optional<ObjectiveInfo> bossObjective;
  System::Event<float> OnUpdateLevelProgress;
  bool IsCompleted = false;
  float timeHit = 0.0f;

  const LevelData* activeLevel() const;

  // Binds the board, follows its applied levels and fills ObjectivePiece from the objectives
  // table (a second row for one objective type is logged and left out).
  void Create(MatchThreeBoard& target);
  void ApplyLoadedLevel();

  // The one way a cleared piece counts: true when it flew toward an open condition.
  bool TryFlyingObjectives(EBlockLayer layer, EBlockType blockType, const TileCoordinate& cell, float delayTime,
                           FindOption option);
  // The first condition the cell's content would serve, or -1 (always while a finale runs).
  int32_t VictoryConditionNum(const TileCoordinate& pos, EBlockType& found, bool includeTargetted) const;
  bool IsObjectiveCondition(int32_t idx, const TileCoordinate& pos, FindOption option, EBlockType& found,
                            bool includeTargetted) const;
  bool CheckConditionCount(EBlockType& found, const VictoryCondition& condition, bool includeTargetted,
                           EBlockType blockType, EColorType colorType) const;
  // The piece about to count is the condition's last.
  bool IsFinalVictoryConditionBlock(int32_t foundIdx) const;
  bool TryGetVictoryCondition(EBlockType blockType, VictoryCondition& condition) const;
  int32_t FindActivatedIndex(int32_t idx) const;
  ObjectiveInfo* FindActivatedInfoByIndex(int32_t idx);
  // True when every unmet objective is of an exit type, with their block types.
  bool UnmetExitObjectives(std::vector<EBlockType>& types) const;

  int32_t GetObjectiveState(const ObjectiveInfo& objective) const;
  std::string GetObjectiveString(const ObjectiveInfo& objective, bool isPopup) const;
  bool GetObjectiveSuccess(const ObjectiveInfo& objective) const;
  int32_t GetObjectiveGoal(EUIObjectiveTypes type) const;
  int32_t AchievedTargets() const;
  int32_t RequiredTargets() const;
  float LevelProgress() const;
  float LevelProgressPercent() const { return LevelProgress() * 100.0f; }
  bool IsReadyToReact() const;
  void SetIsReadyToReact(bool value);

  // The pieces in flight now.
  const std::vector<std::unique_ptr<Flight>>& Flights() const { return flights_; }

 protected:
  void OnDestroy() override;

 private:
  bool IsBossAttackLevel() const;
  bool IsRoundEnded() const;
  int32_t ClearedCount(EBlockType type, EColorType color, bool includeTargetted) const;
  bool OpenFor(const VictoryCondition& condition, int32_t cleared) const;
  // The world point of the condition's HUD slot, else the controller's default point.
  Vector3 TargetOf(int32_t idx, bool bossMode) const;
  void Arrive(Flight* flight, int32_t idx);
  void Land(Flight* flight);
  bool IsBonusLevel() const;
  bool IsMudLevel() const;
  int32_t ClearedOfType(EUIObjectiveTypes type) const;

  std::vector<std::unique_ptr<Flight>> flights_;
};

}  // namespace Harrowind::TQV::MatchThree
