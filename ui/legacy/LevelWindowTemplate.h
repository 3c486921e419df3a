#pragma once
// The older level window's templates: the window with its header, body areas and four panels,
// and the high-score card its bottom panel lists. Positions are in the window's own units; its
// base is drawn one and a half times larger on the 1080 x 1920 canvas.
#include "platform/engine/GameObject.h"

namespace LegacyScreens {

inline constexpr const char* kLevelWindowTemplate = "LevelWindow";
inline constexpr const char* kPlayerCardTemplate = "LevelWindowPlayerCard";
inline constexpr float kLevelWindowScale = 1.5f;
inline constexpr int32_t kLevelWindowSortingOrder = 110;

Engine::GameObject* BuildLevelWindow();
Engine::GameObject* BuildPlayerCard();

}  // namespace LegacyScreens
