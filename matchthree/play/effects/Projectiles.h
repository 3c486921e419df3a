#pragma once
// Timed board particles that move on their own clock: the razor leaf travels to its end, then
// drifts and fades for its pause; the beam falls by its descent and fades in its last pause.
// Either can go back to its pool when finished.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/EngineFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

class ObjectPool;

namespace Harrowind::TQV::MatchThree {

// The clock both share: a sleep before it shows, a life, and a pause at its end.
class TimedParticle : public Engine::Component {
 public:
  float lifeTime = 0.0f;
  float startLifeTime = 0.0f;
  float sleepTime = 0.0f;
  float pauseTime = 0.0f;
  bool finished = false;
  bool destroyOnFinish = false;
  ObjectPool* pool = nullptr;

 protected:
  // Back to the pool, or gone without one.
  void Finish();
};

class RazorLeafProjectile : public TimedParticle {
 public:
  Engine::Vector3 startPosition;
  Engine::Vector3 endPosition;
  Engine::Ref<Engine::SpriteRenderer> _myRenderer;

  void Initialize();

 protected:
  void Start() override;
  void Update() override;
};

class BeamParticle : public TimedParticle {
 public:
  float range = 1.0f;
  float startY = 0.0f;
  float descentY = 12.0f;

  void SetRange(float r);

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Harrowind::TQV::MatchThree
