#pragma once
// The step executor of the loaded tutorial. It waits for the current step's trigger, locks input,
// runs the step's pre-commands, waits its delay, shows it (dialog box on the overlay, finger,
// highlight clones), waits for its dismissal and moves on; past the last step it saves the
// tutorial as complete and tells the finish listeners once. It keeps the tutorial clock that makes
// the delay triggers and dismissals, counts taps (tap to continue, force skip of a stuck step),
// answers the board (may this cell be used, is input blocked) and runs a step's commands: the
// game-action table first, then its own (TutorialDialogCommands.cpp).
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "session/hub/ITutorialManager.h"
#include "tutorial/data/TutorialStep.h"
#include "tutorial/presentation/TutorialSF.h"
#include "ui/framework/popups/BoundCallback.h"

namespace Harrowind::TQV {

class FloatingSprite;
class TutorialHighligher;

class TutorialDialog : public Engine::Cloneable<TutorialDialog, Engine::MonoBehaviour> {
 public:
  using ActionHandler = std::function<void(const std::vector<std::string>& parts)>;
  using DialogHandler = std::function<void(const TutorialData::Data& step, const std::string& key)>;

  // Tunables.
  int32_t ForceSkipCount = 20;
  float ForceSkipWait = 10.0f;
  float buttonClickInterval = 0.5f;
  float buttonClickInitial = 1.0f;

  // Set in the scene.
  Engine::Ref<Engine::GameObject> blackQuad;
  std::vector<Engine::Ref<Engine::GameObject>> punctuationObjects;
  Engine::Ref<Engine::GameObject> heartParticles;

  std::map<std::string, ActionHandler> mapActionDispatcher;
  std::map<std::string, std::function<void()>> mapWaitEvent;
  // A type mapped to an empty handler shows nothing.
  std::map<int32_t, DialogHandler> mapDialogDispatcher;

  std::string tutorialName;
  int32_t tutorialStep = 0;
  TutorialStep currentStep;
  float tutTime = 0;
  float triggerTime = 0;
  float dismissTime = 0;
  int32_t dialogSteps = 0;
  float buttonBlockTime = 0;
  float forceCancelStepTime = 0;
  int32_t buttonClickCount = 0;
  float timeBlockState = 0;
  bool dismissTypeEndWait = false;
  TutorialAlignment previousAlign = TutorialAlignment::Task;
  bool IsFinished = true;

  Engine::Ref<TutorialHighligher> highlighter;
  Engine::Ref<FloatingSprite> floatingSprite;

  bool OnLoaded();
  void TriggerEvent(TutorialTriggerType type, const std::string& key);
  void TriggerDismiss(TutorialDismissType type);
  void TriggerWaitEvent(const std::string& name);
  bool SkipCurrentStep();
  void ForceDismissAll(bool save);
  bool CanUseTile(int32_t x, int32_t y) const;
  bool ObjectHighlighted(const std::string& objectName) const;
  bool IsBlockInput() const;
  bool IsValid() const { return currentStep.data != nullptr; }
  bool IsLoaded() const { return !IsFinished; }
  const TutorialData::Data* CurrentStepData() const { return currentStep.data; }
  // The record to change in place (the commands fill its lists); none without a step.
  TutorialData::Data* EditCurrentStep();
  TutorialTriggerType getTriggerType() const;
  TutorialData::DialogType getDialogType() const;
  TutorialDismissType getDismissType() const;
  bool triggered() const { return triggered_; }
  bool hasBeenTriggered() const { return triggered_; }
  void SetTriggered(bool value);

  bool ActionDispatcher(const std::vector<std::string>& commands);
  // Adds cells to one layer's list of the current step.
  void MergeHighlightTiles(EBlockLayer layer, const std::vector<std::string>& cells);
  bool RegisterEventWaitToken(const std::string& name, std::function<void()> callback, bool overwrite);
  void ResetForceCancelStep();
  void OnTapping();
  void OnClickedAreaBox();

  void AddListenerFinish(const UISystem::BoundCallback& callback);
  void RemoveListenerFinish(const UISystem::BoundCallback& callback);

  // The frame's work; the component's update calls it with the frame's time and whether a touch
  // went down.
  void Tick(float deltaTime, bool touchedDown);


 protected:
  void Awake() override;
  void Update() override;

 private:
  bool SetCurrentStep(int32_t index);
  bool PreCommands(const std::vector<std::string>& commands);
  void Show(const TutorialData::Data& step);
  void Hide();
  void Advance();
  void SaveProgress();
  void OnFinished();
  void RegisterConditionWaitEvent(const std::vector<std::string>& preCommands, const std::vector<std::string>& elements,
                                  const std::function<void()>& callback);
  void ShowPunctuation(const TutorialData::Data& step);
  void StopFinger();
  void LogStepEvent(const std::string& name, const std::map<std::string, std::string>& extra) const;
  // Stops the routines that belong to the step being left (the pending show, the box reveal).
  void CancelStepRoutines();
  Engine::Routine PendingShow(float delay, std::string key);
  Engine::Routine BoxReveal(float delay, bool veil, std::vector<std::string> keys, std::vector<std::string> arrows);
  Engine::Routine ReleaseUILock(float seconds);
  void RegisterOwnCommands();
  void ShowAutoSkip(const std::vector<std::string>& parts);
  void MoveSkipButtonToSettings(Engine::GameObject* object, std::function<void()> done);

  bool triggered_ = false;
  Engine::RoutineHandle pendingShow_{};
  Engine::RoutineHandle boxReveal_{};
  std::vector<UISystem::BoundCallback> onFinish_;
};

}  // namespace Harrowind::TQV
