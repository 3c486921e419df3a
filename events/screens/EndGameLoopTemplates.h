#pragma once
// The designs of the event ending popups (the four seasonal forms and the end-game loop's) and of
// the end-game loop's screens; Register adds their templates to the popups' group.
#include "foundation/core/PrefabGroup.h"

namespace Harrowind::TQV::EndGameLoopTemplates {

void Register(PrefabGroup& group);

}  // namespace Harrowind::TQV::EndGameLoopTemplates
