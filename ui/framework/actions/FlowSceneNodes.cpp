/*
 * Lets action nodes drive the session, popups, tutorial and habitats. The base state from
 * ActionNode::OnUpdate decides whether a node acts, with Acts accepting Success and ActsOrRunning
 * also Running. Work that spans frames runs in a routine, and a member set beforehand keeps
 * further updates from starting it twice. Services that may be absent are tested for null, so a
 * sequence can go on without them.
 */
#include "ui/framework/actions/FlowSceneNodes.h"

#include <exception>
#include <utility>

#include "models/habitats/HabitatManager.h"
#include "platform/engine/Debug.h"
#include "session/hub/GameData.h"
#include "session/hub/ILoadingView.h"
#include "ui/framework/popups/MessageBox.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "session/ports/ScreensPort.h"

namespace Harrowind::TQV {

using ActionBehaviour::ActionState;

namespace {
bool Acts(ActionState s) { return s == ActionState::Success; }
bool ActsOrRunning(ActionState s) { return s == ActionState::Success || s == ActionState::Running; }

// One hook shared by all trigger nodes. As a function-local static it exists as soon as SetHook is
// first called, whatever the order of static initialisation.
TutorialTrigger::Hook& TutorialHook() {
  static TutorialTrigger::Hook hook;
  return hook;
}
}  // namespace

ActionState LoadSceneUI::OnUpdate() {
  // Tested before the base update, so while the scene loads the answer stays Running and no second
  // routine starts.
  if (current != ActionState::None) return current;
  const ActionState result = ActionNode::OnUpdate();
  if (!ActsOrRunning(result)) return result;
  // Set before the routine starts: a routine that ends without waiting sets Success, which a later
  // assignment would overwrite.
  current = ActionState::Running;
  StartRoutine(Load());
  return ActionState::Running;
}

Engine::Routine LoadSceneUI::Load() {
  GameData* hub = GameData::Instance();
  LoadingScreen* loader = hub != nullptr ? hub->load() : nullptr;
  // Without a hub or loading screen nothing can be loaded. The error is logged and the node still
  // ends with Success, so it does not hold its sequence for ever.
  if (loader == nullptr) {
    Log(Engine::LogType::Error, "no loading screen for " + sceneName);
  } else {
    co_await loader->loadScene(sceneName, hideOnFinish, true);
  }
  current = ActionState::Success;
}

ActionState ToggleLoadingScreen::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  if (!Acts(result)) return result;
  ILoadingView* loading = Ports::Screens().LoadingView();
  if (loading == nullptr) return result;
  if (visible) {
    loading->ShowLoadingScreen(false, nullptr);
  } else {
    loading->HideLoadingScreen();
  }
  return result;
}

ActionState UnloadUnusedAssetsAction::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  // Comes before the look at the base state, so a sequence stays held until the routine has ended.
  if (unloading_) return ActionState::Running;
  if (result != ActionState::Success || isDone) return result;
  unloading_ = true;
  StartRoutine(Unload());
  return unloading_ ? ActionState::Running : state();
}

Engine::Routine UnloadUnusedAssetsAction::Unload() {
  SetState(ActionState::Running);
  // Freeing takes its frame, as an engine's unload does.
  co_await Engine::Wait::NextFrame();
  // Cleared together with setting isDone, so the next update reports the end state and does not
  // unload again until a reset.
  unloading_ = false;
  isDone = true;
  SetState(ActionState::Success);
}

void ShowMessageBox::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(onClickOk, onClickClose);
}

void ShowMessageBox::Show(const std::optional<std::string>& text) {
  if (text && !text->empty()) Text = *text;
  ExecuteInvoke();
}

void ShowMessageBox::UpdateText(const std::optional<std::string>& text) {
  if (text) Text = *text;
}

