#pragma once
// Test support for the older social client's web connection: its poll step run until the
// connection has told its request (at most ten seconds of real time, for a test server's reply).
#include <chrono>
#include <thread>

#include "platform/engine/MainThread.h"
#include "social/legacy/UrlConnection.h"

namespace Testing {

inline void SettleConnection(UrlConnection& connection) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  do {
    Engine::MainThread::Drain();
    connection.Poll(0.0f);
    if (!connection.requestPending) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  } while (std::chrono::steady_clock::now() < until);
}

}  // namespace Testing
