/*
 * Keeps one start-up step's state: its timing scope, its number, and the completed and failed
 * flags.
 */
#include "backend/loader/BaseSystemInitializer.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/system/Format.h"

int32_t BaseSystemInitializer::idxCounter = 0;

bool BaseSystemInitializer::Initalize() {
  tracer = std::make_unique<TracerWrapper>(IdString());
  return true;
}

void BaseSystemInitializer::Completed() {
  if (isCompleted_) return;
  // There is no tracer when Completed comes before Initalize.
  if (tracer) tracer->Dispose();
  isCompleted_ = true;
}

void BaseSystemInitializer::Fail(std::string reason) {
  failReason_ = std::move(reason);
  isFailed_ = true;
}

std::string BaseSystemInitializer::IdString() {
  // -1 means not yet numbered; the first read takes the counter, so the first step gets 0 and
  // keeps it.
  if (idx == -1) idx = idxCounter++;
  return System::Format("({0}) {1}", idx, gameObject() ? gameObject()->name : std::string());
}
