#pragma once
// The level controller's answer to the screens around the level: the loss screens' exits go to the
// level in play.
#include "session/ports/LevelPlayPort.h"

namespace Harrowind::TQV::MatchThree {

class LevelPlayService final : public Ports::ILevelPlay {
 public:
  void LevelFailure() override;
  void TryAgain() override;
  void ReturnToMap(ExitGame reason) override;
};

}  // namespace Harrowind::TQV::MatchThree
