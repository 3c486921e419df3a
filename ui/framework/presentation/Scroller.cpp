/*
 * Scrolls a two-row strip of sprite buttons sideways, using a small set of pooled buttons that are
 * moved from one end to the other. Awake fills the pool and fixes the layout sizes, which Start
 * needs to place the first buttons. Update turns touches into presses or drags, and drags go to
 * Scroll, which limits the movement, shifts the shown buttons and recycles columns. The distance
 * travelled is scrollIntervalSize * scrollInterval - scrollPosition, so a column step must change
 * the last two together. A zero lastMousePos means that no previous point is known.
 */
#include "ui/framework/presentation/Scroller.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/scene2d/Collider2D.h"
#include "platform/engine/scene2d/Physics2D.h"
#include "platform/engine/scene2d/Screen.h"
#include "platform/engine/scene2d/SpriteRenderer.h"

namespace Harrowind::TQV {

namespace {

float RendererWidth(const Engine::GameObject* object) {
  const auto* renderer = object != nullptr ? object->GetComponent<Engine::SpriteRenderer>() : nullptr;
  return renderer != nullptr ? renderer->WorldSize().x : 0.0f;
}

}  // namespace

Engine::Vector3 Scroller::WorldPointOf(Engine::Vector2 pixel) {
  const Engine::Camera* camera = Engine::Camera::main();
  // Without a main camera the result is zero, which Update reads as no known point.
  if (camera == nullptr) return Engine::Vector3::zero();
  return camera->ScreenToWorldPoint({pixel.x, pixel.y, 0.0f});
}

Engine::Vector3 Scroller::LayoutPosition(float column, int32_t row) const {
  const float x = 2.0f * offsetX + buttonSize.x / 2.0f + column * scrollIntervalSize + scrollPosition;
  const float y = row == 0 ? offsetY + spacingY + buttonSize.y / 2.0f : offsetY - buttonSize.y / 2.0f;
  return {x, y, 0.0f};
}

void Scroller::Awake() {
  const Engine::Camera* camera = Engine::Camera::main();
  float left = 0.0f;
  float right = 0.0f;
  if (camera != nullptr) {
    left = camera->ScreenToWorldPoint({0.0f, 0.0f, 1.0f}).x;
    right = camera->ScreenToWorldPoint(
                      {static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height()), 1.0f})
                .x;
  }

  for (int32_t i = 0; i < poolSize && !ButtonPrefab.empty(); ++i) {
    Engine::GameObject* made = Instantiate(ButtonPrefab, transform());
    auto* button = made != nullptr ? made->GetComponent<SpriteButton>() : nullptr;
    if (button == nullptr) continue;
    if (buttons.empty()) {
      const auto* renderer = button->sRenderer();
      const Engine::Vector2 size = renderer != nullptr ? renderer->WorldSize() : Engine::Vector2{};
      buttonSize = {size.x, size.y, 0.0f};
    }
    buttons.emplace_back(button);
  }

  float e = 1.0f;
  if (ScaleToScreenWidth) {
    // Three columns and four gaps are made to fill the view: 24 / (1 + 3 * (4 + 1)) = 1.5 for a
    // view 24 wide, buttons of 4 and gaps of 1.
    e = (right - left) / (spacingX + 3.0f * (buttonSize.x + spacingX));
    offsetY *= e;
    offsetX *= e;
    spacingX *= e;
    spacingY *= e;
    buttonSize = buttonSize * e;
  }

  Engine::Transform* own = transform();
  Engine::Vector3 local = own->localPosition();
  local.x = left + padding;
  own->SetLocalPosition(local);

  // Taken after the scaling above, because this is the step by which columns are placed and
  // scrollInterval counts.
  scrollIntervalSize = buttonSize.x + spacingX;

