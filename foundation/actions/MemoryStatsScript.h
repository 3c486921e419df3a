#pragma once
// An empty component kept so scenes that carry it still build.
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"

class MemoryStatsScript : public Engine::Cloneable<MemoryStatsScript, Engine::MonoBehaviour> {
 public:
};
