/*
 * Tracks the enabled canvases and fits screen-space roots to the screen. ForceUpdateCanvases
 * updates the root rectangles before it rebuilds layouts, because resizing a root can mark its
 * branch for that same rebuild. Nested canvases take their camera from the root, and their order
 * too unless they override sorting.
 */
#include "platform/engine/ui/Canvas.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/render/Drawable.h"
#include "platform/engine/render/RenderPass.h"
#include "platform/engine/scene2d/Screen.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Holds plain pointers, so OnDisable must remove a canvas before it goes away; a runtime reset
// empties the list.
std::vector<Canvas*>& Enabled() {
  static std::vector<Canvas*> canvases;
  static const bool hooked = [] {
    Runtime::AddResetHandler([] { canvases.clear(); });
    return true;
  }();
  (void)hooked;
  return canvases;
}

}  // namespace

void Canvas::OnEnable() {
  auto& list = Enabled();
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
  RenderPass::EnsureInstalled();
  EventSystem::EnsureInstalled();
  UpdateRootRect();
  // Its branch may have been waiting for a canvas to be laid out under.
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Canvas::OnDisable() { std::erase(Enabled(), this); }

const std::vector<Canvas*>& Canvas::allCanvases() { return Enabled(); }

void Canvas::SetScaleFactor(float value) {
  // Zero or less is ignored because UpdateRootRect divides by the factor.
  if (value > 0.0f) scaleFactor_ = value;
}

RectTransform* Canvas::rectTransform() const {
  return gameObject()->HasRole(Role::RectTransform) ? static_cast<RectTransform*>(transform()) : nullptr;
}

// Climbs to the top instead of stopping at the first canvas found, so the highest active and
// enabled one wins. With none above, the canvas is its own root.
Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  for (Transform* t = transform()->parent(); t != nullptr; t = t->parent()) {
    if (!t->gameObject()->HasRole(Role::Canvas)) continue;
    for (Canvas* c : t->gameObject()->GetComponents<Canvas>()) {
      if (c->isActiveAndEnabled()) root = c;
    }
  }
  return root;
}

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

int32_t Canvas::renderOrder() const {
  if (overrideSorting) return sortingOrder;
  return rootCanvas()->sortingOrder;
}

const CameraView* Canvas::renderCamera() const {
  const Canvas* root = rootCanvas();
  if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  Component* camera = root->worldCamera.get();
  // An inactive or disabled camera counts as no camera, which makes the canvas lay out in screen
  // pixels.
  if (camera == nullptr || !camera->isActiveAndEnabled()) return nullptr;
  return dynamic_cast<const CameraView*>(camera);
}

void Canvas::UpdateRootRect() {
  RectTransform* rt = rectTransform();
  if (rt == nullptr || !isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
  const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  // An enabled scaler overwrites both values on each update, so a factor set by hand lasts only
  // without one.
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler != nullptr && scaler->enabled()) {
    scaleFactor_ = scaler->ComputeScaleFactor(screen);
    referencePixelsPerUnit = scaler->referencePixelsPerUnit;
  }
  const float scale = scaleFactor_;
  rt->SetAnchorMin(Vector2::zero());
  rt->SetAnchorMax(Vector2::zero());
  rt->SetPivot({0.5f, 0.5f});
  // Size times scale covers the screen: 540x960 at scale 0.5 gives a 1080x1920 rectangle shown at
  // half size.
  rt->SetSizeDelta(screen / scale);
  rt->SetLocalRotation(0.0f);
  const CameraView* camera = renderCamera();
  if (camera == nullptr) {
    rt->SetLocalScale({scale, scale, 1.0f});
    rt->SetPosition({screen.x / 2.0f, screen.y / 2.0f, 0.0f});
    return;
  }
  // This canvas is its own root here, so the camera found above came from its own worldCamera.
  const float z = worldCamera->transform()->position().z + planeDistance;
  const float ppu = camera->ScreenPixelsPerWorldUnit();
  // Converts canvas units to world units: scale 0.5 at 100 screen pixels per world unit gives
  // 0.005.
  const float worldScale = ppu > 0.0f ? scale / ppu : scale;
  rt->SetLocalScale({worldScale, worldScale, 1.0f});
  rt->SetPosition(RectTransformUtility::ScreenToWorldPoint(camera, screen / 2.0f, z));
}

void Canvas::ForceUpdateCanvases() {
  // Root rectangles follow the screen; a change of size marks their branches.
  for (size_t i = 0; i < Enabled().size(); ++i) {
    // Fetched by index, with the size read again each round, so a list that changes during an
    // update leaves no stale iterator.
    Canvas* c = Enabled()[i];
    if (c->isRootCanvas()) c->UpdateRootRect();
  }
  LayoutRebuilder::RebuildMarked();
}

}  // namespace Engine
