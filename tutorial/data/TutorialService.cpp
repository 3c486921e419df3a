/*
 * Answers the tutorial port by forwarding each call to the tutorial manager or the tutorial save,
 * and holds no state of its own. The overlay question and the dismissal look the manager up at
 * each call and tolerate its absence: no overlay is reported and the dismissal does nothing.
 */
#include "tutorial/data/TutorialService.h"

#include <any>
#include <string>

#include "tutorial/data/TutorialManager.h"
#include "tutorial/data/TutorialSave.h"
#include "ui/framework/actions/FlowSceneNodes.h"

namespace Harrowind::TQV {

bool TutorialService::Trigger(const std::string& key) { return TutorialManager::Trigger(key, std::any()); }

bool TutorialService::IsTutorialOverlayActive() {
  const TutorialManager* manager = TutorialManager::Instance();
  return manager != nullptr && manager->isTutorialShowing;
}

void TutorialService::DismissAllTutorials() {
  if (TutorialManager* manager = TutorialManager::Instance()) manager->DismissAll();
}

void TutorialService::ResetTutorialSave() { TutorialSave::Reset(); }

void TutorialService::WriteTutorialSave(const std::map<std::string, std::string>& variables) {
  TutorialSave::Write(variables);
}

void TutorialServices::InstallActionNodes() {
  TutorialTrigger::SetHook([](const std::string& key, const std::string& object) {
    return TutorialManager::Trigger(key, std::any(object));
  });
}

}  // namespace Harrowind::TQV
