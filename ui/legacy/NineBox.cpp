/*
 * Builds a frame of sprites once, in Start: nine child renderers are created, the top and bottom
 * edges are optionally scaled to the screen, and the pieces are then placed one after another. The
 * order matters, because each placement reads the measured bounds of pieces placed before it.
 * Layout runs with the frame moved to the world origin, so that world bounds can serve as local
 * positions, and the frame is moved back at the end. A second, independent component sets a logo's
 * height from the screen's aspect ratio.
 */
#include "ui/legacy/NineBox.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/scene2d/Screen.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/engine/ui/RectTransform.h"

// The names follow the order of EBox and also become the names of the child objects. A value
// outside the nine pieces, a negative one included, gives "Count", since the cast turns negatives
// into large indexes.
const char* NineBox::Name(EBox kind) {
  static const char* const kNames[] = {"TopLeft", "Top",  "TopRight", "BottomLeft", "Bottom",
                                       "BottomRight", "Left", "Right", "Center"};
  const auto index = static_cast<size_t>(kind);
  return index < 9 ? kNames[index] : "Count";
}

// All four corners go through the transform, so a turned piece gets the box around its turned
// shape: a 1 x 1 sprite turned by 45 degrees measures about 1.41 across. A piece without a sprite
// gives a box of no size at its position. The piece itself must not be null.
NineBox::Bounds NineBox::Measure(const Engine::SpriteRenderer* piece) {
  const Engine::Transform* at = piece->transform();
  if (piece->sprite == nullptr) {
    const Engine::Vector3 p = at->position();
    return {p, p};
  }
  const Engine::Vector2 size = piece->sprite->worldSize();
  const Engine::Vector2 pivot = piece->sprite->pivot;
  const float x0 = -size.x * pivot.x, y0 = -size.y * pivot.y;
  // The box starts inside out, so the first corner replaces every bound.
  Bounds box{{INFINITY, INFINITY, INFINITY}, {-INFINITY, -INFINITY, -INFINITY}};
  for (const Engine::Vector3 corner : {Engine::Vector3{x0, y0, 0}, Engine::Vector3{x0 + size.x, y0, 0},
                                       Engine::Vector3{x0, y0 + size.y, 0}, Engine::Vector3{x0 + size.x, y0 + size.y, 0}}) {
    const Engine::Vector3 w = at->TransformPoint(corner);
    box.min = {std::min(box.min.x, w.x), std::min(box.min.y, w.y), std::min(box.min.z, w.z)};
    box.max = {std::max(box.max.x, w.x), std::max(box.max.y, w.y), std::max(box.max.z, w.z)};
  }
  return box;
}

bool NineBox::Has(EBox kind) const {
  const Engine::SpriteRenderer* piece = Piece(kind);
  return piece != nullptr && piece->sprite != nullptr;
}

// Shifts the piece by the gap between its measured corner and the target, which works for any
// pivot. With the box starting at x = -0.5, a local x of 0 and a target of 1, the new local x is
// 1.5 and the box starts at 1. World and local units must agree here, hence the frame at the
// origin during layout.
void NineBox::Place(EBox kind, float x, float y) {
  Engine::SpriteRenderer* piece = Piece(kind);
  if (piece == nullptr || piece->sprite == nullptr) return;
  const Bounds box = Measure(piece);
  Engine::Transform* at = piece->transform();
  const Engine::Vector3 local = at->localPosition();
  at->SetLocalPosition({local.x + x - box.min.x, local.y + y - box.min.y, local.z - box.min.z});
}

