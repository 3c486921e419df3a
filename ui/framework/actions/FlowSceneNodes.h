#pragma once
// Action nodes that reach outside their object: a scene change through the loading screen, the
// loading screen itself, memory housekeeping, a message box, tutorial, act-stage and habitat
// triggers, and resetting another node. Each acts when its state is None or Success (the
// triggers also while Running) and, unless noted, reports that state.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/actions/ActionNode.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"

class MessageBox;

namespace Harrowind::TQV {

class LoadSceneUI : public Engine::Cloneable<LoadSceneUI, ActionBehaviour::ActionNode> {
 public:
  std::string sceneName;
  bool hideOnFinish = true;
  // Never cleared: once loaded the node answers Success at once and loads nothing again.
  ActionBehaviour::ActionState current = ActionBehaviour::ActionState::None;


 protected:
  ActionBehaviour::ActionState OnUpdate() override;

 private:
  Engine::Routine Load();
};

class ToggleLoadingScreen : public Engine::Cloneable<ToggleLoadingScreen, ActionBehaviour::ActionNode> {
 public:
  bool visible = false;

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
};

// Unloads every loaded asset bundle; the content here comes without bundles, so there is none.
class UnloadAllAssetsAction : public Engine::Cloneable<UnloadAllAssetsAction, ActionBehaviour::ActionNode> {
 public:
};

// Frees unused assets over a frame and holds a sequence until that has ended.
class UnloadUnusedAssetsAction : public ActionBehaviour::ActionNode {
 public:
  bool editor = false;
  bool isDone = false;
  std::unique_ptr<Engine::Component> Clone() const override {
    return std::make_unique<UnloadUnusedAssetsAction>(*this);
  }

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
  void OnReset() override { isDone = false; }

 private:
  Engine::Routine Unload();
  bool unloading_ = false;
};

// Asks for a full memory collection; the runtime here frees memory as it goes.
class GabageCollectAction : public Engine::Cloneable<GabageCollectAction, ActionBehaviour::ActionNode> {
 public:
  bool isDone = false;

 protected:
  void OnReset() override { isDone = false; }
};

class ShowMessageBox : public Engine::Cloneable<ShowMessageBox, ActionBehaviour::ActionNode> {
 public:
  std::string Title;
  std::string Text;
  std::string buttonText;
  bool hideIcon = false;
  bool autoClose = true;
  Engine::Ref<ActionBehaviour::BaseNode> onClickOk;
  Engine::Ref<ActionBehaviour::BaseNode> onClickClose;
  Engine::Ref<MessageBox> msgBox;

  void RemapReferences(const Engine::CloneMap& map) override;

  // A text neither absent nor empty replaces Text; then the node runs from reset.
  void Show(const std::optional<std::string>& text);
  // A present text replaces Text (an empty one too); nothing shows.
  void UpdateText(const std::optional<std::string>& text);

  void OnClickedOk();
  void OnClickedClose();

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
  void OnReset() override { msgBox.reset(); }

 private:
  // Taken off when OK closes the box, so that the close node does not run then.
  std::shared_ptr<bool> closeHeard_;
};

class TutorialTrigger : public Engine::Cloneable<TutorialTrigger, ActionBehaviour::ActionNode> {
 public:
  std::string Key;
  std::string Object;

  // The tutorial's trigger, which it registers; none answers false.
  using Hook = std::function<bool(const std::string& key, const std::string& object)>;
  static void SetHook(Hook hook);


 protected:
  ActionBehaviour::ActionState OnUpdate() override;
};

class ActStageTrigger : public Engine::Cloneable<ActStageTrigger, ActionBehaviour::ActionNode> {
 public:
  enum class TriggerAction : int32_t {
    Reset = 0,
    Intro = 1,
    Attempty = 2,
    Win = 3,
    Fail = 4,
    OpenChestBox = 5,
    Establish = 6,
    Start = 7,
    Exit = 8,
    BoardSettle = 9
  };
  TriggerAction actionType = TriggerAction::Reset;


 protected:
  ActionBehaviour::ActionState OnUpdate() override;
};

// Runs the entries of the player's current habitat, in list order, and succeeds.
class HabitatTriggerAction : public Engine::Cloneable<HabitatTriggerAction, ActionBehaviour::ActionNode> {
 public:
  struct Entry {
    std::string habitat;  // the habitat's id
    Engine::Ref<ActionBehaviour::BaseNode> action;
  };
  std::vector<Entry> list;

  void RemapReferences(const Engine::CloneMap& map) override;

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
};

// Runs its node while the habitat manager's current event habitat is of the group.
class CurrentHabitaAction : public Engine::Cloneable<CurrentHabitaAction, ActionBehaviour::ActionNode> {
 public:
  std::string habitatGroupId;
  Engine::Ref<ActionBehaviour::BaseNode> actionNode;

  void RemapReferences(const Engine::CloneMap& map) override { map.Remap(actionNode); }

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
};

// Returns from an event habitat to the home one, through the habitat manager when there is one.
class ReturnHomeHabitaAction : public Engine::Cloneable<ReturnHomeHabitaAction, ActionBehaviour::ActionNode> {
 public:

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
};

class ResetAction : public Engine::Cloneable<ResetAction, ActionBehaviour::ActionNode> {
 public:
  Engine::Ref<ActionBehaviour::BaseNode> target;

  void RemapReferences(const Engine::CloneMap& map) override { map.Remap(target); }

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
};

}  // namespace Harrowind::TQV