  if (!ScrollbarPrefab.empty()) scrollbar = Instantiate(ScrollbarPrefab);
  if (Engine::GameObject* knob = scrollbar.get()) {
    Engine::Transform* t = knob->transform();
    t->SetLocalScale(t->localScale() * e);
    scrollbarMin = left + spacingX + padding;
    // Measured after the knob is scaled; its width is taken off because its position is treated as
    // its left edge.
    scrollbarMax = right - spacingX - RendererWidth(knob) - padding;
    scrollSize = scrollbarMax - scrollbarMin;
    const Engine::Vector3 at = own->position();
    t->SetPosition({scrollbarMin, at.y - (buttonSize.y + spacingY), at.z});
    t->SetParent(own, true);
  }

  if (Engine::GameObject* mask = MaskLeft.get()) {
    Engine::Transform* t = mask->transform();
    const Engine::Vector3 p = t->position();
    t->SetPosition({left - RendererWidth(mask) + MaskPadding, p.y, p.z});
  }
  if (Engine::GameObject* mask = MaskRight.get()) {
    Engine::Transform* t = mask->transform();
    const Engine::Vector3 p = t->position();
    t->SetPosition({right - MaskPadding, p.y, p.z});
  }
}

void Scroller::Start() {
  // Integer division: 12 buttons with 8 shown give (12 - 8 + 3) / 2 = 3 steps, and a count far
  // below activeSize is held at 0.
  scrollIntervalMax = std::max(0, (buttonCount - activeSize + 3) / 2);
  const int32_t shown = std::min(buttonCount, activeSize);
  for (int32_t d = 0; d < shown; ++d) {
    ActivatePoolButton(LayoutPosition(static_cast<float>(d / 2), d % 2), static_cast<int32_t>(activeButtons.size()), d);
  }
}

// Takes the front of the pool, while released buttons join the back; with an empty pool nothing is
// shown. insertIndex is clamped to the list, and activeButtons must stay ordered by column from
// left to right, because Scroll recycles from its two ends.
void Scroller::ActivatePoolButton(Engine::Vector3 localPosition, int32_t insertIndex, int32_t /*dataIndex*/) {
  if (buttons.empty() || buttons.front() == nullptr) return;
  SpriteButton* button = buttons.front().get();
  button->transform()->SetLocalPosition(localPosition);
  button->gameObject()->SetActive(true);
  const auto at = std::min<size_t>(static_cast<size_t>(std::max(insertIndex, 0)), activeButtons.size());
  activeButtons.insert(activeButtons.begin() + static_cast<std::ptrdiff_t>(at), Engine::Ref<SpriteButton>(button));
  buttons.erase(buttons.begin());
}

void Scroller::ReleasePoolButton(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= activeButtons.size()) return;
  // A copy, since the entry it comes from is erased below.
  Engine::Ref<SpriteButton> button = activeButtons[static_cast<size_t>(index)];
  if (button != nullptr) button->gameObject()->SetActive(false);
  buttons.push_back(button);
  activeButtons.erase(activeButtons.begin() + index);
}

bool Scroller::hasButton(const SpriteButton* button) const {
  return button != nullptr && std::any_of(activeButtons.begin(), activeButtons.end(),
                                          [button](const auto& shown) { return shown.get() == button; });
}

Engine::GameObject* Scroller::HitObject(Engine::Vector2 inputPos) const {
  const Engine::Camera* camera = Engine::Camera::main();
  if (camera == nullptr) return nullptr;
  const Engine::Vector3 world = camera->ScreenToWorldPoint({inputPos.x, inputPos.y, camera->nearClipPlane});
  Engine::Collider2D* hit = Engine::Physics2D::OverlapPoint({world.x, world.y});
  return hit != nullptr ? hit->gameObject() : nullptr;
}

