#pragma once
// A colour probe for the older screen layer's hit tests: its renderer shows the neutral grey every
// frame, so a hit test that reads the colour under the pointer sees a known value.
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

class IScaleformUI;

class ScaleformHittest : public Engine::MonoBehaviour {
 public:
  static constexpr Engine::Color neutral{0.5f, 0.5f, 0.5f, 1.0f};

  // The older screen layer held by the session hub; null without it.
  static IScaleformUI* scaleform();

 protected:
  void Update() override;
};
