#pragma once
// Wraps an animator for popups, tutorial screens and the graph's set-animator nodes: sets its
// parameters, pauses and resumes it, answers questions about its current state, and dispatches
// named animation events, either when a state whose tag equals an event's id is entered or left,
// or when code or an animation asks for an event by its id.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/actions/AnimationEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorStateInfo.h"
#include "platform/system/Event.h"

namespace ActionBehaviour {

class AnimatorController : public Engine::MonoBehaviour {
 public:
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<AnimatorController>(*this); }

  using EventPtr = std::shared_ptr<AnimationEvent>;

  Engine::Ref<Engine::Animator> m_Animator;
  // Registered by id when the component starts.
  std::vector<EventPtr> m_AnimationEvents;
  // Run when a state whose tag equals the event's id is entered, or left.
  std::vector<EventPtr> m_EnterAnimationEvents;
  std::vector<EventPtr> m_ExitAnimationEvents;
  // Hears the id of every event executed.
  std::function<void(const std::string&)> onEventRunAnimation;

  AnimatorController() = default;
  // A copy has events of its own (with the same callbacks) and is not paused or subscribed.
  AnimatorController(const AnimatorController& other);
  void RemapReferences(const Engine::CloneMap& map) override;

  // m_Animator, filled from the animator on the same object when missing.
  Engine::Animator* Animator();

  // These expect an animator on the object.
  float Speed();
  // Also ends a pause, without restoring the saved speed.
  void SetSpeed(float value);
  bool IsPasue() const { return m_LastAniSpeed.has_value(); }
  void SetIsPasue(bool value) { value ? Pause() : Resume(); }
  // Saves the speed (unless already paused) and stops the animator.
  void Pause();
  // Writes the saved speed back.
  void Resume();

  // Each does nothing without an animator.
  virtual void SetTrigger(const std::string& name);
  virtual void ResetTrigger(const std::string& name);
  virtual void SetBool(const std::string& name, bool value);
  virtual void SetInt(const std::string& name, int32_t value);
  virtual void SetFloat(const std::string& name, float value);
  // Moves the parameter toward `value`, reaching it after about `dampTime` seconds.
  virtual void SetFloat(const std::string& name, float value, float dampTime, float deltaTime);
  virtual void RunAnimationEvent(const std::string& id);

  float GetFloat(const std::string& name);
  // Whether the current state of the layer has this name (short or full path).
  bool IsState(int32_t layer, const std::string& stateName);
  float GetCurrentTime(int32_t layer);

  void RegisterEvent(const std::vector<EventPtr>* events);
  // False (the first stays) when the id is already registered.
  bool RegisterEvent(const EventPtr& animationEvent);
  // Adds the callback to the event of that id, registering a new event when there is none.
  bool MergeEvent(const std::string& key, std::function<void()> callback);
  // Runs the event, then tells onEventRunAnimation its id.
  void ExecuteEvent(const EventPtr& animationEvent);
  // Every parameter back to its default.
  void ResetAllParameters();

  void OnAnimationEnter(const Engine::AnimatorStateInfo& stateInfo);
  void OnAnimationExit(const Engine::AnimatorStateInfo& stateInfo);

  const std::map<std::string, EventPtr>* registeredEvents() const { return m_RegisteredEvents.get(); }

 protected:
  void Awake() override { Animator(); }
  void OnEnable() override;
  virtual void StartHandler() { RegisterEvent(&m_AnimationEvents); }
  void Start() override { StartHandler(); }
  void OnDestroy() override;

 private:
  void StopListening();

  std::optional<float> m_LastAniSpeed;
  std::unique_ptr<std::map<std::string, EventPtr>> m_RegisteredEvents;
  // The animator whose state changes we hear, and our handlers on it.
  Engine::Ref<Engine::Animator> listened_;
  System::Event<const Engine::AnimatorStateInfo&, int32_t>::Token enterToken_ = 0;
  System::Event<const Engine::AnimatorStateInfo&, int32_t>::Token exitToken_ = 0;
};

}  // namespace ActionBehaviour
