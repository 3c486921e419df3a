#pragma once
// The store screen of the older screen layer: world-space buttons whose clicks run shop commands.
#include <cstdint>
#include <memory>

#include "ui/framework/presentation/SpriteButtons.h"

namespace Harrowind::TQV {

class ShopUI : public UIButtonManager {
 public:
  enum class EShopButtons : int32_t { BackToMap = 0 };

  void TouchUp(Engine::Vector2 inputPos) override;
  void ExecuteCommand(EShopButtons command);

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ShopUI>(*this); }
};

class ShopUIButton : public UIButton {
 public:
  ShopUI::EShopButtons Command = ShopUI::EShopButtons::BackToMap;

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ShopUIButton>(*this); }
};

}  // namespace Harrowind::TQV
