#pragma once
// Effects drawn behind a graphic: a Shadow draws a copy in effectColor moved by effectDistance
// (local units); an Outline draws four such copies around it.
#include <memory>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"

namespace Engine {

class Shadow : public Engine::Cloneable<Shadow, Component> {
 public:
  Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
  Vector2 effectDistance{1.0f, -1.0f};
  bool useGraphicAlpha = true;

  virtual std::vector<Vector2> Offsets() const { return {effectDistance}; }
};

class Outline : public Engine::Cloneable<Outline, Shadow> {
 public:
  std::vector<Vector2> Offsets() const override {
    const Vector2 d = effectDistance;
    return {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
  }
};

}  // namespace Engine
