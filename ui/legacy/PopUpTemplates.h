#pragma once
// The templates of the popup screen's two layouts and of its shop entry, with the names of the
// pictures they draw, for whoever checks the picture.
#include "foundation/core/PrefabGroup.h"
#include "platform/engine/GameObject.h"

namespace PopUpTemplates {

inline constexpr const char* kPinkFrame = "legacy_popup_pink";
inline constexpr const char* kBlueFrame = "legacy_popup_blue";
inline constexpr const char* kRow = "legacy_popup_row";
inline constexpr const char* kToggleOff = "legacy_toggle_off";
inline constexpr const char* kToggleOn = "legacy_toggle_on";
inline constexpr const char* kRays = "reward_burst";
inline constexpr const char* kBackButton = "sticker_arrow_back";
inline constexpr const char* kGreenButton = "popup_button_yes";
inline constexpr const char* kOrangeButton = "popup_button_no";
inline constexpr const char* kCloseButton = "popup_close";
inline constexpr const char* kNote = "popup_panel";
inline constexpr int32_t kSortingOrder = 140;  // over the map HUD and the menu's popups
inline constexpr const char* kShopEntry = "IAPEntry";

Engine::GameObject* BuildBlueBGPopUps();
Engine::GameObject* BuildPinkBGPopUps();
Engine::GameObject* BuildShopEntry();
// Adds "BlueBGPopUps" and "PinkBGPopUps" to the UI manager's group and registers the entry template.
void Register(PrefabGroup& group);

}  // namespace PopUpTemplates
