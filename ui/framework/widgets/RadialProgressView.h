#pragma once
// A circular progress fill: the radial picture's fill amount follows the percentage with a short
// tween, starting empty.
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"

namespace Harrowind::TQV {

class RadialProgressView : public Engine::Cloneable<RadialProgressView, Engine::MonoBehaviour> {
 public:
  Engine::Ref<Engine::Image> radialImage;

  float Percentage() const { return _percentage; }
  void SetPercentage(float value);
  void UpdateFillAmount(float value);

  void RemapReferences(const Engine::CloneMap& map) override;

 protected:
  void Awake() override;

 private:
  float _percentage = 0.0f;
};

}  // namespace Harrowind::TQV
