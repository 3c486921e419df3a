#pragma once
// A coloured outline around a UI graphic: the graphic's own vertices are repeated at four
// diagonal offsets (and the four straight ones with `improveOutline`) in the outline colour,
// behind the graphic itself. Outline vertices carry a flag in their third texture set.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/ui/MeshEffect.h"

namespace Harrowind::Effects {

class UIOutline : public Engine::Cloneable<UIOutline, Engine::BaseMeshEffect> {
 public:
  static constexpr int32_t RECT_TRANSFORM_CORNER_COUNT = 4;
  static constexpr float OUTLINE_UV_FLAG = 1.0f;

  bool useGraphicAlpha = true;
  bool improveOutline = true;

  Engine::Color OutlineColour() const { return outlineColour; }
  void SetOutlineColour(Engine::Color value);
  Engine::Vector2 OutlineSize() const { return outlineSize; }
  void SetOutlineSize(Engine::Vector2 value);

  void ModifyMesh(Engine::VertexHelper& vh) override;
  // Turns vertices start..end of the list into outline copies moved by (x, y) and appends the
  // unmoved vertices after the list's end.
  void AddOutlineVerts(std::vector<Engine::UIVertex>& verts, int32_t start, int32_t end, float x, float y) const;


 private:
  Engine::Color outlineColour = Engine::Color::white();
  Engine::Vector2 outlineSize{0.0f, 0.0f};
};

}  // namespace Harrowind::Effects
