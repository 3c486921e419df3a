/*
 * Plays the hub's button clip for screens, or nothing when hub or table is absent.
 */
#include "session/hub/AudioService.h"

#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"

void AudioService::PlayButtonSound() {
  const GameData* hub = GameData::Instance();
  if (hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(EAudioClips::Audio_Button);
}
