#pragma once
// Clipping of a branch of UI to a rectangle: a Mask clips its children to its object's rectangle
// and draws its own graphic only when showMaskGraphic; a RectMask2D clips without a graphic.
// Pointer events outside the rectangle do not reach the clipped children either.
#include <memory>

#include "platform/engine/Component.h"

namespace Engine {

class Mask : public Component {
 public:
  bool showMaskGraphic = true;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Mask>(*this); }
};

class RectMask2D : public Component {
 public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<RectMask2D>(*this); }
};

}  // namespace Engine
