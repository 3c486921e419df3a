#pragma once
// The backend's registration of the device's push token, as the notification planner asks for it
// after each online login. The backend this game talks to offers no such operation, so the game
// binds NullPushRegistration: nothing is registered and nothing answers.
#include <functional>
#include <optional>
#include <string>

#include "session/ports/Port.h"

namespace Ports {

class IPushRegistration {
 public:
  static constexpr const char* kPortName = "PushRegistration";
  // The error report, or none when the token was registered.
  using Answered = std::function<void(const std::optional<std::string>& error)>;

  virtual ~IPushRegistration() = default;

  // `done` hears the outcome once; without a registration it never runs.
  virtual void RegisterPushToken(const std::string& token, Answered done) = 0;
};

class NullPushRegistration : public IPushRegistration {
 public:
  void RegisterPushToken(const std::string&, Answered) override {}
};

inline IPushRegistration& PushRegistration() { return Port<IPushRegistration>::Get(); }

}  // namespace Ports
