#pragma once
// The action node that holds a homing bomb in the air or lets it fly on (a tutorial step pauses
// the bomb while it explains it); it finishes at once.
#include <memory>

#include "foundation/actions/InstantAction.h"
#include "matchthree/mechanics/homing/HomingBomb.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"

namespace Harrowind::TQV::MatchThree {

class TogglePauseHomingBomb : public Engine::Cloneable<TogglePauseHomingBomb, ActionBehaviour::InstantAction> {
 public:
  void RemapReferences(const Engine::CloneMap& map) override { map.Remap(Object); }

  bool isPause = false;
  Engine::Ref<HomingBomb> Object;

 protected:
  void Work() override {
    if (HomingBomb* bomb = Object.get()) bomb->isPaused = isPause;
  }
};

}  // namespace Harrowind::TQV::MatchThree
