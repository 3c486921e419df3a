#include "platform/engine/audio/AudioDevice.h"

#include <cstdint>
#include <utility>

namespace Engine {

AudioVoice NullAudioDevice::Play(const AudioPlayRequest& request) {
  Voice voice;
  voice.id = next_++;
  voice.request = request;
  voices_.push_back(voice);
  return voice.id;
}

NullAudioDevice::Voice* NullAudioDevice::Find(AudioVoice voice) {
  return const_cast<Voice*>(std::as_const(*this).Find(voice));
}

const NullAudioDevice::Voice* NullAudioDevice::Find(AudioVoice voice) const {
  // Play numbers the voices from 1 in start order and all are kept, so a voice's number is its
  // place: a search of the whole list for each question grew with the length of the run.
  if (voice < 1 || static_cast<uint64_t>(voice) > voices_.size()) return nullptr;
  return &voices_[static_cast<size_t>(voice - 1)];
}

void NullAudioDevice::Stop(AudioVoice voice) {
  if (Voice* v = Find(voice)) v->playing = false;
}

void NullAudioDevice::Pause(AudioVoice voice) {
  if (Voice* v = Find(voice)) v->paused = true;
}

void NullAudioDevice::Resume(AudioVoice voice) {
  if (Voice* v = Find(voice)) v->paused = false;
}

void NullAudioDevice::SetVolume(AudioVoice voice, float volume) {
  if (Voice* v = Find(voice)) v->request.volume = volume;
}

void NullAudioDevice::SetPitch(AudioVoice voice, float pitch) {
  if (Voice* v = Find(voice)) v->request.pitch = pitch;
}

void NullAudioDevice::SetLoop(AudioVoice voice, bool loop) {
  if (Voice* v = Find(voice)) v->request.loop = loop;
}

bool NullAudioDevice::IsPlaying(AudioVoice voice) const {
  const Voice* v = Find(voice);
  return v != nullptr && v->playing && !v->paused;
}

namespace {
NullAudioDevice& TheNullDevice() {
  static NullAudioDevice device;
  return device;
}
AudioDevice* g_device = nullptr;
}  // namespace

AudioDevice& CurrentAudioDevice() { return g_device != nullptr ? *g_device : TheNullDevice(); }

void SetAudioDevice(AudioDevice* device) { g_device = device; }

}  // namespace Engine
