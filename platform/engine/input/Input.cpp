/*
 * Turns queued input events into one snapshot of state per frame. Producers push events into a
 * mutex-guarded queue; the frame loop's Input hook runs BeginFrame, which ages the last snapshot,
 * applies deferred events and then the queued ones through Apply until one is refused, and last
 * lets the first touch act as the mouse. The query methods read that snapshot, which has no lock
 * of its own, so they belong on the main thread.
 */
#include "platform/engine/input/Input.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "platform/engine/Debug.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

namespace Engine {
namespace {

// down, up, keysDown, keysUp, touchChanged and text last one frame; buttons, keys and
// mousePosition carry over until something changes them.
struct InputState {
  std::vector<Touch> touches;
  std::set<int32_t> touchChanged;  // fingers that began or ended this frame
  bool buttons[3] = {false, false, false};
  bool down[3] = {false, false, false};
  bool up[3] = {false, false, false};
  Vector2 mousePosition;
  bool realMouse = false;
  bool mouseFromTouch = false;
  std::set<KeyCode> keys, keysDown, keysUp;
  std::string text;
  std::vector<InputEvent> deferred;  // events that belong to the next frame
  // Differs from the first Generation(), so the first EnsureInstalled does not take the hook for
  // already added.
  uint64_t installedGeneration = ~0ull;
};

// Counts runtime resets; a hook added under an older number went to an earlier runtime.
uint64_t& Generation() {
  static uint64_t generation = 0;
  return generation;
}

InputState& State() {
  static InputState state;
  // The static initializer registers the reset handler once, on the first call of State(), however
  // many runtimes follow.
  static const bool hooked = [] {
    Runtime::AddResetHandler([] {
      ++Generation();
      const uint64_t installed = state.installedGeneration;
      state = InputState{};
      state.installedGeneration = installed;
      InputQueue::Clear();
      Input::multiTouchEnabled = true;
      Input::simulateMouseWithTouches = true;
    });
    return true;
  }();
  (void)hooked;
  return state;
}

// A function-local static is built on first use, so a push is possible even before other globals
// are set up.
std::mutex& QueueMutex() {
  static std::mutex m;
  return m;
}
std::vector<InputEvent>& Queue() {
  static std::vector<InputEvent> queue;
  return queue;
}

// The result points into the vector and goes stale once touches grows or shrinks.
Touch* FindTouch(InputState& s, int32_t finger) {
  for (Touch& t : s.touches) {
    if (t.fingerId == finger) return &t;
  }
  return nullptr;
}

bool ValidButton(int32_t b) { return b >= 0 && b < 3; }

// Applies one event; false when it would undo a change made earlier this frame (a release of a
// press that began this frame), so that it waits for the next frame.
bool Apply(InputState& s, const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::Touch: {
      Touch* t = FindTouch(s, e.fingerId);
      if (e.phase == TouchPhase::Began) {
        // A finger that was lifted this frame and goes down again must wait, or its Ended phase
        // would be overwritten before anyone reads it.
        if (s.touchChanged.contains(e.fingerId)) return false;
        if (t == nullptr) {
          s.touches.push_back(Touch{});
          t = &s.touches.back();
        }
        *t = Touch{};
        t->fingerId = e.fingerId;
        t->position = t->rawPosition = e.position;
        t->phase = TouchPhase::Began;
        t->deltaTime = Time::unscaledDeltaTime();
        s.touchChanged.insert(e.fingerId);
        return true;
      }
      // Events for an unknown or already lifted finger count as applied; returning false would
      // hold back everything queued behind them.
      if (t == nullptr || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;
      if (e.phase == TouchPhase::Moved || e.phase == TouchPhase::Stationary) {
        // Deltas add up within a frame: from (0, 0), moves to (5, 0) and then (8, 2) give (5, 0) +
        // (3, 2) = (8, 2).
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        // Began outlasts moves in its own frame, so readers still see the press; an event without
        // real movement leaves a resting touch Stationary.
        if (t->phase != TouchPhase::Began && t->deltaPosition.sqrMagnitude() > 0.0f) t->phase = TouchPhase::Moved;
        return true;
      }
      if (s.touchChanged.contains(e.fingerId)) return false;
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      // The touch stays listed with its final phase until the next BeginFrame removes it.
      t->phase = e.phase;
      s.touchChanged.insert(e.fingerId);
      return true;
    }
    case InputEvent::Type::MouseMove:
      s.realMouse = true;
      s.mousePosition = e.position;
      return true;
    case InputEvent::Type::MouseDown:
      if (!ValidButton(e.button)) return true;
      // A button gets one edge per frame, so a press after a release waits and both are seen.
      if (s.down[e.button] || s.up[e.button]) return false;
      s.realMouse = true;
      s.mousePosition = e.position;
      if (!s.buttons[e.button]) {
        s.buttons[e.button] = true;
        s.down[e.button] = true;
      }
      return true;
    case InputEvent::Type::MouseUp:
      if (!ValidButton(e.button)) return true;
      // Testing down is enough: after a release this frame the button is already up, and another
      // release changes nothing.
      if (s.down[e.button]) return false;
      s.realMouse = true;
      s.mousePosition = e.position;
      if (s.buttons[e.button]) {
        s.buttons[e.button] = false;
        s.up[e.button] = true;
      }
      return true;
    case InputEvent::Type::KeyDown:
      if (s.keysUp.contains(e.key)) return false;
      if (!s.keys.contains(e.key)) {
        s.keys.insert(e.key);
        s.keysDown.insert(e.key);
      }
      return true;
    case InputEvent::Type::KeyUp:
      if (s.keysDown.contains(e.key)) return false;
      // erase returns 0 for a key that was not held, so a stray release reports no key up.
      if (s.keys.erase(e.key) > 0) s.keysUp.insert(e.key);
      return true;
    case InputEvent::Type::Text:
      s.text += e.text;
      return true;
  }
  return true;
}

}  // namespace

bool Input::multiTouchEnabled = true;
bool Input::simulateMouseWithTouches = true;

// The inner block frees the lock before EnsureInstalled, so no runtime code runs under it. Other
// threads only queue, because the hook and the state are unguarded.
void InputQueue::Push(InputEvent event) {
  {
    std::lock_guard lock(QueueMutex());
    Queue().push_back(std::move(event));
  }
  if (MainThread::IsMainThread()) Input::EnsureInstalled();
}

// Appends to out rather than replacing it, which lets BeginFrame keep deferred events ahead of
// newer ones.
void InputQueue::TakeAll(std::vector<InputEvent>& out) {
  std::lock_guard lock(QueueMutex());
  for (auto& e : Queue()) out.push_back(std::move(e));
  Queue().clear();
}

void InputQueue::Clear() {
  std::lock_guard lock(QueueMutex());
  Queue().clear();
}

void Input::EnsureInstalled() {
  InputState& s = State();
  Runtime* runtime = Runtime::Current();
  // Without a runtime nothing is recorded, so a later call can still add the hook.
  if (runtime == nullptr || s.installedGeneration == Generation()) return;
  s.installedGeneration = Generation();
  runtime->AddHook(FramePhase::Input, [] { Input::BeginFrame(); });
}

void Input::BeginFrame() {
  InputState& s = State();
  // Lifted touches have had their frame and go before new events apply, so the same finger can
  // start a fresh touch at the end of the list.
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2::zero();
  }
  s.touchChanged.clear();
  for (int b = 0; b < 3; ++b) s.down[b] = s.up[b] = false;
  s.keysDown.clear();
  s.keysUp.clear();
  s.text.clear();

