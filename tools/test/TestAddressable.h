#pragma once
// Loads one act-stage asset a few times under its object, logging each load's validity, and lets
// each copy go again.
#include <string>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"

class TestAddressable : public Engine::Cloneable<TestAddressable, Engine::MonoBehaviour> {
 public:
  std::string asset;
  int32_t count = 5;

  void SpawnTest();
  void Load();
  // Destroys every shown child of the object.
  void Cleanup();

};
