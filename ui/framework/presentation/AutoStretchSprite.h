#pragma once
// Scales a sprite to the size of the main camera's view when it starts, keeping the sprite's
// aspect by default (it then covers the view and may stand over one side).
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Harrowind::TQV {

class AutoStretchSprite : public Engine::Cloneable<AutoStretchSprite, Engine::MonoBehaviour> {
 public:
  bool KeepAspectRatio = true;

  void Resize(bool keepAspect);
  // The local scale that makes a sprite of `sprite` world units at unit scale fill `view`.
  static Engine::Vector3 StretchScale(Engine::Vector2 sprite, Engine::Vector2 view, bool keepAspect);


 protected:
  void Start() override { Resize(KeepAspectRatio); }
};

}  // namespace Harrowind::TQV
