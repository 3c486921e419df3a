#pragma once
// Builds the main menu's objects under a canvas (see MainMenuLayout.h) and the menu component that
// drives them. The tab contents are empty panels until their screens come.
#include "platform/engine/Transform.h"

namespace Harrowind::TQV {

class MainMenuPopup;

namespace MainMenuTemplates {

// The objects are built inactive and woken together, so the menu wakes with its fields set.
MainMenuPopup* Build(Engine::Transform* canvas);

}  // namespace MainMenuTemplates
}  // namespace Harrowind::TQV
