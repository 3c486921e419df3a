#include "platform/engine/audio/OneShotAudio.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/detail/World.h"

namespace Engine {

void PlayClipAtPoint(const std::shared_ptr<const AudioClip>& clip, const Vector3& position, float volume) {
  if (!clip) return;
  // Made in the storage of finished ones: a level plays several a second.
  auto& world = Detail::World::Get();
  GameObject* shot = world.NewObject("One shot audio", nullptr, true);
  shot->transform()->SetPosition(position);
  auto* source = world.AddKeptComponent<AudioSource>(shot);
  source->clip = clip;
  source->SetVolume(volume);
  source->Play();
  Object::Destroy(shot, clip->length());
}

}  // namespace Engine
