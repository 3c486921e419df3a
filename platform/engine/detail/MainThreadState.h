#pragma once
// Engine-internal: the runtime makes the thread that creates it the main thread and drops calls
// posted for the previous run.
#include "platform/engine/detail/World.h"

namespace Engine::Detail {
void ResetMainThread();
}
