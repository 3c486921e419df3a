#pragma once
// The names of the level's sound clips that power tiles play, as the level's resources name them.
namespace Harrowind::TQV::MatchThree::PowerSounds {

inline constexpr const char* rocketSound = "rocketSound";
inline constexpr const char* powerSoundSpellBook = "powerSoundSpellBook";
inline constexpr const char* powerSoundTNTExplode = "powerSoundTNTExplode";
inline constexpr const char* powerSoundTNTFling = "powerSoundTNTFling";
// The first clip of the block-break list.
inline constexpr const char* blockBreakSound = "blockBreakSound";
inline constexpr const char* birdsFly = "birdsFly";

}  // namespace Harrowind::TQV::MatchThree::PowerSounds
