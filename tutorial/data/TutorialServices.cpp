/*
 * Fills the callback slots of the session and start-up services with lambdas that reach the
 * tutorial manager and the tutorial save, and sets the hook of the trigger action node. The
 * lambdas capture nothing and look the manager up when called, so installing them does not need a
 * manager yet.
 */
#include "tutorial/data/TutorialServices.h"

#include <any>
#include <string>

#include "backend/loader/StartupServices.h"
#include "session/hub/SessionServices.h"
#include "tutorial/data/TutorialManager.h"
#include "tutorial/data/TutorialSave.h"
#include "ui/framework/actions/FlowSceneNodes.h"

namespace Harrowind::TQV::TutorialServices {

void Install(SessionServices& services) {
  services.dismissAllTutorials = [] {
    if (TutorialManager* manager = TutorialManager::Instance()) manager->DismissAll();
  };
  services.resetTutorialSave = [] { TutorialSave::Reset(); };
  services.writeTutorialSave = [](const std::map<std::string, std::string>& variables) { TutorialSave::Write(variables); };
  services.isTutorialOverlayActive = [] {
    const TutorialManager* manager = TutorialManager::Instance();
    return manager != nullptr && manager->isTutorialShowing;
  };
}

void Install(StartupServices& services) {
  services.triggerTutorial = [](const std::string& key) { return TutorialManager::Trigger(key, std::any()); };
}

void InstallActionNodes() {
  // The node's object text travels as the trigger's payload, while the start-up trigger above
  // passes an empty value.
  TutorialTrigger::SetHook([](const std::string& key, const std::string& object) {
    return TutorialManager::Trigger(key, std::any(object));
  });
}

}  // namespace Harrowind::TQV::TutorialServices
