#pragma once
// Holds the result of sign-in with Apple: the token and the error text. The last one to wake is
// the instance.
#include <memory>
#include <string>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class AppleSignManager : public Engine::Cloneable<AppleSignManager, Engine::MonoBehaviour> {
 public:
  static Engine::Ref<AppleSignManager> instance;

  std::string Token;
  std::string Error;


 protected:
  void Awake() override { instance = this; }
};
