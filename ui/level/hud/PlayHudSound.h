#pragma once
// The HUD's sounds, played from the session's clip table; silent without a session.
#include "session/hub/AudioData.h"

namespace Harrowind::TQV {

void PlayHudSound(EAudioClips clip);

}  // namespace Harrowind::TQV
