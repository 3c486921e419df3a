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
      fixed_.clear();
      rootBound_ = false;
      copied_ = true;
    }
    return *this;
  }

  // Writes the clip's keyed values at `seconds` (wrapped for a looping clip, else held at the
  // ends) onto the objects below `root`. Paths that name no object are skipped.
  void Sample(Transform& root, const AnimationClipData& clip, float seconds);
  // The same for the clip numbered `clipIndex` in a set that neither changes nor goes away until
  // ForgetClips (a held controller's clips): what its keys write, whether they need the time and
  // the objects they move are worked out once, not at every sample.
  void SampleFixed(Transform& root, const AnimationClipData& clip, size_t clipIndex, float seconds);
  void ForgetClips() { fixed_.clear(); }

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
  // The binding of `path`, made when missing or when its object has gone.
  Entry* Bind(Transform& root, const std::string& path);
  // A fixed clip's paths never change, so its remembered entry needs no check of the path.
  Entry* ResolveFixed(Transform& root, const std::string& path, Entry*& slot) {
    if (slot != nullptr && slot->second.target) return slot;
    Entry* entry = Bind(root, path);
    if (entry != nullptr) slot = entry;
    return entry;
  }
  // One curve of a fixed clip: what it writes, and the object it writes to, held so that a frame
  // reads neither the binding nor the object to reach the transform.
  struct FixedCurve {
    ClipProperty kind = ClipProperty::None;
    uint32_t segment = 0;  // the curve's last key segment
    Entry* entry = nullptr;
    // Reads absent once the object goes or its transform is replaced: the binding is then asked again.
    Ref<Transform> transform;
    GameObject* object = nullptr;
    Vector3 restPosition;
  };
  // What a fixed clip's samples reuse; its entries are found on first use.
  struct FixedClip {
    bool made = false;
    bool timed = false;
    std::vector<FixedCurve> curves;
    std::vector<Entry*> sprites;
  };
  FixedClip& Prepare(const AnimationClipData& clip, size_t clipIndex);
  void Write(Transform& root, const AnimationClipData& clip, float seconds, FixedClip* fixed);

  std::map<std::string, Binding> bindings_;
  std::vector<Entry*> curveSlots_;
  std::vector<Entry*> spriteSlots_;
  std::vector<FixedClip> fixed_;  // by clip index
  // The object's own binding ("") is made and names the object sampled; a copy's bindings name
  // the original's objects, so a copy always looks them up.
  bool rootBound_ = false;
  bool copied_ = false;
};

}  // namespace Engine
