#pragma once
// The keys under which the main menu publishes its elements for the tutorial overlay: the tutorial
// tables name these to frame the play button or a bottom tab.
#include <string>

namespace Harrowind::TQV::MenuTutorialKeys {

inline constexpr const char* Play = "mainmenu_play";
// "mainmenu_tab_" + the tab's name in the tab-click command: "home", "area", "setting",
// "leaderboard" or "shop".
inline std::string Tab(const std::string& name) { return "mainmenu_tab_" + name; }

}  // namespace Harrowind::TQV::MenuTutorialKeys
