#include "platform/engine/render/DrawRegistry.h"

#include <algorithm>

#include "platform/engine/render/RenderPass.h"

namespace Engine {
namespace {

std::vector<CameraView*>& Cameras() {
  static std::vector<CameraView*> cameras;
  return cameras;
}
// The world drawers in the order they were added. A removal leaves a hole (each drawer knows its
// place, so nothing is searched); the holes close, in order, before anyone reads the list or once
// they are half of it.
struct WorldList {
  std::vector<WorldDrawable*> items;
  size_t holes = 0;
};
WorldList& Worlds() {
  static WorldList list;
  return list;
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
    WorldList& list = Worlds();
    drawable->listed_.value = true;
    drawable->listed_.index = list.items.size();
    list.items.push_back(drawable);
  }
  RenderPass::EnsureInstalled();
}
void DrawRegistry::RemoveWorld(WorldDrawable* drawable) {
  if (drawable == nullptr || !drawable->listed_.value) return;
  drawable->listed_.value = false;
  WorldList& list = Worlds();
  list.items[drawable->listed_.index] = nullptr;
  ++list.holes;
  if (list.holes > 64 && list.holes * 2 > list.items.size()) CloseWorldHoles();
}
void DrawRegistry::CloseWorldHoles() {
  WorldList& list = Worlds();
  if (list.holes == 0) return;
  std::erase(list.items, nullptr);
  for (size_t i = 0; i < list.items.size(); ++i) list.items[i]->listed_.index = i;
  list.holes = 0;
}

namespace Detail {
const std::vector<CameraView*>& RegisteredCameras() { return Cameras(); }
const std::vector<WorldDrawable*>& RegisteredWorldDrawables() {
  DrawRegistry::CloseWorldHoles();
  return Worlds().items;
}
}  // namespace Detail

}  // namespace Engine
