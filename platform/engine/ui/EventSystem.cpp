/*
 * Turns each frame's touches and mouse state into calls on UI handlers. A hook in the input phase
 * runs FrameStep, which picks the current system and lets Process handle its pointers one by one;
 * ProcessPointer raycasts and passes the hit on to Press, Drag, Release and EnterExit. The targets
 * found at press time are kept per pointer in pointers_, so a gesture stays with its objects while
 * the pointer moves elsewhere. The list of enabled systems, the input switch and the hook
 * bookkeeping are shared by all systems in one static state.
 */
#include "platform/engine/ui/EventSystem.h"

#include <algorithm>

#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/RenderPass.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasDrawing.h"

namespace Engine {
namespace {

struct SystemState {
  std::vector<EventSystem*> systems;  // enabled, the current one last
  bool inputEnabled = true;
  uint64_t generation = 0;
  // Holds the generation in which the frame hook was added. The start value matches no generation
  // in use, so the first installation goes ahead.
  uint64_t installed = ~0ull;
};

SystemState& State() {
  static SystemState state;
  // The static initialiser registers the reset handler once, however often State is called.
  static const bool hooked = [] {
    Runtime::AddResetHandler([] {
      // A reset raises the generation but keeps the installed mark. Installed in generation 0, the
      // state reads 1 against 0 afterwards, and the next EnsureInstalled adds the hook to the new
      // runtime.
      const uint64_t generation = state.generation + 1;
      const uint64_t installed = state.installed;
      state = SystemState{};
      state.generation = generation;
      state.installed = installed;
    });
    return true;
  }();
  (void)hooked;
  return state;
}

// The mouse shares the pointer map with the finger ids and needs a key of its own.
constexpr int32_t kMouseId = -1;
constexpr float kDoubleClickSeconds = 0.3f;

}  // namespace

// The system enabled last wins; when it is disabled, the one enabled before it takes over again.
EventSystem* EventSystem::current() {
  const auto& systems = State().systems;
  return systems.empty() ? nullptr : systems.back();
}

void EventSystem::EnsureInstalled() {
  SystemState& s = State();
  Runtime* runtime = Runtime::Current();
  // With no runtime, nothing is marked as installed, so a later call can still do it.
  if (runtime == nullptr || s.installed == s.generation) return;
  s.installed = s.generation;
  Input::EnsureInstalled();  // input is read before the pointer step
  runtime->AddHook(FramePhase::Input, [] { EventSystem::FrameStep(); });
}

void EventSystem::SetInputEnabled(bool enabled) {
  SystemState& s = State();
  if (s.inputEnabled == enabled) return;
  s.inputEnabled = enabled;
  if (!enabled) {
    // Every enabled system is released, not just the current one, because an earlier current
    // system may still hold a press.
    for (EventSystem* es : s.systems) es->ReleaseAll();
  }
}

bool EventSystem::inputEnabled() { return State().inputEnabled; }

void EventSystem::OnEnable() {
  auto& systems = State().systems;
  // Removing first prevents a double entry and moves the system to the end, which makes it
  // current.
  std::erase(systems, this);
  systems.push_back(this);
  EnsureInstalled();
}

void EventSystem::OnDisable() {
  ReleaseAll();
  std::erase(State().systems, this);
}

GameObject* EventSystem::Parent(GameObject* go) {
  Transform* p = go->transform()->parent();
  return p != nullptr ? p->gameObject() : nullptr;
}

void EventSystem::FrameStep() {
  if (!inputEnabled()) return;
  EventSystem* es = current();
  if (es == nullptr) {
    if (Canvas::allCanvases().empty()) return;
    GameObject* go = GameObject::Create("EventSystem");
    es = go->AddComponent<EventSystem>();
    Object::DontDestroyOnLoad(go);
  }
  es->Process();
}

// Answers from the raycast of the last processed frame. A lifted finger has no entry any more and
// gives false.
bool EventSystem::IsPointerOverGameObject(int32_t pointerId) const {
  const auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.data.pointerCurrentRaycast.isValid();
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
  GameObject* old = selected_.get();
  if (old == selected) return;
  // Stored before the callbacks run, so a handler that asks for the selection gets the new one.
  selected_ = selected;
  if (old != nullptr) Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
  if (selected != nullptr) Execute<ISelectHandler>(selected, [](ISelectHandler& h) { h.OnSelect(); });
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) {
  std::vector<RaycastResult> hits;
  int32_t depth = 0;
  // The depth counter runs on from canvas to canvas, which keeps the hits in drawing order over
  // all of them.
  for (const Canvas* c : RenderPass::CanvasOrder()) Detail::RaycastCanvas(*c, screenPosition, depth, hits);
  std::reverse(hits.begin(), hits.end());  // the last drawn is on top
  return hits;
}

void EventSystem::Process() {
  if (!isActiveAndEnabled() || !inputEnabled()) return;
  const auto& touches = Input::touches();
  // A mouse that merely mirrors a touch is left out; otherwise one finger would press twice under
  // two ids.
  const bool mouse = !Input::mouseFromTouch() && Input::mousePresent();
  if (touches.empty() && !mouse && pointers_.empty()) return;
  Canvas::ForceUpdateCanvases();
  Ref<EventSystem> self(this);
  for (const Touch& t : touches) {
    const bool down = t.phase == TouchPhase::Began;
    const bool canceled = t.phase == TouchPhase::Canceled;
    const bool up = t.phase == TouchPhase::Ended || canceled;
    ProcessPointer(t.fingerId, t.position, down, up, canceled, true);
    // A handler called for this touch may have destroyed the system, so the loop can't go on
    // without asking.
    if (!self) return;
  }
  if (mouse) {
    ProcessPointer(kMouseId, Input::mousePosition(), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), false,
                   false);
  }
}

