/*
 * Gives components their link to the engine: enabling, routines and scheduled calls are passed to
 * Detail::World with the component as their owner, so the bookkeeping lives there. Name, tag and
 * transform are read through the game object, and a component without one gets an empty string or
 * null. The virtual callbacks defined here do nothing until a class overrides them, except Clone,
 * which throws.
 */
#include "platform/engine/Component.h"

#include <typeinfo>

#include "platform/engine/Transform.h"
#include "platform/engine/detail/World.h"
#include "platform/system/Exceptions.h"

namespace Engine {

Component::Component() = default;

// A copy shares no engine state with the original; it keeps the enabled flag and what its class
// is known to update and take part in.
Component::Component(const Component& other)
    : Object(other),
      enabled_(other.enabled_),
      noUpdate_(other.noUpdate_),
      noLateUpdate_(other.noLateUpdate_),
      roles_(other.roles_) {}

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
  // The return type is a reference, so the fallback must outlive the call; a temporary string
  // would leave it dangling.
  static const std::string empty;
  return gameObject_ ? gameObject_->name : empty;
}

const std::string& Component::tag() const {
  static const std::string empty;
  return gameObject_ ? gameObject_->tag : empty;
}

bool Component::CompareTag(const std::string& t) const { return gameObject_ && gameObject_->tag == t; }

void Component::SetEnabled(bool value) { Detail::World::Get().SetEnabled(this, value); }

bool Component::isActiveAndEnabled() const {
  // A component marked for destruction reads as inactive at once, whatever its enabled flag says.
  return enabled_ && !destroying_ && gameObject_ != nullptr && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return Detail::World::Get().StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine) { Detail::World::Get().StopRoutine(this, routine); }

void Component::StopAllRoutines() { Detail::World::Get().StopAllRoutines(this); }

InvokeHandle Component::Invoke(std::function<void()> call, float delay) {
  return Detail::World::Get().AddInvoke(this, std::move(call), delay, 0.0, false);
}

InvokeHandle Component::InvokeRepeating(std::function<void()> call, float delay, float rate) {
  return Detail::World::Get().AddInvoke(this, std::move(call), delay, rate, true);
}

InvokeHandle Component::InvokeTicks(std::function<void()> call, float delay, float rate) {
  // The extra false is the only difference from InvokeRepeating; it marks calls that a clock
  // skipping frames need not stop for.
  return Detail::World::Get().AddInvoke(this, std::move(call), delay, rate, true, false);
}

// Id 0 stands for all of this component's calls, here and in IsInvoking.
void Component::CancelInvoke() { Detail::World::Get().CancelInvoke(this, 0); }

void Component::CancelInvoke(InvokeHandle call) {
  // Without this test an empty handle would pass id 0 on and cancel everything the component has
  // scheduled.
  if (call) Detail::World::Get().CancelInvoke(this, call.id);
}

bool Component::IsInvoking() const { return Detail::World::Get().IsInvoking(this, 0); }

bool Component::IsInvoking(InvokeHandle call) const {
  return call && Detail::World::Get().IsInvoking(this, call.id);
}

std::unique_ptr<Component> Component::Clone() const {
  // typeid on *this gives the class of the actual object, not Component, so the message names the
  // class lacking Clone. The name is in the compiler's own form and may look mangled.
  throw System::InvalidOperationException(std::string("component ") + typeid(*this).name() +
                                          " cannot be copied: it does not override Clone");
}

void Component::RemapReferences(const CloneMap&) {}

void Component::Update() {}

void Component::LateUpdate() {}

void Component::OnApplicationPause(bool) {}

void Component::OnApplicationFocus(bool) {}

}  // namespace Engine
