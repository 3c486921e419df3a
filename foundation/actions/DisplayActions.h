#pragma once
// Leaf actions on display and values: a canvas's sorting, an image's sprite, the node object's
// local scale, a decimal variable copied into another, the global time scale (which also scales
// the graph's waits).
#include <cstdint>
#include <memory>

#include "foundation/actions/InstantAction.h"
#include "foundation/actions/Vars.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"

namespace ActionBehaviour {

class SetCanvasAction : public Engine::Cloneable<SetCanvasAction, InstantAction> {
 public:

  Engine::Ref<Engine::Canvas> canvas;
  void RemapReferences(const Engine::CloneMap& map) override { map.Remap(canvas); }
  bool overrideSorting = false;
  int32_t sortingOrder = 0;

 protected:
  void Work() override;
};

class SetImageSpriteAction : public Engine::Cloneable<SetImageSpriteAction, InstantAction> {
 public:

  Engine::Ref<Engine::Image> image;
  void RemapReferences(const Engine::CloneMap& map) override { map.Remap(image); }
  std::shared_ptr<const Engine::Sprite> sprite;

  // Sets the image's sprite when there is an image; other code calls it with a sprite of its own.
  void SetSprite(std::shared_ptr<const Engine::Sprite> value);

 protected:
  void Work() override { SetSprite(sprite); }
};

class LocalScale : public Engine::Cloneable<LocalScale, InstantAction> {
 public:

  Engine::Vector3 newScale = Engine::Vector3::one();

 protected:
  void Work() override;
};

class SetFloatAction : public Engine::Cloneable<SetFloatAction, InstantAction> {
 public:

  Engine::Ref<FloatVar> src;
  Engine::Ref<FloatVar> dest;
  void RemapReferences(const Engine::CloneMap& map) override {
    map.Remap(src, dest);
  }

 protected:
  void Work() override;
};

class TimeScale : public Engine::Cloneable<TimeScale, InstantAction> {
 public:

  float timeScale = 1.0f;

  void DebugRun() { Execute(true); }

 protected:
  void Work() override;
};

}  // namespace ActionBehaviour
