#pragma once
// What level play and the result panel ask of the climb events, which stand above them: the
// trophy-room warning before a level is left, the first-win reward and the small-win chest's
// claim. The events fill it when they are built; each empty entry answers "not taken".
#include <cstdint>
#include <functional>

#include "session/hub/ArgBundle.h"
#include "session/hub/TQVEventInterfaces.h"

namespace Harrowind::TQV::EventSystem {

struct EventLevelClaims {
  // A reset event's warning whose button runs onYes; true when the event took the decision.
  std::function<bool(ITQVEventInterface* event, std::function<void()> onYes, const ArgBundle& arg, bool autoConfirmFirstLevel)>
      resetWarning;
  // The trophy room's first-win reward; true when it took the continuation over.
  std::function<bool(ITQVEventInterface* event, std::function<void()> continuation)> firstLevelReward;
  // Claims the small-win row's index from the trophy-room table; onAnswered once the claim replies.
  std::function<void(int32_t index, std::function<void()> onAnswered)> smallWin;

  // Puts the registered event of the type under "TQVEventObject", as the event screens read it.
  std::function<void(ArgBundle& args, TQVEventType type)> putEventObject;

  static EventLevelClaims& Current() {
    static EventLevelClaims claims;
    return claims;
  }
};

}  // namespace Harrowind::TQV::EventSystem
