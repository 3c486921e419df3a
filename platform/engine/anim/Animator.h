#pragma once
// Plays an animator controller (see AnimatorController.h) on its object: each layer is in one
// state whose clip runs at the state's speed times `speed`; transitions fire on their conditions
// over the parameters and their exit times, any-state transitions first; a trigger is used up by
// the transition it fires. Clip keys are written to the object's tree each frame, clip events are
// handed to the handler table and to AnimationEventReceiver components, and state behaviours and
// the stateEntered / stateExited events hear of every state change. Transitions are immediate (no
// cross-fade). In headless runs it runs the same; only the drawing of what it moves is skipped.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/anim/AnimationEvent.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/anim/AnimatorStateInfo.h"
#include "platform/engine/anim/ClipSampler.h"
#include "platform/engine/anim/StateMachineBehaviour.h"
#include "platform/system/Event.h"

namespace Engine {

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };

class Animator : public Component {
  struct SteadyPose;
  struct LayerPlay;

 public:
  Animator() = default;
  // A copy plays the same controller with the same parameters from its default states; state
  // behaviours added in code are not copied.
  Animator(const Animator& other);
  std::unique_ptr<Component> Clone() const override;

  float speed = 1.0f;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  // When false, enabling the animator again starts its layers and parameters afresh.
  bool keepAnimatorStateOnDisable = false;

 private:
  // What a frame of a resting animator reads, side by side with the settings above: most tiles
  // rest frame after frame.
  uint64_t valuesVersion_ = 0;  // bumped on every parameter change
  // valuesVersion_ when StepSteady last found every layer resting; a state change or a new
  // behaviour clears it, a parameter change outdates it.
  uint64_t restVersion_ = std::numeric_limits<uint64_t>::max();
  // For a one-layer animator, the pose and object of that rest: its frames go straight to them.
  const SteadyPose* restPose_ = nullptr;
  Transform* restTransform_ = nullptr;
  // The usual rest pose is one scale key: when the object holds it, the frame writes nothing.
  bool restScaleOnly_ = false;
  float restScale_ = 0.0f;
  std::vector<LayerPlay> layers_;

 public:

