/*
 * Runs a state machine per layer: each frame advances the state's time, writes its pose, sends
 * clip events and takes at most one transition. UseController installs a controller with its
 * index, then resets parameters, layers and behaviours. At rest, StepLayer records when a
 * transition scan can next matter, and StepSteady uses those records to replay constant poses
 * without scanning. Both caches compare against valuesVersion_, so changing values_ must raise it,
 * while changing states or behaviours must set restVersion_ to its maximum. Notices and event
 * handlers may call back into the animator, so controller, layers and state are checked again
 * after them.
 */
#include "platform/engine/anim/Animator.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Engine {

namespace {
// A state without a clip lasts one second.
float ClipLength(const AnimationClipData* clip) { return clip != nullptr ? clip->length : 1.0f; }

// Bit for bit, as the transform compares a write with what it holds.
bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
// Stricter than Vector3's operator==, which takes differences under about 1e-5 as equal and would
// let a small scale change go unwritten. Here 0 and -0 count as different.
bool SameBits(const Vector3& a, const Vector3& b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z); }

// Writes the scale unless the transform holds it already, which would leave it as it is.
void WriteScale(Transform& tr, const Vector3& scale) {
  if (!SameBits(scale, tr.localScale())) tr.SetLocalScale(scale);
}
}  // namespace

// The copy shares the source's controller and index and takes its parameter values and handlers,
// but starts each layer in its default state. Behaviours are created anew from the controller, so
// ones added through AddStateBehaviour and listeners on the state events do not carry over.
Animator::Animator(const Animator& other)
    : Component(other),
      speed(other.speed),
      updateMode(other.updateMode),
      keepAnimatorStateOnDisable(other.keepAnimatorStateOnDisable),
      handlers_(other.handlers_) {
  UseController(other.controller_, other.index_);
  values_ = other.values_;
  ++valuesVersion_;
}

std::unique_ptr<Component> Animator::Clone() const { return std::make_unique<Animator>(*this); }

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
  UseController(std::move(controller), nullptr);
}

// Replaces everything that depends on the controller; the old states get no exit notice. A null
// index means one is built here, and a null controller leaves no layers and no parameters.
void Animator::UseController(std::shared_ptr<const AnimatorController> controller, std::shared_ptr<const Index> index) {
  controller_ = std::move(controller);
  index_ = index ? std::move(index) : BuildIndex(controller_.get());
  values_ = index_->defaults;
  ++valuesVersion_;
  // The sampler is given clips by their position in the controller's list, and the same position
  // in the new controller can be another clip.
  sampler_.ForgetClips();
  ResetLayers();
  BuildBehaviours();
}

std::shared_ptr<const Animator::Index> Animator::BuildIndex(const AnimatorController* controller) {
  // Tiles read their state and test their transitions every frame; names never change under a
  // controller, so hashes and parameter slots are worked out once.
  auto index = std::make_shared<Index>();
  if (controller == nullptr) return index;
  // A name given twice keeps its last declaration, as one map entry per name would.
  for (const auto& p : controller->parameters) {
    ParameterValue value{p.type};
    value.f = p.defaultFloat;
    value.i = p.defaultInt;
    value.b = p.type == AnimatorControllerParameterType::Trigger ? false : p.defaultBool;
    // The slot number is taken before the value is pushed. Parameters a, b, a give a slot 0 and b
    // slot 1, and the second a overwrites slot 0.
    const auto [it, added] = index->parameterIndex.emplace(p.name, static_cast<int32_t>(index->defaults.size()));
    if (added) index->defaults.push_back(value);
    else index->defaults[static_cast<size_t>(it->second)] = value;
  }
  // Flattens the conditions of a transition list into one run of slots, in the same order.
  // Transitions with 2, 0 and 1 conditions give 3 slots; readers step through them by each
  // transition's condition count.
  const auto slots = [&](const std::vector<AnimatorTransition>& transitions) {
    std::vector<int32_t> out;
    for (const auto& t : transitions)
      for (const auto& condition : t.conditions) {
        const auto it = index->parameterIndex.find(condition.parameter);
        // -1 marks a parameter the controller does not declare; ConditionsHold takes such a
        // condition as failed, whatever its mode.
        out.push_back(it == index->parameterIndex.end() ? -1 : it->second);
      }
    return out;
  };
  for (const auto& layer : controller->layers) {
    std::vector<StateHashes> hashes;
    hashes.reserve(layer.states.size());
    LayerSlots layerSlots;
    layerSlots.any = slots(layer.anyStateTransitions);
    std::vector<SteadyPose> poses;
    poses.reserve(layer.states.size());
    for (const auto& s : layer.states) {
      hashes.push_back({AnimatorStringToHash(s.name), AnimatorStringToHash(layer.name + "." + s.name),
                        AnimatorStringToHash(s.tag)});
      layerSlots.states.push_back(slots(s.transitions));
      poses.push_back(SteadyPoseOf(*controller, s, index->steadyKeys));
    }
    index->stateHashes.push_back(std::move(hashes));
    index->conditionSlots.push_back(std::move(layerSlots));
    index->steadyPoses.push_back(std::move(poses));
  }
  return index;
}

