#pragma once
// The engine's state for one run and the operations behind the public classes. Internal to the
// engine: game code uses GameObject, Component, SceneManager and the runtimes.
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"

namespace Engine::Detail {

// Takes the next instance id without an object, for one the world leaves out.
void SkipInstanceId();

enum class Phase { None, Input, Start, Update, Routines, LateUpdate, EndOfFrame, Destroy, Scenes, Draw };

struct SceneData {
  int32_t handle = 0;
  std::string name;
  int32_t buildIndex = -1;
  bool loaded = false;
  std::vector<GameObject*> roots;
};

struct RoutineSlot {
  uint64_t id = 0;
  Component* owner = nullptr;
  Routine::Handle handle;
  bool running = false;
  bool stop = false;
  bool shownOnly = false;  // its waits pace only what is shown
};

struct InvokeSlot {
  uint64_t id = 0;
  Component* owner = nullptr;
  std::function<void()> call;
  double next = 0.0;
  double rate = 0.0;
  bool repeating = false;
  bool cancelled = false;
  bool wakes = true;  // a clock that skips frames stops at its calls
};

struct SceneOp {
  enum class Kind { Load, Unload } kind = Kind::Load;
  std::string name;
  LoadSceneMode mode = LoadSceneMode::Single;
  int32_t unloadHandle = 0;
  AsyncOperationPtr op;  // null for a plain LoadScene
  int stage = 0;
};

struct PendingDestroy {
  Ref<Object> target;
  double time = 0.0;
};

class World {
 public:
  // Inline: asked for on nearly every engine call, so the call itself was a visible cost.
  static World& Get() {
    static World world;
    return world;
  }

  // Destroys every object at once and returns the engine to its starting state.
  void Reset();
  void DestroyEverything();

  // Objects. One made with keepStorage (a one-shot sound: they come and go many times a second)
  // leaves, once destroyed and gone, the memory of itself, of each component and of its component
  // list, and each anchor nobody else holds, to the next such object of the same classes. That one
  // is built from scratch in it, with a new instance id and at the end of every list, so nothing
  // tells it from an object freshly allocated.
  GameObject* NewObject(std::string name, Transform* parent, bool keepStorage = false);
  // NewObject with a transform of class T (a RectTransform) from the start, as if T were added
  // right after it: the same instance ids and state, without making and dropping a plain one.
  template <typename T>
    requires std::derived_from<T, Transform>
  GameObject* NewObjectWithTransform(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(GameObject::Key{}, std::move(name));
    SkipInstanceId();  // the plain transform's
    auto transform = std::make_unique<T>();
    Component* base = transform.get();
    // As AddComponent.
    base->noUpdate_ = GameObject::KeepsBaseUpdate<T>();
    base->noLateUpdate_ = GameObject::KeepsBaseLateUpdate<T>();
    base->roles_ = RolesOfClass<T>();
    return PlaceNewObject(std::move(owned), std::move(transform), parent);
  }
  // AddComponent on an object made with keepStorage, taking a kept component's memory.
  template <typename T>
    requires std::derived_from<T, Component>
  T* AddKeptComponent(GameObject* go) {
    std::unique_ptr<T> component = MakeKept<T>();
    T* raw = component.get();
    Component* base = raw;
    // As AddComponent.
    base->noUpdate_ = GameObject::KeepsBaseUpdate<T>();
    base->noLateUpdate_ = GameObject::KeepsBaseLateUpdate<T>();
    base->roles_ = RolesOfClass<T>();
    AttachComponent(go, std::move(component));
    return raw;
  }
  // The anchor of an object being built: the one lent for it from kept storage, or a new one.
  Anchor* TakeAnchor() { return lentAnchor_ != nullptr ? std::exchange(lentAnchor_, nullptr) : new Anchor; }
  void AttachComponent(GameObject* go, std::unique_ptr<Component> component);
  void ReplaceTransform(GameObject* go, std::unique_ptr<Transform> transform, bool keepLocalValues);
  void SetActive(GameObject* go, bool value);
  void SetEnabled(Component* c, bool value);
  void ActivateTree(GameObject* go);
  void AwakeAndEnable(Component* c);
  void EnableComponent(Component* c);
  void DisableComponent(Component* c);
  void RequestDestroy(Object* target, float delay);
  void DestroyNow(Object* target);
  void DestroyObjectNow(GameObject* go);
  void DestroyComponentNow(Component* c);
  void DontDestroyOnLoad(Object* target);
  GameObject* Clone(const GameObject* original, Transform* parent);
  GameObject* BuildTemplate(const Template& t, Transform* parent);
  // Every live object in creation order (may hold nulls).
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  // Deferred activation while builders run: Awake and OnEnable wait until the outermost builder
  // returns.
  void BeginDefer() { ++deferDepth_; }
  void EndDefer();
  bool deferring() const { return deferDepth_ > 0; }
  void DeferActivation(GameObject* go);

