#pragma once
// The bar of level progress of the seasonal events in the tower-city and lagoon habitats, with a
// marker per small-win level (unlocked once the current level reaches it) and the last level at
// its end. Every SetProgress rebuilds the markers.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Sprite.h"
#include "ui/framework/widgets/ProgressBarView.h"

namespace Harrowind::TQV::UI {

class EventProgressBar : public Engine::Cloneable<EventProgressBar, Engine::MonoBehaviour> {
 public:
  Engine::Ref<ProgressBarView> progressBarView;
  Engine::Ref<Engine::GameObject> progressBarContainer;
  Engine::Ref<Engine::GameObject> milestoneContainer;
  // Kept outside the container: child 0 an image, child 1 a text.
  Engine::Ref<Engine::GameObject> milestone;
  Engine::Ref<Engine::GameObject> lastMilestone;  // child 1 a text
  int32_t maxLevel = 100;
  std::vector<int32_t> milestoneLevels{3, 10, 20, 30, 45, 60, 70, 80, 90};
  std::shared_ptr<const Engine::Sprite> unlockedSprite;
  std::shared_ptr<const Engine::Sprite> lockedSprite;

  void RemapReferences(const Engine::CloneMap& map) override;

  // Without small wins (null) no markers are made. The list is copied: a caller that passes its
  // own list again keeps it whole.
  void InIt(int32_t current, int32_t max, const std::vector<int32_t>* smallWins);
  void SetProgress(int32_t current);

 private:
  float Share(int32_t level) const;
};

}  // namespace Harrowind::TQV::UI