// Collects a state's keys when its pose cannot change over time; otherwise returns a pose with
// steady unset, which sends the state through StepLayer. A state with no clip is steady with no
// keys.
Animator::SteadyPose Animator::SteadyPoseOf(const AnimatorController& controller, const AnimatorState& state,
                                            std::vector<SteadyKey>& keys) {
  // A tile rests in its idle pose most of the time; the sampler would write the same keys each
  // frame, so they are kept here and written without it.
  SteadyPose pose;
  if (!state.speedParameter.empty()) return pose;
  pose.speed = state.speed;
  pose.first = static_cast<uint32_t>(keys.size());
  if (state.clip >= 0) {
    const AnimationClipData& clip = controller.clips[static_cast<size_t>(state.clip)];
    if (!clip.sprites.empty() || !clip.events.empty()) return pose;
    for (const auto& curve : clip.curves) {
      const ClipProperty kind = curve.kind != ClipProperty::ByName ? curve.kind : ClipPropertyNamed(curve.property);
      const bool movesRoot = kind == ClipProperty::None || kind == ClipProperty::Scale ||
                             kind == ClipProperty::ScaleX || kind == ClipProperty::ScaleY ||
                             kind == ClipProperty::Rotation;
      // Only flat curves on the object itself, of kinds WritePose can write, qualify. None is let
      // through because WritePose ignores it.
      if (!curve.path.empty() || !movesRoot || !curve.curve.flat()) {
        // All states append to the same list, so keys already added for this clip are taken off
        // again. With 4 keys before it and 2 added, the list goes back to 4.
        keys.resize(pose.first);
        return pose;
      }
      keys.push_back({kind, curve.curve.Evaluate(0.0f)});
    }
    // A clip without keys writes nothing; one with keys waits for the sampler's binding of the
    // object, which also keeps the rest place offsets are measured from.
    pose.needsRoot = !clip.curves.empty();
  }
  pose.count = static_cast<uint32_t>(keys.size()) - pose.first;
  pose.steady = true;
  return pose;
}

const std::shared_ptr<const Animator::Index>& Animator::EmptyIndex() {
  static const std::shared_ptr<const Index> empty = std::make_shared<const Index>();
  return empty;
}

bool Animator::SetController(const std::string& name) {
  auto controller = AnimatorController::Load(name);
  if (!controller) return false;
  // Catalogue controllers are loaded once and never change: their animators share one index. An
  // index still held keeps its controller alive through the animator holding both, so a live
  // entry always belongs to the controller at that address.
  static std::unordered_map<const AnimatorController*, std::weak_ptr<const Index>> shared;
  std::weak_ptr<const Index>& entry = shared[controller.get()];
  std::shared_ptr<const Index> index = entry.lock();
  if (!index) {
    index = BuildIndex(controller.get());
    entry = index;
  }
  UseController(std::move(controller), std::move(index));
  return true;
}

void Animator::ResetLayers() {
  // The largest value stands for no valid rest check: StepSteady then tests every layer again and
  // the shortcut in Update is off.
  restVersion_ = std::numeric_limits<uint64_t>::max();
  layers_.clear();
  if (!controller_) return;
  for (const auto& layer : controller_->layers) {
    LayerPlay play;
    // No enter notice goes out here. StepLayer sends it on the layer's first step, which leaves
    // time to attach listeners after the controller is set.
    play.state = layer.defaultState;
    layers_.push_back(play);
  }
}

