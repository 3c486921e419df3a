#pragma once
// Clipping of a branch of UI to a rectangle: a Mask clips its children to its object's rectangle
// and draws its own graphic only when showMaskGraphic; a RectMask2D clips without a graphic.
// Pointer events outside the rectangle do not reach the clipped children either.
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"

namespace Engine {

class Mask : public Engine::Cloneable<Mask, Component> {
 public:
  bool showMaskGraphic = true;
};

class RectMask2D : public Engine::Cloneable<RectMask2D, Component> {
 public:
};

}  // namespace Engine
