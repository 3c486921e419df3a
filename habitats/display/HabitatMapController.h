#pragma once
// The world map's way to its habitat display: loads the current habitat when the scene starts,
// tells the rest of the game once it is shown (HabitatProgress::HabitatInitializedEvent), shows
// newly built actions, replays a finished habitat, and answers the build view's lookups (icon
// place, action name, story key).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/SingletonMono.h"
#include "habitats/display/DisplayHabitatView.h"

namespace Harrowind::TQV {

class HabitatMapController : public Utilities::SingletonMono<HabitatMapController> {
 public:
  std::string activeHabitatId;
  Engine::Ref<DisplayHabitatView> displayView;
  bool IsInitialized = false;
  // Set while a completion plays on the map.
  bool showEffect = false;

  // Seconds between props at the first showing of a habitat.
  static constexpr float kInitialDelay = 0.02f;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void InitializeHabitatView(const std::optional<std::string>& habitatId);
  void HabitatCompleted(const std::string& nextHabitatId) { InitializeHabitatView(nextHabitatId); }
  void CreateViewsForActionsCompleted(const Habitat& habitat, const std::vector<std::string>& completed,
                                      std::shared_ptr<ArgBundle> bundle, float delay);
  void CompleteHabitatPlayback(const std::string& habitatId);
  Engine::Vector2 GetIconPosition(const std::string& actionId) const;
  std::optional<std::string> GetLocalizedActionName(const std::string& actionId) const;
  std::optional<std::string> GetStoryKey(const std::string& actionId) const;
  DisplayHabitatView* GetDisplayHabitatView() const { return displayView.get(); }
};

}  // namespace Harrowind::TQV
