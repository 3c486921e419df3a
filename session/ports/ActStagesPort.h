#pragma once
// The act stage behind a board (the episode's or the event's scenery with its steps) as the
// memory-card game and the event result panel drive it. The level loop's stage manager answers
// it; a run without one binds NullActStages: no stage, nothing loads.
#include <cstdint>
#include <functional>
#include <vector>

#include "session/ports/Port.h"

namespace Ports {

class IActStages {
 public:
  static constexpr const char* kPortName = "ActStages";
  virtual ~IActStages() = default;

  // Loads the episode act of that index behind the board; loaded(success) follows. False when no
  // stage manager is placed (loaded is not called).
  virtual bool StartEpisodeAct(int32_t index, std::function<void(bool success)> loaded) = 0;
  // The act shows the step out of max with its chest steps and plays its exit; nothing without a
  // stage manager.
  virtual void ExitAtStep(int32_t step, int32_t max, const std::vector<int32_t>& chestSteps) = 0;
};

class NullActStages : public IActStages {
 public:
  bool StartEpisodeAct(int32_t, std::function<void(bool)>) override { return false; }
  void ExitAtStep(int32_t, int32_t, const std::vector<int32_t>&) override {}
};

inline IActStages& ActStages() { return Port<IActStages>::Get(); }

}  // namespace Ports
