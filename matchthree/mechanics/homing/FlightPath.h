#pragma once
// The flight path of the board's flyers (homing bombs, bees hopping): four control points from
// the start to the end, both inner points pushed to the left of the way by the base route plus a
// random part of the range, drawn anew for each end.
#include <vector>

#include "matchthree/board/cells/CellVectors.h"
#include "platform/engine/Random.h"

namespace Harrowind::TQV::MatchThree {

// Written into `points`, which keeps its storage: a flyer draws a new path at every new target.
inline void BulgingFlightPath(Vector2 start, Vector2 end, float baseRoute, float range, std::vector<Vector2>& points) {
  const Vector2 d = end - start;
  Vector2 n{-d.y, d.x};
  n = n.magnitude() < 1e-5f ? Vector2{0.0f, 0.0f} : n.normalized();
  const float a = baseRoute + Engine::Random::Range(0.0f, range);
  const float b = baseRoute + Engine::Random::Range(0.0f, range);
  points.assign({start, {start.x + n.x * a, start.y + n.y * a}, {end.x + n.x * b, end.y + n.y * b}, end});
}

inline std::vector<Vector2> BulgingFlightPath(Vector2 start, Vector2 end, float baseRoute, float range) {
  std::vector<Vector2> points;
  BulgingFlightPath(start, end, baseRoute, range, points);
  return points;
}

}  // namespace Harrowind::TQV::MatchThree
