#pragma once
// The keys under which the level-start popup publishes its elements for the tutorial overlay: the
// tutorial tables name these to frame a pre-level booster or the play button.
#include <cstdint>
#include <string>

namespace Harrowind::TQV::LevelStartTutorialKeys {

inline constexpr const char* Play = "levelstart_play";
// "levelstart_booster_0" to "levelstart_booster_2", left to right.
inline std::string Booster(int32_t slot) { return "levelstart_booster_" + std::to_string(slot); }

}  // namespace Harrowind::TQV::LevelStartTutorialKeys
