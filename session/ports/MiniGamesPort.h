#pragma once
// The memory-card game as the loading screen asks it. The sticker-book wing answers it; a run
// without one binds NullMiniGames (nothing to wait for).
#include "session/ports/Port.h"

namespace Ports {

class IMiniGames {
 public:
  static constexpr const char* kPortName = "MiniGames";
  virtual ~IMiniGames() = default;

  // The memory-card game exists and has loaded; true when there is none to wait for.
  virtual bool IsMemoryGameLoadCompleted() = 0;
  // The loading view hid over "MiniGame": the cards are dealt.
  virtual void OnMemoryGameLoadingScreenHidden() = 0;
};

class NullMiniGames : public IMiniGames {
 public:
  bool IsMemoryGameLoadCompleted() override { return true; }
  void OnMemoryGameLoadingScreenHidden() override {}
};

inline IMiniGames& MiniGames() { return Port<IMiniGames>::Get(); }

}  // namespace Ports
