/*
 * Stands in for the habitat screens and records requests instead of showing anything. Most
 * requests become a line of text in one list, in call order, so a test can compare the whole
 * sequence. Completed actions go to a separate list with their arguments, and the two flags let a
 * test steer or read the state.
 */
#pragma once
// Test support: habitat screens that record what the menu asks of them.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/mainmenu/HabitatScreens.h"

namespace Harrowind::TQV::Testing {

class FakeHabitatScreens : public IHabitatScreens {
 public:
  struct Shown {
    std::string habitatId;
    std::vector<std::string> completed;
    std::shared_ptr<ArgBundle> bundle;
    float delay = 0.0f;
  };
  std::vector<std::string> calls;
  std::vector<Shown> shown;
  std::function<void()> scrolled;  // the pending scroll's callback
  bool showEffect = false;
  bool hasList = true;

  void SetShowEffect(bool on) override { showEffect = on; }
  void CreateViewsForActionsCompleted(const Habitat& habitat, const std::vector<std::string>& completed,
                                      std::shared_ptr<ArgBundle> bundle, float delay) override {
    // The bundle pointer is kept, so its contents stay readable after the caller has let go of it.
    shown.push_back({habitat.Id, completed, std::move(bundle), delay});
  }
  void CompleteHabitatPlayback(const std::string& habitatId) override { calls.push_back("playback " + habitatId); }
  void InitializeHabitatView(const std::optional<std::string>& habitatId) override {
    // A missing id is recorded like an empty one, as "initialize " with the trailing space.
    calls.push_back("initialize " + habitatId.value_or(""));
  }
  void MapHabitatCompleted(const std::string& nextHabitatId) override { calls.push_back("map " + nextHabitatId); }
  void BuildViewHabitatCompleted() override { calls.push_back("build view"); }
  bool HasHabitatList() const override { return hasList; }
  void ScrollToCurrentHabitatView(int32_t position, std::function<void()> callback) override {
    calls.push_back("scroll " + std::to_string(position));
    // The callback isn't run here; a test calls it to finish the scroll. A second scroll replaces
    // the first one's callback.
    scrolled = std::move(callback);
  }
  void PresentUnlockHabitat(const std::string& habitatId, const std::string& lastActiveId) override {
    calls.push_back("unlock " + habitatId + " after " + lastActiveId);
  }
};

}  // namespace Harrowind::TQV::Testing