// Each animator gets its own behaviour objects, created from the entries in the controller. An
// entry that Create cannot make is logged and skipped, and the rest still load.
void Animator::BuildBehaviours() {
  restVersion_ = std::numeric_limits<uint64_t>::max();
  behaviours_.clear();
  if (!controller_) return;
  for (size_t l = 0; l < controller_->layers.size(); ++l) {
    const auto& layer = controller_->layers[l];
    for (size_t s = 0; s < layer.states.size(); ++s) {
      for (const auto& entry : layer.states[s].behaviours) {
        const std::string type = entry.is_object() && entry.contains("type") && entry["type"].is_string()
                                     ? entry["type"].get<std::string>()
                                     : std::string();
        auto behaviour = StateMachineBehaviour::Create(type, entry);
        if (!behaviour) {
          Debug::LogWarning("Animator: no state behaviour type \"" + type + "\"");
          continue;
        }
        behaviours_.push_back({static_cast<int32_t>(l), static_cast<int32_t>(s), std::move(behaviour)});
      }
    }
  }
}

void Animator::Rebind() {
  RestoreDefaults();
  ResetLayers();
}

// Needs a controller, a valid layer and a state of that name. On false the behaviour is destroyed,
// as its ownership has passed in.
bool Animator::AddStateBehaviour(const std::string& stateName, std::unique_ptr<StateMachineBehaviour> behaviour,
                                 int32_t layer) {
  if (!controller_ || !behaviour || layer < 0 || layer >= layerCount()) return false;
  const int32_t state = controller_->layers[static_cast<size_t>(layer)].FindState(stateName);
  if (state < 0) return false;
  behaviours_.push_back({layer, state, std::move(behaviour)});
  // A resting animator skips behaviours, so it has to be checked again now that there is one.
  restVersion_ = std::numeric_limits<uint64_t>::max();
  return true;
}

void Animator::SetEventHandler(const std::string& functionName, EventHandler handler) {
  if (handler) {
    handlers_[functionName] = std::move(handler);
  } else {
    handlers_.erase(functionName);
  }
}

// States --------------------------------------------------------------------------------------

int32_t Animator::layerCount() const { return controller_ ? static_cast<int32_t>(controller_->layers.size()) : 0; }

std::string Animator::GetLayerName(int32_t layerIndex) const {
  if (layerIndex < 0 || layerIndex >= layerCount()) return {};
  return controller_->layers[static_cast<size_t>(layerIndex)].name;
}

int32_t Animator::GetLayerIndex(const std::string& layerName) const {
  for (int32_t i = 0; i < layerCount(); ++i) {
    if (controller_->layers[static_cast<size_t>(i)].name == layerName) return i;
  }
  return -1;
}

bool Animator::HasState(int32_t layerIndex, int32_t stateHash) const {
  if (layerIndex < 0 || layerIndex >= layerCount()) return false;
  const auto& layer = controller_->layers[static_cast<size_t>(layerIndex)];
  return std::any_of(layer.states.begin(), layer.states.end(), [&](const AnimatorState& s) {
    return AnimatorStringToHash(s.name) == stateHash || AnimatorStringToHash(layer.name + "." + s.name) == stateHash;
  });
}

const AnimationClipData* Animator::StateClip(int32_t layer, int32_t state) const {
  const auto& s = controller_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
  return s.clip >= 0 ? &controller_->clips[static_cast<size_t>(s.clip)] : nullptr;
}

float Animator::StateLength(int32_t layer, int32_t state) const { return ClipLength(StateClip(layer, state)); }

// Leaves out the animator's own speed, which the step functions apply. State speed 2 with a speed
// parameter at 0.5 gives 1; a parameter that is not found counts as 1.
float Animator::StateSpeed(int32_t layer, int32_t state) const {
  const auto& s = controller_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
  float multiplier = 1.0f;
  if (!s.speedParameter.empty()) {
    if (const auto* p = FindParameter(s.speedParameter)) multiplier = p->f;
  }
  return s.speed * multiplier;
}

