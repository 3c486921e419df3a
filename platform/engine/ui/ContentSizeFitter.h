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
  bool LayoutInputsChanged() override { return seen_.Changed({horizontalFit, verticalFit}); }

 private:
  void Fit(int axis);
  struct Modes {
    FitMode horizontal = FitMode::Unconstrained;
    FitMode vertical = FitMode::Unconstrained;
    bool operator==(const Modes&) const = default;
  };
  LayoutInputs<Modes> seen_;
};

}  // namespace Engine
