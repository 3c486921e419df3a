/*
 * Animates the item by a clock, lifeTime, which both states share along with the finished flag.
 * Update first uses up sleepTime, then runs the display or the eating branch; while finished is
 * set neither branch moves or scales the object.
 */
#include "foundation/actions/VantorItemContainer.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void VantorItemContainer::Start() { startPosition = transform()->localPosition(); }

void VantorItemContainer::SetScaleXY(float value) {
  const Engine::Vector3 scale = transform()->localScale();
  transform()->SetLocalScale({value, value, scale.z});
}

void VantorItemContainer::Update() {
  const float dt = Engine::Time::deltaTime();
  if (sleepTime > 0.0f) {
    sleepTime -= dt;
    // The frame that uses up the sleep does not animate yet.
    return;
  }
  if (state == VantorItemState::Display) {
    if (lifeTime <= startLifeTime && startLifeTime > 0.0f && !finished) {
      const float t = lifeTime / startLifeTime;
      SetScaleXY(startScale + t * (endScale - startScale));
      transform()->SetLocalPosition(startPosition + moveOffset * t);
      lifeTime += dt;
    } else if (lifeTime > startLifeTime) {
      finished = true;
    }
    return;
  }
  if (lifeTime <= eatTime && eatTime > 0.0f && !finished) {
    const float r = lifeTime / eatTime;
    if (r >= 0.75f) {
      const float steps = static_cast<float>(eatSteps);
      // Completed bites plus the current bite's last quarter, stretched to 0..1, give the share
      // eaten. With the defaults, bite 1 at r = 0.875 gives 0.25 + 0.125, so the scale is 0.625.
      SetScaleXY(endScale + (startScale - endScale) * (static_cast<float>(currentEatStep) / steps + (r - 0.75f) * 4.0f / steps));
    }
    lifeTime += dt;
  } else if (lifeTime > eatTime && !finished) {
    ++currentEatStep;
    if (currentEatStep < eatSteps) {
      // Each bite runs on a clock restarted from 0.
      lifeTime = 0.0f;
    } else {
      SetScaleXY(0.0f);
      lifeTime = 0.0f;
      finished = true;
    }
  }
}

void VantorItemContainer::InitializeState() {
  SetScaleXY(startScale);
  transform()->SetPosition(startPosition);
  finished = false;
  currentEatStep = 0;
  state = VantorItemState::Display;
}
