#pragma once
// Whether the internet is reachable: once Init runs, the tester pings checkIP, counts the check as
// failed when no answer came within timeoutTime seconds of real time, waits recheckTime seconds of
// game time and checks again, for as long as it lives. Listeners of OnConnectivityChange hear each
// change of the result once, at the end of a frame. The address is the setting
// "connectivity-check-ip"; no shipped scene carries the tester, so no run pings on its own.
#include <functional>
#include <memory>
#include <string>

#include "foundation/core/CoreSingleton.h"
#include "platform/engine/Routine.h"
#include "platform/system/Event.h"

namespace Harrowind::Core {

class ConnectivityTester : public Singleton<ConnectivityTester> {
 public:
  // What one check sends: the engine's ping, or a test's echo that answers when it chooses.
  class Probe {
   public:
    virtual ~Probe() = default;
    virtual bool isDone() = 0;
    virtual void DestroyPing() = 0;
  };
  using ProbeStarter = std::function<std::unique_ptr<Probe>(const std::string& ip)>;
  // Empty: the engine's ping. A new engine run goes back to it.
  static void SetProbeStarter(ProbeStarter starter);

  static constexpr const char* DefaultCheckIP = "8.8.8.8";

  System::Event<bool> OnConnectivityChange;
  std::string checkIP = DefaultCheckIP;
  float recheckTime = 1.0f;
  float timeoutTime = 1.0f;

  bool InternetReachable() const { return internetReachable; }
  void Init() override;

  std::unique_ptr<Engine::Component> Clone() const override;

 protected:
  void LateUpdate() override;

 private:
  Engine::Routine CheckLoop();

  bool internetReachable = false;
  bool lastFrameNetworkReachable = false;
};

}  // namespace Harrowind::Core