void Scroller::Update() {
  const int32_t touches = Engine::Input::touchCount();
  if (isScrolling) {
    if (lastMousePos != Engine::Vector3::zero()) {
      const Engine::Vector3 p = touches == 1 ? WorldPointOf(Engine::Input::GetTouch(0).position) : lastMousePos;
      const Engine::Vector3 movement = p - lastMousePos;
      lastMousePos = p;
      Scroll(movement);
    } else if (touches == 1) {
      lastMousePos = WorldPointOf(Engine::Input::GetTouch(0).position);
    }
  } else if (currentButton != nullptr && lastMousePos != Engine::Vector3::zero() && touches == 1) {
    const Engine::Vector3 p = WorldPointOf(Engine::Input::GetTouch(0).position);
    if (std::fabs(p.x - lastMousePos.x) > scrollStartDistance) {
      // Must come first, since it clears lastMousePos and isScrolling, which are set below for the
      // drag.
      TouchCancel();
      // Under a tutorial the press is given up but the strip stays put.
      if (!tutorialDialog.running()) {
        lastMousePos = p;
        isScrolling = true;
      }
    }
  }

  // Phases are handled after the movement, so the last drag step is applied before TouchUp clears
  // the state.
  if (touches == 1) {
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    switch (touch.phase) {
      case Engine::TouchPhase::Began:
        if (currentButton == nullptr) TouchDown(touch.position);
        break;
      case Engine::TouchPhase::Ended:
        if (currentButton != nullptr || isScrolling) TouchUp(touch.position);
        TouchCancel();
        break;
      case Engine::TouchPhase::Canceled:
        TouchCancel();
        break;
      default:
        break;
    }
  } else if (touches > 1) {
    TouchCancel();
  }
}

void Scroller::TouchDown(Engine::Vector2 inputPos) {
  Engine::GameObject* hit = HitObject(inputPos);
  if (hit == nullptr) return;
  if (tutorialDialog.running() && !(tutorialDialog.ObjectHighlighted && tutorialDialog.ObjectHighlighted(hit->name))) {
    return;
  }
  if (auto* button = hit->GetComponent<SpriteButton>()) {
    // Buttons outside the shown list are ignored and do not start a drag either.
    if (!hasButton(button)) return;
    currentButton = button;
    button->ButtonDown();
    lastMousePos = WorldPointOf(inputPos);
    return;
  }
  if (hit->GetComponent<Scroller>() == this) {
    // No point is recorded here; the next Update stores the first one and the strip moves from the
    // one after.
    isScrolling = true;
  } else if (hit == scrollbar.get()) {
    isScrolling = true;
    isScrollbaring = true;
  }
}

void Scroller::TouchUp(Engine::Vector2 inputPos) {
  if (!isScrolling) {
    Engine::GameObject* hit = HitObject(inputPos);
    auto* button = hit != nullptr ? hit->GetComponent<SpriteButton>() : nullptr;
    // ButtonUp goes only to the button that was pressed, and before TouchCancel, which then also
    // sends it ButtonCancel and forgets it.
    if (button != nullptr && button == currentButton.get()) button->ButtonUp();
  }
  TouchCancel();
}

void Scroller::TouchCancel() {
  lastMousePos = Engine::Vector3::zero();
  isScrolling = false;
  isScrollbaring = false;
  if (SpriteButton* pressed = currentButton.get()) pressed->ButtonCancel();
  currentButton.reset();
}

float Scroller::KnobX() const {
  const Engine::GameObject* knob = scrollbar.get();
  return knob != nullptr ? knob->transform()->position().x : scrollbarMin;
}

void Scroller::SetKnobX(float x) {
  Engine::GameObject* knob = scrollbar.get();
  if (knob == nullptr) return;
  Engine::Vector3 p = knob->transform()->position();
  p.x = x;
  knob->transform()->SetPosition(p);
}

void Scroller::UpdateScrollBar() {
  // Share of the full travel: with step 5, interval 2, position -1 and 4 steps it is (10 + 1) / 20
  // = 0.55. Having no steps gives 0 and avoids a division by zero.
  const float t = scrollIntervalMax < 1 ? 0.0f
                                        : (scrollIntervalSize * static_cast<float>(scrollInterval) - scrollPosition) /
                                              (scrollIntervalSize * static_cast<float>(scrollIntervalMax));
  SetKnobX(std::clamp(t * scrollSize + scrollbarMin, scrollbarMin, std::max(scrollbarMin, scrollbarMax)));
}

