/*
 * Fetches the hub afresh on every call, and plays nothing while its clip table is unset.
 */
#include "ui/level/hud/PlayHudSound.h"

#include "session/hub/GameData.h"

namespace Harrowind::TQV {

void PlayHudSound(EAudioClips clip) {
  GameData* hub = GameData::Instance();
  if (hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(clip, 0);
}

}  // namespace Harrowind::TQV
