#pragma once
// Test support: an audio port that counts the button clicks it was asked to play.
#include <memory>

#include "session/ports/AudioPort.h"
#include "session/ports/testing/ScopedPort.h"

namespace Ports::Testing {

class FakeAudio : public IAudio {
 public:
  void PlayButtonSound() override { ++buttonSounds; }
  int buttonSounds = 0;
};

struct BoundFakeAudio {
  std::shared_ptr<FakeAudio> fake = std::make_shared<FakeAudio>();
  ScopedPort<IAudio> port{fake};
  FakeAudio* operator->() const { return fake.get(); }
};

}  // namespace Ports::Testing