ActionState ShowMessageBox::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  if (!Acts(result)) return result;
  UISystem::UIPopupManager* manager = UISystem::UIPopupManager::Current();
  if (manager == nullptr) return result;
  Engine::Ref<ShowMessageBox> self(this);
  manager->GetMessageBox("MessageBox", [self](MessageBox* box) {
    // The manager hands over the box through a callback, and the node may have gone by then.
    if (!self) return;
    ShowMessageBox& node = *self.get();
    node.msgBox = box;
    auto args = std::make_shared<ArgBundle>();
    args->PutString("Title", node.Title);
    args->PutString("Message", node.Text);
    args->PutBool("HideIcon", node.hideIcon);
    if (!node.buttonText.empty()) args->PutString("YesText", node.buttonText);
    box->SetMessage(args);
    // Each box gets a flag of its own, shared by its close callback and closeHeard_. Muting the
    // newest box leaves an older one's callback as it was.
    auto heard = std::make_shared<bool>(true);
    node.closeHeard_ = heard;
    box->callbackClickClose.push_back([self, heard] {
      if (self && *heard) self->OnClickedClose();
    });
    box->callbackClickOk.push_back([self] {
      if (self) self->OnClickedOk();
    });
  });
  // The node does not wait for a click. It succeeds once the box is requested, and the clicks run
  // their nodes later.
  return result;
}

void ShowMessageBox::OnClickedOk() {
  if (autoClose && msgBox) {
    // Closing the box below triggers its close callbacks. With the flag off first, OK runs
    // onClickOk alone and not onClickClose as well.
    if (closeHeard_) *closeHeard_ = false;
    if (msgBox->closeButton) {
      msgBox->closeButton->onClick.Invoke();
    } else {
      msgBox->OnCloseClick();
    }
  }
  msgBox.reset();
  if (onClickOk) onClickOk->ExecuteInvoke();
}

void ShowMessageBox::OnClickedClose() {
  if (onClickClose) onClickClose->ExecuteInvoke();
}

void TutorialTrigger::SetHook(Hook hook) { TutorialHook() = std::move(hook); }

ActionState TutorialTrigger::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  if (!Acts(result)) return result;
  // With no hook registered the node just succeeds, and the hook's own answer does not change the
  // state.
  if (const Hook& hook = TutorialHook()) (void)hook(Key, Object);
  return result;
}

// The act stage lives with the level screens, which have none to offer here yet.
ActionState ActStageTrigger::OnUpdate() { return ActionNode::OnUpdate(); }

void HabitatTriggerAction::RemapReferences(const Engine::CloneMap& map) {
  for (Entry& entry : list) map.Remap(entry.action);
}

ActionState HabitatTriggerAction::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  if (!ActsOrRunning(result)) return result;
  GameData* hub = GameData::Instance();
  const std::shared_ptr<PlayerData> player = hub != nullptr ? hub->GetPlayerData() : nullptr;
  // A copy taken before the loop, so an entry that changes the current habitat does not alter
  // which later entries match. Without a player or habitat none match.
  const std::optional<std::string> current = player ? player->HabitatProgress.CurrentHabitat : std::nullopt;
  try {
    for (const Entry& entry : list) {
      // With "h1" current, entries for "h1", "h2" and "h1" run the first and third. An exception
      // ends the loop, so entries after it do not run, but the node still succeeds.
      if (entry.habitat.empty() || !current || entry.habitat != *current) continue;
      if (entry.action) entry.action->ExecuteInvoke();
    }
  } catch (const std::exception& failure) {
    Engine::Debug::LogException(failure);
  }
  return ActionState::Success;
}

// Without an entered event habitat (or without the manager) the test fails.
ActionState CurrentHabitaAction::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  if (!ActsOrRunning(result)) return result;
  const HabitatManager* manager = HabitatManager::InstanceOrNull();
  if (!manager || !manager->eventHabitat || manager->eventHabitat->GroupId != habitatGroupId || !actionNode) return result;
  // On a match the inner node's answer replaces this node's own, so a sequence waits or fails with
  // it.
  return actionNode->Execute(true);
}

ActionState ReturnHomeHabitaAction::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  if (ActsOrRunning(result)) {
    if (HabitatManager* manager = HabitatManager::InstanceOrNull()) manager->ReturnToBack(true);
  }
  return result;
}

ActionState ResetAction::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  // The result was read before the reset, so the node reports its own state and not the target's.
  if (ActsOrRunning(result) && target) target->Reset();
  return result;
}

}  // namespace Harrowind::TQV
