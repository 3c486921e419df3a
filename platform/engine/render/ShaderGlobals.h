#pragma once
// Global shader values and keywords, and the render pipeline's camera notices with a per-camera
// culling override. The window back end draws without shaders and culls nothing, so these are
// kept for whoever reads them but change no picture.
#include <array>
#include <string>

#include "platform/engine/Color.h"
#include "platform/system/Event.h"

namespace Engine {

class CameraView;

class Shader {
 public:
  static void SetGlobalFloat(const std::string& name, float value);
  static float GetGlobalFloat(const std::string& name);  // 0 when never set
  static void SetGlobalColor(const std::string& name, Color value);
  static Color GetGlobalColor(const std::string& name);  // clear when never set
  static void EnableKeyword(const std::string& keyword);
  static void DisableKeyword(const std::string& keyword);
  static bool IsKeywordEnabled(const std::string& keyword);
};

// Column-major, as the engine's matrices are.
using Matrix4x4 = std::array<float, 16>;

class RenderPipelineManager {
 public:
  static System::Event<const CameraView*>& beginCameraRendering();
  static System::Event<const CameraView*>& endCameraRendering();

  // The matrix culling uses for the camera in place of its own view volume.
  static void SetCullingMatrix(const CameraView* camera, const Matrix4x4& matrix);
  static void ResetCullingMatrix(const CameraView* camera);
  static bool HasCullingOverride(const CameraView* camera);
};

}  // namespace Engine
