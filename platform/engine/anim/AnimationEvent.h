#pragma once
// An event keyed at a set time of an animation clip, and the interface of the components that
// receive them. When a clip passes an event's time, the animator (or legacy animation) on the
// object hands the event to its handler table entry of that function name and to every component
// of its object that implements AnimationEventReceiver.
#include <string>

namespace Engine {

class Animator;

struct AnimationEvent {
  std::string functionName;
  std::string stringParameter;
  int intParameter = 0;
  float floatParameter = 0.0f;
  float time = 0.0f;  // seconds into the clip
};

class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  // Called for every event; a receiver looks at functionName and ignores names it does not know.
  virtual void OnAnimationEvent(const AnimationEvent& animationEvent) = 0;
};

}  // namespace Engine
