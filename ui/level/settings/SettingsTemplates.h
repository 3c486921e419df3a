#pragma once
// The template of the in-level settings popup. The level scene adds it to the popup manager's
// group: SettingsTemplates::Register(*manager->popupPrefabGroup);
#include "foundation/core/PrefabGroup.h"
#include "platform/engine/GameObject.h"

namespace Harrowind::TQV::SettingsTemplates {

Engine::GameObject* BuildLevelSettingsPopup();
void Register(PrefabGroup& group);

}  // namespace Harrowind::TQV::SettingsTemplates
