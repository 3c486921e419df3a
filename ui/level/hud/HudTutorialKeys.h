#pragma once
// The keys under which the in-level HUD publishes its elements for the tutorial overlay: the
// tutorial tables name these to frame a booster button, a goal slot or the moves counter.
#include <cstdint>
#include <string>

namespace Harrowind::TQV::HudTutorialKeys {

inline constexpr const char* Moves = "hud_moves";
// "hud_booster_0" to "hud_booster_3", left to right.
inline std::string Booster(int32_t slot) { return "hud_booster_" + std::to_string(slot); }
// "hud_goal_0" to "hud_goal_3".
inline std::string Goal(int32_t slot) { return "hud_goal_" + std::to_string(slot); }

}  // namespace Harrowind::TQV::HudTutorialKeys
