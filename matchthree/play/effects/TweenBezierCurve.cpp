/*
 * Turns engine time into progress from 0 to 1 and, for the Bezier tween, into a point on the
 * curve. OnUpdate measures from its first call after a reset and passes the progress to
 * OnUpdateFrame, whose false result ends the tween early.
 */
#include "matchthree/play/effects/TweenBezierCurve.h"

#include <algorithm>
#include <utility>

#include "platform/tween/BezierCurve.h"

namespace Harrowind::TQV::MatchThree {

void TweenBase::OnReset() {
  lastTime = 0.0;
  started_ = false;
  // The speed is derived here, so a new time takes effect only after a reset. A time of 2 gives
  // 0.5, hence progress 0.5 after one second.
  speed = time == 0.0f ? 0.0f : 1.0f / time;
}

void TweenBase::OnUpdate(double now) {
  if (!started_) {
    started_ = true;
    lastTime = now;
  }
  const float progress = std::clamp(static_cast<float>((now - lastTime) * speed), 0.0f, 1.0f);
  const bool more = OnUpdateFrame(progress);
  if (progress >= 1.0f || !more) IsDone = true;
}

TweenBezierCurve::TweenBezierCurve(std::optional<std::vector<Engine::Vector2>> points) : controlPoints(std::move(points)) {
  if (controlPoints && !controlPoints->empty()) Output = BezierCurve::Point(*controlPoints, 0.0f);
}

bool TweenBezierCurve::OnUpdateFrame(float progress) {
  // Absent points end the tween, while an empty or single-point list lets it run its time with
  // Output unchanged.
  if (!controlPoints) return false;
  if (controlPoints->size() < 2) return true;
  const float t = tweenType == EasingType::None ? progress : Tween::Ease(progress, 1.0f, tweenType);
  Output = BezierCurve::Point(*controlPoints, t);
  return true;
}

}  // namespace Harrowind::TQV::MatchThree