// An invalid layer, or one with no state, gives a default info. The normalized time is not
// wrapped, so 2.5 s into a clip of 1 s reads 2.5, the whole part counting the loops done.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int32_t layerIndex) const {
  if (layerIndex < 0 || layerIndex >= static_cast<int32_t>(layers_.size())) return {};
  const LayerPlay& play = layers_[static_cast<size_t>(layerIndex)];
  if (play.state < 0) return {};
  const auto& layer = controller_->layers[static_cast<size_t>(layerIndex)];
  const auto& state = layer.states[static_cast<size_t>(play.state)];
  const StateHashes& hashes = index_->stateHashes[static_cast<size_t>(layerIndex)][static_cast<size_t>(play.state)];
  const AnimationClipData* clip = StateClip(layerIndex, play.state);
  const float length = ClipLength(clip);
  // Built in place: every state change a view listens to makes one.
  return AnimatorStateInfo{state.name,
                           layer.name,
                           state.tag,
                           hashes.shortName,
                           hashes.fullPath,
                           hashes.tag,
                           play.time / std::max(length, 1e-4f),
                           length,
                           state.speed,
                           state.speed != 0.0f ? StateSpeed(layerIndex, play.state) / state.speed : 1.0f,
                           clip != nullptr && clip->loop};
}

// An empty tag never matches, so asking for an empty one is false even in an untagged state.
bool Animator::IsCurrentStateTag(int32_t layerIndex, const std::string& stateTag) const {
  if (layerIndex < 0 || layerIndex >= static_cast<int32_t>(layers_.size())) return false;
  const int32_t state = layers_[static_cast<size_t>(layerIndex)].state;
  if (state < 0) return false;
  const std::string& tag = controller_->layers[static_cast<size_t>(layerIndex)].states[static_cast<size_t>(state)].tag;
  return !tag.empty() && tag == stateTag;
}

float Animator::CurrentNormalizedTime(int32_t layerIndex) const {
  if (layerIndex < 0 || layerIndex >= static_cast<int32_t>(layers_.size())) return 0.0f;
  const LayerPlay& play = layers_[static_cast<size_t>(layerIndex)];
  if (play.state < 0) return 0.0f;
  return play.time / std::max(StateLength(layerIndex, play.state), 1e-4f);
}

bool Animator::HasBehaviour(int32_t layer, int32_t state) const {
  return std::any_of(behaviours_.begin(), behaviours_.end(),
                     [&](const BehaviourEntry& b) { return b.layer == layer && b.state == state; });
}

void Animator::NotifyEnter(int32_t layer) {
  // Set before the notices, so when a handler changes state from inside one, this state's exit
  // notice still goes out.
  layers_[static_cast<size_t>(layer)].entered = true;
  Notify(layer, stateEntered, stateTagEntered, &StateMachineBehaviour::OnStateEnter);
}

void Animator::NotifyExit(int32_t layer) { Notify(layer, stateExited, stateTagExited, &StateMachineBehaviour::OnStateExit); }

// Tells the state's behaviours first, then the event's listeners, then the tag's listeners. The
// state is read once at the start, so the tag sent is that of the state the notice is about, even
// if a listener jumps elsewhere.
void Animator::Notify(int32_t layer, System::Event<const AnimatorStateInfo&, int32_t>& event,
                      System::Event<const std::string&, int32_t>& tagEvent, BehaviourNotice notice) {
  const int32_t state = layers_[static_cast<size_t>(layer)].state;
  // The state's controller, kept for the tag listeners should a notice handler swap it.
  const std::shared_ptr<const AnimatorController> controller = tagEvent.Empty() ? nullptr : controller_;
  // Most tiles change state with nobody listening: no state info is built for nobody.
  if (!event.Empty() || HasBehaviour(layer, state)) {
    const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(layer);
    // Loops by index because a behaviour may add others or swap the controller, which can
    // reallocate behaviours_ and invalidate iterators.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
      if (behaviours_[i].layer == layer && behaviours_[i].state == state)
        (behaviours_[i].behaviour.get()->*notice)(*this, info, layer);
    }
    event.Invoke(info, layer);
  }
  NotifyTag(tagEvent, layer, state, controller);
}

void Animator::NotifyTag(System::Event<const std::string&, int32_t>& event, int32_t layer, int32_t state,
                         const std::shared_ptr<const AnimatorController>& controller) {
  if (controller == nullptr) return;
  static const std::string none;
  event.Invoke(state < 0 ? none : controller->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)].tag,
               layer);
}

