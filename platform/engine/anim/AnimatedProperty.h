#pragma once
// Where an animation clip's "alpha" and sprite keys land on an object: a sprite renderer first,
// then (alpha) a canvas group or a UI graphic, (sprite) a UI image; other kinds join by adding a
// handler that answers true when it applied the value to that object.
#include <functional>
#include <string>

namespace Engine {

class GameObject;

class AnimatedProperty {
 public:
  using AlphaHandler = std::function<bool(GameObject& target, float alpha)>;
  using SpriteHandler = std::function<bool(GameObject& target, const std::string& sprite)>;

  static void AddAlphaHandler(AlphaHandler handler);
  static void AddSpriteHandler(SpriteHandler handler);

  // False when nothing on the object took the value.
  static bool ApplyAlpha(GameObject& target, float alpha);
  static bool ApplySprite(GameObject& target, const std::string& sprite);
};

}  // namespace Engine