void NineBox::Start() {
  Engine::Transform* frame = transform();
  const Engine::Vector3 home = frame->position();
  frame->SetPosition({0, 0, 0});

  struct Source {
    const SpriteRef* sprite;
    Engine::Vector3 scale, rot;
  };
  // The rows must stay in the order of EBox, because the loop below uses one index for both.
  const Source sources[8] = {{&TopLeft, TopLeft_Scale, TopLeft_Rot},       {&Top, Top_Scale, Top_Rot},
                             {&TopRight, TopRight_Scale, TopRight_Rot},    {&BottomLeft, BottomLeft_Scale, BottomLeft_Rot},
                             {&Bottom, Bottom_Scale, Bottom_Rot},          {&BottomRight, BottomRight_Scale, BottomRight_Rot},
                             {&Left, Left_Scale, Left_Rot},                {&Right, Right_Scale, Right_Rot}};
  for (size_t i = 0; i < 9; ++i) {
    const auto kind = static_cast<EBox>(i);
    Engine::GameObject* go = Engine::GameObject::Create(Name(kind));
    go->transform()->SetParent(frame, true);
    go->layer = gameObject()->layer;
    auto* piece = go->AddComponent<Engine::SpriteRenderer>();
    pieces[i] = piece;
    // The centre has no scale or rotation of its own; it is scaled later to fill the gap between
    // the corners.
    if (i < 8) {
      piece->sprite = *sources[i].sprite;
      go->transform()->SetLocalScale(sources[i].scale);
      go->transform()->SetLocalEulerAngles(sources[i].rot);
    } else {
      piece->sprite = Center;
    }
    // A piece without a picture would make the sizes below divide by zero: the frame is built
    // from the rest.
    if (piece->sprite == nullptr) Engine::Debug::LogWarning(std::string("NineBox: no sprite for ") + Name(kind));
  }

  const bool stretch = ExtendToScreenWidth && MainCam != nullptr;
  float left = 0.0f;
  if (stretch) {
    left = MainCam->ScreenToWorldPoint({0.0f, 0.0f, 1.0f}).x;
    const float right = MainCam->ScreenToWorldPoint({static_cast<float>(Engine::Screen::width()),
                                                     static_cast<float>(Engine::Screen::height()), 1.0f})
                            .x;
    const float corners = (Has(EBox::BottomLeft) ? Measure(Piece(EBox::BottomLeft)).width() : 0.0f) +
                          (Has(EBox::BottomRight) ? Measure(Piece(EBox::BottomRight)).width() : 0.0f);
    // With 10 units across, a padding of 0.5 and corners 1 wide, each edge gets 10 - 1 - 2 = 7.
    const float w = right - left - 2.0f * Padding - corners;
    for (EBox edge : {EBox::Bottom, EBox::Top}) {
      if (!Has(edge)) continue;
      const float natural = Measure(Piece(edge)).width();
      if (natural <= 0.0f) continue;
      Engine::Transform* at = Piece(edge)->transform();
      Engine::Vector3 scale = at->localScale();
      // The measured width already contains the template's scale, so the factor is multiplied in
      // rather than assigned.
      scale.x *= w / natural;
      at->SetLocalScale(scale);
    }
  }

  // Missing pieces count as empty boxes at the origin.
  auto box = [this](EBox kind) { return Has(kind) ? Measure(Piece(kind)) : Bounds{}; };
  // The box lambda measures at the moment of the call, so a piece has to be placed before another
  // one reads its bounds.
  Place(EBox::BottomLeft, 0, 0);
  Place(EBox::Left, 0, box(EBox::BottomLeft).max.y);
  Place(EBox::TopLeft, 0, box(EBox::Left).max.y);
  Place(EBox::Bottom, box(EBox::BottomLeft).max.x, 0);
  Place(EBox::BottomRight, box(EBox::Bottom).max.x, 0);
  Place(EBox::Right, box(EBox::Bottom).max.x, box(EBox::BottomRight).max.y);
  Place(EBox::TopRight, box(EBox::Bottom).max.x, box(EBox::Right).max.y);
  Place(EBox::Top, box(EBox::TopLeft).max.x, box(EBox::Left).max.y);
  if (Has(EBox::Center)) {
    const Bounds centre = Measure(Piece(EBox::Center));
    const Bounds bl = box(EBox::BottomLeft), tr = box(EBox::TopRight);
    if (centre.width() > 0.0f && centre.height() > 0.0f) {
      // The gap runs from the bottom-left piece's inner corner to the top-right piece's inner
      // corner. Scaling comes before Place because it can move the min corner.
      Piece(EBox::Center)->transform()->SetLocalScale(
          {(tr.min.x - bl.max.x) / centre.width(), (tr.min.y - bl.max.y) / centre.height(), 1.0f});
    }
    Place(EBox::Center, bl.max.x, bl.max.y);
  }

  frame->SetPosition(home);
  // When stretched, the frame's x comes from the screen's left edge and its own x is dropped; y
  // and z are kept.
  if (stretch) frame->SetPosition({left + Padding, home.y, home.z});
}

// The ratio is rounded to hundredths before the limits are tested, and both limits are inclusive.
// 1080 x 1920 gives 0.5625, rounded to 0.56, so -200; 1080 x 2160 gives exactly 0.5, so -280.
float HomeBGLogoPlacement::LogoY(int32_t screenWidth, int32_t screenHeight) {
  const float ratio = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  const float aspect = std::nearbyint(ratio * 100.0f) / 100.0f;  // halves to even under the default mode
  if (aspect <= 0.5f) return -280.0f;
  if (aspect <= 0.7f) return -200.0f;
  return -160.0f;
}

void HomeBGLogoPlacement::Awake() {
  auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
  if (rect == nullptr) return;
  // The logo's anchored x is set to 0 along with its height.
  rect->SetAnchoredPosition({0.0f, LogoY(Engine::Screen::width(), Engine::Screen::height())});
}