void Animator::NotifyUpdate(int32_t layer) {
  const int32_t state = layers_[static_cast<size_t>(layer)].state;
  // Most states have no behaviour: no state info is built for nobody.
  if (!HasBehaviour(layer, state)) return;
  const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(layer);
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    if (behaviours_[i].layer == layer && behaviours_[i].state == state) behaviours_[i].behaviour->OnStateUpdate(*this, info, layer);
  }
}

// Exits the old state, then sets up and enters the new one and writes its first pose, so the
// change shows without waiting for the next step. normalizedTime is a fraction of the new state's
// length: 0.5 of 2 s starts at 1 s.
void Animator::ChangeState(int32_t layer, int32_t state, float normalizedTime) {
  restVersion_ = std::numeric_limits<uint64_t>::max();
  // Runs while the old state is still set, as Notify reads the state from the layer. A state that
  // was never entered gets no exit notice.
  if (layers_[static_cast<size_t>(layer)].entered) NotifyExit(layer);
  // A notice handler may have swapped the controller.
  if (layer >= static_cast<int32_t>(layers_.size())) return;
  LayerPlay& play = layers_[static_cast<size_t>(layer)];
  play.state = state;
  play.time = normalizedTime * StateLength(layer, state);
  play.fresh = true;
  NotifyEnter(layer);
  // A handler may have left fewer layers. SamplePose reads the state afresh, so a jump made in the
  // enter notice poses the state jumped to.
  if (layer < static_cast<int32_t>(layers_.size())) SamplePose(layer);
}

// A negative layer searches all layers, and the first with the state wins. An unknown name is
// logged and changes nothing.
void Animator::Play(const std::string& stateName, int32_t layer, float normalizedTime) {
  if (!controller_) return;
  int32_t targetLayer = -1;
  int32_t state = -1;
  for (int32_t l = 0; l < layerCount(); ++l) {
    if (layer >= 0 && l != layer) continue;
    state = controller_->layers[static_cast<size_t>(l)].FindState(stateName);
    if (state >= 0) {
      targetLayer = l;
      break;
    }
  }
  if (state < 0) {
    Debug::LogWarning("Animator.Play: state '" + stateName + "' could not be found.");
    return;
  }
  LayerPlay& play = layers_[static_cast<size_t>(targetLayer)];
  // Negative infinity means no start time was asked for: a state already playing is left to run
  // on, and another starts at 0. Any other value, 0 included, restarts even the current state.
  if (std::isinf(normalizedTime) && normalizedTime < 0.0f) {
    if (play.state == state && play.entered) return;
    normalizedTime = 0.0f;
  }
  ChangeState(targetLayer, state, normalizedTime);
}

void Animator::Play(int32_t stateNameHash, int32_t layer, float normalizedTime) {
  if (!controller_) return;
  for (int32_t l = 0; l < layerCount(); ++l) {
    if (layer >= 0 && l != layer) continue;
    const auto& lay = controller_->layers[static_cast<size_t>(l)];
    for (const auto& s : lay.states) {
      if (AnimatorStringToHash(s.name) == stateNameHash || AnimatorStringToHash(lay.name + "." + s.name) == stateNameHash) {
        Play(s.name, l, normalizedTime);
        return;
      }
    }
  }
  Debug::LogWarning("Animator.Play: state hash " + std::to_string(stateNameHash) + " could not be found.");
}

void Animator::CrossFade(const std::string& stateName, float normalizedTransitionDuration, int32_t layer,
                         float normalizedTime) {
  (void)normalizedTransitionDuration;
  Play(stateName, layer, normalizedTime);
}

// Transitions ---------------------------------------------------------------------------------

