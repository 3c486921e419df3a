#pragma once
// Wiring of the legacy screen layer into the game: the templates it spawns its panels from (the
// UI manager with its template group, the loading screen); the screens port it answers is
// ScreenService.
#include <cstdint>

#include "platform/engine/GameObject.h"
#include "platform/engine/Color.h"

namespace LegacyScreens {

// Colours of the loading screen's parts, for whoever checks the picture.
inline const Engine::Color kLoadingBack{0.10f, 0.14f, 0.24f, 0.85f};
inline constexpr const char* kLoadingPicture = "menu_map";
inline constexpr const char* kBarBodySprite = "loading_bar_back";
inline constexpr const char* kBarFillSprite = "loading_bar_fill";
inline constexpr const char* kHelpButtonSprite = "popup_button_yes";
inline constexpr int32_t kTipCount = 6;

// Where the map HUD sits: down the right edge between the star header and the play button, where
// the main menu leaves room. Reference pixels of the 1080 x 1920 canvas, offsets from its centre.
inline constexpr float kMapHudX = 440.0f;
inline constexpr float kMapHudLifeY = 640.0f;
inline constexpr float kMapHudMessageY = 480.0f;
inline constexpr float kMapHudNewStuffY = 320.0f;
inline constexpr float kMapHudButtonSize = 130.0f;
inline constexpr int32_t kMapHudSortingOrder = 101;  // just over the main menu's popup canvas
inline constexpr const char* kMapHudLifeSprite = "Icon_Heart";
inline constexpr const char* kMapHudMessageSprite = "menu_icon_message";
inline constexpr const char* kMapHudNewStuffSprite = "menu_icon_newstuff";
inline constexpr const char* kMapHudBadgeSprite = "hud_badge";

// The "MapHud" template: the world map's life, message and new-stuff buttons.
Engine::GameObject* BuildMapHud();
// The "LoadingScreen" template: the panel, hidden until shown.
Engine::GameObject* BuildLoadingScreen();
// Registers "Prefabs/UIManager" (the manager with the template group of its panels).
void RegisterTemplates();

}  // namespace LegacyScreens
