#include "platform/engine/audio/OneShotAudio.h"

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/audio/AudioSource.h"

namespace Engine {

namespace {

// A level sounds many one-shots a second: a source whose clip has ended goes inactive and waits
// for the next one-shot instead of being destroyed and made anew.
class OneShotPlayer : public Component {
 public:
  float remaining = 0.0f;

 protected:
  void Update() override;
};

std::vector<Ref<OneShotPlayer>>& IdlePlayers() {
  static std::vector<Ref<OneShotPlayer>> idle;
  return idle;
}

void OneShotPlayer::Update() {
  remaining -= Time::deltaTime();
  if (remaining > 0.0f) return;
  gameObject()->SetActive(false);
  IdlePlayers().push_back(Ref<OneShotPlayer>(this));
}

// An idle player still alive (its scene may have gone since), or none.
OneShotPlayer* TakeIdlePlayer() {
  auto& idle = IdlePlayers();
  while (!idle.empty()) {
    OneShotPlayer* player = idle.back().get();
    idle.pop_back();
    if (player != nullptr) return player;
  }
  return nullptr;
}

}  // namespace

void PlayClipAtPoint(const std::shared_ptr<const AudioClip>& clip, const Vector3& position, float volume) {
  if (!clip) return;
  OneShotPlayer* player = TakeIdlePlayer();
  if (player == nullptr) {
    GameObject* shot = GameObject::Create("One shot audio");
    shot->AddComponent<AudioSource>();
    player = shot->AddComponent<OneShotPlayer>();
  }
  GameObject* shot = player->gameObject();
  shot->transform()->SetPosition(position);
  shot->SetActive(true);
  auto* source = shot->GetComponent<AudioSource>();
  source->clip = clip;
  source->SetVolume(volume);
  source->Play();
  player->remaining = clip->length();
}

}  // namespace Engine
