#pragma once
// The engine's scene classes by name only, for headers that hold them by pointer or reference.

namespace Engine {
class Animator;
class Camera;
class GameObject;
class RectTransform;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace Engine
