#pragma once
// Components beside the animator: MecanimController routes named animation events of clips to
// callbacks registered by code (one-shot callbacks first, then the repeated ones); MecanimButton
// clicks only when its press animation raises its event; MecanimParticleSystem lets animation
// events play, pause, stop and clear named particle systems; MecanimDebug logs where it sits.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/AnimationEvent.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/ui/Button.h"

namespace Harrowind::Core::Animation {

class MecanimController : public Engine::MonoBehaviour, public Engine::AnimationEventReceiver {
 public:
  using Callback = std::function<void()>;
  struct Registered {
    std::shared_ptr<const Callback> call;
  };

  Engine::Ref<Engine::Animator> animationController;

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<MecanimController>(*this); }

  Engine::Animator* AnimationController() const { return animationController.get(); }

  // Called by the clips' events (and by the animator's event of that function name).
  void AnimationEvent(const std::string& key);
  void OnAnimationEvent(const Engine::AnimationEvent& animationEvent) override;

  // A handle that RemoveEvent takes back; the same callback added twice fires twice.
  using Handle = std::shared_ptr<const Callback>;
  Handle AddEvent(const std::string& key, Callback callback);
  Handle AddOneShotEvent(const std::string& key, Callback callback);
  void RemoveEvent(const std::string& key, const Handle& callback);
  void RemoveOneShotEvent(const std::string& key, const Handle& callback);
  void RemoveAllEvents();

  void SetBoolean(const std::string& id, bool value) const;
  void Toggle(const std::string& id) const;
  void Trigger(const std::string& id) const;
  void ResetTrigger(const std::string& id) const;
  void SetFloat(const std::string& id, float value) const;
  void SetInt(const std::string& id, int32_t value) const;
  void SetRandomFloat(const std::string& id) const;

  void Reset() { animationController = GetComponent<Engine::Animator>(); }
  std::string ToString() const;

 private:
  std::map<std::string, std::vector<Handle>> eventMap;
  std::map<std::string, std::vector<Handle>> oneShotEventMap;
};

class MecanimButton : public Engine::Button {
 public:
  Engine::Ref<MecanimController> buttonAnimator;
  std::string animationFlag;

  std::unique_ptr<Engine::Component> Clone() const override;
  void OnPointerClick(Engine::PointerEventData& eventData) override;
  // Arms the click: it fires when the press animation raises animationFlag.
  void Press();

 private:
  void CallButtonEvent();
};

class MecanimParticleSystem : public Engine::Cloneable<MecanimParticleSystem, Engine::MonoBehaviour> {
 public:
  std::vector<Engine::Ref<Engine::ParticleSystem>> trackingParticleSystems;

  void RemapReferences(const Engine::CloneMap& map) override;

  // An empty name acts on every tracked system.
  void PlayParticles(const std::string& name);
  void PauseParticleSystem(const std::string& name);
  void StopParticleSystem(const std::string& name);
  void ClearParticleSystems(const std::string& name);

 protected:
  void Awake() override;

 private:
  void ForEach(const std::string& name, const std::function<void(Engine::ParticleSystem&)>& act);
  std::map<std::string, Engine::Ref<Engine::ParticleSystem>> particleSystemMap;
};

class MecanimDebug : public Engine::Cloneable<MecanimDebug, Engine::MonoBehaviour> {
 public:
  static constexpr const char* PARENT_PATH_SEPARATOR = " > ";
  std::string parentPath;

  void PrintLog(const std::string& message) const;
  void PrintWarning(const std::string& message) const;
  void PrintError(const std::string& message) const;
  void PrintObjectStack() const;
  const std::string& BuildParentPath();

 protected:
  void Start() override;
  void OnTransformParentChanged() override { BuildParentPath(); }
};

}  // namespace Harrowind::Core::Animation
