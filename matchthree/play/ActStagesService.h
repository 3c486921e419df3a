#pragma once
// The act-stage port answered by the stage manager placed in the scene.
#include "session/ports/ActStagesPort.h"

namespace Harrowind::TQV::MatchThree {

class ActStagesService final : public Ports::IActStages {
 public:
  bool StartEpisodeAct(int32_t index, std::function<void(bool success)> loaded) override;
  void ExitAtStep(int32_t step, int32_t max, const std::vector<int32_t>& chestSteps) override;
};

}  // namespace Harrowind::TQV::MatchThree
