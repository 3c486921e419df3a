#pragma once
// The templates of the live events' info and steps popups, the travel map and the tower's
// completion popup, added to the popup manager's group under their addresses.
#include "foundation/core/PrefabGroup.h"

namespace Harrowind::TQV::EventPopupTemplates {

void Register(PrefabGroup& group);

}  // namespace Harrowind::TQV::EventPopupTemplates
