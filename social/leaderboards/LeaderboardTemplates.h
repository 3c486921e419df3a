#pragma once
// The leaderboards' templates: the list row ("LeaderboardPlayerTab"), the weekly tab's and the
// end-game loop tab's contents on the main menu, and the result popup.
#include "foundation/core/PrefabGroup.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Harrowind::TQV {

class Leaderboard;
class Leaderboard_EGL;
class MainMenuPopup;

namespace LeaderboardTemplates {

inline constexpr const char* RowTemplate = "LeaderboardPlayerTab";

// The row template and the popup.
void Register(PrefabGroup& group);
// The weekly tab's contents on a tab panel (its "Content" child when it has one).
Leaderboard* BuildLeaderboard(Engine::GameObject* tab);
// The loop's tab under the parent, hidden.
Leaderboard_EGL* BuildLeaderboard_EGL(Engine::Transform* parent);
// Both on the main menu: the weekly one on its leaderboard tab, the loop's beside it.
void BuildMenuTabs(MainMenuPopup& menu);

}  // namespace LeaderboardTemplates

}  // namespace Harrowind::TQV
