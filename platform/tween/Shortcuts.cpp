/*
 * Builds tweens that read and write one property of a Transform through a getter and a setter, and
 * hands them to DOTween::Add. Moves, scales, punches, shakes and paths go through Make, turns to a
 * given angle through Rotation; both take their core from NewCore, which can reuse one from a
 * TweenStorage. Punches, shakes and paths also supply a curve that computes the value from the
 * start value and the eased progress. The start is passed to the curve and not read here, so a
 * tween can be made before its start value is known.
 */
#include "platform/tween/Shortcuts.h"

#include <cmath>
#include <memory>
#include <utility>

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/detail/Curves.h"

namespace Tweening {

using Engine::Ref;
using Engine::Transform;
using Engine::Vector3;

namespace {

// A value tween, built in a kept one of the storage that nothing else holds.
template <typename T, typename... Args>
std::shared_ptr<Detail::ValueTween<T>> NewCore(TweenStorage* storage, Args&&... args) {
  using Core = Detail::ValueTween<T>;
  // Without storage each tween gets an allocation of its own.
  if (storage == nullptr) return std::make_shared<Core>(std::forward<Args>(args)...);
  for (std::shared_ptr<Detail::TweenCore>& slot : storage->kept) {
    // A count of 1 means that the storage is the only owner: no handle and no running tween still
    // uses this core, so it may be overwritten. Any other count leaves the slot alone.
    if (slot.use_count() != 1) continue;
    // The slots can hold cores of different value types, for instance a Vector3 move and a float
    // rotation sharing one storage. Only a core of exactly the wanted type has the right size and
    // the right destructor for building in place.
    if (auto* old = dynamic_cast<Core*>(slot.get())) {
      // The old core is ended first, which lets go of its accessors and callbacks, and the new one
      // is built at the same address. Nothing of the old tween's settings carries over.
      std::destroy_at(old);
      Core* made = std::construct_at(old, std::forward<Args>(args)...);
      // Shares the slot's ownership instead of starting a second one. The count rises to 2, which
      // marks the slot as taken until the last outside holder lets go.
      return std::shared_ptr<Core>(slot, made);
    }
  }
  // No kept core was both free and of the right type.
  auto core = std::make_shared<Core>(std::forward<Args>(args)...);
  if (storage->kept.size() < TweenStorage::kMax) {
    storage->kept.push_back(core);
  } else {
    // The storage only gives up its share here: a tween still running in that slot lives on
    // through its other holders. `next` goes 0, 1, ... 15 and back to 0, so replacements are
    // spread over the slots.
    storage->kept[storage->next] = core;
    storage->next = (storage->next + 1) % TweenStorage::kMax;
  }
  return core;
}

// Common path for tweens of a position, a scale or a punched or shaken rotation. `T` is the type
// that is interpolated; a null `curve` leaves the core's own interpolation between start and end
// in place.
template <typename T, typename Get, typename Set>
Tween Make(Transform* transform, Get&& getter, Set&& setter, T end, float duration,
           typename Detail::ValueTween<T>::Curve curve = nullptr, TweenStorage* storage = nullptr) {
  auto core = NewCore<T>(storage, typename Detail::ValueTween<T>::Getter(std::forward<Get>(getter)),
                         typename Detail::ValueTween<T>::Setter(std::forward<Set>(setter)), end, duration);
  if (curve) {
    core->SetCurve(std::move(curve));
    // Without this the default ease would bend the progress before the curve sees it. A later
    // SetEase on the returned handle still replaces it.
    core->ease = Ease::Linear;  // the curve already has its own shape
  }
  core->target = transform;
  core->hasTarget = true;
  // `core` is given away here, so everything that has to be set on it comes before this line.
  return DOTween::Add(std::move(core));
}

// One axis of a vector property of the transform: the other axes keep their values.
template <Vector3 (Transform::*Get)() const, void (Transform::*Set)(Vector3)>
Tween AxisTween(Transform* transform, float Vector3::*axis, float endValue, float duration) {
  Ref<Transform> t(transform);
  // Only a float is tweened; the pointers to members pick which property and which axis it stands
  // for.
  return Make<float>(
      transform, [t, axis] { return (t.get()->*Get)().*axis; },
      [t, axis](float v) {
        // Reads the vector afresh on each write and changes one axis. That lets DOMoveX and
        // DOMoveY run on one transform at once; a vector remembered from the start would make each
        // undo the other's work.
        Vector3 value = (t.get()->*Get)();
        value.*axis = v;
        (t.get()->*Set)(value);
      },
      endValue, duration);
}

// Angles that differ by whole turns are one angle: the shortest turn is at most half a turn.
float ShortestEnd(float start, float end) {
  // fmod keeps the sign, so the change lies between -360 and 360 and one correction is enough.
  // From 350 to 10: -340 becomes 20 and the result is 370, a short turn forwards. A change of
  // exactly 180 either way stays as it is.
  float change = std::fmod(end - start, 360.0f);
  if (change > 180.0f) change -= 360.0f;
  if (change < -180.0f) change += 360.0f;
  return start + change;
}

// Does not use Make, because the end rule has to be set on the float core before the core is
// handed to DOTween::Add. `local` picks the accessors once for the whole tween.
Tween Rotation(Transform* transform, float endZ, float duration, RotateMode mode, bool local,
               TweenStorage* storage = nullptr) {
  Ref<Transform> t(transform);
  auto core = NewCore<float>(
      storage, Detail::ValueTween<float>::Getter([t, local] { return local ? t->localRotation() : t->rotation(); }),
      Detail::ValueTween<float>::Setter([t, local](float v) { local ? t->SetLocalRotation(v) : t->SetRotation(v); }),
      endZ, duration);
  // The shortest way depends on the start angle, so a rule is stored rather than an end worked out
  // now. FastBeyond360 sets no rule and keeps the angle as given: 720 from 0 means two full turns.
  if (mode == RotateMode::Fast) core->SetEndRule(ShortestEnd);
  core->target = transform;
  core->hasTarget = true;
  return DOTween::Add(std::move(core));
}

Tween Path(Transform* transform, std::vector<Vector3> waypoints, float duration, PathType type, int resolution,
           bool local) {
  Ref<Transform> t(transform);
  // The curve's lambda is not mutable, so it cannot change its own captures; it can fill this
  // holder through the shared pointer. Copies of the curve share the one shape.
  auto shape = std::make_shared<std::unique_ptr<Detail::PathShape>>();
  const bool curved = type == PathType::CatmullRom;
  return Make<Vector3>(
      transform, [t, local] { return local ? t->localPosition() : t->position(); },
      [t, local](Vector3 v) { local ? t->SetLocalPosition(v) : t->SetPosition(v); },
      waypoints.empty() ? Vector3() : waypoints.back(), duration,
      [shape, waypoints = std::move(waypoints), curved, resolution](const Vector3& start, float eased) {
        // The path begins at the start value, which arrives with the first evaluation, so the
        // shape is built then and reused afterwards instead of being measured on each update.
        if (!*shape) {
          // The start goes in front of the waypoints: three waypoints give four points and three
          // segments.
          std::vector<Vector3> points{start};
          points.insert(points.end(), waypoints.begin(), waypoints.end());
          *shape = std::make_unique<Detail::PathShape>(std::move(points), curved, resolution);
        }
        return (*shape)->At(eased);
      });
}

}  // namespace

Tween DOMove(Transform* transform, Vector3 endValue, float duration) {
  Ref<Transform> t(transform);
  return Make<Vector3>(transform, [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, endValue,
                       duration);
}

Tween DOMoveX(Transform* transform, float endValue, float duration) {
  return AxisTween<&Transform::position, &Transform::SetPosition>(transform, &Vector3::x, endValue, duration);
}

Tween DOMoveY(Transform* transform, float endValue, float duration) {
  return AxisTween<&Transform::position, &Transform::SetPosition>(transform, &Vector3::y, endValue, duration);
}

Tween DOLocalMove(Transform* transform, Vector3 endValue, float duration) {
  Ref<Transform> t(transform);
  return Make<Vector3>(transform, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); },
                       endValue, duration);
}

