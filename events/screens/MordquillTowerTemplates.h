#pragma once
// The villain tower's drawing for its level-start popup: a scroll view over the tower (its ground
// and door at the foot, the floor template, the top piece) with the climber. The popup calls
// BuildTower on the view once it has the event.
#include "events/screens/MordquillTowerView.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"

namespace Harrowind::TQV::MordquillTowerTemplates {

MordquillTowerView* BuildTowerView(Engine::Transform* parent, Engine::Vector2 offset, Engine::Vector2 size);

}  // namespace Harrowind::TQV::MordquillTowerTemplates
