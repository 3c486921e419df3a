#pragma once
// An empty component kept so scenes that carry it still build.
#include <memory>

#include "platform/engine/Component.h"

class MemoryStatsScript : public Engine::MonoBehaviour {
 public:
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<MemoryStatsScript>(*this); }
};
