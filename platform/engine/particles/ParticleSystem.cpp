/*
 * Runs a particle effect in time steps and keeps it registered for drawing while it is enabled.
 * Play and Stop set the run's flags; Update advances the run through Step, which ages, moves and
 * removes live particles before it adds new ones through Emit. A stop, whether asked for or
 * reached at the end of a run, only sets stopPending_, and Update sends the notice once no
 * particle is left. DrawWorld reads the particles and changes none.
 */
#include "platform/engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/DrawRegistry.h"
#include "platform/engine/render/GraphicsDevice.h"
#include "platform/engine/scene2d/SortingLayer.h"

namespace Engine {

// The fixed seed gives every newly constructed system the same sequence of emission angles.
ParticleSystem::ParticleSystem() : random_(0x5eed) {}

// A copy takes the settings and the generator's state but no live particles, run flags,
// registration or stop subscribers, so it starts idle and enters the draw list through its own
// OnEnable.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      WorldDrawable(other),
      main(other.main),
      emission(other.emission),
      sortingLayerID(other.sortingLayerID),
      sortingOrder(other.sortingOrder),
      random_(other.random_) {}

ParticleSystem::~ParticleSystem() {
  if (registered_) DrawRegistry::RemoveWorld(this);
}

std::unique_ptr<Component> ParticleSystem::Clone() const { return std::make_unique<ParticleSystem>(*this); }

void ParticleSystem::Start() {
  if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnEnable() {
  if (!registered_) {
    DrawRegistry::AddWorld(this);
    registered_ = true;
  }
}

void ParticleSystem::OnDisable() {
  if (registered_) {
    DrawRegistry::RemoveWorld(this);
    registered_ = false;
  }
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
  if (!withChildren || gameObject() == nullptr) return {this};
  return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* system : Targets(withChildren)) {
    // Resuming keeps the clock, the emission carry and any remaining delay, so the opening bursts
    // do not come out a second time.
    if (system->paused_) {
      system->paused_ = false;
      continue;
    }
    if (system->playing_ && system->emitting_) continue;
    system->playing_ = true;
    system->emitting_ = true;
    system->stopPending_ = false;
    system->time_ = 0.0f;
    system->emitCarry_ = 0.0f;
    system->delayLeft_ = std::max(0.0f, system->main.startDelay);
    // Bursts at time 0 come out at once.
    if (system->delayLeft_ <= 0.0f && system->emission.enabled) {
      for (const auto& burst : system->emission.bursts) {
        if (burst.time <= 0.0f) system->Emit(burst.count);
      }
    }
  }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  for (ParticleSystem* system : Targets(withChildren)) {
    const bool wasRunning = system->playing_ || !system->particles_.empty();
    system->playing_ = false;
    system->emitting_ = false;
    system->paused_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) system->particles_.clear();
    if (wasRunning) system->stopPending_ = true;
  }
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* system : Targets(withChildren)) system->particles_.clear();
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* system : Targets(withChildren)) {
    if (system->playing_) system->paused_ = true;
  }
}

void ParticleSystem::Simulate(float seconds, bool withChildren) {
  for (ParticleSystem* system : Targets(withChildren)) {
    if (!system->playing_) system->Play(false);
    system->Step(seconds);
  }
}

void ParticleSystem::Emit(int32_t count) {
  if (transform() == nullptr) return;
  const Vector3 origin = transform()->position();
  std::uniform_real_distribution<float> angle(0.0f, 2.0f * Mathf::PI);
  // Particles over the cap are dropped, not owed: with maxParticles 1000 and 998 alive, a burst of
  // 5 adds 2.
  for (int32_t i = 0; i < count && static_cast<int32_t>(particles_.size()) < main.maxParticles; ++i) {
    const float a = angle(random_);
    Particle p;
    p.position = origin;
    p.velocity = Vector3(std::cos(a), std::sin(a), 0.0f) * main.startSpeed;
    p.lifetime = std::max(0.0001f, main.startLifetime);
    p.size = main.startSize;
    p.color = main.startColor;
    particles_.push_back(p);
  }
}

