#pragma once
// What the HUD's parts share: its sounds from the session's clip table and the popup manager it
// opens popups through.
#include "session/hub/AudioData.h"

namespace UISystem {
class UIPopupManager;
}

namespace Harrowind::TQV {

void PlayHudSound(EAudioClips clip);
// The application's popup manager, else the scene's; none without either.
UISystem::UIPopupManager* HudPopups();

}  // namespace Harrowind::TQV
