#pragma once
// The effect object templates: a burst, a blast, a flash, a flyer and a flying coin, each an
// effect object with its animator and a visual root drawn over the board; and the log car's
// flying tile.
namespace Harrowind::TQV::MatchThree {

// Registers "Fx/Burst", "Fx/Blast", "Fx/Flash", "Fx/Flyer", "Fx/Coin" and the floating score
// "Fx/ScoreText", the flying tile and the sprite effects; again does nothing.
void RegisterFxTemplates();

inline constexpr const char* TileMoveTemplate = "Fx/TileMove";
// The sprite effects drawn over the tiles and under them.
inline constexpr const char* SpriteEffectTemplate = "Fx/SpriteEffect";
inline constexpr const char* BackSpriteEffectTemplate = "Fx/SpriteEffectBack";

// The sorting layer of the sprite effects drawn in front.
inline constexpr const char* ForeEffectLayer = "ForeEffect";
// The sorting order of effects: above every board layer.
inline constexpr int FxSortingOrder = 1000;
// The floating score's canvas, in its own units.
inline constexpr float ScoreTextWidth = 160.0f;
inline constexpr float ScoreTextHeight = 60.0f;

}  // namespace Harrowind::TQV::MatchThree
