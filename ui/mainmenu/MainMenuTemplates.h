#pragma once
// Builds the main menu's objects under a canvas (see MainMenuLayout.h) and the menu component that
// drives them. The tab contents are empty panels until their screens come.
#include <string>

#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/ui/Image.h"

namespace Harrowind::TQV {

class MainMenuPopup;

namespace MainMenuTemplates {

// The objects are built inactive and woken together, so the menu wakes with its fields set.
MainMenuPopup* Build(Engine::Transform* canvas);

// A padlock that shows a tip bubble when tapped (the caller writes its text); the bubble hides
// itself a while after.
Engine::Image* BuildLockTip(Engine::Transform* parent, const std::string& padlockName, Engine::Vector2 padlockOffset,
                            Engine::Vector2 tipOffset);

}  // namespace MainMenuTemplates
}  // namespace Harrowind::TQV
