#pragma once
// What the menu's periphery reaches above the main menu: the title-news manager the session
// keeps, and the schedule's hooks for deep links, promotion codes and the gold cart.
struct SessionServices;

namespace Dwimbles {

// Setting of the promotion codes the offline account accepts, separated by commas.
inline constexpr const char* PromoCodesSetting = "promo-codes";

void InstallMenuPeriphery(SessionServices& services);

}  // namespace Dwimbles
