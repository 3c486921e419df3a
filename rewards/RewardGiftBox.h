#pragma once
// The small box of the survey reward: one reward slot, shown when it becomes active, and an
// opening played on request.
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "session/player/Bundle.h"
#include "ui/framework/rewardpanels/RewardObjects.h"

namespace Harrowind::TQV {

class RewardGiftBox : public Engine::Cloneable<RewardGiftBox, Engine::MonoBehaviour> {
 public:
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<GiftCombo> combo1;

  void InitializeGiftBox(const Bundle& bundle);
  void OpenGiftBox();

  void RemapReferences(const Engine::CloneMap& map) override {
    map.Remap(baseAnimator, combo1);
  }
};

}  // namespace Harrowind::TQV
