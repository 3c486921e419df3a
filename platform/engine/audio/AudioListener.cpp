/*
 * Keeps one volume and one pause flag for the whole process and passes each change on to the
 * current audio device, so the getters never have to ask the device.
 */
#include "platform/engine/audio/AudioListener.h"

#include "platform/engine/Runtime.h"
#include "platform/engine/audio/AudioDevice.h"

namespace Engine {

namespace {
struct ListenerState {
  float volume = 1.0f;
  bool pause = false;
};

ListenerState& State() {
  static ListenerState state;
  static const bool hooked = [] {
    Runtime::AddResetHandler([] {
      state = ListenerState{};
      // The device can outlive a run, so it goes back to the defaults together with the state.
      CurrentAudioDevice().SetMasterVolume(1.0f);
      CurrentAudioDevice().SetMasterPause(false);
    });
    return true;
  }();
  (void)hooked;
  return state;
}
}  // namespace

float AudioListener::volume() { return State().volume; }

void AudioListener::SetVolume(float value) {
  State().volume = Mathf::Clamp01(value);
  CurrentAudioDevice().SetMasterVolume(State().volume);
}

bool AudioListener::pause() { return State().pause; }

void AudioListener::SetPause(bool value) {
  State().pause = value;
  CurrentAudioDevice().SetMasterPause(value);
}

}  // namespace Engine
