/*
 * Reads both clocks once, at construction; Dispose sets only a flag and leaves the noted times
 * alone.
 */
#include "foundation/core/Tracer.h"

#include "platform/engine/Time.h"

namespace Harrowind::module::util {

Tracer::Tracer() : timeStamp(std::chrono::steady_clock::now()), timeSaved(Engine::Time::realtimeSinceStartup()) {}

void Tracer::Dispose(bool /*disposing*/) {
  if (disposedValue) return;
  disposedValue = true;
}

}  // namespace Harrowind::module::util
