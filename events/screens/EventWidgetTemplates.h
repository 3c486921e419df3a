#pragma once
// The live events' part of the main menu: the widget manager with one frame per event type in
// the two columns beside the play button (the gold-cart icon heads the right one), the result
// panel, the click blocker over the menu, and the seasonal progress bar on the menu's object.
#include <string>

#include "events/screens/WidgetCollectObjective.h"
#include "events/screens/WidgetEndGameLoop.h"
#include "events/screens/WidgetManager.h"
#include "platform/engine/Transform.h"
#include "ui/mainmenu/MainMenuPopup.h"

namespace Harrowind::TQV::UI::EventWidgetTemplates {

WidgetManager* Build(MainMenuPopup& menu, Engine::Transform* canvas);

// The collector that the seasonal widgets fly out to ("IconCollectorHolder"); Build registers it.
void RegisterIconCollectorHolder();

// The collect-objective rail's frame: its badge, the bar with the step's icon, and the next reward.
WidgetCollectObjective* BuildRailFrame(Engine::Transform* column, const std::string& name, const char* badge);

// The end-game loop's badge with its serum bar and its way out of the loop's habitat.
WidgetEndGameLoop* BuildLoopFrame(Engine::Transform* column, const std::string& name, const char* badge);

// The loop's serum bar alone and wide, for the loop's level start: no badge, countdown or way out.
WidgetEndGameLoop* BuildLoopBar(Engine::Transform* parent, const std::string& name, Engine::Vector2 offset);

}  // namespace Harrowind::TQV::UI::EventWidgetTemplates
