#pragma once
// A time-driven tween and the one that moves a point along a Bezier curve of its control points.
#include <optional>
#include <vector>

#include "foundation/actions/Tween.h"
#include "platform/engine/Vector2.h"

namespace Harrowind::TQV::MatchThree {

class TweenBase {
 public:
  virtual ~TweenBase() = default;

  float time = 1.0f;
  EasingType tweenType = EasingType::None;
  float speed = 1.0f;
  double lastTime = 0.0;
  bool IsDone = false;

  void OnReset();
  // Advances to the engine time `now`.
  void OnUpdate(double now);

 protected:
  virtual bool OnUpdateFrame(float progress) = 0;

 private:
  bool started_ = false;
};

class TweenBezierCurve : public TweenBase {
 public:
  explicit TweenBezierCurve(std::optional<std::vector<Engine::Vector2>> points);

  std::optional<std::vector<Engine::Vector2>> controlPoints;
  Engine::Vector2 Output;

 protected:
  bool OnUpdateFrame(float progress) override;
};

}  // namespace Harrowind::TQV::MatchThree
