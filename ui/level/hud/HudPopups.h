#pragma once
// The popup manager the HUD opens its popups through (locked booster, purchase, settings).
namespace UISystem {
class UIPopupManager;
}

namespace Harrowind::TQV {

// The application's popup manager, else the scene's; none without either.
UISystem::UIPopupManager* HudPopups();

}  // namespace Harrowind::TQV
