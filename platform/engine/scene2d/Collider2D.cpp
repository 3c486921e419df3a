/*
 * Answers point and ray queries for three shapes by moving the query into the object's local
 * space, where each shape has simple maths. The base class does the transform and offset work,
 * then hands local coordinates to ContainsLocal, IntersectLocal and LocalOutline of the shape.
 * Enabling and disabling enter and remove the collider in the list that Physics2D searches, with
 * registered_ recording which state holds.
 */
#include "platform/engine/scene2d/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Engine {

namespace {
// Stands in for an infinite ray length, since the segment tests need a finite end point.
constexpr float kEndless = 1.0e6f;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Where segment a-b first crosses the edge p-q, as the fraction along a-b.
std::optional<float> SegmentCross(Vector2 a, Vector2 b, Vector2 p, Vector2 q) {
  const Vector2 r = b - a;
  const Vector2 s = q - p;
  const float denominator = Cross(r, s);
  if (std::fabs(denominator) < 1e-12f) return std::nullopt;
  const float t = Cross(p - a, s) / denominator;
  const float u = Cross(p - a, r) / denominator;
  if (t < 0.0f || t > 1.0f || u < 0.0f || u > 1.0f) return std::nullopt;
  return t;
}
}  // namespace

// registered_ is left out on purpose of the copied fields: a copy is not in the Physics2D list
// yet, and a copied true would make its OnEnable skip registration.
Collider2D::Collider2D(const Collider2D& other) : Component(other), offset(other.offset), isTrigger(other.isTrigger) {}

// Physics2D holds raw pointers, so a collider that is still listed must leave before its memory
// goes.
Collider2D::~Collider2D() {
  if (registered_) Physics2D::Unregister(this);
}

void Collider2D::OnEnable() {
  if (!registered_) Physics2D::Register(this);
  registered_ = true;
}

void Collider2D::OnDisable() {
  if (registered_) Physics2D::Unregister(this);
  registered_ = false;
}

float Collider2D::depth() const { return transform() != nullptr ? transform()->position().z : 0.0f; }

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
  if (transform() == nullptr) return false;
  // Passing the object's own depth as z keeps the point in the plane of the shape. The offset is
  // subtracted after the transform, so it turns and scales with the object.
  const Vector2 local = transform()->InverseTransformPoint(Vector3(worldPoint.x, worldPoint.y, depth()));
  return ContainsLocal(local - offset);
}

// A zero direction hits nothing, even from inside the shape. A negative distance counts as zero,
// which leaves only a start inside as a possible hit.
std::optional<RaycastHit2D> Collider2D::Raycast(Vector2 origin, Vector2 direction, float distance) const {
  if (transform() == nullptr) return std::nullopt;
  const Vector2 dir = direction.normalized();
  if (dir.sqrMagnitude() == 0.0f) return std::nullopt;
  const bool endless = !std::isfinite(distance);
  const float length = endless ? kEndless : std::max(0.0f, distance);
  RaycastHit2D hit;
  hit.collider = const_cast<Collider2D*>(this);
  // Must come before IntersectLocal, whose versions look for an entry from outside: the circle,
  // for one, would report a miss from within.
  if (OverlapPoint(origin)) {
    hit.point = origin;
    hit.normal = -dir;
    return hit;
  }
  const float z = depth();
  const Vector2 a = Vector2(transform()->InverseTransformPoint(Vector3(origin.x, origin.y, z))) - offset;
  const Vector2 end = origin + dir * length;
  const Vector2 b = Vector2(transform()->InverseTransformPoint(Vector3(end.x, end.y, z))) - offset;
  const auto entry = IntersectLocal(a, b);
  if (!entry) return std::nullopt;
  // The transform is affine, so the fraction carries over to world space.
  hit.distance = entry->first * length;
  // For an endless ray the fraction would be relative to kEndless and mean nothing to the caller.
  hit.fraction = endless ? 0.0f : entry->first;
  hit.point = origin + dir * hit.distance;
  const Vector2 worldNormal = transform()->TransformDirection(Vector3(entry->second.x, entry->second.y, 0.0f));
  hit.normal = worldNormal.normalized();
  return hit;
}

