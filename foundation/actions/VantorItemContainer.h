#pragma once
// The grow-and-eat animation of a collectible item object: while displayed it grows from
// startScale to endScale and drifts by moveOffset over its life; while eating it shrinks back in
// eatSteps bites of eatTime each, the last quarter of each bite doing the shrinking.
#include <cstdint>
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

enum class VantorItemState : int32_t { Display = 0, Eating = 1 };

class VantorItemContainer : public Engine::Cloneable<VantorItemContainer, Engine::MonoBehaviour> {
 public:
  float lifeTime = 0.0f;
  float startLifeTime = 0.0f;
  float sleepTime = 0.0f;
  float eatTime = 1.0f;
  int32_t eatSteps = 4;
  int32_t currentEatStep = 0;
  float startScale = 0.0f;
  float endScale = 1.0f;
  Engine::Vector3 startPosition;
  Engine::Vector3 moveOffset;
  bool finished = false;
  VantorItemState state = VantorItemState::Display;


  // Back to the start of the display (lifeTime is kept).
  void InitializeState();

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetScaleXY(float value);
};
