/*
 * Keeps its own copies of clips by name, with a play time for each, and moves one of them forward
 * per frame. Play marks the clip and writes its pose at once; Update then advances its time,
 * writes the pose, sends the events passed and ends a clip that does not loop. playing_ is set
 * only after a check that the clip exists, and clips are never removed, which the lookups with
 * at() rely on.
 */
#include "platform/engine/anim/Animation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Engine {

// The copy takes clips and handlers but not the play state, so it starts stopped even when the
// source is playing.
Animation::Animation(const Animation& other)
    : Component(other),
      clip(other.clip),
      playAutomatically(other.playAutomatically),
      speed(other.speed),
      clips_(other.clips_),
      handlers_(other.handlers_) {}

std::unique_ptr<Component> Animation::Clone() const { return std::make_unique<Animation>(*this); }

bool Animation::LoadClips(const std::string& controllerName) {
  const auto controller = AnimatorController::Load(controllerName);
  if (!controller) return false;
  for (const auto& data : controller->clips) AddClip(data);
  return true;
}

void Animation::AddClip(const AnimationClipData& data) { clips_[data.name] = data; }

void Animation::Awake() {
  if (playAutomatically && !clip.empty()) Play();
}

bool Animation::Play() { return Play(clip); }

bool Animation::Play(const std::string& name) {
  if (clips_.count(name) == 0) return false;
  playing_ = name;
  // emplace keeps a time already there, so a clip starts where SetNormalizedTime put it or where
  // it was left when another clip took over.
  times_.emplace(name, 0.0f);
  fresh_ = true;
  Sample();
  return true;
}

void Animation::SetNormalizedTime(const std::string& name, float normalizedTime) {
  const auto it = clips_.find(name);
  if (it == clips_.end()) return;
  times_[name] = normalizedTime * it->second.length;
  if (playing_ == name) fresh_ = true;
}

float Animation::GetNormalizedTime(const std::string& name) const {
  const auto clipIt = clips_.find(name);
  const auto timeIt = times_.find(name);
  if (clipIt == clips_.end() || timeIt == times_.end() || clipIt->second.length <= 0.0f) return 0.0f;
  // Times are not wrapped: 3 s into a looping clip of 2 s gives 1.5.
  return timeIt->second / clipIt->second.length;
}

void Animation::Stop() {
  playing_.clear();
  times_.clear();
}

void Animation::Stop(const std::string& name) {
  if (playing_ == name) playing_.clear();
  times_.erase(name);
}

bool Animation::CrossFade(const std::string& name, float /*fadeLength*/) {
  if (clips_.count(name) == 0) return false;
  // Clearing the times makes the clip start at 0, which Play alone would not do.
  Stop();
  return Play(name);
}

void Animation::SetLoop(const std::string& name, bool loop) {
  const auto it = clips_.find(name);
  if (it != clips_.end()) it->second.loop = loop;
}

float Animation::GetClipLength(const std::string& name) const {
  const auto it = clips_.find(name);
  return it == clips_.end() ? 0.0f : it->second.length;
}

void Animation::Sample() {
  if (playing_.empty() || transform() == nullptr) return;
  sampler_.Sample(*transform(), clips_.at(playing_), times_[playing_]);
}

void Animation::SetEventHandler(const std::string& functionName, EventHandler handler) {
  if (handler) {
    handlers_[functionName] = std::move(handler);
  } else {
    handlers_.erase(functionName);
  }
}

void Animation::Update() {
  if (playing_.empty()) return;
  // A copy, because an event handler may change playing_ by calling Play or Stop.
  const std::string name = playing_;
  const AnimationClipData& data = clips_.at(name);
  const float before = times_[name];
  const float after = before + Time::deltaTime() * speed;
  times_[name] = after;
  const bool fresh = fresh_;
  // Cleared before the events go out, so a Play from a handler can set it again for the next
  // frame.
  fresh_ = false;
  Sample();
  if (gameObject() != nullptr) {
    for (const auto& event : ClipSampler::EventsBetween(data, before, after, fresh)) {
      ClipSampler::Dispatch(*gameObject(), event, handlers_);
    }
  }
  // A clip that does not loop ends once played through, holding its last pose.
  if (!data.loop && playing_ == name && after >= data.length) {
    playing_.clear();
    times_.erase(name);
  }
}

void Animation::OnDisable() { Stop(); }

}  // namespace Engine