  // Scene roots.
  SceneData* FindScene(int32_t handle);
  SceneData* TargetScene();
  void AddRoot(GameObject* go, int32_t sceneHandle);
  void RemoveRoot(GameObject* go);
  std::vector<GameObject*>* RootsOf(int32_t sceneHandle);

  // Routines and scheduled calls.
  RoutineHandle StartRoutine(Component* owner, Routine routine);
  void StopRoutine(Component* owner, RoutineHandle handle);
  void StopAllRoutines(Component* owner);
  void MarkShownOnly(const Component* owner, RoutineHandle handle);
  InvokeHandle AddInvoke(Component* owner, std::function<void()> call, double delay, double rate, bool repeating,
                         bool wakes = true);
  void CancelInvoke(Component* owner, uint64_t id);
  bool IsInvoking(const Component* owner, uint64_t id) const;
  // Seconds of frame time until a scheduled call, a routine's timed wait or a delayed destroy falls
  // due; 0 while a routine resumes every frame; nothing while none waits on time. Without
  // `shown`, the waits of routines marked shown-only are left out.
  std::optional<double> NextWake(bool shown = true) const;

  // The frame.
  void StartPhase();
  void UpdatePhase();
  void InvokePhase();
  void RoutinePhase(bool endOfFrame);
  void LateUpdatePhase();
  void DestroyPhase();
  void ScenePhase();
  void BroadcastPause(bool paused);
  void BroadcastFocus(bool focused);
  void BroadcastQuit();

  // Callbacks into components, with exceptions logged.
  template <typename F>
  static void Guard(F&& f);

  // Time.
  struct Clock {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int32_t frameCount = 0;
  } clock;
  Phase phase = Phase::None;
  bool inFrame = false;

  // Scenes.
  std::vector<std::unique_ptr<SceneData>> scenes;  // loaded, in load order
  SceneData keptScene;
  int32_t activeScene = 0;
  int32_t buildingScene = 0;
  int32_t lastSceneHandle = 1;
  std::vector<std::pair<std::string, SceneManager::Builder>> sceneRegistry;
  std::vector<SceneOp> sceneOps;
  void PerformLoad(const std::string& name, LoadSceneMode mode);
  void PerformUnload(int32_t handle);
  void UnloadAll();

  std::vector<Template> templates;

 private:
  GameObject* PlaceNewObject(std::unique_ptr<GameObject> owned, std::unique_ptr<Transform> transform, Transform* parent);
  void RegisterUpdater(Component* c);
  void UnregisterUpdater(Component* c);
  void MergePendingUpdaters();
  void CompactUpdaters();
  void RemoveFromRegistry(GameObject* go);
  void CollectTree(GameObject* go, std::vector<GameObject*>& out) const;
  void FinishRoutine(RoutineSlot& slot);
  void ResumeSlot(RoutineSlot& slot);
  void CompactRoutines();
  void CompactInvokes();
  GameObject* CloneTree(const GameObject* source, Transform* parent, bool isRoot, CloneMap& map,
                        std::vector<Component*>& copies);

  std::vector<std::unique_ptr<GameObject>> objects_;
  size_t objectHoles_ = 0;
  size_t peakLiveObjects_ = 0;  // the most objects alive at once since the world was emptied

