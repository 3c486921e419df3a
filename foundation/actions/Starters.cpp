/*
 * Holds the starters that need setup: one asks its particle system for a stop callback, the other
 * keeps a single scene-loaded subscription while enabled.
 */
#include "foundation/actions/Starters.h"

#include "platform/engine/Debug.h"
#include "platform/system/Format.h"

namespace ActionBehaviour {

void ExecuteOnParticleSystemStopped::Start() {
  if (auto* particles = GetComponent<Engine::ParticleSystem>()) {
    particles->main.stopAction = Engine::ParticleSystemStopAction::Callback;
  }
}

void ExecuteOnSceneLoaded::OnEnable() {
  // A nonzero token means already subscribed, so a repeated enable cannot make the node run twice
  // per load.
  if (subscription_ != 0) return;
  subscription_ = Engine::SceneManager::sceneLoaded.Add(
      [this](Engine::Scene scene, Engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void ExecuteOnSceneLoaded::OnDisable() {
  if (subscription_ == 0) return;
  Engine::SceneManager::sceneLoaded.Remove(subscription_);
  subscription_ = 0;
}

// Drops a subscription still held, whose handler captures this; after OnDisable the token is 0 and
// nothing happens.
void ExecuteOnSceneLoaded::OnDestroy() { OnDisable(); }

void ExecuteOnSceneLoaded::OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode) {
  const char* modeName = mode == Engine::LoadSceneMode::Additive ? "Additive" : "Single";
  Engine::Debug::Log(System::Format("OnSceneLoaded: {0},Mode = {1}", scene.name(), modeName));
  if (!isAny && SceneName != scene.name()) return;
  ExecuteInvoke();
}

}  // namespace ActionBehaviour
