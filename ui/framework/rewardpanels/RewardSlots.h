/*
 * Fills reward cells from bundle data: the Refresh overloads of a slot turn a Bundle, a BundleItem
 * or a currency amount into a picture and a text, using sprite containers given to the slot
 * beforehand. A UIBundleContainer gathers such slots under labels, either in its own holders or in
 * separate chunk components. The views point at engine objects through Engine::Ref members, and
 * the RemapReferences bodies here hand those to the clone map, so a Ref added to a class has to be
 * added there too.
 */
#pragma once
// The small views rewards are shown in: picture-and-text holders, the bundle slot that draws an
// item, a currency amount or a whole bundle, the icon slot, the banner title, the bundle container
// of labelled slot groups, and the button click sound.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventInterfaces.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "session/hub/AudioData.h"
#include "session/player/Bundle.h"
#include "ui/framework/rewardpanels/SpriteHelper.h"
#include "ui/framework/rewardpanels/UITextMeshArrayHandler.h"

namespace Harrowind::TQV::UI {

class UIImageTextHolder : public Engine::Cloneable<UIImageTextHolder, Engine::MonoBehaviour> {
 public:
  Engine::Ref<Engine::Image> imgBundle;
  Engine::Ref<Engine::Text> textLabel;

  void SetImage(std::shared_ptr<const Engine::Sprite> sprite);
  void SetText(const std::string& text);

  void RemapReferences(const Engine::CloneMap& map) override {
    map.Remap(imgBundle, textLabel);
  }
};

// Adds no Ref of its own, so the inherited RemapReferences covers it; the sprite containers are
// shared pointers and need no remapping.
class BundleItemSlot : public Engine::Cloneable<BundleItemSlot, UIImageTextHolder> {
 public:
  // Assign before calling Refresh, which picks its picture from these containers.
  SpriteContainers RewardIconSprites;

  // Three items draw as the "chestbox" picture with "3 Items", a single item as itself, and a
  // bundle holding just 250 CO as that currency amount.
  void Refresh(const Bundle* bundle);
  void Refresh(const BundleItem& item);
  void Refresh(const BundleItem& item, int32_t count);
  void RefreshImage(const std::string& label, int32_t number);
  void Refresh(const std::map<std::string, uint32_t>& currencies);
  void Refresh(const std::string& code, uint32_t amount);

  // The sprite label of a currency amount: 120 coins give "500CO", 30 give "CO".
  static std::string CurrencySpriteLabel(const std::string& code, uint32_t amount);

};

class IconLabelSlot : public Engine::Cloneable<IconLabelSlot, Engine::MonoBehaviour> {
 public:
  Engine::Ref<Engine::Image> imgIcon;
  Engine::Ref<Engine::Text> textLabel;
  SpriteContainers iconSprites;

  std::shared_ptr<const Engine::Sprite> GetSprite(const std::string& label, const std::string& fallback) const;
  void SetLabel(const std::string& text);
  void Refresh(const std::string& icon, const std::string& text, const std::string& defaultIcon);
  void Refresh(std::shared_ptr<const Engine::Sprite> sprite, const std::string& text);

  void RemapReferences(const Engine::CloneMap& map) override {
    map.Remap(imgIcon, textLabel);
  }
};

class UITextHolder : public Engine::Cloneable<UITextHolder, Engine::MonoBehaviour> {
 public:
  Engine::Ref<Engine::Text> textLabel;

  void SetText(const std::string& text);
  void SetNumber(int32_t number);
  void Toggle(bool show);

  void RemapReferences(const Engine::CloneMap& map) override { map.Remap(textLabel); }
};

class UIBannerTitle : public Engine::Cloneable<UIBannerTitle, UITextMeshArrayHandler> {
 public:
  Engine::Ref<Engine::Image> image;
  Engine::Ref<Engine::GameObject> target;

  void Toggle(bool show) override;
  void SetImage(std::shared_ptr<const Engine::Sprite> sprite);

  void RemapReferences(const Engine::CloneMap& map) override {
    // The base call passes on the inherited references; without it a clone would remap just the
    // two members declared here.
    UITextMeshArrayHandler::RemapReferences(map);
    map.Remap(image, target);
  }
};

// Declared ahead because the container holds Refs to it, while the chunk class embeds
// UIBundleContainer::Chunk by value and so has to be defined after the container.
class UIBundleSlotChunk;

class UIBundleContainer : public Engine::Cloneable<UIBundleContainer, Engine::MonoBehaviour> {
 public:
  struct Chunk {
    std::string label;
    std::vector<Engine::Ref<BundleItemSlot>> items;

    void Toggle(bool show) const;
  };

  // The premium sticker's look: a tint on the sticker slot's picture (tier above 0).
  std::optional<Engine::Color> premiumStickerMaterial;
  std::vector<Chunk> holders;
  std::vector<Engine::Ref<UIBundleSlotChunk>> chunks;

  UIBundleSlotChunk* GetBundleChunk(const std::string& label) const;
  // The result points into holders, so growing or clearing that vector can leave it dangling; use
  // it at once rather than storing it.
  Chunk* GetChunk(const std::string& label);
  // None for an index no group has.
  const std::vector<Engine::Ref<BundleItemSlot>>* GetSlotsByIdx(int32_t idx) const;
  void Toggle(bool show) const;

  void RemapReferences(const Engine::CloneMap& map) override;
};

// A slot group kept by a layout of its own, rebuilt whenever its transform changes.
class UIBundleSlotChunk : public Engine::Cloneable<UIBundleSlotChunk, Engine::MonoBehaviour> {
 public:
  // Stays empty until a group is assigned, which is why RemapReferences tests it before walking
  // the slots.
  std::optional<UIBundleContainer::Chunk> chunk;

  void Toggle(bool show) const;
  void RebuildLayout();

  void RemapReferences(const Engine::CloneMap& map) override {
    if (chunk) {
      for (auto& slot : chunk->items) map.Remap(slot);
    }
  }

 protected:
  void Update() override;

 private:
  bool seen_ = false;
  Engine::Vector3 seenPosition_;
  Engine::Vector3 seenScale_;
  Engine::Vector2 seenSize_;
};

// Derives from MonoBehaviour directly instead of through Cloneable, so it has to supply Clone
// itself.
class ButtonSound : public Engine::MonoBehaviour, public Engine::IPointerClickHandler {
 public:
  EAudioClips pressSound = EAudioClips::Audio_Button;
  Engine::Ref<Engine::Button> button;

  void OnPointerClick(Engine::PointerEventData& eventData) override;
  void PlaySound() const;

  // The copy starts with the same button reference as the original; RemapReferences then passes
  // that reference to the map.
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ButtonSound>(*this); }
  void RemapReferences(const Engine::CloneMap& map) override { map.Remap(button); }

 protected:
  void Start() override;
};

}  // namespace Harrowind::TQV::UI
