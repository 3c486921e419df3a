#pragma once
// The curved-world look of a scene: publishes the bend and atmosphere values for the bending
// shaders every frame, switches their keyword on, bends a few chosen objects the same way on the
// CPU, and widens each camera's culling while it renders so that objects bent into view stay.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/render/ShaderGlobals.h"

namespace Harrowind::TQV {

class BendingManager : public Engine::Cloneable<BendingManager, Engine::MonoBehaviour> {
 public:
  static constexpr const char* BENDING_FEATURE = "_ENABLE_BENDING";

  bool preview = false;
  float worldHeight = 0.0f;
  float curveAmount = 0.0f;
  Engine::Color atmosphereColor{0.0f, 0.0f, 0.0f, 0.0f};
  float atmosphereDensity = 4.0f;
  float atmosphereOpacity = 5.0f;
  float atmosphereContrast = 4.0f;
  std::vector<Engine::Ref<Engine::Transform>> targetsToCurve;
  Engine::Ref<Engine::Transform> projectCamera;
  float targetCurve = 1.0f;
  Engine::Vector3 targetOffset{0.0f, 0.0f, 0.0f};

  // The bent height of a target at `target` seen from `camera`, before `targetOffset.y`.
  static float BentHeight(Engine::Vector3 target, Engine::Vector3 camera, float worldHeight, float curveAmount,
                          float targetCurve);
  // Orthographic, left/bottom -999, right/top 999, near 0.001, far 999.
  static Engine::Matrix4x4 WideCulling();

  void RemapReferences(const Engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // Each target's x and z when first bent: the offsets apply to these, once.
  std::vector<std::optional<Engine::Vector3>> starts_;
  uint64_t beginToken_ = 0;
  uint64_t endToken_ = 0;
};

}  // namespace Harrowind::TQV