void ParticleSystem::Step(float dt) {
  if (paused_ || dt <= 0.0f) return;
  dt *= main.simulationSpeed;

  // Age and move the live particles.
  const float gravity = -9.81f * main.gravityModifier;
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity.y += gravity * dt;
    p.position += p.velocity * dt;
  }
  // Removal comes before emission, so expired particles free room under maxParticles for this
  // step's new ones.
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());

  if (playing_ && emitting_) {
    // Time left over from the delay still emits: with 0.05 s of delay left and a step of 0.1 s,
    // the loop below gets 0.05 s.
    float step = dt;
    if (delayLeft_ > 0.0f) {
      const float used = std::min(delayLeft_, step);
      delayLeft_ -= used;
      step -= used;
      if (delayLeft_ <= 0.0f && emission.enabled) {
        for (const auto& burst : emission.bursts) {
          if (burst.time <= 0.0f) Emit(burst.count);
        }
      }
    }
    // The step is cut at each cycle end so a long frame loses no looping time: with duration 0.5,
    // time_ 0.4 and a step of 0.3, a looping system runs a slice of 0.1, wraps to 0 and runs 0.2.
    while (step > 0.0f && emitting_) {
      const float duration = std::max(0.0001f, main.duration);
      const float before = time_;
      const float slice = std::min(step, duration - time_);
      time_ += slice;
      step -= slice;
      if (emission.enabled) {
        // The fraction is carried to later slices: at rate 25 and slices of 0.1 s, 2.5 emits 2 and
        // keeps 0.5, then 3.0 emits 3.
        emitCarry_ += emission.rateOverTime * slice;
        const auto whole = static_cast<int32_t>(emitCarry_);
        emitCarry_ -= static_cast<float>(whole);
        Emit(whole);
        for (const auto& burst : emission.bursts) {
          // The start is excluded and the end included, so a burst on a slice boundary fires once;
          // bursts at 0 come from Play, the end of the delay or the wrap below.
          if (burst.time > before && burst.time <= time_) Emit(burst.count);
        }
      }
      if (time_ >= duration) {
        if (main.loop) {
          time_ = 0.0f;
          if (emission.enabled) {
            for (const auto& burst : emission.bursts) {
              if (burst.time <= 0.0f) Emit(burst.count);
            }
          }
        } else {
          emitting_ = false;
        }
      }
    }
  }

  if (playing_ && !emitting_ && particles_.empty()) {
    playing_ = false;
    stopPending_ = true;
  }
}

void ParticleSystem::Update() {
  Step(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  if (stopPending_ && !playing_ && particles_.empty()) {
    // Cleared before reporting, so a handler that calls Play or Stop on this system can leave a
    // new notice pending.
    stopPending_ = false;
    ReportStop();
  }
}

void ParticleSystem::ReportStop() {
  stopped.Invoke(this);
  GameObject* object = gameObject();
  if (object == nullptr) return;
  switch (main.stopAction) {
    case ParticleSystemStopAction::Callback:
      for (Component* component : object->components()) {
        if (auto* receiver = dynamic_cast<ParticleSystemStopReceiver*>(component)) receiver->OnParticleSystemStopped();
      }
      break;
    case ParticleSystemStopAction::Disable:
      object->SetActive(false);
      break;
    case ParticleSystemStopAction::Destroy:
      Destroy(object);
      break;
    case ParticleSystemStopAction::None:
      break;
  }
}

int32_t ParticleSystem::SortingLayerValue() const { return SortingLayer::GetLayerValueFromID(sortingLayerID); }

int32_t ParticleSystem::ObjectLayer() const { return gameObject() != nullptr ? gameObject()->layer : 0; }

void ParticleSystem::DrawWorld(GraphicsDevice& device, const CameraView& camera) {
  const float scale = camera.ScreenPixelsPerWorldUnit();
  for (const auto& p : particles_) {
    Color color = p.color;
    color.a *= 1.0f - Mathf::Clamp01(p.age / p.lifetime);
    // Size is a diameter in world units: size 1 at 100 pixels per unit gives a radius of 50, and
    // tiny dots keep a radius of 1 pixel.
    device.FillCircle(camera.ProjectToScreen(p.position), std::max(1.0f, p.size * 0.5f * scale), color);
  }
}

}  // namespace Engine
