#pragma once
// Culling-mask helpers for cameras: show, hide, toggle and test layers by mask or layer name.
// A layer name nobody defined stands for no layer.
#include <cstdint>
#include <string>

namespace Engine {
class Camera;
}

namespace Harrowind {

class CameraExtensions {
 public:
  static void LayerCullingShow(Engine::Camera* cam, int32_t layerMask);
  static void LayerCullingShow(Engine::Camera* cam, const std::string& layer);
  static void LayerCullingHide(Engine::Camera* cam, int32_t layerMask);
  static void LayerCullingHide(Engine::Camera* cam, const std::string& layer);
  static void LayerCullingToggle(Engine::Camera* cam, int32_t layerMask);
  static void LayerCullingToggle(Engine::Camera* cam, const std::string& layer);
  // Shows the bits when none is set and isOn, hides them when one is set and not isOn.
  static void LayerCullingToggle(Engine::Camera* cam, int32_t layerMask, bool isOn);
  static void LayerCullingToggle(Engine::Camera* cam, const std::string& layer, bool isOn);
  static bool LayerCullingIncludes(const Engine::Camera* cam, int32_t layerMask);
  static bool LayerCullingIncludes(const Engine::Camera* cam, const std::string& layer);

  // The bit of a named layer; 0 for an unknown name.
  static int32_t LayerBit(const std::string& layer);
};

}  // namespace Harrowind
