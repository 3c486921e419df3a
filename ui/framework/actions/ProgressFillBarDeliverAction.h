#pragma once
// Runs action nodes as its object's fill bar moves (OnMovingAction, at every progress report) and
// when it arrives (OnMovedAction).
#include <memory>

#include "foundation/actions/BaseNode.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "ui/framework/widgets/ProgressFillBar.h"

namespace Harrowind::TQV {

class ProgressFillBarDeliverAction : public Engine::MonoBehaviour {
 public:
  bool isAutoRun = false;  // not read
  Engine::Ref<ActionBehaviour::BaseNode> OnMovedAction;
  Engine::Ref<ActionBehaviour::BaseNode> OnMovingAction;
  Engine::Ref<ProgressFillBar> fillBar;

  std::unique_ptr<Engine::Component> Clone() const override {
    return std::make_unique<ProgressFillBarDeliverAction>(*this);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  System::Event<>::Token moving_ = 0;
  System::Event<>::Token moved_ = 0;
};

}  // namespace Harrowind::TQV
