#pragma once
// The end of the close-animation pattern that these popups share: the "Close" trigger on the
// popup's animator and, when the close clip ends, the given step (its DestroyPanel or close).
// Without an animator the step runs at once.
#include <functional>

#include "platform/engine/anim/Animator.h"

namespace Harrowind::TQV {

void CloseThroughAnimator(Engine::Animator* animator, std::function<void()> atEnd);

}  // namespace Harrowind::TQV
