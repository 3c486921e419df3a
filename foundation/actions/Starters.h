#pragma once
// Starters: Execute nodes that run themselves (with reset, and so their Node) at one moment of
// their component's life: when created, before the first frame, on each enabling or disabling,
// when the particle system beside them stops, or when a scene finishes loading. ActionStarter
// picks its moment with `startType`; StartManually runs it at any time.
#include <memory>
#include <string>

#include "foundation/actions/Execute.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/system/Event.h"

namespace ActionBehaviour {

enum class StartOption : int32_t { None = 0, Start = 1, Enabled = 2, Disabled = 3, Destroy = 4, Awake = 5 };

class ExecuteOnAwake : public Execute {
 public:
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ExecuteOnAwake>(*this); }

 protected:
  void Awake() override { ExecuteInvoke(); }
};

class ExecuteOnStart : public Execute {
 public:
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ExecuteOnStart>(*this); }

 protected:
  void Start() override { ExecuteInvoke(); }
};

class ExecuteOnEnable : public Execute {
 public:
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ExecuteOnEnable>(*this); }

 protected:
  void OnEnable() override { ExecuteInvoke(); }
};

class ExecuteOnDisable : public Execute {
 public:
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ExecuteOnDisable>(*this); }

 protected:
  void OnDisable() override { ExecuteInvoke(); }
};

class ExecuteOnParticleSystemStopped : public Execute, public Engine::ParticleSystemStopReceiver {
 public:
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ExecuteOnParticleSystemStopped>(*this); }

  void OnParticleSystemStopped() override { ExecuteInvoke(); }

 protected:
  // Asks the particle system beside it to report its stop.
  void Start() override;
};

class ExecuteOnSceneLoaded : public Execute {
 public:
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ExecuteOnSceneLoaded>(*this); }

  // Any scene, or only the one named SceneName.
  bool isAny = true;
  std::string SceneName;

  ExecuteOnSceneLoaded() = default;
  // A copy subscribes on its own.
  ExecuteOnSceneLoaded(const ExecuteOnSceneLoaded& other)
      : Execute(other), isAny(other.isAny), SceneName(other.SceneName) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode);
  System::Event<Engine::Scene, Engine::LoadSceneMode>::Token subscription_ = 0;
};

class ActionStarter : public Execute {
 public:
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ActionStarter>(*this); }

  StartOption startType = StartOption::None;

  void StartManually() { ExecuteInvoke(); }

 protected:
  void Awake() override { RunAt(StartOption::Awake); }
  void Start() override { RunAt(StartOption::Start); }
  void OnEnable() override { RunAt(StartOption::Enabled); }
  void OnDisable() override { RunAt(StartOption::Disabled); }
  void OnDestroy() override { RunAt(StartOption::Destroy); }

 private:
  void RunAt(StartOption moment) {
    if (startType == moment) ExecuteInvoke();
  }
};

}  // namespace ActionBehaviour
