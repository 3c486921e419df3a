/*
 * Edits a camera's culling mask, in which each bit stands for one layer. The overloads taking a
 * layer name turn it into a bit with LayerBit and pass it to the mask overloads, where a null
 * camera is handled.
 */
#include "foundation/view/CameraExtensions.h"

#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/scene2d/LayerMask.h"

namespace Harrowind {

int32_t CameraExtensions::LayerBit(const std::string& layer) {
  const int32_t index = Engine::LayerMask::NameToLayer(layer);
  // Layer 5 gives 1 << 5 = 32. An unknown name has a negative index and gives 0, which leaves the
  // mask unchanged in show, hide and toggle.
  return index < 0 ? 0 : static_cast<int32_t>(1u << (index % 32));
}

void CameraExtensions::LayerCullingShow(Engine::Camera* cam, int32_t layerMask) {
  if (cam != nullptr) cam->cullingMask |= layerMask;
}
void CameraExtensions::LayerCullingShow(Engine::Camera* cam, const std::string& layer) {
  LayerCullingShow(cam, LayerBit(layer));
}
void CameraExtensions::LayerCullingHide(Engine::Camera* cam, int32_t layerMask) {
  if (cam != nullptr) cam->cullingMask &= ~layerMask;
}
void CameraExtensions::LayerCullingHide(Engine::Camera* cam, const std::string& layer) {
  LayerCullingHide(cam, LayerBit(layer));
}
void CameraExtensions::LayerCullingToggle(Engine::Camera* cam, int32_t layerMask) {
  // Flips each given bit on its own: mask 0110 toggled with 0011 becomes 0101.
  if (cam != nullptr) cam->cullingMask ^= layerMask;
}
void CameraExtensions::LayerCullingToggle(Engine::Camera* cam, const std::string& layer) {
  LayerCullingToggle(cam, LayerBit(layer));
}
void CameraExtensions::LayerCullingToggle(Engine::Camera* cam, int32_t layerMask, bool isOn) {
  if (cam == nullptr) return;
  // One set bit is enough to count as shown. With a culling mask of 01 and a layer mask of 11,
  // isOn leaves 01 as it is, while not isOn clears both bits.
  const bool anySet = (cam->cullingMask & layerMask) != 0;
  if (!anySet && isOn) LayerCullingShow(cam, layerMask);
  if (anySet && !isOn) LayerCullingHide(cam, layerMask);
}
void CameraExtensions::LayerCullingToggle(Engine::Camera* cam, const std::string& layer, bool isOn) {
  LayerCullingToggle(cam, LayerBit(layer), isOn);
}
bool CameraExtensions::LayerCullingIncludes(const Engine::Camera* cam, int32_t layerMask) {
  return cam != nullptr && (cam->cullingMask & layerMask) > 0;
}
bool CameraExtensions::LayerCullingIncludes(const Engine::Camera* cam, const std::string& layer) {
  return LayerCullingIncludes(cam, LayerBit(layer));
}

}  // namespace Harrowind
