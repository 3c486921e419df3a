#pragma once
// The designs of the event level-start popups (tower with its drawing, travel, trophy room,
// treasure hunt, the four seasonal forms, the end-game loop) and of the event level-win popups;
// Register adds their templates to the popups' group.
#include "foundation/core/PrefabGroup.h"

namespace Harrowind::TQV::EventLevelStartTemplates {

void Register(PrefabGroup& group);

}  // namespace Harrowind::TQV::EventLevelStartTemplates
