#pragma once
// Tweens of a transform's position, rotation and scale, with punches, shakes and paths. Each sets
// the transform as its target, so it stops when the object is destroyed and DOKill finds it.
// Rotations are degrees about z (the game is 2D).
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/tween/Tween.h"

namespace Engine {
class Object;
class Transform;
}

namespace Tweening {

enum class RotateMode {
  Fast,           // the shortest way round (never more than 180 degrees)
  FastBeyond360,  // all the way to the given angle
};
enum class PathType { Linear, CatmullRom };

// Storage an owner keeps for the tweens it makes one after another (an effect that travels on
// every use): the next is built in the place of a kept one that nothing holds any more (it ended
// and was let go, and no handle is kept), else allocated and kept too, up to kMax. So it grows, as
// a pool does, to the most that ran at once (a flyer turning again while it still turns), and then
// allocates no more. The tween itself is a new one.
struct TweenStorage {
  static constexpr size_t kMax = 16;  // past it a new one takes the place of the oldest made

  TweenStorage() = default;
  // A copy of the owner starts with storage of its own.
  TweenStorage(const TweenStorage&) {}
  TweenStorage& operator=(const TweenStorage&) { return *this; }

  size_t Kept() const { return kept.size(); }

  std::vector<std::shared_ptr<Detail::TweenCore>> kept;
  size_t next = 0;  // the slot a new allocation takes once kMax are kept
};

Tween DOMove(Engine::Transform* transform, Engine::Vector3 endValue, float duration);
Tween DOMoveX(Engine::Transform* transform, float endValue, float duration);
Tween DOMoveY(Engine::Transform* transform, float endValue, float duration);
Tween DOLocalMove(Engine::Transform* transform, Engine::Vector3 endValue, float duration);
Tween DOLocalMove(Engine::Transform* transform, Engine::Vector3 endValue, float duration, TweenStorage& storage);
Tween DOLocalMoveX(Engine::Transform* transform, float endValue, float duration);
Tween DOLocalMoveY(Engine::Transform* transform, float endValue, float duration);

Tween DOScale(Engine::Transform* transform, Engine::Vector3 endValue, float duration);
Tween DOScale(Engine::Transform* transform, float endValue, float duration);
Tween DOScaleX(Engine::Transform* transform, float endValue, float duration);
Tween DOScaleY(Engine::Transform* transform, float endValue, float duration);

// Only the z of the angles is used.
Tween DORotate(Engine::Transform* transform, Engine::Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Engine::Transform* transform, Engine::Vector3 endValue, float duration,
                    RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Engine::Transform* transform, Engine::Vector3 endValue, float duration, RotateMode mode,
                    TweenStorage& storage);

// Moves away by `punch` and springs back to the start, `vibrato` swings in all; `elasticity` (0..1)
// is how far each swing goes back past the start.
Tween DOPunchPosition(Engine::Transform* transform, Engine::Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
Tween DOPunchScale(Engine::Transform* transform, Engine::Vector3 punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);
Tween DOPunchRotation(Engine::Transform* transform, Engine::Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);

// Random jolts up to `strength` per axis, about `vibrato` per second, each turned from the last by
// up to `randomness` degrees; they die away with `fadeOut`; it ends back at the start. A single
// strength shakes x and y.
Tween DOShakePosition(Engine::Transform* transform, float duration, Engine::Vector3 strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakePosition(Engine::Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeScale(Engine::Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                   float randomness = 90.0f, bool fadeOut = true);
// Degrees about z.
Tween DOShakeRotation(Engine::Transform* transform, float duration, float strength = 90.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);

// Through the waypoints from where the transform is, at an even speed. `resolution` is how many
// pieces each curved segment is measured in.
Tween DOPath(Engine::Transform* transform, std::vector<Engine::Vector3> waypoints, float duration,
             PathType type = PathType::Linear, int resolution = 10);
Tween DOLocalPath(Engine::Transform* transform, std::vector<Engine::Vector3> waypoints, float duration,
                  PathType type = PathType::Linear, int resolution = 10);

// DOTween::Kill for this target.
int DOKill(const Engine::Object* target, bool complete = false);

}  // namespace Tweening
