#pragma once
// The picture of a goal on the level-start popup and the goals toast: the objectives table's
// icon name looked up in the application's objective sprites; none without a row.
#include <memory>

#include "matchthree/board/cells/EUIObjectiveTypes.h"
#include "platform/engine/ui/Sprite.h"

namespace Harrowind::TQV {

std::shared_ptr<const Engine::Sprite> ObjectiveSprite(::EUIObjectiveTypes type);

}  // namespace Harrowind::TQV
