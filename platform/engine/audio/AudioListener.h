#pragma once
// The ear of the scene: its static volume scales every sound and its pause holds every audio
// source (their time stops too).
#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"

namespace Engine {

class AudioListener : public Engine::Cloneable<AudioListener, Component> {
 public:

  static float volume();
  static void SetVolume(float value);  // clamped to 0..1
  static bool pause();
  static void SetPause(bool value);
};

}  // namespace Engine
