#pragma once
// Wiring of the legacy screen layer into the game: the templates it spawns its panels from (the
// UI manager with its template group, the loading screen) and the session seams it fills (the
// screen facade on the session hub's object, the loading view).
#include <cstdint>

#include "platform/engine/GameObject.h"
#include "platform/engine/Color.h"

struct SessionServices;

namespace LegacyScreens {

// Colours of the loading screen's parts, for whoever checks the picture.
inline const Engine::Color kLoadingBack{0.10f, 0.14f, 0.24f, 0.85f};
inline constexpr const char* kLoadingPicture = "menu_map";
inline constexpr const char* kBarBodySprite = "loading_bar_back";
inline constexpr const char* kBarFillSprite = "loading_bar_fill";
inline constexpr const char* kHelpButtonSprite = "popup_button_yes";
inline constexpr int32_t kTipCount = 6;

// The "LoadingScreen" template: the panel, hidden until shown.
Engine::GameObject* BuildLoadingScreen();
// Registers "Prefabs/UIManager" (the manager with the template group of its panels).
void RegisterTemplates();
void Install(SessionServices& services);

}  // namespace LegacyScreens
