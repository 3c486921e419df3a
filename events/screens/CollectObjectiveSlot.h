#pragma once
// One row of the collect-objective rail's steps list: the step's number, its reward, a sticker
// mark for sticker rewards, and the look of a passed, the current or a locked step.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "session/player/Bundle.h"
#include "ui/framework/rewardpanels/RewardSlots.h"

namespace Harrowind::TQV::UI {

class CollectObjectiveSlot : public Engine::Cloneable<CollectObjectiveSlot, Engine::MonoBehaviour> {
 public:
  enum class State : int32_t { Locked = 0, Passed = 1, Active = 2 };

  Engine::Ref<Engine::Button> button;
  std::shared_ptr<const Engine::Sprite> passedSprite;
  Engine::Ref<Engine::Image> NoBack;
  Engine::Ref<Engine::Text> No;
  Engine::Ref<BundleItemSlot> bundleSlot;
  Engine::Ref<Engine::GameObject> sticker;
  Engine::Ref<Engine::GameObject> Passed;
  Engine::Ref<Engine::GameObject> Active;
  Engine::Ref<Engine::GameObject> Locked;
  Engine::Ref<Engine::GameObject> Selected;  // may be absent

  void RemapReferences(const Engine::CloneMap& map) override;

  bool IsSelected() const { return Selected && Selected->activeSelf(); }
  void SetIsSelected(bool value);
  // The sticker mark shows exactly when the row gives sticker weights.
  void Refresh(int32_t no, State state, const Bundle* bundle, const std::optional<std::vector<int32_t>>& weights);
};

}  // namespace Harrowind::TQV::UI
