#pragma once
// The engine's frame loop and the owner of all engine state for one run. Creating a runtime resets
// everything (objects, scenes, scene and template registrations, time, routines, stored settings
// and their folder, log listeners, and what was added with AddResetHandler), so each run or test
// starts from nothing; only one runtime exists at a time. Destroying it destroys every object
// (OnDisable, OnDestroy).
//
// One frame (Step): posted main-thread calls, Input hooks, Start of newly enabled components,
// Update, scheduled calls (Invoke) and routines, LateUpdate, end-of-frame routines, destroys,
// scene loads and unloads, Draw hooks. A back end drives it with real time
// (`runtime.Step(dt, dt)`) and plugs input and drawing in as hooks; HeadlessRuntime drives it
// with a fixed step on a virtual clock.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

enum class FramePhase { Input, Draw };

class Runtime {
 public:
  Runtime();
  virtual ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime that exists now, or null.
  static Runtime* Current();

  // Runs one frame: `deltaTime` seconds of game time before the time scale (capped at
  // Time::maximumDeltaTime) and `unscaledDeltaTime` seconds of real time. Not re-entrant.
  void Step(float deltaTime, float unscaledDeltaTime);

  using HookId = uint64_t;
  // Hooks run in the order added, in their phase of every frame.
  HookId AddHook(FramePhase phase, std::function<void()> hook);
  void RemoveHook(HookId id);

  // Broadcast OnApplicationPause / OnApplicationFocus to every live component when the flag changes.
  void SetPaused(bool paused);
  void SetFocus(bool focused);
  // Ends the run: OnApplicationQuit to every live component, Application::quitting, the stored
  // settings saved; the objects are destroyed when the runtime is. Runs once.
  void Quit();
  bool hasQuit() const { return quit_; }

  // Process-wide services of other layers (the message broker, singletons) register here to be
  // reset whenever a runtime is created.
  static void AddResetHandler(std::function<void()> handler);

 protected:
  // Seconds of real time since the runtime started, for Time::realtimeSinceStartup.
  virtual double RealtimeSinceStart() const;
  // Destroys every object at once (OnDisable, OnDestroy); derived runtimes call it first thing in
  // their destructor.
  void DestroyAllObjects();

 private:
  struct Hook {
    HookId id;
    FramePhase phase;
    std::shared_ptr<const std::function<void()>> call;  // shared so a frame holds it cheaply
  };
  void RunHooks(FramePhase phase);

  std::vector<Hook> hooks_;
  HookId lastHook_ = 0;
  double startRealtime_ = 0.0;
  bool paused_ = false;
  bool focused_ = true;
  bool quit_ = false;
  bool inFrame_ = false;
};

}  // namespace Engine
