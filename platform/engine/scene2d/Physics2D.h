#pragma once
// 2D hit tests over the enabled colliders: rays (nearest first) and points (nearest depth first).
// Triggers are found too, as the queries of the engine do by default. Ties keep the order in
// which the colliders were enabled.
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/engine/Vector2.h"

namespace Engine {

class Collider2D;
class Transform;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;
  Vector2 normal;
  float distance = 0.0f;
  float fraction = 0.0f;  // of the ray's length; 0 for an endless ray

  Transform* transform() const;
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
 public:
  // Every layer but "Ignore Raycast".
  static constexpr int32_t DefaultRaycastLayers = ~(1 << 2);
  static constexpr int32_t AllLayers = -1;

  static Vector2 gravity;

  // The nearest hit, or an empty hit.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = std::numeric_limits<float>::infinity(),
                              int32_t layerMask = DefaultRaycastLayers,
                              float minDepth = -std::numeric_limits<float>::infinity(),
                              float maxDepth = std::numeric_limits<float>::infinity());
  // Every hit, nearest first.
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                              float distance = std::numeric_limits<float>::infinity(),
                                              int32_t layerMask = DefaultRaycastLayers,
                                              float minDepth = -std::numeric_limits<float>::infinity(),
                                              float maxDepth = std::numeric_limits<float>::infinity());
  static Collider2D* OverlapPoint(Vector2 point, int32_t layerMask = DefaultRaycastLayers,
                                  float minDepth = -std::numeric_limits<float>::infinity(),
                                  float maxDepth = std::numeric_limits<float>::infinity());
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int32_t layerMask = DefaultRaycastLayers,
                                                  float minDepth = -std::numeric_limits<float>::infinity(),
                                                  float maxDepth = std::numeric_limits<float>::infinity());

  // Engine use: the colliders taking part, in enabling order.
  static void Register(Collider2D* collider);
  static void Unregister(Collider2D* collider);
};

}  // namespace Engine
