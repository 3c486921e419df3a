#include "ui/framework/presentation/UIOutline.h"

#include <array>

#include "ui/framework/presentation/EffectsPool.h"

namespace Harrowind::Effects {

void UIOutline::SetOutlineColour(Engine::Color value) {
  outlineColour = value;
  if (graphic() != nullptr) SetVerticesDirty();
}

void UIOutline::SetOutlineSize(Engine::Vector2 value) {
  outlineSize = value;
  if (graphic() != nullptr) SetVerticesDirty();
}

void UIOutline::ModifyMesh(Engine::VertexHelper& vh) {
  if (!IsActive()) return;
  std::vector<Engine::UIVertex>* verts = ListPool<Engine::UIVertex>::Get();
  vh.GetUIVertexStream(*verts);
  const auto n = static_cast<int32_t>(verts->size());
  const float sx = outlineSize.x;
  const float sy = outlineSize.y;
  const std::array<Engine::Vector2, 8> offsets{{{sx, sy}, {sx, -sy}, {-sx, sy}, {-sx, -sy}, {sx, 0.0f}, {-sx, 0.0f}, {0.0f, sy}, {0.0f, -sy}}};
  const size_t runs = improveOutline ? 8 : 4;
  for (size_t i = 0; i < runs; ++i) {
    // The graphic's own vertices are always the last n of the list.
    const auto count = static_cast<int32_t>(verts->size());
    AddOutlineVerts(*verts, count - n, count, offsets[i].x, offsets[i].y);
  }
  vh.ReplaceWithStream(*verts);
  ListPool<Engine::UIVertex>::Release(verts);
}

void UIOutline::AddOutlineVerts(std::vector<Engine::UIVertex>& verts, int32_t start, int32_t end, float x, float y) const {
  const size_t needed = verts.size() + static_cast<size_t>(end - start);
  if (verts.capacity() < needed) verts.reserve(needed);
  const Engine::Color32 colour = Engine::Color32(outlineColour);
  for (int32_t i = start; i < end; ++i) {
    // The vertex as it was goes to the end; its outline copy takes its place. The room is
    // reserved, so the reference stays good.
    verts.push_back(verts[static_cast<size_t>(i)]);
    Engine::UIVertex& v = verts[static_cast<size_t>(i)];
    const uint8_t ownAlpha = v.color.a;
    v.position.x += x;
    v.position.y += y;
    v.color = colour;
    if (useGraphicAlpha) v.color.a = static_cast<uint8_t>((static_cast<int32_t>(colour.a) * ownAlpha) / 255);
    v.uv2 = {OUTLINE_UV_FLAG, 0.0f, 0.0f, 0.0f};
  }
}

}  // namespace Harrowind::Effects
