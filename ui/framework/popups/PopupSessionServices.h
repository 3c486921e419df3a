#pragma once
// Connects the session's back key and popup seams to this framework: the back-button controller,
// the popup on top of the open-dialog stack and opening a popup by its address. The application
// calls Install once at start-up, after the popup manager exists.
#include "session/hub/SessionServices.h"

namespace UISystem::PopupSessionServices {

void Install(SessionServices& services);

}  // namespace UISystem::PopupSessionServices
