#include "platform/engine/render/DrawRegistry.h"

#include <algorithm>

#include "platform/engine/render/RenderPass.h"

namespace Engine {
namespace {

std::vector<CameraView*>& Cameras() {
  static std::vector<CameraView*> cameras;
  return cameras;
}
std::vector<WorldDrawable*>& Worlds() {
  static std::vector<WorldDrawable*> drawables;
  return drawables;
}
template <typename T>
void AddOnce(std::vector<T*>& list, T* item) {
  if (item != nullptr && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
template <typename T>
void RemoveItem(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

void DrawRegistry::AddCamera(CameraView* camera) {
  AddOnce(Cameras(), camera);
  RenderPass::EnsureInstalled();
}
void DrawRegistry::RemoveCamera(CameraView* camera) { RemoveItem(Cameras(), camera); }
// Each drawer knows whether it is listed: a scene change enables thousands, and a search of the
// list for each was most of what enabling them cost (a set of members allocated at each add).
void DrawRegistry::AddWorld(WorldDrawable* drawable) {
  if (drawable != nullptr && !drawable->listed_.value) {
    drawable->listed_.value = true;
    Worlds().push_back(drawable);
  }
  RenderPass::EnsureInstalled();
}
void DrawRegistry::RemoveWorld(WorldDrawable* drawable) {
  if (drawable == nullptr || !drawable->listed_.value) return;
  drawable->listed_.value = false;
  RemoveItem(Worlds(), drawable);
}

namespace Detail {
const std::vector<CameraView*>& RegisteredCameras() { return Cameras(); }
const std::vector<WorldDrawable*>& RegisteredWorldDrawables() { return Worlds(); }
}  // namespace Detail

}  // namespace Engine
