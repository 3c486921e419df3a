/*
 * Collects calls from any thread under a mutex and runs them in Drain; the main thread's id sits
 * beside them as an atomic, so IsMainThread can compare it without waiting for the lock.
 */
#include "platform/engine/MainThread.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/detail/MainThreadState.h"

namespace Engine {

namespace {
struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> calls;
  // Read without the lock: asked before every log line and by every IsHeard.
  std::atomic<std::thread::id> mainThread = std::this_thread::get_id();
};
Queue& Q() {
  // Built on first use: the thread that gets here first counts as the main one until
  // ResetMainThread stores another.
  static Queue queue;
  return queue;
}
}  // namespace

void MainThread::Post(std::function<void()> call) {
  if (!call) return;
  std::lock_guard lock(Q().mutex);
  Q().calls.push_back(std::move(call));
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == Q().mainThread.load(std::memory_order_acquire); }

void MainThread::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(Q().mutex);
    // Taking the whole list lets the calls run with the lock released, so a call may itself Post;
    // what it posts waits for the next Drain.
    batch.swap(Q().calls);
  }
  for (auto& call : batch) Detail::World::Guard(call);
}

void Detail::ResetMainThread() {
  std::lock_guard lock(Q().mutex);
  Q().calls.clear();
  Q().mainThread.store(std::this_thread::get_id(), std::memory_order_release);
}

}  // namespace Engine
