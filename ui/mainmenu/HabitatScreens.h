#pragma once
// What the main menu and its start-up popups ask of the habitat screens, which stand above them:
// the habitat map (replays and rebuilds), the build view and the habitat list of the areas tab.
// The world map's scene hands the menu an implementation; without one each call does nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "session/hub/ArgBundle.h"
#include "tuning/habitats/Habitat.h"

namespace Harrowind::TQV {

class IHabitatScreens {
 public:
  virtual ~IHabitatScreens() = default;
  // --- the habitat map
  virtual void SetShowEffect(bool on) = 0;
  // Shows the built tasks' props; the bundle's "OnComplete" runs when they are all shown.
  virtual void CreateViewsForActionsCompleted(const Habitat& habitat, const std::vector<std::string>& completed,
                                              std::shared_ptr<ArgBundle> bundle, float delay) = 0;
  virtual void CompleteHabitatPlayback(const std::string& habitatId) = 0;
  virtual void InitializeHabitatView(const std::optional<std::string>& habitatId) = 0;
  virtual void MapHabitatCompleted(const std::string& nextHabitatId) = 0;
  // --- the build view
  virtual void BuildViewHabitatCompleted() = 0;
  // --- the habitat list
  virtual bool HasHabitatList() const = 0;
  virtual void ScrollToCurrentHabitatView(int32_t position, std::function<void()> callback) = 0;
  virtual void PresentUnlockHabitat(const std::string& habitatId, const std::string& lastActiveId) = 0;
};

}  // namespace Harrowind::TQV
