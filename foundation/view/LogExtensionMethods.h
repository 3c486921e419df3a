#pragma once
// Coloured log lines and scene-tree helpers: a search by name, get-or-add of a component, layer
// changes over a subtree and setters of single local position components.
#include <cstdint>
#include <string_view>

#include "foundation/view/Colors.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/system/Format.h"

namespace Harrowind::module::extension {

class LogExtensionMethods {
 public:
  // One engine log line: the formatted text in a colour tag.
  template <typename... Args>
  static void LogFormatColor(const void* target, ColorType color, std::string_view format, const Args&... args) {
    (void)target;
    Engine::Debug::Log(System::Format("<color={0}>{1}</color>", ColorName(color), System::Format(format, args...)));
  }
  template <typename... Args>
  static void LogFormat(const void* target, ColorType color, std::string_view format, const Args&... args) {
    LogFormatColor(target, color, format, args...);
  }
  static void Log(const void* target, ColorType color, std::string_view arg);

  // The node itself first, then each child's subtree in order: the first of that object name.
  static Engine::Transform* Search(Engine::Transform* target, std::string_view name);
  // The child object's component of type T, added when it has none.
  template <typename T>
  static T* GetOrAddComponent(Engine::Component* child) {
    if (child == nullptr) return nullptr;
    if (T* found = child->GetComponent<T>()) return found;
    return child->gameObject()->AddComponent<T>();
  }
  // Every descendant's layer (not the node's own), each child before its subtree.
  static void RecursivelyChangeLayer(Engine::Transform* trans, int32_t layer);

  static void SetLocalPosX(Engine::Transform* t, float x);
  static void SetLocalPosY(Engine::Transform* t, float y);
  static void SetLocalPosZ(Engine::Transform* t, float z);
  static void SetLocalPosXY(Engine::Transform* t, float x, float y);
  static void SetLocalPosYZ(Engine::Transform* t, float y, float z);
  static void SetLocalPosXZ(Engine::Transform* t, float x, float z);
};

}  // namespace Harrowind::module::extension

namespace Harrowind {
using module::extension::LogExtensionMethods;
}  // namespace Harrowind
