/*
 * Bends the world by sending curve and atmosphere values to global shader parameters, and moves
 * chosen transforms along the same kind of curve on the CPU. Update does both, moving the
 * transforms only in play mode with a viewpoint set. While enabled, it also widens each camera's
 * culling volume during rendering.
 */
#include "ui/framework/presentation/BendingManager.h"

#include "platform/engine/Application.h"
#include "platform/engine/CloneMap.h"

namespace Harrowind::TQV {

// Lowers a point by the square of its distance from the camera. With height 0, curveAmount 0.5,
// targetCurve 1, dz 20 and dx 2 the result is -0.2 - 2 = -2.2. targetCurve scales only the depth
// term.
float BendingManager::BentHeight(Engine::Vector3 target, Engine::Vector3 camera, float worldHeight, float curveAmount,
                                 float targetCurve) {
  const float dz = target.z - camera.z;
  const float dx = target.x - camera.x;
  return worldHeight + targetCurve * (dz * dz * curveAmount) / -1000.0f - curveAmount * dx * dx;
}

// An orthographic projection stored by columns, reaching 999 units to each side, so objects are
// not culled by the camera's narrower view.
Engine::Matrix4x4 BendingManager::WideCulling() {
  constexpr float l = -999.0f, r = 999.0f, b = -999.0f, t = 999.0f, n = 0.001f, f = 999.0f;
  Engine::Matrix4x4 m{};
  m[0] = 2.0f / (r - l);
  m[5] = 2.0f / (t - b);
  m[10] = -2.0f / (f - n);
  m[12] = -(r + l) / (r - l);
  m[13] = -(t + b) / (t - b);
  m[14] = -(f + n) / (f - n);
  m[15] = 1.0f;
  return m;
}

void BendingManager::RemapReferences(const Engine::CloneMap& map) {
  for (auto& target : targetsToCurve) map.Remap(target);
  map.Remap(projectCamera);
}

void BendingManager::Awake() {
  if (Engine::Application::isPlaying()) {
    Engine::Shader::EnableKeyword(BENDING_FEATURE);
  } else {
    Engine::Shader::DisableKeyword(BENDING_FEATURE);
  }
}

void BendingManager::OnEnable() {
  // The window back end has no camera matrices: the camera's own is the identity here.
  beginToken_ = Engine::RenderPipelineManager::beginCameraRendering().Add(
      [](const Engine::CameraView* camera) { Engine::RenderPipelineManager::SetCullingMatrix(camera, WideCulling()); });
  // Undoes the override after each camera; the tokens let OnDisable remove both handlers.
  endToken_ = Engine::RenderPipelineManager::endCameraRendering().Add(
      [](const Engine::CameraView* camera) { Engine::RenderPipelineManager::ResetCullingMatrix(camera); });
}

void BendingManager::OnDisable() {
  Engine::RenderPipelineManager::beginCameraRendering().Remove(beginToken_);
  Engine::RenderPipelineManager::endCameraRendering().Remove(endToken_);
}

void BendingManager::Update() {
  Engine::Shader::SetGlobalFloat("_Y_ADJUST", worldHeight);
  Engine::Shader::SetGlobalFloat("_CURVE", curveAmount);
  Engine::Shader::SetGlobalColor("_Atmosphere_Color", atmosphereColor);
  Engine::Shader::SetGlobalFloat("_Atmosphere_Density", atmosphereDensity);
  Engine::Shader::SetGlobalFloat("_Atmosphere_Opacity", atmosphereOpacity);
  Engine::Shader::SetGlobalFloat("_Atmosphere_Contrast", atmosphereContrast);
  const bool playing = Engine::Application::isPlaying();
  if (Engine::Transform* viewpoint = projectCamera.get(); viewpoint != nullptr && playing) {
    // Start positions are matched to targets by index, so the list's order must stay fixed during
    // play.
    starts_.resize(targetsToCurve.size());
    const Engine::Vector3 c = viewpoint->position();
    for (size_t i = 0; i < targetsToCurve.size(); ++i) {
      Engine::Transform* target = targetsToCurve[i].get();
      if (target == nullptr) continue;
      // Recorded once, so offsets do not add up: start x 3 with offset 1 gives 4 on each frame,
      // not 4, 5, 6.
      if (!starts_[i]) starts_[i] = target->position();
      Engine::Vector3 p = target->position();
      p.x = starts_[i]->x + targetOffset.x;
      p.z = starts_[i]->z + targetOffset.z;
      // Comes after x and z are set, because BentHeight reads both.
      p.y = BentHeight(p, c, worldHeight, curveAmount, targetCurve) + targetOffset.y;
      target->SetPosition(p);
    }
  }
  // preview turns the bending on outside play mode too.
  if (preview || playing) {
    Engine::Shader::EnableKeyword(BENDING_FEATURE);
  } else {
    Engine::Shader::DisableKeyword(BENDING_FEATURE);
  }
}

}  // namespace Harrowind::TQV