  // Kept storage (see NewObject): raw memory of a destroyed object of `type`, with its anchor.
  struct FreeMemory {
    void operator()(void* memory) const { ::operator delete(memory); }
  };
  struct KeptBlock {
    std::type_index type = typeid(void);
    std::unique_ptr<void, FreeMemory> memory;
    AnchorPtr anchor;
  };
  static constexpr size_t kKeptBlocks = 96;
  static constexpr size_t kKeptLists = 32;
  void KeepStorage(std::unique_ptr<GameObject> owned);
  void KeepBlock(std::type_index type, void* memory, AnchorPtr anchor);
  bool TakeBlock(std::type_index type, KeptBlock& out);
  template <typename T, typename... Args>
  std::unique_ptr<T> MakeKept(Args&&... args);
  std::vector<KeptBlock> keptBlocks_;
  std::vector<const GameObject*> keepingStorage_;  // live objects made with keepStorage
  std::vector<std::vector<std::unique_ptr<Component>>> keptLists_;
  Anchor* lentAnchor_ = nullptr;

  std::vector<Component*> updaters_;
  std::vector<Component*> pendingUpdaters_;
  size_t updaterHoles_ = 0;
  // Slots of updaters_ that LateUpdatePhase must visit, in order; most components have no
  // LateUpdate. Worked out again whenever the slots move.
  std::vector<size_t> lateSlots_;
  bool lateSlotsStale_ = true;
  uint64_t enableSeq_ = 0;

  std::vector<Ref<Component>> startQueue_;
  // Storage kept between frames, so that starting and merging updaters allocate only when they
  // outgrow it.
  std::vector<Ref<Component>> startBatch_;
  std::vector<Component*> readyUpdaters_;
  std::vector<Component*> waitingUpdaters_;
  std::vector<Component*> mergedUpdaters_;

  std::vector<std::unique_ptr<RoutineSlot>> routines_;
  uint64_t lastRoutineId_ = 0;
  bool routinesDirty_ = false;
  std::vector<std::unique_ptr<InvokeSlot>> invokes_;
  uint64_t lastInvokeId_ = 0;
  bool invokesDirty_ = false;

  std::vector<PendingDestroy> destroys_;

  int deferDepth_ = 0;
  std::vector<Ref<GameObject>> deferred_;

  // Kept buffers for the tree walks of SetActive and ActivateTree, which run many times a frame;
  // a walk nested in a callback finds them taken and makes its own.
  std::vector<GameObject*> spareTree_;
  std::vector<GameObject*> spareStack_;
  std::vector<Ref<GameObject>> spareOrder_;
  std::vector<Ref<Component>> spareComponents_;
  // The same for the destroy phase and the destroys it makes.
  std::vector<Ref<Object>> spareDue_;
  std::vector<GameObject*> spareKilled_;
  std::vector<GameObject*> spareDestroyTree_;
  std::vector<GameObject*> spareFresh_;
  std::vector<Ref<Component>> spareDestroyComponents_;
  std::vector<std::function<void()>> spareDestroyCallbacks_;
};

}  // namespace Engine::Detail

#include "platform/engine/Debug.h"

template <typename T, typename... Args>
std::unique_ptr<T> Engine::Detail::World::MakeKept(Args&&... args) {
  KeptBlock block;
  if (!TakeBlock(typeid(T), block)) return std::make_unique<T>(std::forward<Args>(args)...);
  // An anchor someone still holds (a Ref to the old object) stays theirs.
  if (Anchor* anchor = block.anchor.get(); anchor->refs == 1) {
    anchor->Retain();
    block.anchor = AnchorPtr();
    anchor->alive = true;
    lentAnchor_ = anchor;
  }
  T* made = nullptr;
  try {
    made = ::new (block.memory.get()) T(std::forward<Args>(args)...);
  } catch (...) {
    if (lentAnchor_ != nullptr) std::exchange(lentAnchor_, nullptr)->Release();
    throw;
  }
  block.memory.release();
  return std::unique_ptr<T>(made);
}

template <typename F>
void Engine::Detail::World::Guard(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Debug::LogException(e);
  } catch (...) {
    Debug::LogException(std::current_exception());
  }
}
