/*
 * Both particles run the same clock in Update: the sleep is counted down first, then lifeTime
 * grows towards startLifeTime, and the last pauseTime of that life is split off from the travel.
 * Positions are worked out afresh from the start and the elapsed time, not added up frame by
 * frame. At the end Finish stores or destroys the object if destroyOnFinish is set. Finish itself
 * resets just the finished flag, so the clock values have to be set again for another run.
 */
#include "matchthree/play/effects/Projectiles.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/ObjectPool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene2d/SpriteRenderer.h"

namespace Harrowind::TQV::MatchThree {

namespace {

void SetAlpha(Engine::SpriteRenderer* renderer, float alpha) {
  if (renderer != nullptr) renderer->color.a = alpha;
}

}  // namespace

void TimedParticle::Finish() {
  if (pool != nullptr) {
    // Cleared before storing: a leaf reused with the flag still set would finish again on its
    // first waking frame.
    finished = false;
    pool->Store(gameObject());
  } else {
    Engine::Object::Destroy(gameObject());
  }
}

// ---- RazorLeafProjectile

void RazorLeafProjectile::Start() {
  if (_myRenderer.get() == nullptr) _myRenderer = GetComponent<Engine::SpriteRenderer>();
  if (_myRenderer.get() == nullptr) {
    // Switched off, since there is nothing to draw.
    SetEnabled(false);
    return;
  }
  _myRenderer->SetEnabled(false);
}

void RazorLeafProjectile::Initialize() {
  // The leaf must already stand at its starting place, because the path is measured from here.
  startPosition = transform()->position();
  SetAlpha(_myRenderer.get(), 1.0f);
}

void RazorLeafProjectile::Update() {
  Engine::SpriteRenderer* renderer = _myRenderer.get();
  if (renderer == nullptr) return;
  // Keeps the pause within the life, so that the travel time cannot fall below zero for a positive
  // life.
  pauseTime = std::min(pauseTime, startLifeTime);
  // A sleepTime of exactly 0 still costs one hidden frame; a negative one starts at once.
  if (sleepTime >= 0.0f) {
    sleepTime -= Engine::Time::deltaTime();
    renderer->SetEnabled(false);
    return;
  }
  renderer->SetEnabled(true);
  if (startLifeTime <= 0.0f) return;
  lifeTime += Engine::Time::deltaTime();
  if (lifeTime > startLifeTime) {
    lifeTime = startLifeTime;
    finished = true;
  } else {
    // With the pause as long as the life there is no travel, and nothing moves.
    const float travel = startLifeTime - pauseTime;
    if (travel > 0.01f) {
      // With a life of 2 and a pause of 0.5 the travel takes 1.5, so at lifeTime 0.75 the leaf is
      // halfway. From 1.5 on, u stays 1 and the leaf is held at endPosition.
      const float u = std::min(lifeTime, travel) / travel;
      Engine::Vector3 at = startPosition + (endPosition - startPosition) * u;
      if (lifeTime > travel) {
        // This branch is reached only with a pause above zero, as lifeTime is at most
        // startLifeTime here, so the division holds. As p runs from 0 to 1, the x offset goes
        // 0.25, 0.5, 0.25 and y sinks by 0.5.
        const float p = (lifeTime - travel) / pauseTime;
        SetAlpha(renderer, 1.0f - p);
        at.x += 0.5f - 0.5f * std::fabs(0.5f - p);
        at.y += -0.5f * p;
      }
      transform()->SetPosition(at);
    }
  }
  if (finished && destroyOnFinish) Finish();
}

// ---- BeamParticle

void BeamParticle::Start() { startY = transform()->position().y; }

void BeamParticle::SetRange(float r) {
  range = r;
  Engine::Vector3 scale = transform()->localScale();
  // Half the range becomes the x scale: a range of 4 gives 2.
  scale.x = r * 0.5f;
  transform()->SetLocalScale(scale);
}

void BeamParticle::Update() {
  pauseTime = std::min(pauseTime, startLifeTime);
  if (sleepTime >= 0.0f) {
    sleepTime -= Engine::Time::deltaTime();
    return;
  }
  auto* renderer = GetComponent<Engine::SpriteRenderer>();
  lifeTime += Engine::Time::deltaTime();
  if (lifeTime > startLifeTime) {
    lifeTime = startLifeTime;
    finished = true;
    if (destroyOnFinish) {
      // Undoes the fade before the object is stored, so that its next use starts opaque.
      SetAlpha(renderer, 1.0f);
      Finish();
    }
    return;
  }
  const float travel = startLifeTime - pauseTime;
  if (travel <= 0.0f) return;
  Engine::Vector3 at = transform()->position();
  // With a life of 1, a pause of 0.25 and a descent of 12, the beam has fallen 6 at lifeTime
  // 0.375, and the full 12 from 0.75 on.
  at.y = startY - descentY * std::min(lifeTime, travel) / travel;
  transform()->SetPosition(at);
  if (lifeTime > travel && pauseTime > 0.0f) SetAlpha(renderer, 1.0f - (lifeTime - travel) / pauseTime);
}

}  // namespace Harrowind::TQV::MatchThree
