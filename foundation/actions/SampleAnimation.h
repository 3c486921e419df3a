#pragma once
// A short curve animation sample: moves `flower` along a curve towards `targetPoint` over one
// second, swinging 500 units left half-way.
#include <memory>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class SampleAnimation : public Engine::Cloneable<SampleAnimation, Engine::MonoBehaviour> {
 public:
  Engine::Ref<Engine::GameObject> targetPoint;
  Engine::AnimationCurve curveY;
  Engine::AnimationCurve curveX;
  Engine::Ref<Engine::GameObject> flower;


  void CreateFlowers() {}

 protected:
  void Start() override;

 private:
  void BuildCurves();
  Engine::Routine Play();
};
