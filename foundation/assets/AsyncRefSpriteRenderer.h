#pragma once
// A sprite renderer whose sprite comes from an addressable reference: the load starts when the
// component is created, the renderer shows what it gave (nothing after a failure), and the load
// is released with the component.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/assets/AssetReference.h"
#include "platform/engine/scene2d/SpriteRenderer.h"

namespace Harrowind::TQV {

class AsyncRefSpriteRenderer : public Engine::Component {
 public:
  Engine::Ref<Engine::SpriteRenderer> renderder;
  std::shared_ptr<Engine::AssetReferenceSprite> assetRefSprite;
  Engine::AsyncOperationHandle<Engine::Sprite> loadingHandler;

  // Takes the renderer of its own object when it has none.
  void Reset();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Harrowind::TQV
