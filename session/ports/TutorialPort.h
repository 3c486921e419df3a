#pragma once
// The tutorials as the start-up steps and the session reach them: a trigger by key, whether a
// tutorial's overlay holds the screen, the dismissal of a running one and the player's tutorial
// save. A run without tutorials binds NullTutorial: no tutorial takes a trigger or holds the screen.
#include <map>
#include <string>

#include "session/ports/Port.h"

class ITutorial {
 public:
  static constexpr const char* kPortName = "Tutorial";
  virtual ~ITutorial() = default;

  // True when a tutorial watcher took the trigger.
  virtual bool Trigger(const std::string& key) = 0;
  virtual bool IsTutorialOverlayActive() = 0;
  // Ends the running tutorial without saving.
  virtual void DismissAllTutorials() = 0;
  virtual void ResetTutorialSave() = 0;
  // Replaces the tutorial save's variables and writes the local tutorial file.
  virtual void WriteTutorialSave(const std::map<std::string, std::string>& variables) = 0;
};

class NullTutorial : public ITutorial {
 public:
  bool Trigger(const std::string&) override { return false; }
  bool IsTutorialOverlayActive() override { return false; }
  void DismissAllTutorials() override {}
  void ResetTutorialSave() override {}
  void WriteTutorialSave(const std::map<std::string, std::string>&) override {}
};

namespace Ports {
inline ITutorial& Tutorial() { return Port<ITutorial>::Get(); }
}  // namespace Ports
