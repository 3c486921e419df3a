#pragma once
// The UI mesh-effect hook: a component beside a graphic receives the graphic's vertex stream
// (triangles, six vertices per quad) before it is drawn and may rewrite it. The window back end
// draws no free triangles: it draws the rewritten stream as copies of the graphic, one per block
// of the graphic's own vertex count, each moved by its block's first position and drawn in that
// vertex's colour; the last block is the graphic itself.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace Engine {

class Graphic;

struct UIVertex {
  using Vector4 = std::array<float, 4>;
  Vector3 position;
  Vector3 normal{0.0f, 0.0f, -1.0f};
  Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
  Color32 color{255, 255, 255, 255};
  Vector4 uv0{}, uv1{}, uv2{}, uv3{};
};

// Holds a graphic's vertices while effects rewrite them; keeps its storage between rebuilds.
class VertexHelper {
 public:
  void Clear() { vertices_.clear(); }
  int32_t currentVertCount() const { return static_cast<int32_t>(vertices_.size()); }
  // Copies the stream (three vertices per triangle) into `stream`.
  void GetUIVertexStream(std::vector<UIVertex>& stream) const { stream.assign(vertices_.begin(), vertices_.end()); }
  void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    vertices_.insert(vertices_.end(), stream.begin(), stream.end());
  }
  // The stream becomes the vertices without a copy; `stream` is left empty with the old storage.
  void ReplaceWithStream(std::vector<UIVertex>& stream) {
    vertices_.swap(stream);
    stream.clear();
  }
  // A quad as two triangles, corners counter-clockwise from bottom left.
  void AddQuad(const std::array<Vector3, 4>& corners, Color32 color);
  const std::vector<UIVertex>& vertices() const { return vertices_; }

 private:
  std::vector<UIVertex> vertices_;
};

class BaseMeshEffect : public Component {
 public:
  Graphic* graphic() const;
  // Enabled on an active object.
  bool IsActive() const;
  virtual void ModifyMesh(VertexHelper& vh) = 0;
  // Asks for the graphic's vertices to be rebuilt; they are rebuilt at every draw here, so this
  // only counts the asks.
  void SetVerticesDirty() { ++dirtyMarks_; }
  int32_t dirtyMarks() const { return dirtyMarks_; }

 private:
  int32_t dirtyMarks_ = 0;
};

}  // namespace Engine
