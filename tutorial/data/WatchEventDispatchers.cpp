/*
 * Ties scene components to named events kept by TutorialManager. A component registers a callback
 * under its ActionKey; when the manager triggers that key, the callback forwards to
 * watchTutEvents, whose bool says whether the component acted. Removal looks under the current
 * ActionKey, so the key must not change while registered.
 */
#include "tutorial/data/WatchEventDispatchers.h"

#include "session/hub/GameData.h"
#include "tutorial/data/TutorialHelper.h"
#include "tutorial/data/TutorialManager.h"
#include "tutorial/presentation/TutorialDialog.h"

namespace Harrowind::TQV {

void BaseWatchEventDispatcher::RegisterWatch() {
  TutorialManager* manager = TutorialManager::Instance();
  if (manager == nullptr) return;
  // The callback holds a Ref and checks it, so a call that finds the component gone answers false.
  const Engine::Ref<BaseWatchEventDispatcher> self(this);
  manager->addKeyListener(ActionKey,
                          {this, "watchTutEvents",
                           [self](const std::string& key, const std::any& data) {
                             BaseWatchEventDispatcher* listener = self.get();
                             return listener != nullptr && listener->watchTutEvents(key, data);
                           }},
                          false);
}

void BaseWatchEventDispatcher::UnregisterWatch() {
  if (TutorialManager* manager = TutorialManager::Instance()) manager->removeKeyListener(ActionKey, {this, "watchTutEvents", nullptr});
}

bool WatchEventDispatcher::watchTutEvents(const std::string& key, const std::any& /*data*/) {
  if (key != Consts::IDC_SKIP_TUT) return false;
  if (TutorialManager* manager = TutorialManager::Instance()) {
    manager->isTutorialShowing = false;
    // Runs the callback waiting under this name, if there is one; an unknown name does nothing.
    if (manager->dialog) manager->dialog->TriggerWaitEvent(Consts::IDC_DESTROY_STEP);
    if (Engine::GameObject* canvas = manager->tutorialCanvas.get()) canvas->SetActive(false);
  }
  return true;
}

bool TutorialEventSystemLoader::watchTutEvents(const std::string& key, const std::any& /*data*/) {
  if (key != Consts::EVT_SYSTEM_LOADED_SUCCESS || !TutorialManager::IsEnabled()) return false;
  TutorialManager* manager = TutorialManager::Instance();
  if (manager == nullptr) return false;
  // Runs ahead of the intro check, so the manager is also initialised for a player who stays where
  // they are.
  manager->Initial();
  // A missing value reads as 0 and goes on to the level; 1 or more stops here.
  if (TutorialHelper::LoadValueInt(Consts::EVT_INTRO_STROY, 0) >= 1) return false;
  GameData* hub = GameData::Instance();
  if (hub == nullptr) return false;
  hub->LoadSceneFromScaleform("MatchThree", false, false);
  return true;
}

}  // namespace Harrowind::TQV
