/*
 * Keeps the scene registry and turns load and unload requests into queued operations. The public
 * calls check their arguments at once and append to World's sceneOps; ScenePhase later takes the
 * entries from the front and hands them to PerformUnload or PerformLoad, which change the scene
 * list and raise the events. Scene objects hold just a handle and look it up in World on each
 * call, so a handle to an erased scene finds nothing.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/detail/World.h"

namespace Engine {

System::Event<Scene, LoadSceneMode> SceneManager::sceneLoaded;
System::Event<Scene> SceneManager::sceneUnloaded;
System::Event<Scene, Scene> SceneManager::activeSceneChanged;

namespace {
Detail::World& W() { return Detail::World::Get(); }

// The result points into the registry and may dangle after the next Register, so a caller that
// runs other code has to copy the builder. The index is written only on a match.
const SceneManager::Builder* FindBuilder(const std::string& name, int32_t* index) {
  auto& reg = W().sceneRegistry;
  for (size_t i = 0; i < reg.size(); ++i) {
    if (reg[i].first == name) {
      if (index) *index = static_cast<int32_t>(i);
      return &reg[i].second;
    }
  }
  return nullptr;
}
}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
  auto& reg = W().sceneRegistry;
  for (auto& entry : reg) {
    if (entry.first == name) {
      // Replaced in place, so build indices stay stable: registering A, B and then A again leaves
      // A at 0 and B at 1.
      entry.second = std::move(builder);
      return;
    }
  }
  reg.emplace_back(name, std::move(builder));
}

bool SceneManager::IsRegistered(const std::string& name) { return FindBuilder(name, nullptr) != nullptr; }

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  if (!IsRegistered(name)) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered.");
    return;
  }
  // The null operation tells ScenePhase to build this scene without the extra frame an async load
  // waits.
  W().sceneOps.push_back({Detail::SceneOp::Kind::Load, name, mode, 0, nullptr, 0});
}

AsyncOperationPtr SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  if (!IsRegistered(name)) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered.");
    return nullptr;
  }
  // Shared between caller and queue, so the load goes on even if the caller drops the pointer.
  auto op = std::make_shared<AsyncOperation>();
  W().sceneOps.push_back({Detail::SceneOp::Kind::Load, name, mode, 0, op, 0});
  return op;
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(const Scene& scene) {
  Detail::SceneData* data = W().FindScene(scene.handle());
  // The kept scene can be looked up but not unloaded. A scene whose builder is still running isn't
  // loaded yet and is refused too.
  if (data == nullptr || data == &W().keptScene || !data->loaded) return nullptr;
  // Counted at the time of the call, so a load still in the queue doesn't help.
  if (sceneCount() <= 1) {
    Debug::LogWarning("Unloading the last loaded scene '" + data->name + "' is not supported.");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  // Queued by handle, so another scene of the same name can't be hit by mistake.
  W().sceneOps.push_back({Detail::SceneOp::Kind::Unload, data->name, LoadSceneMode::Single, data->handle, op, 0});
  return op;
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(const std::string& name) {
  return UnloadSceneAsync(GetSceneByName(name));
}

Scene SceneManager::GetActiveScene() { return Scene(W().activeScene); }

bool SceneManager::SetActiveScene(const Scene& scene) {
  Detail::SceneData* data = W().FindScene(scene.handle());
  if (data == nullptr || data == &W().keptScene || !data->loaded) return false;
  const Scene previous(W().activeScene);
  W().activeScene = data->handle;
  // Raised only on a real change and after the switch, so listeners already see the new active
  // scene. Choosing the current one still returns true.
  if (previous != scene) activeSceneChanged(previous, scene);
  return true;
}

// With several scenes of one name, the one loaded first wins.
Scene SceneManager::GetSceneByName(const std::string& name) {
  for (const auto& s : W().scenes) {
    if (s->name == name) return Scene(s->handle);
  }
  return Scene();
}

int SceneManager::sceneCount() { return static_cast<int>(W().scenes.size()); }

Scene SceneManager::GetSceneAt(int index) {
  const auto& scenes = W().scenes;
  if (index < 0 || index >= static_cast<int>(scenes.size())) return Scene();
  return Scene(scenes[static_cast<size_t>(index)]->handle);
}

// ---- Scene ----

bool Scene::IsValid() const { return W().FindScene(handle_) != nullptr; }

bool Scene::isLoaded() const {
  const Detail::SceneData* s = W().FindScene(handle_);
  return s != nullptr && s->loaded;
}

const std::string& Scene::name() const {
  // Static, so the returned reference stays valid for an invalid handle. Otherwise it refers to
  // the scene's own data and lasts only until the unload.
  static const std::string empty;
  const Detail::SceneData* s = W().FindScene(handle_);
  return s ? s->name : empty;
}

int32_t Scene::buildIndex() const {
  const Detail::SceneData* s = W().FindScene(handle_);
  return s ? s->buildIndex : -1;
}

// Returns a fresh list without dead objects, so the caller may destroy objects while walking it.
// rootCount() builds this list on each call.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
  const Detail::SceneData* s = W().FindScene(handle_);
  if (s == nullptr) return {};
  std::vector<GameObject*> roots;
  for (GameObject* go : s->roots) {
    if (go->IsAlive()) roots.push_back(go);
  }
  return roots;
}

int32_t Scene::rootCount() const { return static_cast<int32_t>(GetRootGameObjects().size()); }

// ---- the engine side ----

namespace Detail {

void World::PerformUnload(int32_t handle) {
  SceneData* data = FindScene(handle);
  if (data == nullptr || data == &keptScene) return;
  // Works on a copy of weak references, since destroying one object may run code that destroys
  // other roots; those read null and are skipped.
  std::vector<Ref<GameObject>> roots(data->roots.begin(), data->roots.end());
  for (auto& r : roots) {
    if (GameObject* go = r.get()) DestroyObjectNow(go);
  }
  const Scene scene(handle);
  data->loaded = false;
  // Raised while the data is still in the list, so listeners can read the scene's name. The data
  // pointer is dead after the erase below.
  SceneManager::sceneUnloaded(scene);
  std::erase_if(scenes, [handle](const std::unique_ptr<SceneData>& s) { return s->handle == handle; });
  if (activeScene == handle) {
    // The oldest remaining scene takes over. With scenes 1 and 2 and 1 active, a Single load first
    // moves to 2, then to 0 without an event; PerformLoad then announces the change from 0 to the
    // new scene.
    activeScene = scenes.empty() ? 0 : scenes.front()->handle;
    if (activeScene != 0) SceneManager::activeSceneChanged(scene, Scene(activeScene));
  }
}

void World::PerformLoad(const std::string& name, LoadSceneMode mode) {
  int32_t index = -1;
  const SceneManager::Builder* found = FindBuilder(name, &index);
  if (found == nullptr) return;
  const SceneManager::Builder builder = *found;  // the builder may register scenes
  if (mode == LoadSceneMode::Single) {
    // Handles are collected first because PerformUnload erases from the list.
    std::vector<int32_t> handles;
    for (const auto& s : scenes) handles.push_back(s->handle);
    for (int32_t h : handles) PerformUnload(h);
  }
  auto data = std::make_unique<SceneData>();
  data->handle = ++lastSceneHandle;
  data->name = name;
  data->buildIndex = index;
  const int32_t handle = data->handle;
  // Listed before the builder runs, so the handle passed to it resolves; isLoaded() stays false
  // until the objects have woken.
  scenes.push_back(std::move(data));
  if (mode == LoadSceneMode::Single || activeScene == 0) {
    const Scene previous(activeScene);
    activeScene = handle;
    SceneManager::activeSceneChanged(previous, Scene(handle));
  }
  Scene scene(handle);
  const int32_t outer = buildingScene;
  buildingScene = handle;
  // Holds waking back until EndDefer, so Awake finds the fields the builder set after adding a
  // component.
  BeginDefer();
  Guard([&] { builder(scene); });
  buildingScene = outer;
  // Everything the builder made wakes now.
  if (SceneData* s = FindScene(handle)) {
    for (GameObject* go : s->roots) {
      if (go->activeInHierarchy()) DeferActivation(go);
    }
  }
  EndDefer();
  // Looked up again because the waking objects run their own code, which may have changed the
  // scene list.
  if (SceneData* s = FindScene(handle)) {
    s->loaded = true;
    SceneManager::sceneLoaded(scene, mode);
  }
}

void World::ScenePhase() {
  while (!sceneOps.empty()) {
    SceneOp& op = sceneOps.front();
    if (op.kind == SceneOp::Kind::Unload) {
      // Moved out and erased before the work starts, since callbacks may queue further operations
      // and invalidate the reference to the front. Synchronous loads queued that way still run in
      // this loop.
      SceneOp taken = std::move(op);
      sceneOps.erase(sceneOps.begin());
      PerformUnload(taken.unloadHandle);
      taken.op->progress = 1.0f;
      taken.op->isDone = true;
      taken.op->completed(*taken.op);
      continue;
    }
    if (op.op != nullptr) {
      // An async load spends one scene phase here: the first visit sets 0.9 and returns, and a
      // later one builds the scene if activation is allowed. Each return also holds back
      // everything queued behind it.
      if (op.stage == 0) {
        op.stage = 1;
        op.op->progress = 0.9f;
        return;  // built in a later frame
      }
      if (!op.op->allowSceneActivation) return;
    }
    SceneOp taken = std::move(op);
    sceneOps.erase(sceneOps.begin());
    PerformLoad(taken.name, taken.mode);
    if (taken.op != nullptr) {
      // Progress and isDone are set before the event, so its handlers see a finished operation.
      taken.op->progress = 1.0f;
      taken.op->isDone = true;
      taken.op->completed(*taken.op);
    }
  }
}

}  // namespace Detail
}  // namespace Engine
