#pragma once
// The tutorials' answer to the parts below them: the start-up's trigger, the session's dismissal
// and overlay question, the player's tutorial save; and the action nodes' watch event.
#include "session/ports/TutorialPort.h"

namespace Harrowind::TQV {

class TutorialService : public ITutorial {
 public:
  bool Trigger(const std::string& key) override;
  bool IsTutorialOverlayActive() override;
  void DismissAllTutorials() override;
  void ResetTutorialSave() override;
  void WriteTutorialSave(const std::map<std::string, std::string>& variables) override;
};

namespace TutorialServices {
// The tutorial trigger action node's watch event.
void InstallActionNodes();
}  // namespace TutorialServices

}  // namespace Harrowind::TQV
