#pragma once
// The collect-objective rail: a time-based event whose steps (the rows of CollectObjectivesReward)
// each ask for a number of pieces of one objective type. Pieces cleared in a level gather in the
// step's accquiredCount, the win commits them, and the main-menu widget animates the bar, moves
// the rail on step by step and presents the rewards of the finished steps (at most limitOnce at a
// time). Level play, the level screens and the give-up warning reach it through the objective
// counter and the lose answers it registers while it exists.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/engine/TQVTimeBaseEvent.h"
#include "foundation/assets/SpritesContainer.h"
#include "matchthree/board/level/ObjectiveInfo.h"
#include "platform/engine/Routine.h"
#include "session/hub/TQVObjectiveEvents.h"
#include "tuning/sheets/Objectives.h"
#include "tuning/tables/CollectObjectivesReward.h"
#include "ui/level/loss/LoseEvents.h"

namespace Harrowind::TQV::UI {
class WidgetCollectObjective;
}

namespace Harrowind::TQV::EventSystem {

class TQVCollectObjectiveEvent : public TQVTimeBaseEvent, public ITQVObjectiveCounter, public ICollectLoseAnswers {
 public:
  class RewardObjective : public MatchThree::ObjectiveInfo {
   public:
    RewardObjective(int32_t stepIndex, const CollectObjectivesReward::Data& row);
    bool IsDirty = false;  // a commit moved a count: the next bar presentation shows "+earned" first
    int32_t accquiredCount = 0;
    int32_t committedCount = 0;
    const CollectObjectivesReward::Data* Data = nullptr;
    Objectives::Data ObjData;
    int32_t concurrentCount() const { return accquiredCount + count; }
    void AddCollectCount(int32_t amount) { accquiredCount += amount; }
    int32_t CommitObjectives();
  };

  TQVCollectObjectiveEvent();

  float ratioSpeedAnimation = 1.0f;
  std::shared_ptr<SpritesContainer> objectiveSprite;  // a scene setting
  std::unique_ptr<RewardObjective> current;
  std::unique_ptr<RewardObjective> previous;
  int32_t limitOnce = 5;

  // --- in slot order
  void ResetEvent(bool forcerenew = false) override;
  std::optional<std::string> Description() const override;
  bool IsValid() const override;
  bool HasRewardsEvent() const override;
  void OnUpdate(UI::IEventUIFrame* frame, Option option = Option::None) override;
  void OnPreUpdate(UI::IEventUIFrame* frame, Option option) override;
  void OnPostUpdate(UI::IEventUIFrame* frame, Option option) override;
  void ApplyLoadData(bool force = false) override;
  bool NextStep() override;
  UI::IEventUIFrame* RefreshUI(UI::IEventUIFrame* frame) override;
  void Commit() override;
  void OnLevelEnter(const ArgBundle* args = nullptr) override;
  void OnLevelComplete(const ArgBundle* args = nullptr) override;
  void OnLevelFail(const ArgBundle* args = nullptr) override;
  void SaveCurrentState(bool isForce = false) override;
  void Create(TQVEventHandler* owner) override;

  RewardObjective* CurrentStep() const { return current.get(); }
  // --- the counting of level play
  bool AddObjectiveItem(const MatchThree::PuzzlePiece& piece) override;
  bool AddObjectiveCount(int32_t count) override;
  bool IsObjectiveType(EBlockType blockType, EColorType colorType, int32_t number) const override;
  int32_t CommittedCount() const override { return current ? current->committedCount : 0; }
  int32_t AccquiredCount() const override { return current ? current->accquiredCount : 0; }
  std::optional<EUIObjectiveTypes> CurrentObjectiveType() const override;
  // The player gives up the level and its gathered pieces.
  void ResetAccquired();

  // --- the give-up warning
  bool CollectValid() const override;
  std::string CollectIcon() const override;
  void ResetCollected() override { ResetAccquired(); }

  // The step's icon: the objective's, or the Easter egg's while it runs.
  std::shared_ptr<const Engine::Sprite> ObjectiveIcon() const;

  Engine::Routine ProgressBarAnimation(Engine::Ref<UI::WidgetCollectObjective> widget);
  Engine::Routine StartRewardRoutine(Engine::Ref<UI::WidgetCollectObjective> widget,
                                     std::vector<const CollectObjectivesReward::Data*> rows, float delay);

 protected:
  void OnDestroy() override;

 private:
  std::unique_ptr<RewardObjective> MakeStep(int32_t stepIndex) const;
  bool InRange() const;
  void SendRailEvent(const std::string& name, bool lose);
  // Ends a presentation that cannot go on, so later widget updates are not held back by it.
  void AbandonPresentation(const std::string& why);
  void BeginRewardPresentation(Engine::Ref<UI::WidgetCollectObjective> widget,
                               std::vector<const CollectObjectivesReward::Data*> rows);
  void EndRewardPresentation();

  std::shared_ptr<const CollectObjectivesReward> table_;
  // Rows presented in this run: a step found finished at load is presented once, not again by
  // the bar presentation that then advances it.
  int32_t presentedThrough_ = -1;
  bool rewardLive_ = false;
};

}  // namespace Harrowind::TQV::EventSystem