  std::vector<InputEvent> events;
  // The swap also empties s.deferred, so a refusal below can fill it anew without repeating old
  // events.
  events.swap(s.deferred);
  InputQueue::TakeAll(events);
  bool realMouseEvent = false;
  for (size_t i = 0; i < events.size(); ++i) {
    const auto type = events[i].type;
    // With multi-touch off, events of a nonzero finger are dropped while a different finger heads
    // the list.
    if (type == InputEvent::Type::Touch && !multiTouchEnabled && events[i].fingerId != 0 && !s.touches.empty() &&
        s.touches.front().fingerId != events[i].fingerId) {
      continue;
    }
    if (!Apply(s, events[i])) {
      // Everything from the refused event on waits, which keeps the order: press, release, text
      // gives the press now, and the release and text next frame.
      s.deferred.assign(std::make_move_iterator(events.begin() + static_cast<std::ptrdiff_t>(i)),
                        std::make_move_iterator(events.end()));
      break;
    }
    if (type == InputEvent::Type::MouseMove || type == InputEvent::Type::MouseDown || type == InputEvent::Type::MouseUp) {
      realMouseEvent = true;
    }
  }

  // The first touch stands in for the left mouse button when there is no real mouse at work.
  s.mouseFromTouch = false;
  // A held left button, or its release this frame, keeps the real mouse in charge, so a touch
  // cannot move the pointer in the middle of a drag.
  if (simulateMouseWithTouches && !realMouseEvent && !s.buttons[0] && !s.up[0]) {
    if (!s.touches.empty()) {
      const Touch& t = s.touches.front();
      s.mouseFromTouch = true;
      s.mousePosition = t.position;
      // buttons[0] stays false for a simulated press, which is why GetMouseButton looks at the
      // touch's phase instead.
      if (t.phase == TouchPhase::Began) s.down[0] = true;
      if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) s.up[0] = true;
    }
  }
}

