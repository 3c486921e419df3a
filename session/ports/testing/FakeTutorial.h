#pragma once
// Test support: tutorials whose overlay a test switches, counting what the session asked.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "session/ports/TutorialPort.h"

namespace Ports::Testing {

class FakeTutorial : public NullTutorial {
 public:
  bool Trigger(const std::string& key) override {
    triggers.push_back(key);
    return takesTriggers;
  }
  bool IsTutorialOverlayActive() override { return overlayActive; }
  void ResetTutorialSave() override { ++saveResets; }
  void WriteTutorialSave(const std::map<std::string, std::string>&) override { ++saveWrites; }

  bool takesTriggers = false;
  bool overlayActive = false;
  std::vector<std::string> triggers;
  int32_t saveResets = 0;
  int32_t saveWrites = 0;
};

}  // namespace Ports::Testing