void EventSystem::ProcessPointer(int32_t id, Vector2 position, bool down, bool up, bool canceled, bool isTouch) {
  const bool known = pointers_.contains(id);
  PointerState& state = pointers_[id];
  PointerEventData& data = state.data;
  data.pointerId = id;
  // A pointer seen for the first time has no earlier position, so its delta is zero instead of a
  // jump from the origin.
  data.delta = known ? position - data.position : Vector2::zero();
  data.position = position;
  const std::vector<RaycastResult> hits = RaycastAll(position);
  data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  data.pointerCurrentRaycast.screenPosition = position;
  GameObject* hit = data.pointerCurrentRaycast.gameObject.get();

  // When down and up arrive in the same frame, this block runs and the release below follows
  // directly, so a very short tap still clicks.
  if (down) {
    EnterExit(data, hit);
    Press(data, hit);
    state.pressed = true;
  }
  if (!up) {
    // The mouse hovers without a press, a finger does not. A finger still down after its press was
    // released by ReleaseAll therefore does nothing until it is lifted and put down again.
    if (!isTouch || state.pressed) EnterExit(data, hit);
    if (state.pressed) Drag(data);
    return;
  }
  if (state.pressed) Release(data, hit, canceled);
  state.pressed = false;
  // A lifted finger is nowhere, so it leaves everything it had entered and its state goes. The
  // mouse's entry stays and keeps its last press and position.
  if (isTouch) {
    EnterExit(data, nullptr);
    pointers_.erase(id);
  }
}

void EventSystem::Press(PointerEventData& data, GameObject* hit) {
  data.eligibleForClick = true;
  data.delta = Vector2::zero();
  data.dragging = false;
  data.useDragThreshold = true;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;

  // A press somewhere else ends the current selection (an input field being edited).
  if (selected_.get() != nullptr && GetEventHandler<IPointerClickHandler>(hit) != selected_.get() &&
      GetEventHandler<IPointerDownHandler>(hit) != selected_.get()) {
    SetSelectedGameObject(nullptr);
  }

  GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  GameObject* click = GetEventHandler<IPointerClickHandler>(hit);
  // The objects for down and click may differ, for each is the nearest one with its own handler.
  // If none handles the press, the click object counts as pressed.
  if (pressed == nullptr) pressed = click;
  const float now = Time::unscaledTime();
  // Needs the last press from the same pointer state. For the mouse, presses on one object at 1.0
  // s and 1.2 s count 1 and 2; another at 1.6 s comes 0.4 s later and starts again at 1.
  if (pressed != nullptr && pressed == data.lastPress.get() && now - data.clickTime < kDoubleClickSeconds) {
    ++data.clickCount;
  } else {
    data.clickCount = 1;
  }
  data.clickTime = now;
  data.pointerPress = pressed;
  data.pointerClick = click;
  data.rawPointerPress = hit;
  data.pointerDrag = GetEventHandler<IDragHandler>(hit);
  if (GameObject* drag = data.pointerDrag.get()) {
    Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) {
      h.OnInitializePotentialDrag(data);
    });
  }
}

