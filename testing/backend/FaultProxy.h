#pragma once
// Test support: a small proxy on 127.0.0.1 between the game and a backend, failing the way a
// network and a busy service do: a 503 page or a 429 with Retry-After without passing the call on,
// no answer at all (until the caller's time-out), or the call passed on and the backend's answer
// lost (the backend has acted, the caller hears a 503). Every other call goes through unchanged.
#include <cstdint>
#include <memory>
#include <string>

namespace Testing {

class FaultProxy {
 public:
  enum class Fault { Unavailable, Throttled, Silent, AnswerLost };

  // Passes calls on to the backend at 127.0.0.1:targetPort.
  explicit FaultProxy(int32_t targetPort);
  ~FaultProxy();
  FaultProxy(const FaultProxy&) = delete;
  FaultProxy& operator=(const FaultProxy&) = delete;

  // "http://127.0.0.1:<port>".
  std::string BaseAddress() const;
  // The next `times` calls of the cloud function (every call when the name is empty) meet the fault.
  void Fail(Fault fault, int32_t times, const std::string& functionName = "");
  // The calls that met a fault so far.
  int32_t Faulted() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int32_t port_ = 0;
};

}  // namespace Testing