void Scroller::Scroll(Engine::Vector3 movement) {
  float m = movement.x;
  const auto interval = static_cast<float>(scrollInterval);
  const auto intervalMax = static_cast<float>(scrollIntervalMax);

  if (isScrollbaring) {
    const float knob = scrollIntervalMax == 0
                           ? scrollbarMin
                           : std::clamp(KnobX() + m, scrollbarMin, std::max(scrollbarMin, scrollbarMax));
    SetKnobX(knob);
    const float fraction = scrollSize > 0.0f ? (knob - scrollbarMin) / scrollSize : 0.0f;
    // Wanted travel less present travel; the strip moves against the knob, hence the minus sign
    // below. Half way along 4 steps of 5 is 10, so from 11 X is -1 and m is 1.
    const float X = fraction * scrollIntervalSize * intervalMax - (scrollIntervalSize * interval - scrollPosition);
    m = -std::floor(X * 100.0f) / 100.0f;
  }

  const float moved = scrollIntervalSize * interval - scrollPosition;
  // Stops just past the start: from a travel of 0.2 a movement of 0.5 becomes 0.19 and leaves
  // 0.01.
  if (moved - m < 0.0f) m = moved - 0.01f;

  if (scrollPosition + m < 0.0f && scrollIntervalSize > 0.0f &&
      interval - std::floor((scrollPosition + m) / scrollIntervalSize) > intervalMax) {
    // Lands on the full travel: with step 5, interval 3 of 4 and position -4, an m of -2 would
    // pass the end, so m becomes -1 and the travel 15 + 5 = 20.
    m = -scrollPosition - scrollIntervalSize * (intervalMax - interval);
  }

  if (!isScrollbaring) UpdateScrollBar();

  scrollPosition += m;
  for (const auto& shown : activeButtons) {
    if (SpriteButton* button = shown.get()) {
      Engine::Transform* t = button->transform();
      t->SetLocalPosition(t->localPosition() + Engine::Vector3{m, 0.0f, 0.0f});
    }
  }

  if (scrollIntervalSize <= 0.0f) return;
  if (scrollPosition / scrollIntervalSize < -1.0f) {
    const auto steps = static_cast<int32_t>(-scrollPosition / scrollIntervalSize);
    for (int32_t i = 0; i < steps; ++i) {
      // The last step changes the counters without swapping buttons; the way back skips the swap
      // for the same step, so the two directions stay in balance.
      if (scrollInterval != scrollIntervalMax - 1) {
        for (int r = 0; r < 2; ++r) {
          if (!activeButtons.empty()) ReleasePoolButton(0);
        }
        const float column = static_cast<float>(activeSize) * 0.5f;
        const int32_t data = activeSize + 2 * scrollInterval;
        ActivatePoolButton(LayoutPosition(column, 0), static_cast<int32_t>(activeButtons.size()), data);
        ActivatePoolButton(LayoutPosition(column, 1), static_cast<int32_t>(activeButtons.size()), data + 1);
      }
      scrollInterval += 1;
      scrollPosition += scrollIntervalSize;
    }
  } else if (scrollPosition > 0.0f && scrollInterval >= 1) {
    const int32_t steps = static_cast<int32_t>(std::floor(scrollPosition / scrollIntervalSize)) + 1;
    for (int32_t i = 0; i < steps; ++i) {
      const int32_t before = scrollInterval;
      // Unlike the forward case the step comes first, because the buttons are placed as column 0
      // of the new position: 2 with step 5 becomes -3.
      scrollPosition -= scrollIntervalSize;
      scrollInterval -= 1;
      if (before != scrollIntervalMax) {
        for (int r = 0; r < 2; ++r) {
          if (!activeButtons.empty()) ReleasePoolButton(static_cast<int32_t>(activeButtons.size()) - 1);
        }
        ActivatePoolButton(LayoutPosition(0.0f, 0), 0, 2 * scrollInterval);
        ActivatePoolButton(LayoutPosition(0.0f, 1), 1, 2 * scrollInterval + 1);
      }
    }
  }
}

}  // namespace Harrowind::TQV
