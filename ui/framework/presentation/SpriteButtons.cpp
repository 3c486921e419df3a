/*
 * Turns single touches into presses of sprite buttons and shifts anchored buttons to the real
 * screen's edges. A touch that begins is hit-tested and the button found is remembered; when the
 * touch ends, the test is repeated, and it is a click if the same button is still there. A press
 * ends in TouchCancel, which puts the button back and forgets it, so that the next one can start.
 * Press, release and cancel change a button through SetState, which also swaps its picture.
 */
#include "ui/framework/presentation/SpriteButtons.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/scene2d/Collider2D.h"
#include "platform/engine/scene2d/Physics2D.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"

namespace Harrowind::TQV {

// ---- SpriteButton

void SpriteButton::SetState(EButtonState state) {
  _State = state;
  const auto index = static_cast<size_t>(state);
  if (index < ButtonStateSprites.size() && ButtonStateSprites[index] != nullptr) {
    if (Engine::SpriteRenderer* renderer = sRenderer()) renderer->sprite = ButtonStateSprites[index];
  }
}

void SpriteButton::ButtonDown() {
  if (State() == EButtonState::Up) SetState(EButtonState::Down);
}

void SpriteButton::ButtonUp() {
  if (State() == EButtonState::Down) SetState(EButtonState::Up);
}

// States First to Sixth also fall back to Up here, though ButtonDown and ButtonUp leave them
// alone.
void SpriteButton::ButtonCancel() {
  if (State() != EButtonState::Disabled && State() != EButtonState::Selected) SetState(EButtonState::Up);
}

Engine::SpriteRenderer* SpriteButton::sRenderer() const { return GetComponent<Engine::SpriteRenderer>(); }

// ---- SpriteButtonManager

SpriteButton* SpriteButtonManager::HitObject(Engine::Vector2 inputPos) const {
  const Engine::Camera* camera = Engine::Camera::main();
  if (camera == nullptr) return nullptr;
  const Engine::Vector3 world = camera->ScreenToWorldPoint({inputPos.x, inputPos.y, camera->nearClipPlane});
  Engine::Collider2D* hit = Engine::Physics2D::OverlapPoint({world.x, world.y});
  return hit != nullptr ? hit->GetComponent<SpriteButton>() : nullptr;
}

void SpriteButtonManager::Update() {
  const int32_t touches = Engine::Input::touchCount();
  if (touches == 1) {
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    // Without a remembered button just a beginning touch matters, so a finger that slides onto a
    // button does not press it.
    if (currentButton == nullptr) {
      if (touch.phase == Engine::TouchPhase::Began) TouchDown(touch.position);
    } else if (touch.phase == Engine::TouchPhase::Ended) {
      TouchUp(touch.position);
    } else if (touch.phase == Engine::TouchPhase::Canceled) {
      TouchCancel();
    }
  } else if (touches > 1 && currentButton != nullptr) {
    TouchCancel();
  }
}

void SpriteButtonManager::TouchDown(Engine::Vector2 inputPos) {
  currentButton = HitObject(inputPos);
  // The button found is remembered even when its layer differs; it is then not pressed, and the
  // layer test in TouchUp keeps it from being clicked.
  if (currentButton != nullptr && currentButton->ButtonLayer == ButtonLayer) currentButton->ButtonDown();
}

void SpriteButtonManager::TouchUp(Engine::Vector2 inputPos) {
  SpriteButton* hit = HitObject(inputPos);
  if (hit != nullptr && hit == currentButton.get() && hit->ButtonLayer == ButtonLayer) {
    hit->ButtonUp();
    if (GameData* hub = GameData::Instance(); hub != nullptr && hub->AudioClips != nullptr) {
      hub->AudioClips->PlaySound(EAudioClips::Audio_Button, 0);
    }
  }
  // Runs after a click too: an overridden ButtonUp may have selected or disabled the button, and
  // ButtonCancel keeps those two states.
  TouchCancel();
}

void SpriteButtonManager::TouchCancel() {
  if (SpriteButton* pressed = currentButton.get()) pressed->ButtonCancel();
  currentButton.reset();
}

// ---- UIButtonManager

Engine::Vector2 UIButtonManager::AnchorShift(const UIButton& button, Engine::Vector2 bl, Engine::Vector2 tr) {
  // Each shift is the real edge minus the edge in the layout: a right edge at 2.8125 against 2
  // gives 0.8125, so the button keeps its distance to that edge.
  const float left = bl.x - button.TetheredScreenMin.x;
  const float right = tr.x - button.TetheredScreenMax.x;
  const float bottom = bl.y - button.TetheredScreenMin.y;
  const float top = tr.y - button.TetheredScreenMax.y;
  switch (button.Anchor) {
    case EAnchor::BottomRight: return {right, bottom};
    case EAnchor::Bottom: return {0.0f, bottom};
    case EAnchor::BottomLeft: return {left, bottom};
    case EAnchor::Left: return {left, 0.0f};
    case EAnchor::TopLeft: return {left, top};
    case EAnchor::Top: return {0.0f, top};
    case EAnchor::TopRight: return {right, top};
    case EAnchor::Right: return {right, 0.0f};
    default: return {0.0f, 0.0f};
  }
}

void UIButtonManager::Start() {
  if (UICamera == nullptr) UICamera = Engine::Camera::main();
  if (FindButtonsOnStart) {
    ButtonList.clear();
    for (UIButton* button : FindObjectsOfTypeArray<UIButton>()) ButtonList.emplace_back(button);
  }
  const Engine::Camera* camera = UICamera.get();
  if (camera == nullptr) return;
  const Engine::Vector3 bl = camera->ScreenToWorldPoint({0.0f, 0.0f, 1.0f});
  const Engine::Vector3 tr = camera->ScreenToWorldPoint(
      {static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight()), 1.0f});
  for (const auto& ref : ButtonList) {
    UIButton* button = ref.get();
    if (button == nullptr || button->Anchor == EAnchor::None) continue;
    const Engine::Vector2 shift = AnchorShift(*button, {bl.x, bl.y}, {tr.x, tr.y});
    Engine::Transform* t = button->transform();
    // The shift is added to the present position, so a button listed twice would move twice.
    t->SetLocalPosition(t->localPosition() + Engine::Vector3{shift.x, shift.y, 0.0f});
  }
}

}  // namespace Harrowind::TQV
