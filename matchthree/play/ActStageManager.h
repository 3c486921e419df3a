#pragma once
// The stage shown beside the board: a template of the episode or event stages, placed under the
// stage root, told the level's moments, its progress, its event steps and the attacks on a boss.
// Everything visible is authored in the stage templates; the holder turns each call into its
// animators' parameters and triggers.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/SingletonMono.h"
#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/play/ActStageContainer.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

namespace Harrowind::TQV::MatchThree {

enum class ActStageType : int32_t { Episode = 0, Event = 1 };

// What a stage is told of the level's moments.
enum class TriggerAction : int32_t {
  Reset = 0, Intro = 1, Attempty = 2, Win = 3, Fail = 4, OpenChestBox = 5, Establish = 6, Start = 7, Exit = 8,
  BoardSettle = 9
};

// Marks a stage's plane, which the manager moves under its own plane parent.
class ActStagePanel : public Engine::Cloneable<ActStagePanel, Engine::MonoBehaviour> {
 public:
};

// One numbered marker of an event stage's track, with its chest box.
class ActStageStep : public Engine::Cloneable<ActStageStep, Engine::MonoBehaviour> {
 public:
  Engine::Ref<Engine::Text> textLabel;
  Engine::Ref<Engine::GameObject> ChestBox;
};

class ActStageHolder : public Engine::Cloneable<ActStageHolder, Engine::MonoBehaviour> {
 public:
  struct Chunk {
    std::string triggerName;
    EBlockType blockType = EBlockType::None;
    EColorType colorType = EColorType::None;
  };
  struct TriggerName {
    std::string triggerName;
    TriggerAction action = TriggerAction::Reset;
  };

  std::string progressParam = "progress";
  std::string stageIntroParam = "stage_intro";
  std::string stageNumberParam = "stage_number";
  std::string stageFailParam = "stage_fail";
  std::string stageAttemptParam = "stage_attempt";
  std::string stageOpenParam = "stage_open";
  std::string stageEstablishParam = "stage_establish";
  std::string stageExitParam = "stage_exit";
  std::string stageStartParam = "stage_start";
  std::vector<Engine::Ref<Engine::Animator>> animator;
  std::vector<Chunk> triggerFilter;
  std::vector<TriggerName> NameFilter;
  float _progress = 0.0f;
  int32_t _stageNumber = 0;
  std::string BoardBackground;
  std::string TransitionSprite;
  std::vector<Engine::Ref<ActStageStep>> eventStepItems;
  int32_t BaseNumber = 0;


  void SetProgress(float value);
  void SetStageNumber(int32_t value);
  void SetStage(int32_t number, int32_t max, const std::vector<int32_t>* steps);
  void UpdateChestBoxes(const std::vector<int32_t>& steps);
  void TriggerMissionChestBox();
  bool TriggerEvent(const std::string& triggerName);
  bool TriggerEvent(EBlockType blockType, EColorType colorType, bool force);
  bool TriggerEvent(TriggerAction action);
  // Fills `animator` with every descendant's animator.
  void _AutoLink();

 protected:
  void Awake() override;

 private:
  // Animators that are active, enabled, have a controller and declare the parameter.
  template <typename F>
  bool ForEach(const std::string& parameter, F&& apply);
};

class ActStageManager : public Engine::Cloneable<ActStageManager, Utilities::SingletonMono<ActStageManager>> {
 public:
  using Loaded = std::function<void(bool success, ActStageHolder* holder)>;

  Engine::Ref<Engine::GameObject> stageRoot;
  Engine::Ref<Engine::GameObject> stagePlane;
  Engine::Vector3 OffSet;
  std::shared_ptr<ActStageContainer> stageContainer;
  std::shared_ptr<ActStageContainer> eventContainer;
  Engine::Ref<Engine::SpriteRenderer> transitionSprite;
  Engine::Ref<ActStageHolder> currentStage;


  ActStageHolder* Current() const { return currentStage.get(); }
  // Clears the stage and starts the one at the index (clamped); reports once in every case, with
  // false when no stage could be placed (no container, an empty one, a failed load).
  void StartAct(int32_t index, ActStageType type, const Loaded& callback);
  void SetAct(ActStageHolder* holder, ActStageType type);
  // The label asked for last; empty when none.
  const std::string& RequestedLabel() const { return requested_; }
  void SetProgress(float value);
  void SetStage(int32_t stageNumber, int32_t maximum, const std::vector<int32_t>& steps);
  bool FireAttack(EBlockType blockType, EColorType colorType, bool force);
  void TriggerActive(TriggerAction action);
  void TriggerMissionIntro();
  void TriggerMissionStart();
  void TriggerMissionEstablish();
  void TriggerMissionFailed();
  void TriggerMissionExit();
  void TriggerMissionSuccess();
  void TriggerOpenChestBox();
  void TriggerMissionChestBox();
  void TriggerEndOfTurn();
  std::vector<std::string> FetchLables(ActStageType type) const;
  // The index of the stage with that label, -1 when there is none.
  int32_t GetIndex(ActStageType type, const std::string& label) const;
  void DestroyAssetBundle();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  ActStageContainer* Container(ActStageType type) const;
  void Trigger(const std::string& name);
  std::string requested_;
  int32_t generation_ = 0;
};

}  // namespace Harrowind::TQV::MatchThree
