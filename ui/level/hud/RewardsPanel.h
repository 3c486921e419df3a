#pragma once
// The coin reward of the level on the in-level HUD: shown in place of the objectives once the win
// animation starts, it follows the level's live coin reward until victory finalises it, and it
// holds the points to which level play flies coins during the finale.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/rx/Disposable.h"

namespace Harrowind::TQV {

class RewardsPanel : public Engine::MonoBehaviour {
 public:
  // Set in the template.
  Engine::Ref<Engine::Text> rewardsText;  // optional
  std::vector<Engine::Ref<Engine::RectTransform>> targets;
  std::optional<Rx::Disposable> rewardSubscription;

  void SetRewards(int32_t value);
  void Initialize() { SetRewards(0); }
  // The counter keeps its last value.
  void RewardsFinalized();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Harrowind::TQV
