#pragma once
// The session hub's sound table answering for the screens; without the table the click is
// silent.
#include "session/ports/AudioPort.h"

class AudioService : public Ports::IAudio {
 public:
  void PlayButtonSound() override;
};
