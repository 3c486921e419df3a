/*
 * Paints the tutorial overlay straight to the drawing device: a tinted veil with a rectangular
 * gap, and the world objects seen by the highlighter's camera copies. The veil works out its
 * strips anew at each draw from its own rectangle and the hole's. The layer image keeps no list of
 * clones; it reads the highlighter's cameras and picks registered drawables by layer. Both skip
 * the shadow pass.
 */
#include "tutorial/presentation/TutorialOverlayGraphics.h"

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/render/DrawRegistry.h"
#include "platform/engine/render/Drawable.h"
#include "platform/engine/scene2d/Camera.h"
#include "tutorial/data/TutorialManager.h"
#include "tutorial/presentation/TutorialDialog.h"
#include "tutorial/presentation/TutorialHighligher.h"

namespace Harrowind::TQV {

void TutorialVeil::DrawGraphic(const Engine::UiDrawContext& context, Engine::Vector2 offset, const Engine::Color* shadow) const {
  if (shadow != nullptr) return;
  Engine::Rect area = ComputeQuad(context.camera).rect;
  area.x += offset.x;
  area.y += offset.y;
  Engine::Color tint = veilColor * color * currentTint();
  tint.a *= context.alpha;
  if (tint.a <= 0.0f || area.width <= 0.0f || area.height <= 0.0f) return;
  // With no hole the rectangle stays empty and the whole veil is filled below.
  Engine::Rect clear = hole ? hole->ComputeQuad(context.camera).rect : Engine::Rect{};
  // The hole cut to the veil; none when it lies outside.
  const float left = std::max(area.x, clear.x), right = std::min(area.x + area.width, clear.x + clear.width);
  const float low = std::max(area.y, clear.y), high = std::min(area.y + area.height, clear.y + clear.height);
  if (clear.width <= 0.0f || clear.height <= 0.0f || right <= left || high <= low) {
    context.device.FillRect(area, tint);
    return;
  }
  const float top = area.y + area.height, end = area.x + area.width;
  // Four strips surround the hole without overlapping, as overlaps would darken a translucent tint
  // twice. For a veil of 100 by 100 at the origin and a hole {20, 30, 40, 10} they are {0, 0, 100,
  // 30}, {0, 40, 100, 60}, {0, 30, 20, 10} and {60, 30, 40, 10}.
  context.device.FillRect({area.x, area.y, area.width, low - area.y}, tint);
  context.device.FillRect({area.x, high, area.width, top - high}, tint);
  context.device.FillRect({area.x, low, left - area.x, high - low}, tint);
  context.device.FillRect({right, low, end - right, high - low}, tint);
}

void TutorialLayerImage::DrawGraphic(const Engine::UiDrawContext& context, Engine::Vector2, const Engine::Color* shadow) const {
  // The highlighter is looked up while drawing and then remembered, so the image may exist before
  // the manager or its dialog does; until then nothing is drawn.
  if (!highlighter) {
    const TutorialManager* manager = TutorialManager::Instance();
    if (manager != nullptr && manager->dialog) highlighter = manager->dialog->highlighter;
  }
  const TutorialHighligher* source = highlighter.get();
  if (shadow != nullptr || source == nullptr) return;
  std::vector<const Engine::Camera*> cameras;
  for (const auto& [from, copy] : source->clonedCameras)
    if (copy && copy->isActiveAndEnabled()) cameras.push_back(copy.get());
  // Lower depth is painted first and so ends up underneath; cameras of equal depth keep the order
  // in which they were made.
  std::stable_sort(cameras.begin(), cameras.end(), [](const auto* a, const auto* b) { return a->depth < b->depth; });
  for (const Engine::Camera* camera : cameras) {
    std::vector<Engine::WorldDrawable*> drawn;
    for (Engine::WorldDrawable* d : Engine::Detail::RegisteredWorldDrawables()) {
      const int32_t layer = d->ObjectLayer();
      // The range check comes before the shift, which is undefined for 32 or more. Layer 8 passes
      // when bit 8 (256) of the mask is set.
      if (layer >= 0 && layer < 32 && ((static_cast<uint32_t>(camera->cullingMask) >> layer) & 1u) != 0) drawn.push_back(d);
    }
    // The sorting layer decides first and the order within it second; full ties keep the
    // registry's order.
    std::stable_sort(drawn.begin(), drawn.end(), [](const auto* a, const auto* b) {
      return a->SortingLayerValue() != b->SortingLayerValue() ? a->SortingLayerValue() < b->SortingLayerValue()
                                                              : a->SortingOrder() < b->SortingOrder();
    });
    for (Engine::WorldDrawable* d : drawn) d->DrawWorld(context.device, *camera);
  }
}

}  // namespace Harrowind::TQV
