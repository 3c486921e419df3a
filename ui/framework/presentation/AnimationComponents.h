#pragma once
// Small animation pieces placed on scene and template objects: sound receivers of clip events,
// the habitat items' appear / fall / jump / punch / upgrade / fade looks, a one-shot move, a
// delayed animator trigger and a state machine's random variant index.
#include <cstdint>
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/anim/AnimationEvent.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/system/EnumNames.h"

namespace Harrowind::TQV {

// Plays clip events' sounds through the session's sound table; the clip is named by the event's text.
class AnimationEvents : public Engine::MonoBehaviour, public Engine::AnimationEventReceiver {
 public:
  using Clip = std::shared_ptr<const Engine::AudioClip>;
  void PlaySoundClip(const Clip& clip);
  // Plays on one call in six.
  void PlayRandomSoundClip(const Clip& clip);
  void OnAnimationEvent(const Engine::AnimationEvent& animationEvent) override;
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<AnimationEvents>(*this); }
};

class CustomAnimations : public Engine::Cloneable<CustomAnimations, Engine::MonoBehaviour> {
 public:
  DW_NESTED_ENUM(AnimationType, int32_t, None = 0, Jump = 1, Expand = 2, Appear = 3, Fall = 4, PunchPosition = 5,
                 FX = 6, Disable = 7, Appear_Fall = 8, Upgrade = 9, Fullrotate = 10, Fade_In = 11)

  AnimationType currentAnimation = AnimationType::None;
  Engine::Vector3 fallvalue;
  Engine::Ref<Engine::SpriteRenderer> item;
  Engine::Ref<Engine::GameObject> effect;
  bool isDisable = false;

  // The habitat map registers itself here while it exists, with its flag saying whether its items
  // animate in (read at each use); without it the items keep their template's look.
  static void RegisterHabitatMap(Engine::Component* owner, const bool* showEffect);
  static bool HabitatMapExists();
  static bool HabitatMapShowsEffects();

  void PlayAnimation(bool showEffect);

  void RemapReferences(const Engine::CloneMap& map) override;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void PlayEffect();
  inline static Engine::Ref<Engine::Component> habitatMap_;
  inline static const bool* habitatShowEffect_ = nullptr;
};

class FlyAnimation : public Engine::Cloneable<FlyAnimation, Engine::MonoBehaviour> {
 public:
  Engine::Vector3 target;

 protected:
  void Start() override;
};

class TriggerAnimation : public Engine::Cloneable<TriggerAnimation, Engine::MonoBehaviour> {
 public:
  Engine::Ref<Engine::Animator> animator;
  float waitTime = 0.0f;
  void RemapReferences(const Engine::CloneMap& map) override;

 protected:
  void Start() override;

 private:
  Engine::Routine Blast();
};

// Every 3 seconds sets the state machine's "Animation Index" to a whole number from 0 to
// numberOfAnimations, so that it picks one of its variants.
class HBT_Animation_Index : public Engine::Cloneable<HBT_Animation_Index, Engine::MonoBehaviour> {
 public:
  Engine::Ref<Engine::Animator> anim;
  int32_t numberOfAnimations = 0;
  void RemapReferences(const Engine::CloneMap& map) override;

 protected:
  void Start() override;

 private:
  Engine::Routine Cycle();
};

}  // namespace Harrowind::TQV
