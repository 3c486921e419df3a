#pragma once
// The sticker marks and the two sticker information popups: StickerIcon shows the premium mark
// for a tier above 0 and the regular one otherwise; StickerBookRewardInfoPopup shows the avatar a
// book's collection grants ("CollectionId"); StickerCollectInfoPopup explains collecting stickers.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/assets/AvatarSpriteContainer.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "ui/framework/popups/UIBasePopup.h"

namespace Harrowind::TQV {

class AvatarsList;

class StickerIcon : public Engine::Cloneable<StickerIcon, Engine::MonoBehaviour> {
 public:
  Engine::Ref<Engine::GameObject> premiumIcon;
  Engine::Ref<Engine::GameObject> regularIcon;

  int32_t StickerTier() const { return stickerTier_; }
  void SetStickerTier(int32_t value);

  void RemapReferences(const Engine::CloneMap& map) override {
    map.Remap(premiumIcon, regularIcon);
  }

 protected:
  void Awake() override { SetStickerTier(stickerTier_); }

 private:
  int32_t stickerTier_ = 0;
};

class StickerBookRewardInfoPopup : public UISystem::UIBasePopup {
 public:
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Button> CloseButton;
  Engine::Ref<Engine::Image> avatarIcon;
  std::shared_ptr<AvatarSpriteContainer> avatarImages;

  void OnShow() override;
  void InitializePopup();
  // None in kid-safe mode; else the avatar of the first avatar row of that collection.
  static std::optional<std::string> CheckAvatarReward(const std::string& collectionId);
  static std::optional<std::string> CheckAvatarReward(const std::string& collectionId, const AvatarsList* avatars);
  void CloseAnimation();
  std::function<void()> MethodByName(const std::string& name) override;

 private:
  bool bound_ = false;
};

class StickerCollectInfoPopup : public UISystem::UIBasePopup {
 public:
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Button> ContinueButton;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void CloseAnimation();
  std::function<void()> MethodByName(const std::string& name) override;

 private:
  bool bound_ = false;
};

}  // namespace Harrowind::TQV
