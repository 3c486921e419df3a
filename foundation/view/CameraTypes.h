#pragma once
// The roles of cameras and canvases in the camera registry.
#include <cstdint>
#include <string>

namespace Harrowind::module::camera {

enum class CameraType : int32_t { Default = 0, Overlay = 1, UICamera = 2, Independant = 3, Tutorial = 4 };

enum class CanvasType : int32_t { Default = 0, Custom = 1, Tutorial = 2 };

std::string CameraTypeName(CameraType type);

}  // namespace Harrowind::module::camera
