#pragma once
// The templates of the popups that end a habitat (force complete, rewards).
#include "foundation/core/PrefabGroup.h"

namespace Harrowind::TQV::HabitatViewTemplates {

void RegisterHabitatPopups(PrefabGroup& popups);

}  // namespace Harrowind::TQV::HabitatViewTemplates
