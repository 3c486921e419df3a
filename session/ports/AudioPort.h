#pragma once
// The game's sounds as the screens below the audio reach them.
#include "session/ports/Port.h"

namespace Ports {

class IAudio {
 public:
  static constexpr const char* kPortName = "Audio";
  virtual ~IAudio() = default;
  // The click of a popup's button.
  virtual void PlayButtonSound() = 0;
};

class NullAudio : public IAudio {
 public:
  void PlayButtonSound() override {}
};

inline IAudio& Audio() { return Port<IAudio>::Get(); }

}  // namespace Ports
