#pragma once
// The tutorial overlay: the veil over the screen with the cut-outs of the highlighted areas. The
// manager asks it to measure those areas again over several frames (RefreshUpdateMaskArea).
#include <memory>

#include "platform/engine/Component.h"

namespace Harrowind::TQV {

class TutorialSF : public Engine::MonoBehaviour {
 public:
  // Measures the highlighted areas again and cuts the veil to them.
  virtual void UpdateMaskArea() {}

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<TutorialSF>(*this); }
};

}  // namespace Harrowind::TQV
