#pragma once
// A UI image whose sprite comes from an addressable reference: loaded when the component starts,
// shown when the load succeeds (the image keeps what it showed after a failure), released with
// the component.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/assets/AssetReference.h"
#include "platform/engine/ui/Image.h"

namespace KTZ::Framework::Addressable {

class AddressableImageLoader : public Engine::Component {
 public:
  std::shared_ptr<Engine::AssetReferenceSprite> _spriteReference;
  Engine::Ref<Engine::Image> m_image;
  Engine::AsyncOperationHandle<Engine::Sprite> m_handle;

  const std::shared_ptr<Engine::AssetReferenceSprite>& SpriteReference() const { return _spriteReference; }

 protected:
  void Awake() override { m_image = GetComponent<Engine::Image>(); }
  void Start() override;
  void OnDestroy() override;
};

}  // namespace KTZ::Framework::Addressable
