/*
 * Runs the engine frame by frame and bounds one run of it. The constructor wipes the shared state
 * held in World, AppState and the static events, and the destructor tears the objects down again.
 * In between, Step advances the clock and walks World through its phases in a fixed order, with
 * hooks called at the input and draw points. The file-level pointer admits one runtime at a time,
 * and the in-frame flag decides whether a removed hook can be erased at once.
 */
#include "platform/engine/Runtime.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/detail/AppState.h"
#include "platform/engine/detail/MainThreadState.h"
#include "platform/engine/detail/World.h"
#include "platform/system/Clock.h"
#include "platform/system/Exceptions.h"

namespace Engine {

namespace {
Runtime* current = nullptr;

// A function-local static is built on first use, so a handler can be added during static
// initialisation of another source file. The list outlives each runtime.
std::vector<std::function<void()>>& ResetHandlers() {
  static std::vector<std::function<void()>> handlers;
  return handlers;
}

void ResetEngineState() {
  Detail::ResetMainThread();
  Detail::World::Get().Reset();
  SceneManager::sceneLoaded.Clear();
  SceneManager::sceneUnloaded.Clear();
  SceneManager::activeSceneChanged.Clear();
  Application::logMessageReceived.Clear();
  Application::quitting.Clear();
  Application::targetFrameRate = -1;
  Application::runInBackground = false;
  Debug::unityLogger = Logger{};
  auto& app = Detail::App();
  // The version is carried over the reset; every other AppState field goes back to its default.
  const std::string version = app.version;
  app = Detail::AppState{};
  app.version = version;
  Detail::UnloadPlayerPrefs();
}
}  // namespace

Runtime::Runtime() {
  // Thrown before anything is reset, so the live run is left untouched.
  if (current != nullptr) throw System::InvalidOperationException("only one engine runtime may exist at a time");
  ResetEngineState();
  // Handlers run on freshly reset engine state, while Current() is still null and playing is not
  // yet set.
  for (auto& handler : ResetHandlers()) {
    if (handler) handler();
  }
  current = this;
  Detail::App().playing = true;
  startRealtime_ = System::Clock::RealtimeSeconds();
}

// The derived part is already gone here, which is why derived runtimes destroy the objects first.
// Current() stays set until the teardown is over.
Runtime::~Runtime() {
  auto& world = Detail::World::Get();
  world.DestroyEverything();
  world.Reset();
  Detail::App().playing = false;
  current = nullptr;
}

Runtime* Runtime::Current() { return current; }

void Runtime::DestroyAllObjects() { Detail::World::Get().DestroyEverything(); }

void Runtime::AddResetHandler(std::function<void()> handler) { ResetHandlers().push_back(std::move(handler)); }

double Runtime::RealtimeSinceStart() const { return System::Clock::RealtimeSeconds() - startRealtime_; }

// Ids start at 1, so the 0 returned for an empty function matches no hook.
Runtime::HookId Runtime::AddHook(FramePhase phase, std::function<void()> hook) {
  if (!hook) return 0;
  hooks_.push_back({++lastHook_, phase, std::make_shared<const std::function<void()>>(std::move(hook))});
  return lastHook_;
}

// Inside a frame the entry is only blanked, because erasing it would shift the indices RunHooks is
// walking; Step erases it at the end.
void Runtime::RemoveHook(HookId id) {
  for (auto& h : hooks_) {
    if (h.id == id) h.call = nullptr;
  }
  if (!inFrame_) std::erase_if(hooks_, [](const Hook& h) { return !h.call; });
}

void Runtime::RunHooks(FramePhase phase) {
  // The size is read again on each pass, so a hook added for the running phase still runs in this
  // frame.
  for (size_t i = 0; i < hooks_.size(); ++i) {
    if (hooks_[i].phase != phase || !hooks_[i].call) continue;
    const auto call = hooks_[i].call;  // a hook may add or remove hooks
    Detail::World::Guard(*call);
  }
}

void Runtime::Step(float deltaTime, float unscaledDeltaTime) {
  if (inFrame_) throw System::InvalidOperationException("Runtime::Step called from inside a frame");
  auto& w = Detail::World::Get();
  inFrame_ = true;
  w.inFrame = true;
  auto& clock = w.clock;
  ++clock.frameCount;
  // Capped first, scaled second: with a maximum of 0.3 and a scale of 0.5, a delta of 1 advances
  // game time by 0.15. A negative delta counts as 0, and the unscaled delta has no upper cap.
  const float step = std::clamp(deltaTime, 0.0f, clock.maximumDeltaTime);
  clock.deltaTime = step * clock.timeScale;
  clock.time += clock.deltaTime;
  clock.unscaledDeltaTime = std::max(0.0f, unscaledDeltaTime);
  clock.unscaledTime += clock.unscaledDeltaTime;
  clock.realtime = RealtimeSinceStart();

  w.phase = Detail::Phase::Input;
  MainThread::Drain();
  RunHooks(FramePhase::Input);
  w.phase = Detail::Phase::Start;
  w.StartPhase();
  w.phase = Detail::Phase::Update;
  w.UpdatePhase();
  w.phase = Detail::Phase::Routines;
  w.InvokePhase();
  w.RoutinePhase(false);
  w.phase = Detail::Phase::LateUpdate;
  w.LateUpdatePhase();
  w.phase = Detail::Phase::EndOfFrame;
  w.RoutinePhase(true);
  w.phase = Detail::Phase::Destroy;
  w.DestroyPhase();
  // Scene work follows the destroys and precedes drawing, so Draw hooks already run with a scene
  // loaded in this frame.
  w.phase = Detail::Phase::Scenes;
  w.ScenePhase();
  w.phase = Detail::Phase::Draw;
  RunHooks(FramePhase::Draw);
  w.phase = Detail::Phase::None;
  w.inFrame = false;
  inFrame_ = false;
  std::erase_if(hooks_, [](const Hook& h) { return !h.call; });
}

void Runtime::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  Detail::App().paused = paused;
  // The notices read the real time of the moment, also after a sleep between frames.
  Detail::World::Get().clock.realtime = RealtimeSinceStart();
  Detail::World::Get().BroadcastPause(paused);
}

void Runtime::SetFocus(bool focused) {
  if (focused == focused_) return;
  // Stored before the broadcast, so the callbacks read the new state.
  focused_ = focused;
  Detail::App().focused = focused;
  Detail::World::Get().BroadcastFocus(focused);
}

void Runtime::Quit() {
  if (quit_) return;
  // Set first, so a quit listener calling Quit again returns at once. Saving follows the notices
  // and so includes the preferences they change. Step does not check this flag; the driver has to
  // ask hasQuit().
  quit_ = true;
  Detail::World::Get().BroadcastQuit();
  Detail::World::Guard([] { Application::quitting(); });
  PlayerPrefs::Save();
  Detail::App().playing = false;
}

}  // namespace Engine
