/*
 * Answers only the animation event named "PlaySound"; without a clip, a hub or the hub's
 * AudioClips the call ends silently.
 */
#include "matchthree/play/effects/BoosterDwimble.h"

#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"

namespace Harrowind::TQV::MatchThree {

void BoosterDwimble::PlaySound() {
  if (!sound) return;
  ::GameData* hub = ::GameData::Instance();
  if (hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(sound);
}

void BoosterDwimble::OnAnimationEvent(const Engine::AnimationEvent& animationEvent) {
  if (animationEvent.functionName == "PlaySound") PlaySound();
}

}  // namespace Harrowind::TQV::MatchThree
