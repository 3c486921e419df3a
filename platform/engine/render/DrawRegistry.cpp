#include "platform/engine/render/DrawRegistry.h"

#include <algorithm>
#include <unordered_set>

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
// The drawables in Worlds(): a scene change enables thousands, and a search of the list for each
// was most of what enabling them cost.
std::unordered_set<WorldDrawable*>& WorldMembers() {
  static std::unordered_set<WorldDrawable*> members;
  return members;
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
void DrawRegistry::AddWorld(WorldDrawable* drawable) {
  if (drawable != nullptr && WorldMembers().insert(drawable).second) Worlds().push_back(drawable);
  RenderPass::EnsureInstalled();
}
void DrawRegistry::RemoveWorld(WorldDrawable* drawable) {
  if (WorldMembers().erase(drawable) > 0) RemoveItem(Worlds(), drawable);
}

namespace Detail {
const std::vector<CameraView*>& RegisteredCameras() { return Cameras(); }
const std::vector<WorldDrawable*>& RegisteredWorldDrawables() { return Worlds(); }
}  // namespace Detail

}  // namespace Engine
