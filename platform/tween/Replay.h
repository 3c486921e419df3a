#pragma once
// Plays a kept tween again from its start, for effects that run again and again (a tile's landing
// bounce): the tween is made once with SetAutoKill(false) and replayed, so a replay allocates
// nothing.
//
//   if (!bounce.core()) bounce = Tweening::DOPunchPosition(t, punch, 0.2f, 2, 1.0f).SetAutoKill(false);
//   Tweening::Replay(bounce);
#include "platform/tween/Tween.h"

namespace Tweening {

// Rewinds the tween and plays it from its start, its start value read again. A killed tween comes
// back with its settings but without its callbacks. Nothing happens to a tween whose target is
// gone or that is part of a sequence.
void Replay(const Tween& tween);

}  // namespace Tweening
