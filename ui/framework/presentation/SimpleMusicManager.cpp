/*
 * Makes the scene's music object from its template, sets its source on or off and passes the
 * source to the fader on the same object as the manager; a separate component logs a message when
 * the mouse is pressed over its collider.
 */
#include "ui/framework/presentation/SimpleMusicManager.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/scene2d/Collider2D.h"
#include "platform/engine/scene2d/Physics2D.h"
#include "session/hub/AudioData.h"

void SimpleMusicManager::Start() {
  if (musicTrack.empty()) return;
  Engine::GameObject* track = Instantiate(musicTrack);
  auto* source = track != nullptr ? track->GetComponent<Engine::AudioSource>() : nullptr;
  if (source == nullptr) return;
  source->SetEnabled(AudioData::MusicOn());
  musicContainer = GetComponent<MusicContainer>();
  if (MusicContainer* fader = musicContainer.get()) fader->source = source;
}

void AudioTrigger::Update() {
  if (!Engine::Input::GetMouseButtonDown(0)) return;
  const Engine::Camera* camera = Engine::Camera::main();
  const auto* own = GetComponent<Engine::Collider2D>();
  if (camera == nullptr || own == nullptr) return;
  const Engine::Vector2 mouse = Engine::Input::mousePosition();
  const Engine::Vector3 world = camera->ScreenToWorldPoint({mouse.x, mouse.y, camera->nearClipPlane});
  // OverlapPoint gives back one collider, so the press counts only if that one is this object's
  // own.
  if (Engine::Physics2D::OverlapPoint({world.x, world.y}) == own) Engine::Debug::Log("Pressed!");
}
