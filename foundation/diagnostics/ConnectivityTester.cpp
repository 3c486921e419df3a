#include "foundation/diagnostics/ConnectivityTester.h"

#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/engine/net/Ping.h"

namespace Harrowind::Core {

namespace {

class EnginePing : public ConnectivityTester::Probe {
 public:
  explicit EnginePing(const std::string& ip) : ping_(ip) {}
  bool isDone() override { return ping_.isDone(); }
  void DestroyPing() override { ping_.DestroyPing(); }

 private:
  Engine::Ping ping_;
};

ConnectivityTester::ProbeStarter& starter() {
  static ConnectivityTester::ProbeStarter current;
  static const bool registered = [] {
    Engine::Runtime::AddResetHandler([] { current = nullptr; });
    return true;
  }();
  (void)registered;
  return current;
}

}  // namespace

void ConnectivityTester::SetProbeStarter(ProbeStarter value) { starter() = std::move(value); }

std::unique_ptr<Engine::Component> ConnectivityTester::Clone() const {
  auto copy = std::make_unique<ConnectivityTester>();
  copy->checkIP = checkIP;
  copy->recheckTime = recheckTime;
  copy->timeoutTime = timeoutTime;
  return copy;
}

void ConnectivityTester::Init() {
  if (Initialized()) return;
  Singleton<ConnectivityTester>::Init();
  if (!Initialized()) return;  // quitting
  checkIP = Engine::PlayerPrefs::GetString("connectivity-check-ip", checkIP);
  StartRoutine(CheckLoop());
}

Engine::Routine ConnectivityTester::CheckLoop() {
  for (;;) {
    const float start = Engine::Time::realtimeSinceStartup();
    const ProbeStarter& startProbe = starter();
    std::unique_ptr<Probe> ping = startProbe ? startProbe(checkIP) : std::make_unique<EnginePing>(checkIP);
    bool answered = false;
    for (;;) {
      co_await Engine::Wait::EndOfFrame();
      if (ping->isDone()) {
        answered = true;
        break;
      }
      if (Engine::Time::realtimeSinceStartup() - start > timeoutTime) {
        ping->DestroyPing();
        break;
      }
    }
    internetReachable = answered;
    co_await Engine::Wait::Seconds(recheckTime);
  }
}

void ConnectivityTester::LateUpdate() {
  if (internetReachable == lastFrameNetworkReachable) return;
  lastFrameNetworkReachable = internetReachable;
  OnConnectivityChange.Invoke(internetReachable);
}

}  // namespace Harrowind::Core
