#pragma once
// Moves its object right at `speed` units a second while it bobs up and down on a sine wave of
// the time since its scene loaded (taken from when the component woke, which a scene's
// components do as the scene loads).
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"

class movex : public Engine::Cloneable<movex, Engine::MonoBehaviour> {
 public:
  float speed = 1.0f;
  float yspeed = 1.0f;
  float oldY = 0.0f;


 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  float loadedAt_ = 0.0f;
};
