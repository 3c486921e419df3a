#pragma once
// Test support: an audio port that counts the button clicks it was asked to play.
#include <memory>

#include "session/ports/AudioPort.h"
#include "session/ports/testing/ScopedFake.h"

namespace Ports::Testing {

class FakeAudio : public IAudio {
 public:
  void PlayButtonSound() override { ++buttonSounds; }
  int buttonSounds = 0;
};

using BoundFakeAudio = ScopedFake<FakeAudio, IAudio>;

}  // namespace Ports::Testing
