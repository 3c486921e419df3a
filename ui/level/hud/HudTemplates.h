#pragma once
// The in-level HUD's template: the HUD built into the "MatchThree" scene (facade, level HUD panel,
// targets, rewards and booster panels, dim, click blocker, skip-finale panel) and the resources
// of its "+N" flight: the flying icon and its two bursts.
class GameHUDSF;
class CustomLevelResultPanel;

namespace Engine {
class Transform;
}

namespace Harrowind::TQV::HudTemplates {

inline constexpr const char* IconMoves = "Prefabs/Icon_Moves";
inline constexpr const char* CircleEffect = "Prefabs/Circle_Effect1";
// The burst the reward panels share ("Prefabs/Small_Circle_Effect").
inline constexpr const char* SmallCircleEffect = "Prefabs/Small_Circle_Effect";

// Registers the flight's three resource templates.
void RegisterTemplates();
// Builds the HUD in the scene being built (registering the resources first); returns its facade.
GameHUDSF* BuildLevelHud();
// The climb levels' result panel under the HUD's root, hidden until a result shows it.
CustomLevelResultPanel* BuildCustomLevelResultPanel(Engine::Transform* parent);

}  // namespace Harrowind::TQV::HudTemplates
