/*
 * Gathers forces between frames and turns them into velocity and then movement, once per Update.
 */
#include "platform/engine/scene2d/Rigidbody2D.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/scene2d/Physics2D.h"

namespace Engine {

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (bodyType != RigidbodyType2D::Dynamic) return;
  // A mass of zero or less counts as 1, which avoids dividing by zero.
  const float m = mass > 0.0f ? mass : 1.0f;
  if (mode == ForceMode2D::Impulse) {
    velocity += force / m;
  } else {
    pendingForce_ += force;
  }
}

void Rigidbody2D::Update() {
  if (!simulated || bodyType == RigidbodyType2D::Static || transform() == nullptr) return;
  const float dt = Time::deltaTime();
  if (bodyType == RigidbodyType2D::Dynamic) {
    const float m = mass > 0.0f ? mass : 1.0f;
    velocity += (Physics2D::gravity * gravityScale + pendingForce_ / m) * dt;
    // This form of drag slows without reversing: drag 2 over 0.5 s halves the velocity.
    if (drag > 0.0f) velocity *= 1.0f / (1.0f + drag * dt);
  }
  // Cleared so that a force acts for one frame only.
  pendingForce_ = Vector2::zero();
  transform()->Translate(Vector3(velocity.x * dt, velocity.y * dt, 0.0f));
  if (angularVelocity != 0.0f) transform()->Rotate(angularVelocity * dt);
}

}  // namespace Engine
