/*
 * Fills a vertex list with plain triangles and lets an effect find the graphic beside it.
 */
#include "platform/engine/ui/MeshEffect.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Graphic.h"

namespace Engine {

void VertexHelper::AddQuad(const std::array<Vector3, 4>& corners, Color32 color) {
  // Triangles 0-1-2 and 2-3-0 share a diagonal, whose two corners are written twice.
  for (const int i : {0, 1, 2, 2, 3, 0}) {
    UIVertex v;
    v.position = corners[static_cast<size_t>(i)];
    v.color = color;
    vertices_.push_back(v);
  }
}

Graphic* BaseMeshEffect::graphic() const { return GetComponent<Graphic>(); }

bool BaseMeshEffect::IsActive() const { return enabled() && gameObject()->activeInHierarchy(); }

}  // namespace Engine
