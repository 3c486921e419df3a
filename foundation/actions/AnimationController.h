#pragma once
// Plays the default clip of a legacy animation component, optionally from a normalised time of a
// named clip; PlayAnimation is the node that calls it on its own object.
#include <memory>
#include <string>

#include "foundation/actions/ActionNode.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animation.h"

namespace ActionBehaviour {

class AnimationController : public Engine::Cloneable<AnimationController, Engine::MonoBehaviour> {
 public:

  Engine::Ref<Engine::Animation> ani;
  void RemapReferences(const Engine::CloneMap& map) override { map.Remap(ani); }

  // The default clip; the name is not used.
  void Play(const std::string& name);
  // The named clip's play position set to `time` (normalised), then the default clip played.
  void Play(const std::string& name, float time);
  // As above, at `speed` (the legacy component has one speed for all its clips).
  void Play(const std::string& name, float time, float speed);
};

class PlayAnimation : public Engine::Cloneable<PlayAnimation, ActionNode> {
 public:

  std::string animationName;
  float startTime = 0.0f;

 protected:
  // Works in every state; Success also when there is no AnimationController beside it.
  ActionState OnUpdate() override {
    if (auto* controller = GetComponent<AnimationController>()) controller->Play(animationName, startTime);
    return ActionState::Success;
  }
};

}  // namespace ActionBehaviour
