#pragma once
// A simple 2D body: dynamic bodies fall with Physics2D::gravity times gravityScale, slow with
// drag and move by their velocity each frame; forces act over the next frame, impulses at once.
// Kinematic and static bodies move only when told. No collisions are resolved.
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"

namespace Engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

class Rigidbody2D : public Engine::Cloneable<Rigidbody2D, Component> {
 public:

  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  Vector2 velocity;
  float angularVelocity = 0.0f;  // degrees per second
  float mass = 1.0f;
  float gravityScale = 1.0f;
  float drag = 0.0f;
  bool simulated = true;

  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

 protected:
  void Update() override;

 private:
  Vector2 pendingForce_;
};

}  // namespace Engine
