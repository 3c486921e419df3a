#pragma once
// The one-instance rule of the analytics components: the first is kept across scene changes and
// becomes the instance; a later one destroys its object. True when this one is kept.
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Analytics {

template <typename T>
bool KeepOnlyInstance(Engine::Ref<T>& instance, T* self) {
  if (instance && instance.get() != self) {
    Engine::Object::Destroy(self->gameObject());
    return false;
  }
  instance = self;
  Engine::Object::DontDestroyOnLoad(self->gameObject());
  return true;
}

}  // namespace Analytics
