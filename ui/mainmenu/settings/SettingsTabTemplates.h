#pragma once
// The settings tab's account and app buttons under the tab's content (the switches are the main
// menu's), and the language popup's template.
#include "foundation/core/PrefabGroup.h"
#include "platform/engine/GameObject.h"

namespace Harrowind::TQV {

class MainMenuPopup;
class MainMenuSettings;

namespace SettingsTabTemplates {

MainMenuSettings* BuildSettingsButtons(MainMenuPopup& menu, Engine::Transform* content);
Engine::GameObject* BuildLanguagePopup();
// Adds the language popup's template (a label already there keeps its template).
void Register(PrefabGroup& group);

}  // namespace SettingsTabTemplates
}  // namespace Harrowind::TQV
