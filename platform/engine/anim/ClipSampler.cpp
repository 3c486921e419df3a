#include "platform/engine/anim/ClipSampler.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/anim/AnimatedProperty.h"

namespace Engine {

ClipSampler::Entry* ClipSampler::Bind(Transform& root, const std::string& path) {
  auto it = bindings_.find(path);
  if (it != bindings_.end() && it->second.target) return &*it;
  Transform* found = path.empty() ? &root : root.Find(path);
  if (found == nullptr || found->gameObject() == nullptr) return nullptr;
  Binding binding{Ref<GameObject>(found->gameObject()), found->localPosition()};
  return &*bindings_.insert_or_assign(path, binding).first;
}

ClipSampler::Entry* ClipSampler::Resolve(Transform& root, const std::string& path, std::vector<Entry*>& slots,
                                         size_t index) {
  if (slots.size() <= index) slots.resize(index + 1, nullptr);
  // Map entries never move or go away, so a remembered one stays valid; it is checked by path
  // because another clip may use the same index.
  if (Entry* known = slots[index]; known != nullptr && known->first == path && known->second.target) return known;
  Entry* entry = Bind(root, path);
  if (entry != nullptr) slots[index] = entry;
  return entry;
}

[[gnu::noinline]] ClipSampler::FixedClip& ClipSampler::Prepare(const AnimationClipData& clip, size_t clipIndex) {
  if (fixed_.size() <= clipIndex) fixed_.resize(clipIndex + 1);
  FixedClip& fixed = fixed_[clipIndex];
  if (fixed.made) return fixed;
  fixed.made = true;
  fixed.timed = !clip.sprites.empty();
  fixed.curves.resize(clip.curves.size());
  for (size_t n = 0; n < clip.curves.size(); ++n) {
    const auto& curve = clip.curves[n];
    fixed.timed = fixed.timed || !curve.curve.flat();
    fixed.curves[n].kind = curve.kind != ClipProperty::ByName ? curve.kind : ClipPropertyNamed(curve.property);
  }
  fixed.sprites.assign(clip.sprites.size(), nullptr);
  return fixed;
}

void ClipSampler::SampleFixed(Transform& root, const AnimationClipData& clip, size_t clipIndex, float seconds) {
  FixedClip* fixed = clipIndex < fixed_.size() && fixed_[clipIndex].made ? &fixed_[clipIndex] : &Prepare(clip, clipIndex);
  Write(root, clip, seconds, fixed);
}

void ClipSampler::Sample(Transform& root, const AnimationClipData& clip, float seconds) {
  Write(root, clip, seconds, nullptr);
}

void ClipSampler::Write(Transform& root, const AnimationClipData& clip, float seconds, FixedClip* fixed) {
  // Flat curves (idle poses) give their value at any time: the clip time is only worked out when
  // some key needs it.
  bool timed = !clip.sprites.empty();
  if (fixed != nullptr) {
    timed = fixed->timed;
  } else {
    for (const auto& curve : clip.curves) timed = timed || !curve.curve.flat();
  }
  float t = seconds;
  if (timed && clip.loop && clip.length > 0.0f) {
    // Within the first loop the remainder is the time itself, exactly.
    t = seconds >= 0.0f && seconds < clip.length ? seconds : std::fmod(seconds, clip.length);
    if (t < 0.0f) t += clip.length;
  } else if (timed) {
    t = Mathf::Clamp(seconds, 0.0f, clip.length);
  }

  for (size_t n = 0; n < clip.curves.size(); ++n) {
    const auto& curve = clip.curves[n];
    FixedCurve* held = fixed != nullptr ? &fixed->curves[n] : nullptr;
    const ClipProperty kind = held != nullptr                     ? held->kind
                              : curve.kind != ClipProperty::ByName ? curve.kind
                                                                   : ClipPropertyNamed(curve.property);
    const bool offset = kind == ClipProperty::OffsetX || kind == ClipProperty::OffsetY;
    GameObject* target = nullptr;
    Transform* tr = nullptr;
    const Vector3* rest = nullptr;
    // Most keys move the object itself; once its binding is made (with the rest position an
    // offset needs), nothing is looked up for it, and its object is only read for alpha and
    // activity keys.
    if (rootBound_ && curve.path.empty() && !offset) {
      tr = &root;
    } else if (held != nullptr && (tr = held->transform.get()) != nullptr) {
      target = held->object;
      rest = &held->restPosition;
    } else {
      const Entry* entry =
          held != nullptr ? ResolveFixed(root, curve.path, held->entry) : Resolve(root, curve.path, curveSlots_, n);
      if (entry == nullptr) continue;
      target = entry->second.target.get();
      if (curve.path.empty() && !copied_) rootBound_ = true;
      if (target == nullptr) continue;
      tr = target->transform();
      rest = &entry->second.restPosition;
      if (held != nullptr) {
        // The binding stays as it is while its object lives, so what it holds can be kept.
        held->transform = tr;
        held->object = target;
        held->restPosition = entry->second.restPosition;
      }
    }
    const float v = held != nullptr ? curve.curve.Evaluate(t, held->segment) : curve.curve.Evaluate(t);
    if ((kind == ClipProperty::Alpha || kind == ClipProperty::Active) && target == nullptr) {
      target = root.gameObject();
      if (target == nullptr) continue;
    }
    switch (kind) {
      case ClipProperty::Scale: {
        const Vector3 s = tr->localScale();
        tr->SetLocalScale({v, v, s.z});
        break;
      }
      case ClipProperty::ScaleX: {
        const Vector3 s = tr->localScale();
        tr->SetLocalScale({v, s.y, s.z});
        break;
      }
      case ClipProperty::ScaleY: {
        const Vector3 s = tr->localScale();
        tr->SetLocalScale({s.x, v, s.z});
        break;
      }
      case ClipProperty::Rotation: tr->SetLocalRotation(v); break;
      case ClipProperty::OffsetX:
      case ClipProperty::OffsetY: {
        Vector3 pos = tr->localPosition();
        if (kind == ClipProperty::OffsetX) pos.x = rest->x + v; else pos.y = rest->y + v;
        tr->SetLocalPosition(pos);
        break;
      }
      case ClipProperty::Alpha: AnimatedProperty::ApplyAlpha(*target, v); break;
      case ClipProperty::Active: {
        const bool active = v >= 0.5f;
        if (target->activeSelf() != active) target->SetActive(active);
        break;
      }
      case ClipProperty::ByName:
      case ClipProperty::None: break;
    }
  }

  for (size_t n = 0; n < clip.sprites.size(); ++n) {
    const auto& track = clip.sprites[n];
    if (track.keys.empty()) continue;
    Entry* entry =
        fixed != nullptr ? ResolveFixed(root, track.path, fixed->sprites[n]) : Resolve(root, track.path, spriteSlots_, n);
    if (entry == nullptr) continue;
    GameObject* target = entry->second.target.get();
    const std::string* sprite = &track.keys.front().sprite;
    for (const auto& key : track.keys) {
      if (key.time <= t) sprite = &key.sprite;
    }
    AnimatedProperty::ApplySprite(*target, *sprite);
  }
}

std::vector<AnimationEvent> ClipSampler::EventsBetween(const AnimationClipData& clip, float from, float to, bool includeFrom) {
  std::vector<AnimationEvent> passed;
  if (clip.events.empty() || to < from) return passed;
  const auto inWindow = [&](float at) { return (at > from || (includeFrom && at == from)) && at <= to; };
  if (!clip.loop || clip.length <= 0.0f) {
    for (const auto& event : clip.events) {
      if (inWindow(event.time)) passed.push_back(event);
    }
    return passed;
  }
  // A long step may pass several loops; a bound keeps a huge step from running away.
  const auto firstLoop = static_cast<int64_t>(std::floor(from / clip.length));
  const auto lastLoop = std::min<int64_t>(static_cast<int64_t>(std::floor(to / clip.length)), firstLoop + 64);
  for (int64_t loop = firstLoop; loop <= lastLoop; ++loop) {
    const float base = static_cast<float>(loop) * clip.length;
    for (const auto& event : clip.events) {
      // An event at the very end of a looping clip belongs to that loop, not to the next one's start.
      if (inWindow(base + event.time)) passed.push_back(event);
    }
  }
  return passed;
}

void ClipSampler::Dispatch(GameObject& object, const AnimationEvent& event,
                           const std::map<std::string, std::function<void(const AnimationEvent&)>>& handlers) {
  if (const auto it = handlers.find(event.functionName); it != handlers.end() && it->second) it->second(event);
  for (Component* component : object.components()) {
    if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(component)) receiver->OnAnimationEvent(event);
  }
}

}  // namespace Engine
