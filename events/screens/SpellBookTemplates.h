#pragma once
// The spell-book leaderboard popup's template, registered with the popup manager's templates.
#include "platform/engine/GameObject.h"
#include "foundation/core/PrefabGroup.h"

namespace Harrowind::TQV::UI::SpellBookTemplates {

Engine::GameObject* BuildSpellBookEventPopup();
void Register(PrefabGroup& group);

}  // namespace Harrowind::TQV::UI::SpellBookTemplates
