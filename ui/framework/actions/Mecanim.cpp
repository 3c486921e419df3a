/*
 * Connects animation events to code through string keys. A clip's event reaches MecanimController,
 * which looks the key up in two maps of callbacks: one-shot entries run and are forgotten,
 * repeated ones stay. MecanimButton builds on the one-shot map, so a press only arms the click and
 * the animation's event delivers it. MecanimParticleSystem finds its systems by object name in a
 * map that Awake fills, so calls by name find nothing before that.
 */
#include "ui/framework/actions/Mecanim.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/system/Format.h"

namespace Harrowind::Core::Animation {

void MecanimController::OnAnimationEvent(const Engine::AnimationEvent& animationEvent) {
  if (animationEvent.functionName == "AnimationEvent") AnimationEvent(animationEvent.stringParameter);
}

// One-shot entries leave the map before they are called, so a callback that registers again under
// the same key waits for the next event instead of running in this one. The repeated list is
// looked up only after the one-shots have run, so their additions and removals already count. It
// is then copied, so a handle removed during the loop still fires this time.
void MecanimController::AnimationEvent(const std::string& key) {
  if (auto it = oneShotEventMap.find(key); it != oneShotEventMap.end()) {
    const std::vector<Handle> once = std::move(it->second);
    oneShotEventMap.erase(it);
    for (const Handle& call : once) {
      if (call && *call) (*call)();
    }
  }
  if (auto it = eventMap.find(key); it != eventMap.end()) {
    const std::vector<Handle> repeated = it->second;  // a callback may change the map
    for (const Handle& call : repeated) {
      if (call && *call) (*call)();
    }
  }
}

MecanimController::Handle MecanimController::AddEvent(const std::string& key, Callback callback) {
  auto handle = std::make_shared<const Callback>(std::move(callback));
  eventMap[key].push_back(handle);
  return handle;
}

MecanimController::Handle MecanimController::AddOneShotEvent(const std::string& key, Callback callback) {
  auto handle = std::make_shared<const Callback>(std::move(callback));
  oneShotEventMap[key].push_back(handle);
  return handle;
}

namespace {
// Matches by handle identity, since std::function objects can't be compared; each Add call makes
// its own handle, so one registration goes at a time. A key whose last handle is gone is erased,
// which keeps it out of ToString. An unknown key or handle changes nothing.
void RemoveFrom(std::map<std::string, std::vector<MecanimController::Handle>>& map, const std::string& key,
                const MecanimController::Handle& callback) {
  const auto it = map.find(key);
  if (it == map.end()) return;
  const auto at = std::find(it->second.begin(), it->second.end(), callback);
  if (at != it->second.end()) it->second.erase(at);
  if (it->second.empty()) map.erase(it);
}
}  // namespace

void MecanimController::RemoveEvent(const std::string& key, const Handle& callback) {
  RemoveFrom(eventMap, key, callback);
}
void MecanimController::RemoveOneShotEvent(const std::string& key, const Handle& callback) {
  RemoveFrom(oneShotEventMap, key, callback);
}
void MecanimController::RemoveAllEvents() {
  eventMap.clear();
  oneShotEventMap.clear();
}

void MecanimController::SetBoolean(const std::string& id, bool value) const {
  if (animationController) animationController->SetBool(id, value);
}
void MecanimController::Toggle(const std::string& id) const {
  if (animationController) animationController->SetBool(id, !animationController->GetBool(id));
}
void MecanimController::Trigger(const std::string& id) const {
  if (animationController) animationController->SetTrigger(id);
}
void MecanimController::ResetTrigger(const std::string& id) const {
  if (animationController) animationController->ResetTrigger(id);
}
void MecanimController::SetFloat(const std::string& id, float value) const {
  if (animationController) animationController->SetFloat(id, value);
}
void MecanimController::SetInt(const std::string& id, int32_t value) const {
  if (animationController) animationController->SetInteger(id, value);
}
void MecanimController::SetRandomFloat(const std::string& id) const {
  if (animationController) animationController->SetFloat(id, Engine::Random::Range(0.0f, 1.0f));
}

std::string MecanimController::ToString() const {
  std::string text = System::Format("MecanimController on {0}:\n", name());
  for (const auto& [key, callbacks] : eventMap) {
    text += System::Format("Key: {0} has {1} events registered.", key, static_cast<int32_t>(callbacks.size())) + "\n";
  }
  return text;
}

// The copied listeners are dropped so that clicking the copy doesn't run the original's handlers;
// the animator and flag carry over.
std::unique_ptr<Engine::Component> MecanimButton::Clone() const {
  auto copy = std::make_unique<MecanimButton>(*this);
  copy->onClick.RemoveAllListeners();
  return copy;
}

void MecanimButton::OnPointerClick(Engine::PointerEventData& eventData) {
  if (eventData.button != Engine::PointerEventData::InputButton::Left) return;
  Press();
}

// The state checks apply at press time only; the click itself comes when the controller handles
// animationFlag. Each accepted press adds its own one-shot. The lambda holds a Ref instead of a
// plain this because the entry can outlive the button, and a destroyed button then does nothing.
void MecanimButton::Press() {
  if (!isActiveAndEnabled() || !IsInteractable() || !buttonAnimator) return;
  buttonAnimator->AddOneShotEvent(animationFlag, [self = Engine::Ref<MecanimButton>(this)] {
    if (self) self->CallButtonEvent();
  });
}

void MecanimButton::CallButtonEvent() { onClick.Invoke(); }

void MecanimParticleSystem::RemapReferences(const Engine::CloneMap& map) {
  for (auto& system : trackingParticleSystems) map.Remap(system);
}

// The key is the object's name at this moment, so later renames and additions to the list don't
// reach the map. With Sparks, Sparks and Smoke the map gets two entries; the second Sparks stays
// in the list and is still reached by an empty name.
void MecanimParticleSystem::Awake() {
  for (const auto& system : trackingParticleSystems) {
    if (!system) continue;
    const std::string& key = system->gameObject()->name;
    // A repeated name would fail the whole component; the first one keeps the name.
    if (!particleSystemMap.emplace(key, system).second) {
      Engine::Debug::LogWarning(System::Format(
          "Particle system name {0} is used twice in MecanimParticleSystem on {1}; the first one is kept", key,
          name()));
    }
  }
}

// A destroyed or unset system is passed over silently when the name is empty, but asking for it by
// name logs an error and acts on nothing.
void MecanimParticleSystem::ForEach(const std::string& systemName,
                                    const std::function<void(Engine::ParticleSystem&)>& act) {
  if (systemName.empty()) {
    for (const auto& system : trackingParticleSystems) {
      if (system) act(*system);
    }
    return;
  }
  const auto it = particleSystemMap.find(systemName);
  if (it == particleSystemMap.end() || !it->second) {
    Engine::Debug::LogError(System::Format(
        "Could not find particle system with gameobject name of {0} registered with MecanimParticleSystem on {1}",
        systemName, name()));
    return;
  }
  act(*it->second);
}

void MecanimParticleSystem::PlayParticles(const std::string& n) {
  ForEach(n, [](Engine::ParticleSystem& s) { s.Play(true); });
}
void MecanimParticleSystem::PauseParticleSystem(const std::string& n) {
  ForEach(n, [](Engine::ParticleSystem& s) { s.Pause(true); });
}
void MecanimParticleSystem::StopParticleSystem(const std::string& n) {
  ForEach(n, [](Engine::ParticleSystem& s) { s.Stop(true); });
}
void MecanimParticleSystem::ClearParticleSystems(const std::string& n) {
  ForEach(n, [](Engine::ParticleSystem& s) { s.Clear(true); });
}

// The walk goes from this object up to the root, so the names are joined in reverse: Button under
// Panel under Root gives "Root > Panel > Button". It logs the path on each call and returns a
// reference to the field, which the next call overwrites.
const std::string& MecanimDebug::BuildParentPath() {
  std::vector<std::string> names;
  for (Engine::Transform* at = transform(); at != nullptr; at = at->parent()) names.push_back(at->gameObject()->name);
  parentPath.clear();
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (!parentPath.empty()) parentPath += PARENT_PATH_SEPARATOR;
    parentPath += *it;
  }
  Engine::Debug::Log(parentPath);
  return parentPath;
}

void MecanimDebug::Start() {
  // Has to come first, because the warning below prints parentPath.
  BuildParentPath();
  Engine::Debug::LogWarning(
      System::Format("Mecanim debug is attached to object at: {0} and should be removed for release.", parentPath));
}

void MecanimDebug::PrintLog(const std::string& message) const { Engine::Debug::Log(message); }
void MecanimDebug::PrintWarning(const std::string& message) const { Engine::Debug::LogWarning(message); }
void MecanimDebug::PrintError(const std::string& message) const { Engine::Debug::LogError(message); }
void MecanimDebug::PrintObjectStack() const { Engine::Debug::Log(parentPath); }

}  // namespace Harrowind::Core::Animation
