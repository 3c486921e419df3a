#pragma once
// The small box of the survey reward: one reward slot, shown when it becomes active, and an
// opening played on request.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "session/player/Bundle.h"
#include "ui/framework/rewardpanels/RewardObjects.h"

namespace Harrowind::TQV {

class RewardGiftBox : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<GiftCombo> combo1;

  void InitializeGiftBox(const Bundle& bundle);
  void OpenGiftBox();

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<RewardGiftBox>(*this); }
  void RemapReferences(const Engine::CloneMap& map) override {
    map.Remap(baseAnimator);
    map.Remap(combo1);
  }
};

}  // namespace Harrowind::TQV
