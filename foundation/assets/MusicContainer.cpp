/*
 * Moves a music source's volume from its current level to a target, a step per frame. SetFade
 * stores the fade and Update carries it out.
 */
#include "foundation/assets/MusicContainer.h"

#include <algorithm>

#include "platform/engine/Time.h"

void MusicContainer::SetFade(float time, float tVolume, bool lock) {
  if (lockVolume) return;
  elapsedTime = 0.0f;
  startVolume = currentVolume;
  targetVolume = tVolume;
  totalTime = time;
  lockVolume = lock;
}

void MusicContainer::Reset() {
  currentVolume = 1.0f;
  // Elapsed equal to total means that no fade is running.
  elapsedTime = 1.0f;
  totalTime = 1.0f;
  Engine::AudioSource* music = source.get();
  if (lockVolume && music != nullptr) music->Play();
  lockVolume = false;
  if (music != nullptr) music->SetVolume(1.0f);
}

void MusicContainer::DebugFadeTo1() {
  // Reset also lifts the lock, without which SetFade would be ignored.
  Reset();
  SetFade(0.25f, 1.0f, false);
}

void MusicContainer::DebugFadeTo0() {
  Reset();
  SetFade(0.25f, 0.0f, false);
}

void MusicContainer::Update() {
  if (elapsedTime >= totalTime) return;
  elapsedTime = std::min(elapsedTime + Engine::Time::deltaTime(), totalTime);
  // Linear: halfway through a fade from 1 to 0 the volume is 0.5.
  currentVolume = totalTime > 0.0f ? startVolume + (elapsedTime / totalTime) * (targetVolume - startVolume) : targetVolume;
  if (Engine::AudioSource* music = source.get()) music->SetVolume(currentVolume);
}