// `storage` is used only while the tween is being made; the tween keeps no reference to it.
Tween DOLocalMove(Transform* transform, Vector3 endValue, float duration, TweenStorage& storage) {
  Ref<Transform> t(transform);
  return Make<Vector3>(transform, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); },
                       endValue, duration, nullptr, &storage);
}

Tween DOLocalMoveX(Transform* transform, float endValue, float duration) {
  return AxisTween<&Transform::localPosition, &Transform::SetLocalPosition>(transform, &Vector3::x, endValue, duration);
}

Tween DOLocalMoveY(Transform* transform, float endValue, float duration) {
  return AxisTween<&Transform::localPosition, &Transform::SetLocalPosition>(transform, &Vector3::y, endValue, duration);
}

Tween DOScale(Transform* transform, Vector3 endValue, float duration) {
  Ref<Transform> t(transform);
  return Make<Vector3>(transform, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, endValue,
                       duration);
}

// Scales z along with x and y.
Tween DOScale(Transform* transform, float endValue, float duration) {
  return DOScale(transform, Vector3(endValue, endValue, endValue), duration);
}

Tween DOScaleX(Transform* transform, float endValue, float duration) {
  return AxisTween<&Transform::localScale, &Transform::SetLocalScale>(transform, &Vector3::x, endValue, duration);
}

