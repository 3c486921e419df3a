/*
 * Turns a camera role into readable text.
 */
#include "foundation/view/CameraTypes.h"

namespace Harrowind::module::camera {

std::string CameraTypeName(CameraType type) {
  switch (type) {
    case CameraType::Default: return "Default";
    case CameraType::Overlay: return "Overlay";
    case CameraType::UICamera: return "UICamera";
    case CameraType::Independant: return "Independant";
    case CameraType::Tutorial: return "Tutorial";
  }
  // Reached only by values outside the enumerators, which come out as digits: 7 gives "7".
  return std::to_string(static_cast<int32_t>(type));
}

}  // namespace Harrowind::module::camera
