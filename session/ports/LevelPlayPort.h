#pragma once
// The level in play, as the screens around it reach it: how the loss screens leave a lost level —
// settle the loss with the backend, play the level again, or go back to the map.
#include "session/ports/Port.h"

namespace Harrowind::TQV {
enum class ExitGame { Quit, Fail };
}  // namespace Harrowind::TQV

namespace Ports {

class ILevelPlay {
 public:
  static constexpr const char* kPortName = "LevelPlay";
  virtual ~ILevelPlay() = default;
  // Once per attempt: the "LevelComplete" report of a loss.
  virtual void LevelFailure() = 0;
  virtual void TryAgain() = 0;
  virtual void ReturnToMap(Harrowind::TQV::ExitGame reason) = 0;
};

// No level is played in this run: the loss screens' exits do nothing.
class NullLevelPlay final : public ILevelPlay {
 public:
  void LevelFailure() override {}
  void TryAgain() override {}
  void ReturnToMap(Harrowind::TQV::ExitGame) override {}
};

inline ILevelPlay& LevelPlay() { return Port<ILevelPlay>::Get(); }

}  // namespace Ports
