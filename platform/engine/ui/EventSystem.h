#pragma once
// Routes pointer input to the UI. Each frame, after the input is read, it finds the topmost
// raycast-target graphic under every pointer (touches, and the mouse's left button when it is a
// real mouse) and sends enter/exit, down, up, click and the drag events to the hit object or its
// nearest ancestor that handles them. A press turns into a drag once the pointer moves
// pixelDragThreshold from where it went down; when the drag is taken by another object than the
// press (a scroll view around a button), the press is cancelled and no click follows.
//
// One event system is current; when a canvas exists and there is none, one is created (kept
// across scenes). SetInputEnabled(false) stops all pointer events (presses in progress are
// released without a click) until input is enabled again.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/EventInterfaces.h"
#include "platform/engine/ui/UiStyle.h"

namespace Engine {

class EventSystem : public Engine::Cloneable<EventSystem, Component> {
 public:
  float pixelDragThreshold = UiStyle::dragThreshold;


  static EventSystem* current();
  // Adds the pointer step to the running frame loop (once per runtime).
  static void EnsureInstalled();

  static void SetInputEnabled(bool enabled);
  static bool inputEnabled();

  // Whether the pointer (-1: the mouse; else a finger id) is over a raycast-target UI graphic.
  bool IsPointerOverGameObject(int32_t pointerId = -1) const;
  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* selected);

  // Every raycast-target graphic under a screen point, topmost first.
  static std::vector<RaycastResult> RaycastAll(Vector2 screenPosition);

  // The object at or above `target` with a handler of type H (enabled, on an active object).
  template <typename H>
  static GameObject* GetEventHandler(GameObject* target) {
    for (GameObject* go = target; go != nullptr; go = Parent(go)) {
      if (HasHandler<H>(go)) return go;
    }
    return nullptr;
  }
  // Calls `call` on each handler of type H on `target`; false when there is none.
  template <typename H, typename F>
  static bool Execute(GameObject* target, F&& call) {
    if (target == nullptr) return false;
    bool any = false;
    Ref<GameObject> keep(target);
    for (Component* c : target->components()) {
      if (!keep) break;
      auto* handler = dynamic_cast<H*>(c);
      if (handler == nullptr || !c->isActiveAndEnabled()) continue;
      any = true;
      call(*handler);
    }
    return any;
  }
  // Calls the nearest handler of type H at or above `target`, and returns its object.
  template <typename H, typename F>
  static GameObject* ExecuteHierarchy(GameObject* target, F&& call) {
    GameObject* handler = GetEventHandler<H>(target);
    if (handler != nullptr) Execute<H>(handler, call);
    return handler;
  }

  // The frame's pointer step (the frame loop calls it).
  void Process();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct PointerState {
    PointerEventData data;
    bool pressed = false;
  };
  template <typename H>
  static bool HasHandler(GameObject* go) {
    for (Component* c : go->components()) {
      if (dynamic_cast<H*>(c) != nullptr && c->isActiveAndEnabled()) return true;
    }
    return false;
  }
  static GameObject* Parent(GameObject* go);
  static void FrameStep();

  void ProcessPointer(int32_t id, Vector2 position, bool down, bool up, bool canceled, bool isTouch);
  void Press(PointerEventData& data, GameObject* hit);
  void Release(PointerEventData& data, GameObject* hit, bool canceled);
  void Drag(PointerEventData& data);
  void EnterExit(PointerEventData& data, GameObject* hit);
  void ReleaseAll();

  std::map<int32_t, PointerState> pointers_;
  Ref<GameObject> selected_;
};

}  // namespace Engine
