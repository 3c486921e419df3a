/*
 * Gives every object an anchor and an instance id when it is constructed, and passes cloning,
 * template building and destruction on to the one Detail::World. The component walk and the
 * template lookup read that same World, so they see what these calls have changed there.
 */
#include "platform/engine/Object.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/detail/World.h"
#include "platform/system/Exceptions.h"

namespace Engine {

namespace {
int32_t lastInstanceId = 0;
}

Object::Object() : anchor_(Detail::World::Get().TakeAnchor()), instanceId_(++lastInstanceId) {}

// A copy is an object of its own: it takes a new anchor and id, and the destroy callbacks of the
// source do not come along.
Object::Object(const Object&) : Object() {}

// Uses up one id without an object, leaving a gap in the numbering.
void Detail::SkipInstanceId() { ++lastInstanceId; }

Object::~Object() {
  if (anchor_.get() != nullptr) anchor_.get()->Kill();
}

void Object::AddDestroyCallback(std::function<void()> callback) {
  if (!callback) return;
  if (!IsAlive()) {
    // The destruction it would wait for is already past, so the callback runs at once, inside this
    // call.
    callback();
    return;
  }
  destroyCallbacks_.push_back(std::move(callback));
}

void Object::Destroy(Object* target, float delay) { Detail::World::Get().RequestDestroy(target, delay); }

void Object::DestroyImmediate(Object* target) { Detail::World::Get().DestroyNow(target); }

void Object::DontDestroyOnLoad(Object* target) { Detail::World::Get().DontDestroyOnLoad(target); }

GameObject* Object::Instantiate(const GameObject* original, Transform* parent) {
  return Detail::World::Get().Clone(original, parent);
}

GameObject* Object::Instantiate(const std::string& templateName, Transform* parent) {
  const Template* t = Templates::Get(templateName);
  // An unknown name throws here, while Templates::Get itself answers null.
  if (t == nullptr) throw System::ArgumentException("no template is registered as '" + templateName + "'");
  return Instantiate(*t, parent);
}

GameObject* Object::Instantiate(const Template& objectTemplate, Transform* parent) {
  return Detail::World::Get().BuildTemplate(objectTemplate, parent);
}

GameObject* Object::ObjectOf(const Component* component) { return component->gameObject(); }

// Pairs components by position: the third on the original yields the third on the copy. The answer
// is null for a null copy or when the copy's list is too short; original is dereferenced and must
// not be null.
Component* Object::MatchingComponent(const Component* original, GameObject* copy) {
  if (copy == nullptr) return nullptr;
  // The copy holds the same components in the same order.
  const auto originals = original->gameObject()->components();
  const auto copies = copy->components();
  for (size_t i = 0; i < originals.size() && i < copies.size(); ++i) {
    if (originals[i] == original) return copies[i];
  }
  return nullptr;
}

void Detail::VisitComponents(bool includeInactive, ComponentVisitor visit, void* context) {
  const auto& objects = World::Get().objects();
  // An index, with the size read again on each pass, still holds if the list grows during a visit.
  for (size_t i = 0; i < objects.size(); ++i) {
    GameObject* go = objects[i].get();
    if (go == nullptr || !go->IsAlive()) continue;
    if (!includeInactive && !go->activeInHierarchy()) continue;
    for (Component* c : go->components()) {
      // A true answer from the visitor ends the whole walk, not just this object's part.
      if (visit(c, context)) return;
    }
  }
}

const Template* Templates::Get(const std::string& name) {
  for (const auto& t : Detail::World::Get().templates) {
    // The first match wins if a name occurs twice, and the pointer leads into the World's own
    // list, so it must not be kept across changes to that list.
    if (t.name == name) return &t;
  }
  return nullptr;
}

}  // namespace Engine
