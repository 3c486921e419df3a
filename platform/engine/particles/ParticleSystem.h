#pragma once
// A simple particle emitter: after Play it emits for `main.duration` seconds (again and again when
// looping) at the emission rate plus bursts, each particle living `startLifetime` seconds and
// drawn in the window as a coloured dot that fades out. When emission has ended and the last
// particle has died the system reports its stop: the `stopped` event always, and, with
// `main.stopAction` Callback, OnParticleSystemStopped on the object's components that implement
// ParticleSystemStopReceiver (Disable deactivates the object, Destroy destroys it). Headless runs
// simulate the same way and draw nothing. Its random draws are its own, so effects never change
// the game's random sequence.
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/render/Drawable.h"
#include "platform/system/Event.h"

namespace Engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2, Callback = 3 };

class ParticleSystem;

// Implemented by components that want the stop notice of the particle system on their object.
class ParticleSystemStopReceiver {
 public:
  virtual ~ParticleSystemStopReceiver() = default;
  virtual void OnParticleSystemStopped() = 0;
};

struct ParticleSystemMainModule {
  float duration = 5.0f;
  bool loop = true;
  float startDelay = 0.0f;
  float startLifetime = 5.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  Color startColor = Color::white();
  float gravityModifier = 0.0f;
  int32_t maxParticles = 1000;
  bool playOnAwake = true;  // plays from the component's first frame
  bool useUnscaledTime = false;
  float simulationSpeed = 1.0f;
  ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
};

struct ParticleSystemBurst {
  float time = 0.0f;
  int32_t count = 10;
};

struct ParticleSystemEmissionModule {
  bool enabled = true;
  float rateOverTime = 10.0f;
  std::vector<ParticleSystemBurst> bursts;
};

class ParticleSystem : public Component, public WorldDrawable {
 public:
  ParticleSystem();
  ParticleSystem(const ParticleSystem& other);
  ~ParticleSystem() override;
  std::unique_ptr<Component> Clone() const override;

  ParticleSystemMainModule main;
  ParticleSystemEmissionModule emission;
  int32_t sortingLayerID = 0;
  int32_t sortingOrder = 0;

  // The system and, with withChildren, the particle systems below it.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  void Pause(bool withChildren = true);
  void Simulate(float seconds, bool withChildren = true);

  // From Play until Stop, or until a non-looping run has emitted and its last particle died.
  bool isPlaying() const { return playing_ && !paused_; }
  bool isEmitting() const { return playing_ && !paused_ && emitting_; }
  bool isPaused() const { return paused_; }
  // Not playing and no particle left.
  bool isStopped() const { return !playing_ && particles_.empty(); }
  int32_t particleCount() const { return static_cast<int32_t>(particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return time_; }

  System::Event<ParticleSystem*> stopped;

  // WorldDrawable
  int32_t SortingLayerValue() const override;
  int32_t SortingOrder() const override { return sortingOrder; }
  int32_t ObjectLayer() const override;
  void DrawWorld(GraphicsDevice& device, const CameraView& camera) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    Color color;
  };
  std::vector<ParticleSystem*> Targets(bool withChildren);
  void Step(float dt);
  void Emit(int32_t count);
  void ReportStop();

  std::vector<Particle> particles_;
  std::mt19937 random_;
  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
  bool stopPending_ = false;  // emission ended; the notice goes out when the last particle dies
  float time_ = 0.0f;
  float delayLeft_ = 0.0f;
  float emitCarry_ = 0.0f;
  bool registered_ = false;
};

}  // namespace Engine
