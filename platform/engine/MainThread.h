#pragma once
// Hands work from any thread to the main thread: posted calls run at the start of the next frame,
// in the order posted.
#include <functional>

namespace Engine {

class MainThread {
 public:
  static void Post(std::function<void()> call);
  static bool IsMainThread();
  // Runs what is queued now (the frame loop does this once per frame).
  static void Drain();
};

}  // namespace Engine