  const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
  // Starts the layers in their default states with the parameters at their defaults; the state
  // behaviours of the old controller are dropped. Null stops all animation.
  void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);
  // Loads data/Animators/<name>.json; false (and nothing changes) when it cannot be read.
  bool SetController(const std::string& name);

  // Unknown parameters and wrong types are logged as warnings and ignored.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  void SetInteger(const std::string& name, int32_t value);
  void SetFloat(const std::string& name, float value);
  bool GetBool(const std::string& name) const;
  int32_t GetInteger(const std::string& name) const;
  float GetFloat(const std::string& name) const;
  bool HasParameter(const std::string& name) const;
  // A parameter's slot, looked up once so that a caller setting it over and over finds it without
  // its name; -1 for a name the controller does not declare. A slot holds until the controller
  // changes. The slot forms below act as the named ones, and ignore -1.
  int32_t ParameterSlot(const std::string& name) const;
  void SetTriggerSlot(int32_t slot);
  void ResetTriggerSlot(int32_t slot);
  void SetIntegerSlot(int32_t slot, int32_t value);
  std::vector<AnimatorControllerParameter> parameters() const;
  int32_t parameterCount() const { return static_cast<int32_t>(parameters().size()); }

  // Jumps to the state now (exit and enter notices). layer -1 takes the first layer that has the
  // state. Without a normalizedTime a state already playing goes on, another starts at 0.
  void Play(const std::string& stateName, int32_t layer = -1,
            float normalizedTime = -std::numeric_limits<float>::infinity());
  void Play(int32_t stateNameHash, int32_t layer = -1, float normalizedTime = -std::numeric_limits<float>::infinity());
  // The same as Play: there is no blending.
  void CrossFade(const std::string& stateName, float normalizedTransitionDuration, int32_t layer = -1,
                 float normalizedTime = -std::numeric_limits<float>::infinity());

  // An empty info (no name) for a layer out of range or without a controller.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int32_t layerIndex) const;
  // The same answers as the info's IsTag and normalizedTime, without building the info.
  bool IsCurrentStateTag(int32_t layerIndex, const std::string& stateTag) const;
  float CurrentNormalizedTime(int32_t layerIndex) const;
  bool IsInTransition(int32_t layerIndex) const { (void)layerIndex; return false; }
  int32_t layerCount() const;
  std::string GetLayerName(int32_t layerIndex) const;
  int32_t GetLayerIndex(const std::string& layerName) const;  // -1 when none
  // By short-name or full-path hash.
  bool HasState(int32_t layerIndex, int32_t stateHash) const;
  static int32_t StringToHash(const std::string& text) { return AnimatorStringToHash(text); }

  // Advances by `deltaTime` seconds now, whether or not the component is enabled.
  void Update(float deltaTime);
  // Back to the default states and parameter defaults.
  void Rebind();

  using EventHandler = std::function<void(const AnimationEvent&)>;
  // One handler per function name; null removes it.
  void SetEventHandler(const std::string& functionName, EventHandler handler);

  // Attaches a behaviour to a state of the current controller; false for an unknown state.
  bool AddStateBehaviour(const std::string& stateName, std::unique_ptr<StateMachineBehaviour> behaviour,
                         int32_t layer = 0);
  template <typename T>
  T* GetBehaviour() const {
    for (const auto& entry : behaviours_) {
      if (auto* found = dynamic_cast<T*>(entry.behaviour.get())) return found;
    }
    return nullptr;
  }

  System::Event<const AnimatorStateInfo&, int32_t> stateEntered;
  System::Event<const AnimatorStateInfo&, int32_t> stateExited;
  // The same changes with the state's tag alone, raised after the two above: a listener that reads
  // nothing else of the state has no state info built for it. The tag is the controller's own.
  System::Event<const std::string&, int32_t> stateTagEntered;
  System::Event<const std::string&, int32_t> stateTagExited;

 protected:
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct ParameterValue {
    AnimatorControllerParameterType type;
    float f = 0.0f;
    int32_t i = 0;
    bool b = false;
  };
  struct LayerPlay {
    int32_t state = -1;
    float time = 0.0f;     // seconds of clip at speed 1
    bool fresh = true;     // events at the start time are still due
    bool entered = false;  // enter notices sent
    // At parameter version `quietVersion` in `quietState`, no transition can fire until a parameter
    // or the state changes or the normalised time reaches `quietUntil` (the earliest exit time of
    // the transitions whose conditions held).
    uint64_t quietVersion = std::numeric_limits<uint64_t>::max();
    int32_t quietState = -1;
    float quietUntil = std::numeric_limits<float>::infinity();
  };
  struct StateHashes {
    int32_t shortName;
    int32_t fullPath;
    int32_t tag;
  };
  struct LayerSlots {
    std::vector<int32_t> any;                  // conditions of the any-state transitions, in order
    std::vector<std::vector<int32_t>> states;  // per state, its transitions' conditions in order
  };
  // A state whose frames only move its clock and write the same keys onto the object itself:
  // flat scale or rotation curves, no sprites, no events, no speed parameter.
  struct SteadyPose {
    bool steady = false;
    bool needsRoot = false;
    float speed = 1.0f;
    uint32_t first = 0;  // its keys in the index's steadyKeys
    uint32_t count = 0;
  };
  struct SteadyKey {
    ClipProperty kind;
    float value;
  };
  // What follows from the controller alone: parameter slots and starting values, state hashes,
  // condition slots and steady poses. Animators of one catalogue controller share one.
  struct Index {
    std::unordered_map<std::string, int32_t> parameterIndex;  // name to slot in values_
    std::vector<ParameterValue> defaults;                     // values_ as the controller starts them
    std::vector<std::vector<StateHashes>> stateHashes;        // per layer and state of the controller
    std::vector<LayerSlots> conditionSlots;                   // per layer
    std::vector<std::vector<SteadyPose>> steadyPoses;         // per layer and state
    std::vector<SteadyKey> steadyKeys;
  };
  struct BehaviourEntry {
    int32_t layer;
    int32_t state;
    std::unique_ptr<StateMachineBehaviour> behaviour;
  };

  ParameterValue* FindParameter(const std::string& name, AnimatorControllerParameterType type, const char* operation);
  ParameterValue* FindParameter(int32_t slot, AnimatorControllerParameterType type, const char* operation);
  // A write that leaves the value as it was keeps the version: no transition can newly hold.
  template <typename T>
  void Write(T& slot, T value) {
    if (slot == value) return;
    slot = value;
    ++valuesVersion_;
  }
  void WarnWrongType(const std::string& name, const ParameterValue& value, const char* operation) const;
  const ParameterValue* FindParameter(const std::string& name) const;
  // Takes the controller with its index (built here when null).
  void UseController(std::shared_ptr<const AnimatorController> controller, std::shared_ptr<const Index> index);
  void ResetLayers();
  void RestoreDefaults();
  void BuildBehaviours();
  static std::shared_ptr<const Index> BuildIndex(const AnimatorController* controller);
  static const std::shared_ptr<const Index>& EmptyIndex();
  static SteadyPose SteadyPoseOf(const AnimatorController& controller, const AnimatorState& state,
                                 std::vector<SteadyKey>& keys);
  float StateLength(int32_t layer, int32_t state) const;
  float StateSpeed(int32_t layer, int32_t state) const;
  const AnimationClipData* StateClip(int32_t layer, int32_t state) const;
  // `slots` holds the parameter slot of each of the transition's conditions, -1 for none.
  bool ConditionsHold(const AnimatorTransition& transition, const int32_t* slots) const;
  bool ExitTimeReached(const AnimatorTransition& transition, float before, float after, bool loop) const;
  void ConsumeTriggers(const AnimatorTransition& transition, const int32_t* slots);
  void ChangeState(int32_t layer, int32_t state, float normalizedTime);
  bool HasBehaviour(int32_t layer, int32_t state) const;
  void NotifyEnter(int32_t layer);
  void NotifyExit(int32_t layer);
  using BehaviourNotice = void (StateMachineBehaviour::*)(Animator&, const AnimatorStateInfo&, int32_t);
  // The state's behaviours, then the listeners of the change, then those of its tag.
  void Notify(int32_t layer, System::Event<const AnimatorStateInfo&, int32_t>& event,
              System::Event<const std::string&, int32_t>& tagEvent, BehaviourNotice notice);
  void NotifyUpdate(int32_t layer);
  void NotifyTag(System::Event<const std::string&, int32_t>& event, int32_t layer, int32_t state,
                 const std::shared_ptr<const AnimatorController>& controller);
  void SamplePose(int32_t layer);
  void Sample(Transform& tr, const AnimationClipData& clip, float seconds);
  void StepLayer(int32_t layer, float deltaTime);
  // The frame of an animator whose layers all rest in steady poses with no transition able to
  // fire; false (and nothing done) otherwise.
  bool StepSteady(float deltaTime);
  // The frames that are not the one-layer rest, kept out of the rest's short path.
  void UpdateMoving(float deltaTime);

  std::shared_ptr<const AnimatorController> controller_;
  std::shared_ptr<const Index> index_ = EmptyIndex();  // never null
  std::vector<ParameterValue> values_;
  std::vector<BehaviourEntry> behaviours_;
  void WritePose(Transform& tr, const SteadyPose& pose) const;
  std::map<std::string, EventHandler> handlers_;
  ClipSampler sampler_;
  bool resetOnEnable_ = false;
};

}  // namespace Engine
