#pragma once
// 2D collider shapes for hit tests: a box, a circle and a polygon, placed by their object's
// transform (position, z rotation and scale) plus an offset. They take part in Physics2D queries
// while enabled on an active object. Depth is the object's world z (lower is nearer the camera).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Rect.h"
#include "platform/engine/scene2d/Physics2D.h"
#include "platform/engine/Vector2.h"

namespace Engine {



class Collider2D : public Component {
 public:
  ~Collider2D() override;

  Vector2 offset;
  bool isTrigger = false;

  // Whether the world point lies inside the shape (edges included).
  bool OverlapPoint(Vector2 worldPoint) const;
  // Where a ray from `origin` along the unit `direction` enters the shape within `distance`; a
  // ray that starts inside hits at distance 0.
  std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance) const;
  // The world box around the shape.
  Rect bounds() const;
  float depth() const;

 protected:
  Collider2D() = default;
  Collider2D(const Collider2D& other);
  void OnEnable() override;
  void OnDisable() override;

  // In the object's local space.
  virtual bool ContainsLocal(Vector2 local) const = 0;
  // The fraction t of the local segment a + (b - a) t at which it enters the shape, with the
  // local normal there; nothing when it misses.
  virtual std::optional<std::pair<float, Vector2>> IntersectLocal(Vector2 a, Vector2 b) const = 0;
  // The local outline's corners, for bounds.
  virtual std::vector<Vector2> LocalOutline() const = 0;

 private:
  bool registered_ = false;
};

class BoxCollider2D : public Engine::Cloneable<BoxCollider2D, Collider2D> {
 public:
  BoxCollider2D() = default;
  Vector2 size{1.0f, 1.0f};

 protected:
  bool ContainsLocal(Vector2 local) const override;
  std::optional<std::pair<float, Vector2>> IntersectLocal(Vector2 a, Vector2 b) const override;
  std::vector<Vector2> LocalOutline() const override;
};

class CircleCollider2D : public Engine::Cloneable<CircleCollider2D, Collider2D> {
 public:
  CircleCollider2D() = default;
  float radius = 0.5f;

 protected:
  bool ContainsLocal(Vector2 local) const override;
  std::optional<std::pair<float, Vector2>> IntersectLocal(Vector2 a, Vector2 b) const override;
  std::vector<Vector2> LocalOutline() const override;
};

class PolygonCollider2D : public Engine::Cloneable<PolygonCollider2D, Collider2D> {
 public:
  PolygonCollider2D() = default;
  // One closed outline, in local space, either winding.
  std::vector<Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

 protected:
  bool ContainsLocal(Vector2 local) const override;
  std::optional<std::pair<float, Vector2>> IntersectLocal(Vector2 a, Vector2 b) const override;
  std::vector<Vector2> LocalOutline() const override;
};

}  // namespace Engine
