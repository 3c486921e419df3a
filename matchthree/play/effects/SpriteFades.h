#pragma once
// Looping looks of a sprite: SepiaFade pulses its material strength between 0 and 1 every four
// seconds; BlinkBob moves toward a peak offset and alpha and back, over and over.
#include <memory>

#include "matchthree/play/effects/SheetMaterial.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

namespace Harrowind::TQV::MatchThree {

class SepiaFade : public Engine::Component {
 public:
  SheetMaterial material;
  // The strength at the engine time.
  static float Strength(float time);

 protected:
  void Update() override;
};

class BlinkBob : public Engine::Component {
 public:
  Engine::Vector3 PeakDeltaPosition;
  float PeakAlpha = 1.0f;
  float TowardTime = 0.5f;
  float ReturnTime = 0.5f;
  Engine::Ref<Engine::SpriteRenderer> sRenderer;

 protected:
  void Start() override;
  void Update() override;

 private:
  Engine::Vector3 start_;
  float startAlpha_ = 1.0f;
  float timer_ = 0.0f;
};

}  // namespace Harrowind::TQV::MatchThree