// Transforms each outline corner and grows the box from inverted infinities, so the first corner
// sets all four sides.
Rect Collider2D::bounds() const {
  if (transform() == nullptr) return {};
  float xMin = std::numeric_limits<float>::infinity(), yMin = xMin, xMax = -xMin, yMax = -xMin;
  for (const Vector2 corner : LocalOutline()) {
    const Vector3 world = transform()->TransformPoint(Vector3(corner.x + offset.x, corner.y + offset.y, 0.0f));
    xMin = std::min(xMin, world.x);
    yMin = std::min(yMin, world.y);
    xMax = std::max(xMax, world.x);
    yMax = std::max(yMax, world.y);
  }
  return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// Box -----------------------------------------------------------------------------------------

bool BoxCollider2D::ContainsLocal(Vector2 local) const {
  return std::fabs(local.x) <= size.x * 0.5f && std::fabs(local.y) <= size.y * 0.5f;
}

// Keeps the overlap of the spans of t in which the segment is between each pair of faces. With
// half sizes 0.5, from (-3, 0) to (1, 0), x gives 0.625 to 0.875 and y does not limit it, so the
// entry is 0.625 with normal (-1, 0).
std::optional<std::pair<float, Vector2>> BoxCollider2D::IntersectLocal(Vector2 a, Vector2 b) const {
  // Slab test.
  const Vector2 half = size * 0.5f;
  const Vector2 d = b - a;
  float enter = 0.0f;
  float exit = 1.0f;
  Vector2 normal;
  const float starts[2] = {a.x, a.y};
  const float deltas[2] = {d.x, d.y};
  const float halves[2] = {half.x, half.y};
  for (int axis = 0; axis < 2; ++axis) {
    if (std::fabs(deltas[axis]) < 1e-12f) {
      // A segment parallel to this pair of faces can never come between them if it starts outside.
      if (std::fabs(starts[axis]) > halves[axis]) return std::nullopt;
      continue;
    }
    float t0 = (-halves[axis] - starts[axis]) / deltas[axis];
    float t1 = (halves[axis] - starts[axis]) / deltas[axis];
    float sign = -1.0f;
    // Travel towards the negative side meets the positive face first, so the times swap and the
    // normal points the positive way.
    if (t0 > t1) {
      std::swap(t0, t1);
      sign = 1.0f;
    }
    if (t0 > enter) {
      enter = t0;
      normal = axis == 0 ? Vector2(sign, 0.0f) : Vector2(0.0f, sign);
    }
    exit = std::min(exit, t1);
    // The spans do not overlap: the segment passes a corner, ends too early or has the box behind
    // it.
    if (enter > exit) return std::nullopt;
  }
  return std::make_pair(enter, normal);
}

std::vector<Vector2> BoxCollider2D::LocalOutline() const {
  const Vector2 h = size * 0.5f;
  return {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
}

// Circle --------------------------------------------------------------------------------------

bool CircleCollider2D::ContainsLocal(Vector2 local) const { return local.sqrMagnitude() <= radius * radius; }

// Solves |a + d t| = radius as a quadratic and takes the smaller root, the entry. From (-4, 0) to
// (3, 0) with radius 0.5, qa = 49, qb = -56 and disc = 49, so t = (56 - 7) / 98 = 0.5.
std::optional<std::pair<float, Vector2>> CircleCollider2D::IntersectLocal(Vector2 a, Vector2 b) const {
  const Vector2 d = b - a;
  const float qa = Vector2::Dot(d, d);
  if (qa < 1e-12f) return std::nullopt;
  const float qb = 2.0f * Vector2::Dot(a, d);
  const float qc = Vector2::Dot(a, a) - radius * radius;
  const float disc = qb * qb - 4.0f * qa * qc;
  if (disc < 0.0f) return std::nullopt;
  const float t = (-qb - std::sqrt(disc)) / (2.0f * qa);
  if (t < 0.0f || t > 1.0f) return std::nullopt;
  return std::make_pair(t, (a + d * t).normalized());
}

// Corners of the enclosing square, so the bounds of a turned circle come out larger than the
// circle itself.
std::vector<Vector2> CircleCollider2D::LocalOutline() const {
  return {{-radius, -radius}, {radius, -radius}, {radius, radius}, {-radius, radius}};
}

// Polygon -------------------------------------------------------------------------------------

bool PolygonCollider2D::ContainsLocal(Vector2 local) const {
  if (points.size() < 3) return false;
  bool inside = false;
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vector2 p = points[i];
    const Vector2 q = points[j];
    // The first comparison counts a shared corner once and rules out p.y == q.y, which would
    // divide by zero.
    if ((p.y > local.y) != (q.y > local.y) && local.x < (q.x - p.x) * (local.y - p.y) / (q.y - p.y) + p.x) inside = !inside;
  }
  return inside;
}

std::optional<std::pair<float, Vector2>> PolygonCollider2D::IntersectLocal(Vector2 a, Vector2 b) const {
  if (points.size() < 3) return std::nullopt;
  std::optional<std::pair<float, Vector2>> best;
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const auto t = SegmentCross(a, b, points[j], points[i]);
    if (!t || (best && best->first <= *t)) continue;
    const Vector2 edge = points[i] - points[j];
    Vector2 normal = Vector2(edge.y, -edge.x).normalized();
    // Turning the normal against the ray makes the result independent of the winding.
    if (Vector2::Dot(normal, b - a) > 0.0f) normal = -normal;
    best = std::make_pair(*t, normal);
  }
  return best;
}

std::vector<Vector2> PolygonCollider2D::LocalOutline() const { return points; }

}  // namespace Engine
