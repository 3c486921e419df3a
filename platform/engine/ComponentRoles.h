#pragma once
// What a component's class takes part in, worked out from the class when the component is added,
// so that the layout and drawing passes, which run over whole branches every frame, test a bit
// instead of casting every component they pass. An object keeps the union of its components'
// roles.
#include <cstdint>
#include <type_traits>

namespace Engine {

class ILayoutElement;
class ILayoutController;
class ILayoutSelfController;
class Graphic;
class Canvas;
class CanvasGroup;
class Mask;
class RectMask2D;
class RectTransform;
class SpriteRenderer;
class Transform;
class Button;
class Toggle;

namespace Role {
enum : uint16_t {
  LayoutElement = 1u << 0,
  LayoutController = 1u << 1,
  LayoutSelfController = 1u << 2,
  Graphic = 1u << 3,
  Canvas = 1u << 4,
  CanvasGroup = 1u << 5,
  Mask = 1u << 6,  // Mask or RectMask2D
  RectTransform = 1u << 7,
  SpriteRenderer = 1u << 8,
  Transform = 1u << 9,
  // Popups and panels gather their buttons and toggles from whole branches when they wake.
  Button = 1u << 10,
  Toggle = 1u << 11,
  Layout = LayoutElement | LayoutController,
};
}  // namespace Role

template <typename T>
constexpr uint16_t RolesOfClass() {
  uint16_t roles = 0;
  if constexpr (std::is_base_of_v<ILayoutElement, T>) roles |= Role::LayoutElement;
  if constexpr (std::is_base_of_v<ILayoutController, T>) roles |= Role::LayoutController;
  if constexpr (std::is_base_of_v<ILayoutSelfController, T>) roles |= Role::LayoutSelfController;
  if constexpr (std::is_base_of_v<Graphic, T>) roles |= Role::Graphic;
  if constexpr (std::is_base_of_v<Canvas, T>) roles |= Role::Canvas;
  if constexpr (std::is_base_of_v<CanvasGroup, T>) roles |= Role::CanvasGroup;
  if constexpr (std::is_base_of_v<Mask, T> || std::is_base_of_v<RectMask2D, T>) roles |= Role::Mask;
  if constexpr (std::is_base_of_v<RectTransform, T>) roles |= Role::RectTransform;
  if constexpr (std::is_base_of_v<SpriteRenderer, T>) roles |= Role::SpriteRenderer;
  if constexpr (std::is_base_of_v<Transform, T>) roles |= Role::Transform;
  if constexpr (std::is_base_of_v<Button, T>) roles |= Role::Button;
  if constexpr (std::is_base_of_v<Toggle, T>) roles |= Role::Toggle;
  return roles;
}

// The role that a component has exactly when its class derives from T, or 0 when T has none of
// its own: a search for such a T tests the bit and casts without asking the type system.
template <typename T>
constexpr uint16_t RoleOfBaseClass() {
  if constexpr (std::is_same_v<T, Graphic>) return Role::Graphic;
  else if constexpr (std::is_same_v<T, Canvas>) return Role::Canvas;
  else if constexpr (std::is_same_v<T, CanvasGroup>) return Role::CanvasGroup;
  else if constexpr (std::is_same_v<T, RectTransform>) return Role::RectTransform;
  else if constexpr (std::is_same_v<T, SpriteRenderer>) return Role::SpriteRenderer;
  else if constexpr (std::is_same_v<T, Transform>) return Role::Transform;
  else if constexpr (std::is_same_v<T, Button>) return Role::Button;
  else if constexpr (std::is_same_v<T, Toggle>) return Role::Toggle;
  else return 0;
}

}  // namespace Engine
