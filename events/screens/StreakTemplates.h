#pragma once
// The streak's screens: the streak bar and the lose panel, built into the areas the level popups
// hold, and the streak's popup. Register adds the popup's template and tells the level screens how
// to build and fill the two areas.
#include "events/screens/StreakBarSlot.h"
#include "events/screens/StreakLosePopup.h"
#include "foundation/core/PrefabGroup.h"
#include "platform/engine/GameObject.h"

namespace Harrowind::TQV::UI::StreakTemplates {

// Over the area's centre, scaled down to fit a narrower area.
StreakBarSlot* BuildBar(Engine::GameObject& area);
// Hidden until it plays.
StreakLosePopup* BuildLosePanel(Engine::GameObject& area);
Engine::GameObject* BuildStreakEventPopup();

void Register(PrefabGroup& group);

}  // namespace Harrowind::TQV::UI::StreakTemplates
