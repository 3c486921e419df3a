#pragma once
// How the loss screens leave a lost level: settle the loss with the backend, reload the level for
// another attempt, or go back to the map. The level scene fills these in; empty ones do nothing.
#include <functional>

namespace Harrowind::TQV {

enum class ExitGame { Quit, Fail };

struct LevelExit {
  std::function<void()> levelFailure;  // once per attempt: the "LevelComplete" report of a loss
  std::function<void()> tryAgain;
  std::function<void(ExitGame)> returnToMap;

  static LevelExit& Current() {
    static LevelExit exit;
    return exit;
  }
};

}  // namespace Harrowind::TQV
