#pragma once
// Fades the UI image on its object along a curve of alpha over time, then calls callbackDone.
#include <functional>
#include <memory>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Image.h"

class FadeImage : public Engine::Cloneable<FadeImage, Engine::MonoBehaviour> {
 public:
  float speed = 1.0f;
  Engine::AnimationCurve curve;
  std::function<void()> callbackDone;
  Engine::Ref<Engine::Image> image;


 protected:
  void Start() override;

 private:
  Engine::Routine Fade();
};
