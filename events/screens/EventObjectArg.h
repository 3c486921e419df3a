#pragma once
// The event a popup is opened with, under "TQVEventObject" (held as a handle, or as a plain
// pointer by the older callers); null when the bundle holds none.
#include "events/engine/TQVBaseEvent.h"
#include "session/hub/ArgBundle.h"

namespace Harrowind::TQV {

inline EventSystem::TQVBaseEvent* EventObjectOf(const ArgBundle* args) {
  if (args == nullptr) return nullptr;
  const System::Object& value = args->GetObject("TQVEventObject");
  if (const auto* held = value.As<Engine::Ref<EventSystem::TQVBaseEvent>>()) return held->get();
  if (const auto* plain = value.As<EventSystem::TQVBaseEvent*>()) return *plain;
  return nullptr;
}

}  // namespace Harrowind::TQV
