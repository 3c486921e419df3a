/*
 * Stores six layout sizes in one array that the getters, the setters and the change check share by
 * index. The setters notify nobody: LayoutRebuilder polls LayoutInputsChanged before a pass and
 * marks the branch if the values differ from those last seen.
 */
#pragma once
// Overrides the sizes the layout reads for its object (values below 0 leave them alone), or takes
// the object out of its parent's layout group with ignoreLayout.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/ui/ILayoutElement.h"

namespace Engine {

class LayoutElement : public Component, public ILayoutElement {
 public:
  bool ignoreLayout = false;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<LayoutElement>(*this); }

  float minWidth() const override { return values_[0]; }
  float minHeight() const override { return values_[1]; }
  float preferredWidth() const override { return values_[2]; }
  float preferredHeight() const override { return values_[3]; }
  float flexibleWidth() const override { return values_[4]; }
  float flexibleHeight() const override { return values_[5]; }
  int layoutPriority() const override { return priority_; }
  bool LayoutInputsChanged() override {
    return seen_.Changed({ignoreLayout, priority_, {values_[0], values_[1], values_[2], values_[3], values_[4], values_[5]}});
  }
  void SetMinWidth(float v) { values_[0] = v; }
  void SetMinHeight(float v) { values_[1] = v; }
  void SetPreferredWidth(float v) { values_[2] = v; }
  void SetPreferredHeight(float v) { values_[3] = v; }
  void SetFlexibleWidth(float v) { values_[4] = v; }
  void SetFlexibleHeight(float v) { values_[5] = v; }
  void SetLayoutPriority(int v) { priority_ = v; }

 private:
  // Minimum, preferred and flexible sizes in that order, width before height in each pair; -1
  // leaves a size alone.
  float values_[6] = {-1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f};
  int priority_ = 1;
  // The snapshot compared by LayoutInputsChanged. A new setting that affects layout must be added
  // here and there, or changing it triggers no pass.
  struct SizeInputs {
    bool ignore = false;
    int priority = 0;
    float values[6] = {};
    bool operator==(const SizeInputs&) const = default;
  };
  LayoutInputs<SizeInputs> seen_;
};

}  // namespace Engine
