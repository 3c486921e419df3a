#pragma once
// The console's input line over the game: the back-quote key shows or hides it; typed text goes
// into the line, Backspace takes the last character back, Return runs the line and empties it.
// Drawn through the immediate-mode overlay at the foot of the screen.
#include <string>

#include "platform/engine/Component.h"

namespace Harrowind::TQV {

class ConsoleLine : public Engine::MonoBehaviour {
 public:
  std::string line;

  // One frame's keys and text.
  void TakeInput();
  void OnGUI();

 protected:
  void Start() override;
  void Update() override { TakeInput(); }
  void OnDestroy() override;

 private:
  bool registered_ = false;
};

}  // namespace Harrowind::TQV
