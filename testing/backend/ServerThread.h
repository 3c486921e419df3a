#pragma once
// Test support: the thread a test server on 127.0.0.1 listens on. Started once the server is
// bound, it returns when the server answers; stopping stops the server and waits for the thread.
#include <httplib.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

namespace Testing {

class ServerThread {
 public:
  void Listen(httplib::Server& server) {
    thread_ = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void Stop(httplib::Server& server) {
    server.stop();
    Join();
  }
  // Waits until the server has stopped (by another's Stop or at the end of the process).
  void Join() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
};

// The address of a test server listening on the port.
inline std::string LoopbackAddress(int32_t port) { return "http://127.0.0.1:" + std::to_string(port); }

}  // namespace Testing
