#pragma once
// A circular progress fill: the radial picture's fill amount follows the percentage with a short
// tween, starting empty.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"

namespace Harrowind::TQV {

class RadialProgressView : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Image> radialImage;

  float Percentage() const { return _percentage; }
  void SetPercentage(float value);
  void UpdateFillAmount(float value);

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<RadialProgressView>(*this); }
  void RemapReferences(const Engine::CloneMap& map) override;

 protected:
  void Awake() override;

 private:
  float _percentage = 0.0f;
};

}  // namespace Harrowind::TQV
