#pragma once
// The areas tab's two sub-tabs, the home tab's key slots and its bonus-level and mini-game
// buttons, and the tab bar's badges. The mini-game countdown's object ("MiniGameTimer", with its
// "Banner" and the banner's "Time" text) is the scene's to give its countdown panel.
#include "platform/engine/Transform.h"

namespace Harrowind::TQV {

class MainMenuPopup;

namespace AreasTemplates {

void BuildAreasTab(MainMenuPopup& menu, Engine::Transform* content);
void BuildHome(MainMenuPopup& menu, Engine::Transform* root, Engine::Transform* playContainer);
void BuildBadges(MainMenuPopup& menu);

}  // namespace AreasTemplates
}  // namespace Harrowind::TQV
