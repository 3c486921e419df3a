#pragma once
// The effect object templates: a burst, a blast, a flash, a flyer and a flying coin, each an
// effect object with its animator and a visual root drawn over the board.
namespace Harrowind::TQV::MatchThree {

// Registers "Fx/Burst", "Fx/Blast", "Fx/Flash", "Fx/Flyer" and "Fx/Coin"; again does nothing.
void RegisterFxTemplates();

// The sorting order of effects: above every board layer.
inline constexpr int FxSortingOrder = 1000;

}  // namespace Harrowind::TQV::MatchThree
