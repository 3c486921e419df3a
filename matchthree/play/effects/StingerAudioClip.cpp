/*
 * Plays a stinger in place of the music and then brings the music back. PlayStinger starts the
 * fade-out and rewinds the flags; Update waits for FadeTime, starts the clip once, and fades the
 * music in when the source falls silent. The flags started_, played_ and restored_ are raised in
 * that order, and each marks a step that must not run twice.
 */
#include "matchthree/play/effects/StingerAudioClip.h"

#include "foundation/assets/MusicContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/scene2d/Camera.h"

namespace Harrowind::TQV::MatchThree {

void StingerAudioClip::PlayStinger() {
  elapsedTime = 0.0f;
  started_ = true;
  played_ = false;
  restored_ = false;
  // An assigned source wins, then one already on the object; a new one is added as the last
  // resort.
  if (source.get() == nullptr) source = GetComponent<Engine::AudioSource>();
  if (source.get() == nullptr) source = gameObject()->AddComponent<Engine::AudioSource>();
  if (const Engine::Camera* camera = Engine::Camera::main()) transform()->SetPosition(camera->transform()->position());
  if (::MusicContainer* music = musicContainer.get()) music->SetFade(FadeTime, 0.0f, false);
}

void StingerAudioClip::Update() {
  if (!started_ || restored_) return;
  Engine::AudioSource* player = source.get();
  if (!played_) {
    elapsedTime += Engine::Time::deltaTime();
    if (elapsedTime < FadeTime) return;
    played_ = true;
    if (player != nullptr && stinger) {
      player->clip = stinger;
      player->Play();
    }
    // A clip shorter than this frame has already stopped: the music comes back below.
  }
  // With no source or no clip this test lets control through at once, so the music still returns
  // after the fade.
  if (player != nullptr && player->isPlaying()) return;
  restored_ = true;
  if (::MusicContainer* music = musicContainer.get()) music->SetFade(FadeTime, 1.0f, false);
  if (destroyOnFinish) Engine::Object::Destroy(gameObject());
}

}  // namespace Harrowind::TQV::MatchThree
