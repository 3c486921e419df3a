#pragma once
// Holders of a sprite that addressable content fills in: through a UI image or a sprite
// renderer, behind one interface. Reset (what the authoring tool calls when the component is
// added) points the holder at the image or renderer on its own object.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/engine/ui/Image.h"

namespace Harrowind::TQV {

class IAddressableBundleSpritePref {
 public:
  virtual ~IAddressableBundleSpritePref() = default;
  virtual std::shared_ptr<const Engine::Sprite> sprite() const = 0;
  virtual void SetSprite(std::shared_ptr<const Engine::Sprite> value) = 0;
};

class AddressableBundleImageRef : public Engine::Component, public IAddressableBundleSpritePref {
 public:
  Engine::Ref<Engine::Image> reference;

  Engine::Image* Image() const { return reference.get(); }
  std::shared_ptr<const Engine::Sprite> sprite() const override;
  void SetSprite(std::shared_ptr<const Engine::Sprite> value) override;
  void Reset() { reference = GetComponent<Engine::Image>(); }

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<AddressableBundleImageRef>(*this); }
  void RemapReferences(const Engine::CloneMap& map) override { map.Remap(reference); }
};

class AddressableBundleSpriteRendererRef : public Engine::Component, public IAddressableBundleSpritePref {
 public:
  Engine::Ref<Engine::SpriteRenderer> reference;

  Engine::SpriteRenderer* Renderer() const { return reference.get(); }
  std::shared_ptr<const Engine::Sprite> sprite() const override;
  void SetSprite(std::shared_ptr<const Engine::Sprite> value) override;
  void Reset() { reference = GetComponent<Engine::SpriteRenderer>(); }

  std::unique_ptr<Engine::Component> Clone() const override {
    return std::make_unique<AddressableBundleSpriteRendererRef>(*this);
  }
  void RemapReferences(const Engine::CloneMap& map) override { map.Remap(reference); }
};

}  // namespace Harrowind::TQV
