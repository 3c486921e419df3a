#pragma once
// The older touch UI: sprite buttons in the world, pressed and released by single touches that
// are hit-tested against their colliders, and managers that pin buttons to the screen edges.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/ui/Sprite.h"

namespace Engine {
class Camera;
class SpriteRenderer;
}  // namespace Engine

namespace Harrowind::TQV {

class SpriteButton : public Engine::Cloneable<SpriteButton, Engine::MonoBehaviour> {
 public:
  enum class EButtonState : int32_t {
    Up = 0, Down = 1, Disabled = 2, Selected = 3, First = 4, Second = 5, Third = 6, Fourth = 7, Fifth = 8, Sixth = 9
  };

  int32_t ButtonLayer = 0;
  // Indexed by state; a state without a sprite keeps the picture shown.
  std::vector<std::shared_ptr<const Engine::Sprite>> ButtonStateSprites;

  virtual EButtonState State() const { return _State; }
  virtual void SetState(EButtonState state);
  virtual void ButtonDown();
  virtual void ButtonUp();
  // Disabled and selected buttons keep their state.
  virtual void ButtonCancel();

  Engine::SpriteRenderer* sRenderer() const;


 protected:
  EButtonState _State = EButtonState::Up;
};

class UIButtonManager;

class UIButton : public Engine::Cloneable<UIButton, SpriteButton> {
 public:
  enum class EAnchor : int32_t {
    None = 0, BottomRight = 1, Bottom = 2, BottomLeft = 3, Left = 4, TopLeft = 5, Top = 6, TopRight = 7, Right = 8
  };

  EAnchor Anchor = EAnchor::None;
  // The world corners of the screen the button was laid out against.
  Engine::Vector2 TetheredScreenMin;
  Engine::Vector2 TetheredScreenMax;

};

class SpriteButtonManager : public Engine::MonoBehaviour {
 public:
  int32_t ButtonLayer = 0;
  Engine::Ref<SpriteButton> currentButton;

  virtual void TouchDown(Engine::Vector2 inputPos);
  virtual void TouchUp(Engine::Vector2 inputPos);
  virtual void TouchCancel();
  // The button whose collider lies under the pixel position, nearest first; null when none.
  SpriteButton* HitObject(Engine::Vector2 inputPos) const;

  std::unique_ptr<Engine::Component> Clone() const override {
    return std::make_unique<SpriteButtonManager>(*this);
  }

 protected:
  void Update() override;
};

class UIButtonManager : public Engine::Cloneable<UIButtonManager, SpriteButtonManager> {
 public:
  using EAnchor = UIButton::EAnchor;

  std::vector<Engine::Ref<UIButton>> ButtonList;
  bool FindButtonsOnStart = false;
  Engine::Ref<Engine::Camera> UICamera;

  template <typename T>
  static T* FindObjectOfTypeSingle() {
    return Engine::Object::FindObjectOfType<T>();
  }
  template <typename T>
  static std::vector<T*> FindObjectsOfTypeArray() {
    return Engine::Object::FindObjectsOfType<T>();
  }

  // How far an anchored button moves for the screen corners bl and tr.
  static Engine::Vector2 AnchorShift(const UIButton& button, Engine::Vector2 bl, Engine::Vector2 tr);


 protected:
  void Start() override;
};

}  // namespace Harrowind::TQV
