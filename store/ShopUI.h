#pragma once
// The store screen of the older screen layer: world-space buttons whose clicks run shop commands.
#include <cstdint>
#include <memory>

#include "platform/engine/Cloneable.h"
#include "ui/framework/presentation/SpriteButtons.h"

namespace Harrowind::TQV {

class ShopUI : public Engine::Cloneable<ShopUI, UIButtonManager> {
 public:
  enum class EShopButtons : int32_t { BackToMap = 0 };

  void TouchUp(Engine::Vector2 inputPos) override;
  void ExecuteCommand(EShopButtons command);

};

class ShopUIButton : public Engine::Cloneable<ShopUIButton, UIButton> {
 public:
  ShopUI::EShopButtons Command = ShopUI::EShopButtons::BackToMap;

};

}  // namespace Harrowind::TQV
