/*
 * Looks up the item row's pictures by sprite name, with one shared linear search serving both the
 * money list and the currency list.
 */
#include "ui/level/hud/ItemPanelItemRenderer.h"

namespace Harrowind::TQV {

namespace {
std::shared_ptr<const Engine::Sprite> Named(const std::vector<std::shared_ptr<const Engine::Sprite>>& icons,
                                            const std::string& name) {
  for (const auto& icon : icons) {
    // Empty slots are skipped, and among sprites with equal names the earliest wins.
    if (icon && icon->name == name) return icon;
  }
  return nullptr;
}
}  // namespace

std::shared_ptr<const Engine::Sprite> ItemPanelItemRenderer::GetMoneyIcon(const std::string& name) const {
  return Named(moneyIcons, name);
}

std::shared_ptr<const Engine::Sprite> ItemPanelItemRenderer::GetCurrencyIcon(const std::string& name) const {
  return Named(currencyIcons, name);
}

}  // namespace Harrowind::TQV