// Handlers hear up first, then click, then the end of the drag. A click needs the release to lie
// over the same click handler as the press; a cancelled release or one with no hit object gives
// none.
void EventSystem::Release(PointerEventData& data, GameObject* hit, bool canceled) {
  if (GameObject* pressed = data.pointerPress.get()) {
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  }
  GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(hit);
  if (GameObject* click = data.pointerClick.get(); click != nullptr && click == clickHandler &&
                                                   data.eligibleForClick && !canceled) {
    Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
  if (GameObject* drag = data.pointerDrag.get(); drag != nullptr && data.dragging) {
    Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  }
  data.eligibleForClick = false;
  // Must come before the next line, which clears the press that the click count compares with
  // later.
  data.lastPress = data.pointerPress;
  data.pointerPress = nullptr;
  data.pointerClick = nullptr;
  data.rawPointerPress = nullptr;
  data.pointerDrag = nullptr;
  data.dragging = false;
}

void EventSystem::Drag(PointerEventData& data) {
  GameObject* drag = data.pointerDrag.get();
  if (drag == nullptr) return;
  if (!data.dragging) {
    const float threshold = pixelDragThreshold;
    // Compares squares to avoid a root. With a threshold of 10, an offset of (6, 7) gives 85 and
    // waits, while (6, 8) gives 100 and begins the drag. A handler that clears useDragThreshold
    // lets the drag begin without any movement.
    if (data.useDragThreshold && (data.position - data.pressPosition).sqrMagnitude() < threshold * threshold) return;
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
    // The drag takes the pointer from a different pressed object: no click for it.
    if (GameObject* pressed = data.pointerPress.get(); pressed != nullptr && pressed != drag) {
      Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
      data.pointerPress = nullptr;
      data.rawPointerPress = nullptr;
    }
    // If one object handles both click and drag, it stays eligible for the click even after
    // dragging.
    if (data.pointerClick.get() != drag) {
      data.eligibleForClick = false;
      data.pointerClick = nullptr;
    }
  }
  // Read again, because OnBeginDrag may have destroyed or replaced the drag object.
  if ((drag = data.pointerDrag.get()) != nullptr && data.IsPointerMoving()) {
    Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
  }
}

// Hover covers the hit object and all its ancestors. Moving from one button to another in the same
// panel exits the first and enters the second; the panel, as their nearest common ancestor, hears
// nothing. Both lists are complete before any handler runs, and they hold references so that
// objects destroyed on the way are skipped.
void EventSystem::EnterExit(PointerEventData& data, GameObject* hit) {
  GameObject* old = data.pointerEnter.get();
  if (old == hit) return;
  std::vector<GameObject*> newChain;
  for (GameObject* go = hit; go != nullptr; go = Parent(go)) newChain.push_back(go);
  std::vector<Ref<GameObject>> exits;
  for (GameObject* go = old; go != nullptr; go = Parent(go)) {
    if (std::find(newChain.begin(), newChain.end(), go) != newChain.end()) break;
    exits.emplace_back(go);
  }
  GameObject* common = nullptr;
  for (GameObject* go = old; go != nullptr; go = Parent(go)) {
    if (std::find(newChain.begin(), newChain.end(), go) != newChain.end()) {
      common = go;
      break;
    }
  }
  std::vector<Ref<GameObject>> enters;
  for (GameObject* go : newChain) {
    if (go == common) break;
    enters.emplace_back(go);
  }
  data.pointerEnter = hit;
  for (auto& go : exits) {
    if (go) Execute<IPointerExitHandler>(go.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  }
  for (auto& go : enters) {
    if (go) Execute<IPointerEnterHandler>(go.get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
  }
}

void EventSystem::ReleaseAll() {
  // The map is emptied before any handler is called, so a handler that leads back here finds no
  // pointers to release a second time.
  auto pointers = std::move(pointers_);
  pointers_.clear();
  for (auto& [id, state] : pointers) {
    if (state.pressed) Release(state.data, nullptr, true);
    EnterExit(state.data, nullptr);
  }
}

}  // namespace Engine
