#pragma once
// The point of the Bezier curve of degree n - 1 through n control points (the first 18 at most)
// at a parameter from 0 to 1, in Bernstein form: the first point at 0, the last at 1.
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Harrowind::TQV::BezierCurve {

constexpr size_t kMaxPoints = 18;

Engine::Vector3 Point(const std::vector<Engine::Vector3>& points, float t);
Engine::Vector2 Point(const std::vector<Engine::Vector2>& points, float t);

}  // namespace Harrowind::TQV::BezierCurve
