#include "platform/engine/audio/OneShotAudio.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/audio/AudioSource.h"

namespace Engine {

void PlayClipAtPoint(const std::shared_ptr<const AudioClip>& clip, const Vector3& position, float volume) {
  if (!clip) return;
  GameObject* shot = GameObject::Create("One shot audio");
  shot->transform()->SetPosition(position);
  auto* source = shot->AddComponent<AudioSource>();
  source->clip = clip;
  source->SetVolume(volume);
  source->Play();
  Object::Destroy(shot, clip->length());
}

}  // namespace Engine
