#pragma once
// The step executor of the loaded tutorial, in its least form: it starts at step 0 once the table
// has loaded, lets the current step start on its trigger and end on its dismissal, and at the end
// of the table marks the tutorial complete and tells the finish listeners once. It carries the
// highlighter and the finger; showing a step with them (veil, dialog, pre-commands and timers) is
// not done here yet.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "session/hub/ITutorialManager.h"
#include "tutorial/data/TutorialStep.h"
#include "ui/framework/popups/BoundCallback.h"

namespace Harrowind::TQV {

class FloatingSprite;
class TutorialHighligher;

class TutorialDialog : public Engine::MonoBehaviour {
 public:
  TutorialStep step;
  Engine::Ref<TutorialHighligher> highlighter;
  Engine::Ref<FloatingSprite> floatingSprite;
  bool IsFinished = false;

  // Resets and makes step 0 current; whether the table has one.
  bool OnLoaded();
  bool IsValid() const { return step.data != nullptr; }
  int32_t currentIndex() const { return index_; }
  bool IsTriggered() const { return triggered_; }
  // A current, started step whose input lock has not yet run out.
  bool IsBlockInput() const;
  // The current step's trigger; _Count without one.
  TutorialTriggerType getTriggerType() const;
  // True without a step or before it starts; then only for the step's movable cells.
  bool CanUseTile(int32_t x, int32_t y) const;

  void TriggerEvent(TutorialTriggerType type, const std::string& key);
  void TriggerDismiss(TutorialDismissType type);
  void TriggerWaitEvent(const std::string& name);
  // Ends the tutorial at once; with saving it is marked complete and "intro_story" is set.
  void ForceDismissAll(bool save);

  void AddListenerFinish(const UISystem::BoundCallback& callback);
  void RemoveListenerFinish(const UISystem::BoundCallback& callback);

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<TutorialDialog>(*this); }

 protected:
  void Awake() override;

 private:
  void SetStep(int32_t index);
  void Next();
  void SaveCompletion() const;
  void Finish();

  int32_t index_ = -1;
  bool triggered_ = false;
  float blockUntil_ = 0;
  std::vector<UISystem::BoundCallback> onFinish_;
};

}  // namespace Harrowind::TQV
