#pragma once
// A pool of inactive copies of one object template, kept on a stack: the level's sprite effects,
// projectiles and score texts and the timed audio clips come from it. New hands out the copy
// stored last (active again, back at the template's place) or builds a fresh one.
#include <cstdint>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Vector3.h"

class ObjectPool {
 public:
  // Builds `initialBufferSize` copies, each deactivated, placed under `objParent` when one is
  // given (keeping its world position) and stored.
  ObjectPool(Engine::Template obj, int32_t initialBufferSize, Engine::GameObject* objParent);
  virtual ~ObjectPool() = default;

  // The copy stored last, activated and set to the template's world position, rotation and
  // local scale; with none stored, a fresh copy as the template builds it.
  Engine::GameObject* New();
  // Deactivates the object and stores it; it does not test where the object came from.
  void Store(Engine::GameObject* obj);

  int32_t poolSize() const { return poolSize_; }
  const Engine::Template& prefabObject() const { return prefabObject_; }

 private:
  Engine::GameObject* MakeCopy();

  std::vector<Engine::Ref<Engine::GameObject>> objectStack_;
  Engine::Template prefabObject_;
  Engine::Ref<Engine::GameObject> objectParent_;
  int32_t poolSize_ = 0;
  // The template's place, read from the first copy built (a built root has no parent, so its
  // local values are its world values).
  bool hasPose_ = false;
  Engine::Vector3 templatePosition_;
  float templateRotation_ = 0.0f;
  Engine::Vector3 templateScale_ = Engine::Vector3::one();
};
