#pragma once
// A short curve animation sample: moves `flower` along a curve towards `targetPoint` over one
// second, swinging 500 units left half-way.
#include <memory>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class SampleAnimation : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::GameObject> targetPoint;
  Engine::AnimationCurve curveY;
  Engine::AnimationCurve curveX;
  Engine::Ref<Engine::GameObject> flower;

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<SampleAnimation>(*this); }

  void CreateFlowers() {}

 protected:
  void Start() override;

 private:
  void BuildCurves();
  Engine::Routine Play();
};
