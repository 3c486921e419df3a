/*
 * Evaluates a Bezier curve in three or two dimensions as a weighted sum of its control points.
 * Both overloads share the weights, sum in double and narrow to float at the end.
 */
#include "platform/tween/BezierCurve.h"

#include <algorithm>
#include <cmath>

namespace Harrowind::TQV::BezierCurve {
namespace {

// The Bernstein weights of degree n - 1 at t.
std::vector<double> Weights(size_t n, double t) {
  std::vector<double> w(n, 0.0);
  if (n == 0) return w;
  const size_t degree = n - 1;
  double binomial = 1.0;
  for (size_t i = 0; i <= degree; ++i) {
    w[i] = binomial * std::pow(t, static_cast<double>(i)) * std::pow(1.0 - t, static_cast<double>(degree - i));
    // Steps to the next binomial coefficient without factorials: degree 3 gives 1, 3, 3, 1.
    binomial = binomial * static_cast<double>(degree - i) / static_cast<double>(i + 1);
  }
  return w;
}

}  // namespace

Engine::Vector3 Point(const std::vector<Engine::Vector3>& points, float t) {
  // Points past kMaxPoints are ignored, and the degree follows the capped count. An empty list
  // gives zero in every coordinate.
  const size_t n = std::min(points.size(), kMaxPoints);
  const std::vector<double> w = Weights(n, t);
  double x = 0, y = 0, z = 0;
  for (size_t i = 0; i < n; ++i) {
    x += w[i] * points[i].x;
    y += w[i] * points[i].y;
    z += w[i] * points[i].z;
  }
  return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

Engine::Vector2 Point(const std::vector<Engine::Vector2>& points, float t) {
  const size_t n = std::min(points.size(), kMaxPoints);
  const std::vector<double> w = Weights(n, t);
  double x = 0, y = 0;
  for (size_t i = 0; i < n; ++i) {
    x += w[i] * points[i].x;
    y += w[i] * points[i].y;
  }
  return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace Harrowind::TQV::BezierCurve
