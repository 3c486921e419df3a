#pragma once
// Describes a locked item (a booster on the level screens, an avatar on the profile). Callers show
// it without a bundle and fill it from their client callback with UpdateHUD.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/popups/UIBasePopup.h"

class LockedItemPopup : public UISystem::UIBasePopup {
 public:
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Button> playOnButton;
  Engine::Ref<Engine::GameObject> regularBundle;
  Engine::Ref<Engine::Image> icon;
  Engine::Ref<Engine::Text> description;
  Engine::Ref<Engine::Text> title;
  Engine::Ref<Engine::GameObject> itemBackground;
  Engine::Ref<Engine::GameObject> itemFrame;

  void OnShow() override;
  void UpdateHUD(const ArgBundle* bundle, std::shared_ptr<const Engine::Sprite> sprite, bool backgroudFrame);
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void OnPlayOnClick() { CloseAnimation(); }
  void CloseAnimation() { CloseWithAnimation(baseAnimator.get()); }
  void DestroyPanel() { UISystem::UIBasePopup::ClosePopupClicked(); }
  void PopulateUI() {}

  std::function<void()> MethodByName(const std::string& name) override;

 private:
  bool playBound_ = false;
};
