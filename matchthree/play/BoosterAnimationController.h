#pragma once
// The booster character's animation that the booster-animation state plays before an in-level
// booster fires. Its slide and animation come with the booster screens; this least form is ready
// when made ready and finished at once when triggered, with the trigger flag set.
#include "platform/engine/Component.h"

namespace Harrowind::TQV::MatchThree {

class BoosterAnimationController : public Engine::MonoBehaviour {
 public:
  enum class BoosterStage { Ready = 0, SlideIn = 1, Animate = 2, SlideOut = 3, Finished = 4 };

  bool triggerEffect = false;
  BoosterStage stage = BoosterStage::Finished;

  void SetReady() {
    triggerEffect = false;
    stage = BoosterStage::Ready;
  }
  bool IsReady() const { return stage == BoosterStage::Ready; }
  bool IsFinished() const { return stage == BoosterStage::Finished; }
  void TriggerBooster() {
    stage = BoosterStage::Finished;
    triggerEffect = true;
  }
};

}  // namespace Harrowind::TQV::MatchThree
