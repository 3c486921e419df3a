#pragma once
// Test support: a push registration that keeps the tokens it was given and answers at once.
#include <optional>
#include <string>
#include <vector>

#include "session/ports/PushRegistrationPort.h"
#include "session/ports/testing/ScopedFake.h"

namespace Ports::Testing {

class FakePushRegistration : public IPushRegistration {
 public:
  void RegisterPushToken(const std::string& token, Answered done) override {
    tokens.push_back(token);
    if (done) done(std::nullopt);
  }

  std::vector<std::string> tokens;
};

using BoundFakePushRegistration = ScopedFake<FakePushRegistration, IPushRegistration>;

}  // namespace Ports::Testing