bool Animator::ConditionsHold(const AnimatorTransition& transition, const int32_t* slots) const {
  // Every condition has to hold, so a transition with none passes and depends on its exit time
  // alone.
  for (const auto& condition : transition.conditions) {
    const int32_t slot = *slots++;
    if (slot < 0) return false;
    const ParameterValue* p = &values_[static_cast<size_t>(slot)];
    const bool isInt = p->type == AnimatorControllerParameterType::Int;
    const float number = isInt ? static_cast<float>(p->i) : p->f;
    bool holds = false;
    switch (condition.mode) {
      case AnimatorConditionMode::If: holds = p->b; break;
      case AnimatorConditionMode::IfNot: holds = !p->b; break;
      case AnimatorConditionMode::Greater: holds = number > condition.threshold; break;
      case AnimatorConditionMode::Less: holds = number < condition.threshold; break;
      case AnimatorConditionMode::Equals:
        // The threshold is a float, so for an Int it is cut to a whole number: 2.7 compares as 2.
        // Other parameters must match it exactly.
        holds = isInt ? p->i == static_cast<int32_t>(condition.threshold) : p->f == condition.threshold;
        break;
      case AnimatorConditionMode::NotEqual:
        holds = isInt ? p->i != static_cast<int32_t>(condition.threshold) : p->f != condition.threshold;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

bool Animator::ExitTimeReached(const AnimatorTransition& transition, float before, float after, bool loop) const {
  if (!transition.hasExitTime) return true;
  if (loop && transition.exitTime < 1.0f) {
    // On a looping clip an exit time below 1 comes round once per loop.
    return std::floor(after - transition.exitTime) > std::floor(before - transition.exitTime) ||
           (before == 0.0f && transition.exitTime <= 0.0f);
  }
  // Stays true after the exit time, so conditions that come to hold later can still fire.
  return after >= transition.exitTime;
}

// Unsets only the triggers that the taken transition tested; others stay set for a later one.
// Raising the version makes quiet records based on the old values lapse.
void Animator::ConsumeTriggers(const AnimatorTransition& transition, const int32_t* slots) {
  for (size_t c = 0; c < transition.conditions.size(); ++c) {
    const int32_t slot = slots[c];
    if (slot < 0) continue;
    ParameterValue& p = values_[static_cast<size_t>(slot)];
    if (p.type == AnimatorControllerParameterType::Trigger) p.b = false;
  }
  ++valuesVersion_;
}

// Frames --------------------------------------------------------------------------------------

void Animator::Sample(Transform& tr, const AnimationClipData& clip, float seconds) {
  // The held controller's clips stay as they are until it changes, which forgets them.
  sampler_.SampleFixed(tr, clip, static_cast<size_t>(&clip - controller_->clips.data()), seconds);
}

void Animator::SamplePose(int32_t layer) {
  const LayerPlay& play = layers_[static_cast<size_t>(layer)];
  if (play.state < 0 || transform() == nullptr) return;
  if (const AnimationClipData* clip = StateClip(layer, play.state)) Sample(*transform(), *clip, play.time);
}

// One layer's frame in a fixed order: pending enter notice, time and pose, clip events, behaviour
// updates, then transitions. The step ends early when a call out swaps the controller or, once
// time has moved, changes the state; the new state then starts with the next step.
void Animator::StepLayer(int32_t layer, float deltaTime) {
  // Handlers and notices may swap the controller or jump states under us.
  const AnimatorController* current = controller_.get();
  // Comparing addresses works because UpdateMoving holds the old controller, so a new one cannot
  // take its address.
  const auto changed = [&] { return controller_.get() != current || layer >= static_cast<int32_t>(layers_.size()); };
  if (!layers_[static_cast<size_t>(layer)].entered) NotifyEnter(layer);
  if (changed()) return;

  // Play time, then the events it passed.
  {
    LayerPlay& play = layers_[static_cast<size_t>(layer)];
    const int32_t state = play.state;
    // Looked up once: the caller keeps this controller alive for the whole step.
    const AnimationClipData* clip = StateClip(layer, state);
    // The lower bound keeps a clip of zero length from causing a division by zero below.
    const float length = std::max(ClipLength(clip), 1e-4f);
    const float before = play.time;
    const bool fresh = play.fresh;
    play.time += deltaTime * speed * StateSpeed(layer, state);
    play.fresh = false;
    const float after = play.time;

    // The pose at the new time, so a state left this frame ends on its last keys.
    if (clip != nullptr) {
      if (Transform* tr = transform()) Sample(*tr, *clip, after);
      if (!clip->events.empty() && gameObject() != nullptr) {
        for (const auto& event : ClipSampler::EventsBetween(*clip, before, after, fresh)) {
          ClipSampler::Dispatch(*gameObject(), event, handlers_);
        }
      }
    }
    if (changed() || layers_[static_cast<size_t>(layer)].state != state) return;
    // Most animators have no state behaviours at all: not even the call is made for them.
    if (!behaviours_.empty()) {
      NotifyUpdate(layer);
      if (changed() || layers_[static_cast<size_t>(layer)].state != state) return;
    }

    // Any-state transitions first, then the state's own, in their order; one per frame.
    const auto& lay = controller_->layers[static_cast<size_t>(layer)];
    const bool loop = clip != nullptr && clip->loop;
    const float beforeN = before / length;
    const float afterN = after / length;
    const LayerSlots& layerSlots = index_->conditionSlots[static_cast<size_t>(layer)];
    const AnimatorTransition* chosen = nullptr;
    const int32_t* chosenSlots = nullptr;
    // Looked up after the calls above, which may have rebuilt layers_, so play may no longer be
    // valid.
    LayerPlay& quiet = layers_[static_cast<size_t>(layer)];
    // Same parameter values, same state, and a time short of the earliest waiting exit: a scan
    // would again find nothing.
    if (quiet.quietVersion == valuesVersion_ && quiet.quietState == state && afterN < quiet.quietUntil) return;
    // Conditions go first (they have no side effects) so a scan where none held can be skipped
    // until a parameter or the state changes. A held transition waiting for its exit time on a
    // clip that does not loop back under it (most states waiting to end) only moves the time the
    // scan can next fire at.
    bool crossing = false;
    // Infinity means no transition is waiting on time alone, which StepSteady requires before it
    // treats the layer as quiet.
    float until = std::numeric_limits<float>::infinity();
    const auto waits = [&](const AnimatorTransition& t) {
      // Such an exit time can be crossed in any loop, so the scan has to run each frame and no
      // quiet record is made. Otherwise a held transition with exit time 0.9 lets scans be skipped
      // until the normalized time reaches 0.9.
      if (loop && t.exitTime < 1.0f) crossing = true;
      else until = std::min(until, t.exitTime);
    };
    // The first of the list whose conditions hold and whose exit time has come.
    const auto choose = [&](const std::vector<AnimatorTransition>& transitions, const int32_t* slots, bool anyState) {
      for (const auto& t : transitions) {
        const int32_t* mine = slots;
        // Moves past this transition's slots even when it is then skipped, or the following
        // transitions would read the wrong parameters.
        slots += t.conditions.size();
        if (anyState && !t.canTransitionToSelf && t.destination == state) continue;
        if (!ConditionsHold(t, mine)) continue;
        if (ExitTimeReached(t, beforeN, afterN, loop)) {
          chosen = &t;
          chosenSlots = mine;
          return;
        }
        waits(t);
      }
    };
    choose(lay.anyStateTransitions, layerSlots.any.data(), true);
    if (chosen == nullptr)
      choose(lay.states[static_cast<size_t>(state)].transitions, layerSlots.states[static_cast<size_t>(state)].data(), false);
    if (chosen == nullptr && !crossing) {
      quiet.quietVersion = valuesVersion_;
      quiet.quietState = state;
      quiet.quietUntil = until;
    }
    if (chosen != nullptr) {
      // Keep the controller alive while the notices run.
      const auto keep = controller_;
      const int32_t destination = chosen->destination;
      const float offset = chosen->offset;
      // Triggers are unset before the notices run, so one set again by a listener is still there
      // on the next step.
      ConsumeTriggers(*chosen, chosenSlots);
      ChangeState(layer, destination, offset);
    }
  }
}

// Advances all layers without scans, events or the sampler, or returns false before moving any
// time when a layer needs the full step.
bool Animator::StepSteady(float deltaTime) {
  const size_t count = layers_.size();
  if (restVersion_ != valuesVersion_) {
    if (!behaviours_.empty()) return false;
    for (size_t l = 0; l < count; ++l) {
      const LayerPlay& play = layers_[l];
      // Quiet: no transition of the state held its conditions since the last parameter change.
      if (!play.entered || play.state < 0 || play.quietVersion != valuesVersion_ || play.quietState != play.state ||
          play.quietUntil != std::numeric_limits<float>::infinity())
        return false;
      const SteadyPose& pose = index_->steadyPoses[l][static_cast<size_t>(play.state)];
      if (!pose.steady || (pose.needsRoot && !sampler_.RootBound())) return false;
    }
    // Holds until valuesVersion_ moves, or a state change, reset or new behaviour sets
    // restVersion_ back. restPose_ points into index_ and is not used past a controller change, as
    // UseController goes through ResetLayers.
    restVersion_ = valuesVersion_;
    restTransform_ = transform();
    restPose_ = count == 1 ? &index_->steadyPoses[0][static_cast<size_t>(layers_[0].state)] : nullptr;
    const SteadyKey* key = restPose_ != nullptr && restPose_->count == 1 ? &index_->steadyKeys[restPose_->first] : nullptr;
    restScaleOnly_ = key != nullptr && key->kind == ClipProperty::Scale;
    restScale_ = restScaleOnly_ ? key->value : 0.0f;
  }
  Transform* tr = count > 0 ? restTransform_ : nullptr;
  for (size_t l = 0; l < count; ++l) {
    LayerPlay& play = layers_[l];
    const SteadyPose& pose = index_->steadyPoses[l][static_cast<size_t>(play.state)];
    // Time still runs at rest, so the normalized time reads right and a later full step carries on
    // from the correct place.
    play.time += deltaTime * speed * pose.speed;
    play.fresh = false;
    if (tr != nullptr) WritePose(*tr, pose);
  }
  return true;
}

void Animator::WritePose(Transform& tr, const SteadyPose& pose) const {
  // As the sampler writes them.
  for (uint32_t k = pose.first; k < pose.first + pose.count; ++k) {
    const SteadyKey& key = index_->steadyKeys[k];
    const float v = key.value;
    // Read anew for each key, so keys build on each other: from (1, 1), ScaleX 2 and then ScaleY 3
    // give (2, 3).
    const Vector3 s = tr.localScale();
    switch (key.kind) {
      case ClipProperty::Scale: WriteScale(tr, {v, v, s.z}); break;
      case ClipProperty::ScaleX: WriteScale(tr, {v, s.y, s.z}); break;
      case ClipProperty::ScaleY: WriteScale(tr, {s.x, v, s.z}); break;
      case ClipProperty::Rotation:
        if (!SameBits(v, tr.localRotation())) tr.SetLocalRotation(v);
        break;
      default: break;
    }
  }
}

void Animator::Update(float deltaTime) {
  if (const SteadyPose* pose = restPose_; pose != nullptr && restVersion_ == valuesVersion_) {
    // A one-layer animator at rest, as StepSteady steps it: most tiles, most frames.
    LayerPlay& play = layers_.front();
    play.time += deltaTime * speed * pose->speed;
    play.fresh = false;
    Transform* tr = restTransform_;
    if (tr == nullptr) return;
    if (restScaleOnly_) {
      const Vector3 s = tr->localScale();
      // Compared each frame because other code may have scaled the object in between; z needs no
      // test, as a Scale key leaves it alone.
      if (SameBits(s.x, restScale_) && SameBits(s.y, restScale_)) return;
    }
    WritePose(*tr, *pose);
    return;
  }
  UpdateMoving(deltaTime);
}

[[gnu::noinline]] void Animator::UpdateMoving(float deltaTime) {
  if (!controller_) return;
  if (StepSteady(deltaTime)) return;
  // Holds the controller through the step, as StepLayer uses pointers into its clips and
  // transitions even after a handler replaces it.
  const auto keep = controller_;
  for (int32_t layer = 0; layer < static_cast<int32_t>(layers_.size()); ++layer) {
    StepLayer(layer, deltaTime);
    if (controller_ != keep) return;  // swapped by a handler: the new one starts next frame
  }
}

void Animator::Update() {
  Update(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

// The reset waits until the object is enabled again, so its states and parameters can still be
// read while it is disabled.
void Animator::OnEnable() {
  if (resetOnEnable_) {
    resetOnEnable_ = false;
    Rebind();
  }
}

void Animator::OnDisable() {
  // With the flag set, states and times carry on from where they stopped.
  if (!keepAnimatorStateOnDisable) resetOnEnable_ = true;
}

}  // namespace Engine