Tween DOScaleY(Transform* transform, float endValue, float duration) {
  return AxisTween<&Transform::localScale, &Transform::SetLocalScale>(transform, &Vector3::y, endValue, duration);
}

Tween DORotate(Transform* transform, Vector3 endValue, float duration, RotateMode mode) {
  return Rotation(transform, endValue.z, duration, mode, false);
}

Tween DOLocalRotate(Transform* transform, Vector3 endValue, float duration, RotateMode mode) {
  return Rotation(transform, endValue.z, duration, mode, true);
}

Tween DOLocalRotate(Transform* transform, Vector3 endValue, float duration, RotateMode mode, TweenStorage& storage) {
  return Rotation(transform, endValue.z, duration, mode, true, &storage);
}

// The curve works from the start alone, so the end value handed to Make is just a filler.
// PunchWave gives one factor for all axes, which keeps the swing on the line of `punch`.
Tween DOPunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity) {
  Ref<Transform> t(transform);
  return Make<Vector3>(
      transform, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, Vector3(),
      duration, [punch, vibrato, elasticity](const Vector3& start, float eased) {
        return start + punch * Detail::PunchWave(eased, vibrato, elasticity);
      });
}

Tween DOPunchScale(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity) {
  Ref<Transform> t(transform);
  return Make<Vector3>(
      transform, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, Vector3(), duration,
      [punch, vibrato, elasticity](const Vector3& start, float eased) {
        return start + punch * Detail::PunchWave(eased, vibrato, elasticity);
      });
}

// A float tween, as rotation is a single angle: only punch.z counts.
Tween DOPunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity) {
  Ref<Transform> t(transform);
  return Make<float>(
      transform, [t] { return t->localRotation(); }, [t](float v) { t->SetLocalRotation(v); }, 0.0f, duration,
      [punch, vibrato, elasticity](const float& start, float eased) {
        return start + punch.z * Detail::PunchWave(eased, vibrato, elasticity);
      });
}

Tween DOShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato, float randomness,
                      bool fadeOut) {
  Ref<Transform> t(transform);
  // The jolts are set up once per call and shared by copies of the curve, so evaluating the same
  // progress again uses the same keys. The last argument tells the keys whether `strength` leaves
  // z out.
  auto keys = std::make_shared<Detail::ShakeKeys>(duration, vibrato, randomness, fadeOut, strength.z == 0.0f);
  return Make<Vector3>(
      transform, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, Vector3(),
      duration,
      [keys, strength](const Vector3& start, float eased) { return start + Vector3::Scale(keys->At(eased), strength); });
}

Tween DOShakePosition(Transform* transform, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
  // The zero z is also what makes the overload above pass true as the last argument of ShakeKeys.
  return DOShakePosition(transform, duration, Vector3(strength, strength, 0.0f), vibrato, randomness, fadeOut);
}

Tween DOShakeScale(Transform* transform, float duration, float strength, int vibrato, float randomness,
                   bool fadeOut) {
  Ref<Transform> t(transform);
  auto keys = std::make_shared<Detail::ShakeKeys>(duration, vibrato, randomness, fadeOut, true);
  return Make<Vector3>(
      transform, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, Vector3(), duration,
      [keys, strength](const Vector3& start, float eased) { return start + keys->At(eased) * strength; });
}

// Uses only the x part of each jolt, as a factor on `strength`: 0.5 with a strength of 90 turns 45
// degrees from the start.
Tween DOShakeRotation(Transform* transform, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
  Ref<Transform> t(transform);
  auto keys = std::make_shared<Detail::ShakeKeys>(duration, vibrato, randomness, fadeOut, true);
  return Make<float>(
      transform, [t] { return t->localRotation(); }, [t](float v) { t->SetLocalRotation(v); }, 0.0f, duration,
      [keys, strength](const float& start, float eased) { return start + keys->At(eased).x * strength; });
}

Tween DOPath(Transform* transform, std::vector<Vector3> waypoints, float duration, PathType type, int resolution) {
  return Path(transform, std::move(waypoints), duration, type, resolution, false);
}

Tween DOLocalPath(Transform* transform, std::vector<Vector3> waypoints, float duration, PathType type,
                  int resolution) {
  return Path(transform, std::move(waypoints), duration, type, resolution, true);
}

int DOKill(const Engine::Object* target, bool complete) { return DOTween::Kill(target, complete); }

}  // namespace Tweening
