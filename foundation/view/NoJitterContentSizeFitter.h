#pragma once
// Sizes its own rectangle to the summed sizes of its direct children, easing towards the new size
// frame by frame instead of jumping; AlwaysGrow and AlwaysShrink only ever grow or only ever
// shrink, so a list whose content changes does not make its panel flicker between sizes. The
// children are taken when the component is enabled.
#include <cfloat>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/ILayoutElement.h"
#include "platform/engine/ui/RectTransform.h"

class NoJitterContentSizeFitter : public Engine::MonoBehaviour, public Engine::ILayoutSelfController {
 public:
  enum class ContentSizeType : int32_t { Unconstrained = 0, PreferredSize = 1, AlwaysGrow = 2, AlwaysShrink = 3 };

  // The record of rectangle properties the fitter drives; it never drives any.
  struct DrivenRectTransformTracker {
    std::vector<Engine::Ref<Engine::RectTransform>> driven;
    void Clear() { driven.clear(); }
  };

  static constexpr float INSTANT = -1.0f;

  ContentSizeType horizontalFit = ContentSizeType::Unconstrained;
  ContentSizeType verticalFit = ContentSizeType::Unconstrained;
  float lerpSpeed = 5.0f;
  float minWidth = FLT_MAX;
  float minHeight = FLT_MAX;
  float maxWidth = -FLT_MAX;
  float maxHeight = -FLT_MAX;
  // -FLT_MAX: not known yet.
  float targetWidth = -FLT_MAX;
  float targetHeight = -FLT_MAX;
  std::vector<Engine::Ref<Engine::RectTransform>> childrenTransforms;
  DrivenRectTransformTracker m_Tracker;

  std::unique_ptr<Engine::Component> Clone() const override {
    return std::make_unique<NoJitterContentSizeFitter>(*this);
  }

  Engine::RectTransform* rectTransform();
  // Asks for a layout rebuild of its rectangle while active (carried out at once).
  void SetDirty();
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  // Both axes, from the children's summed widths and heights.
  void HandleSelfFittingAlongAxis();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Engine::Ref<Engine::RectTransform> m_Rect;
};
