#pragma once
// The stage preview scene's setting: when the scene starts it frames its board camera on the
// puzzle well, as a level frames its board, so that a stage is seen where a level shows it.
#include <memory>

#include "matchthree/play/camera/MatchThreeCamera.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace Harrowind::TQV::MatchThree {

class StageStudioSetting : public Engine::Cloneable<StageStudioSetting, Engine::MonoBehaviour> {
 public:
  Engine::Ref<MatchThreeCamera> matchCamera;
  Engine::Ref<Engine::Transform> PuzzleWellTransform;

  void RemapReferences(const Engine::CloneMap& map) override;

 protected:
  void Start() override;
};

}  // namespace Harrowind::TQV::MatchThree
