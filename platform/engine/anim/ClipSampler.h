#pragma once
// Applies animation clips to an object tree and finds the events a step of play passes. Shared by
// the animator and the legacy animation component. It remembers each animated object's position
// when first touched, which the position offsets are measured from.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/anim/AnimatorController.h"

namespace Engine {

class GameObject;
class Transform;

class ClipSampler {
 public:
  ClipSampler() = default;
  // A copy keeps the bindings but not the remembered entries, which point into the original.
  ClipSampler(const ClipSampler& other) : bindings_(other.bindings_), copied_(true) {}
  ClipSampler& operator=(const ClipSampler& other) {
    if (this != &other) {
      bindings_ = other.bindings_;
      curveSlots_.clear();
      spriteSlots_.clear();
      rootBound_ = false;
      copied_ = true;
    }
    return *this;
  }

  // Writes the clip's keyed values at `seconds` (wrapped for a looping clip, else held at the
  // ends) onto the objects below `root`. Paths that name no object are skipped.
  void Sample(Transform& root, const AnimationClipData& clip, float seconds);

  // The object's own binding is made: its keys are written to the sampled object directly.
  bool RootBound() const { return rootBound_; }

  // The events between `from` (excluded, unless includeFrom) and `to` (included), seconds of
  // play that keep growing across loops; in play order.
  static std::vector<AnimationEvent> EventsBetween(const AnimationClipData& clip, float from, float to, bool includeFrom);

  // Hands an event to the named handler and to the object's AnimationEventReceiver components.
  static void Dispatch(GameObject& object, const AnimationEvent& event,
                       const std::map<std::string, std::function<void(const AnimationEvent&)>>& handlers);

 private:
  struct Binding {
    Ref<GameObject> target;
    Vector3 restPosition;
  };
  using Entry = std::pair<const std::string, Binding>;
  // The binding of the clip's n-th path; `slots` remembers the entry each index found last, so a
  // clip played frame after frame looks nothing up by name.
  Entry* Resolve(Transform& root, const std::string& path, std::vector<Entry*>& slots, size_t index);

  std::map<std::string, Binding> bindings_;
  std::vector<Entry*> curveSlots_;
  std::vector<Entry*> spriteSlots_;
  // The object's own binding ("") is made and names the object sampled; a copy's bindings name
  // the original's objects, so a copy always looks them up.
  bool rootBound_ = false;
  bool copied_ = false;
};

}  // namespace Engine
