/*
 * Moves x by a step each frame but computes y afresh from the height stored in Start, so the bob,
 * one unit either way, adds up no error.
 */
#include "foundation/actions/movex.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void movex::Awake() { loadedAt_ = Engine::Time::time(); }

void movex::Start() { oldY = transform()->position().y; }

void movex::Update() {
  Engine::Vector3 position = transform()->position();
  position.x += speed * Engine::Time::deltaTime();
  position.y = oldY + std::sin((Engine::Time::time() - loadedAt_) * yspeed);
  transform()->SetPosition(position);
}
