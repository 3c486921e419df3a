#pragma once
// What the menu's periphery reaches above the main menu: the schedule's hooks for deep links,
// promotion codes and the gold cart.

namespace Dwimbles {

// Setting of the promotion codes the offline account accepts, separated by commas.
inline constexpr const char* PromoCodesSetting = "promo-codes";

void InstallMenuPeriphery();

}  // namespace Dwimbles
