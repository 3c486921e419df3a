#pragma once
// The broker message with which level play asks the HUD to show the spell-book throw: the HUD's
// character throws the book and calls throwStart, with the bundle's "Delay", when the book leaves
// its hand; the board then places the books.
#include <functional>

#include "session/hub/ArgBundle.h"

namespace Harrowind::TQV::MatchThree {

struct ShowSpellBookThrowAnimaton {
  std::function<void(float)> throwStart;
  ArgBundle argBundle;
};

}  // namespace Harrowind::TQV::MatchThree
