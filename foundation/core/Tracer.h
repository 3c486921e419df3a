#pragma once
// A scope that marks the span of a timed operation: made at its start, disposed at its end. It
// starts a stopwatch and notes the real time since start-up when made; disposing only marks it
// disposed, it measures and logs nothing. A second Dispose does nothing.
#include <chrono>

namespace Harrowind::module::util {

class Tracer {
 public:
  Tracer();
  virtual ~Tracer() { Dispose(false); }
  Tracer(const Tracer&) = delete;
  Tracer& operator=(const Tracer&) = delete;

  void Dispose() { Dispose(true); }
  bool disposed() const { return disposedValue; }

 protected:
  virtual void Dispose(bool disposing);

  bool disposedValue = false;
  std::chrono::steady_clock::time_point timeStamp;
  float timeSaved = 0.0f;
};

}  // namespace Harrowind::module::util
