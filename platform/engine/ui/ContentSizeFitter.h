#pragma once
// Sizes its own rectangle to the minimum or preferred size of its content (the layout group or
// text on the same object), per axis.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/ui/ILayoutElement.h"

namespace Engine {

class ContentSizeFitter : public Component, public ILayoutSelfController {
 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<ContentSizeFitter>(*this); }
  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }

 private:
  void Fit(int axis);
};

}  // namespace Engine
