#pragma once
// Test support: a tutorial manager that runs (and shows its step) while `running` says so, holds
// no input and keeps no cell, and does nothing asked of it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "session/hub/ITutorialManager.h"

namespace Harrowind::TQV::Testing {

class StubTutorial : public ITutorialManager {
 public:
  bool running = false;
  bool IsRunning() const override { return running; }
  bool IsFinished() const override { return false; }
  bool IsBlockInput() const override { return false; }
  bool IsLevelCompleteStep() const override { return false; }
  bool IsTutorialShowing() const override { return running; }
  bool IsTutorialComplete() const override { return false; }
  bool CanUseTile(int32_t, int32_t) const override { return true; }
  bool IsReservedPos(int32_t, int32_t) const override { return false; }
  bool Trigger(TutorialTriggerType, const std::string&) override { return false; }
  void Dismiss(TutorialDismissType) override {}
  void Skip() override {}
  void DismissAll() override {}
  bool LoadAsync(const std::string&, std::function<void(bool)>, bool) override { return false; }
  bool LoadBlocksAsync(const std::string&, std::function<void(const std::vector<MatchThree::PuzzlePiece>&)>) override {
    return false;
  }
};

}  // namespace Harrowind::TQV::Testing
