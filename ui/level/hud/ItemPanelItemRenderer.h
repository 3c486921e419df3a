#pragma once
// The legacy store's item row, as far as the HUD's icon lookups go: the row's money and currency
// pictures found by name.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ui/Sprite.h"

namespace Harrowind::TQV {

class ItemPanelItemRenderer : public Engine::MonoBehaviour {
 public:
  std::vector<std::shared_ptr<const Engine::Sprite>> moneyIcons;
  std::vector<std::shared_ptr<const Engine::Sprite>> currencyIcons;

  // The first picture of that name; none when absent.
  std::shared_ptr<const Engine::Sprite> GetMoneyIcon(const std::string& name) const;
  std::shared_ptr<const Engine::Sprite> GetCurrencyIcon(const std::string& name) const;
};

}  // namespace Harrowind::TQV