void Input::ResetInputAxes() {
  InputState& s = State();
  // The hook is still on the runtime; forgetting that would let the next EnsureInstalled add a
  // second one and run BeginFrame twice a frame.
  const uint64_t installed = s.installedGeneration;
  s = InputState{};
  s.installedGeneration = installed;
  InputQueue::Clear();
}

int32_t Input::touchCount() { return static_cast<int32_t>(State().touches.size()); }

Touch Input::GetTouch(int32_t index) {
  const auto& touches = State().touches;
  if (index < 0 || index >= static_cast<int32_t>(touches.size())) {
    Debug::LogError("Input::GetTouch: index " + std::to_string(index) + " out of bounds");
    return {};
  }
  return touches[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return State().touches; }

bool Input::GetMouseButton(int32_t button) {
  const InputState& s = State();
  if (!ValidButton(button)) return false;
  if (button == 0 && s.mouseFromTouch) {
    // front() exists here: mouseFromTouch is set only with a touch in the list, and both change
    // together in BeginFrame or a reset.
    const Touch& t = s.touches.front();
    return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
  }
  return s.buttons[button];
}
bool Input::GetMouseButtonDown(int32_t button) { return ValidButton(button) && State().down[button]; }
bool Input::GetMouseButtonUp(int32_t button) { return ValidButton(button) && State().up[button]; }
Vector2 Input::mousePosition() { return State().mousePosition; }
bool Input::mouseFromTouch() { return State().mouseFromTouch; }
bool Input::mousePresent() { return State().realMouse; }

bool Input::GetKey(KeyCode key) { return State().keys.contains(key); }
bool Input::GetKeyDown(KeyCode key) { return State().keysDown.contains(key); }
bool Input::GetKeyUp(KeyCode key) { return State().keysUp.contains(key); }
bool Input::anyKey() {
  const InputState& s = State();
  return !s.keys.empty() || s.buttons[0] || s.buttons[1] || s.buttons[2] || !s.touches.empty();
}
bool Input::anyKeyDown() {
  const InputState& s = State();
  // A touch counts here only through the down[0] it simulates, while anyKey looks at the touches
  // themselves.
  return !s.keysDown.empty() || s.down[0] || s.down[1] || s.down[2];
}
const std::string& Input::inputString() { return State().text; }

void Input::SimulateTouch(int32_t fingerId, TouchPhase phase, Vector2 position) {
  InputEvent e;
  e.type = InputEvent::Type::Touch;
  e.fingerId = fingerId;
  e.phase = phase;
  e.position = position;
  InputQueue::Push(std::move(e));
}

void Input::SimulateMouseMove(Vector2 position) {
  InputEvent e;
  e.type = InputEvent::Type::MouseMove;
  e.position = position;
  InputQueue::Push(std::move(e));
}

void Input::SimulateMouseButton(int32_t button, bool down, Vector2 position) {
  InputEvent e;
  e.type = down ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
  // The number is not checked here; Apply passes over a button outside 0 to 2.
  e.button = button;
  e.position = position;
  InputQueue::Push(std::move(e));
}

void Input::SimulateKey(KeyCode key, bool down) {
  InputEvent e;
  e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
  e.key = key;
  InputQueue::Push(std::move(e));
}

void Input::SimulateText(const std::string& text) {
  InputEvent e;
  e.type = InputEvent::Type::Text;
  e.text = text;
  InputQueue::Push(std::move(e));
}

}  // namespace Engine
